#pragma once
// The fortune and task strip above the lucky gifts (276 x 58): today's fortune value
// as a bar towards 200W with the number of fortune cards held, the day's task value
// as a bar towards 50W with the days met in the current period, and a marquee of the
// latest grand-prize winner. Its buttons open the explanation card, the host's
// ranking panel, the fortune-card dialog and the task dialog (the two dialogs drop
// down in the strip's parent and exclude each other).
//
// It follows the host's notifications 1149 (fortune cards), 1150 (task days), 1151
// (period states) and 1152 (winner) of category 2, on the GUI thread, and shows the
// reward popups and the card animation they call for. closeAll() hides the
// explanation card and both dialogs; reward popups and a playing card stay.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "notify/NotificationObserver.h"
#include "sdk/HostNotifications.h"
#include "sdk/HostRecords.h"
#include "sdk/IPropsController.h"

class CCustomFrame;
class CFucardDlg;
class CLuckyExplainView;
class CTaskDlg;
class QProgressBar;
class QTimer;
class Widget;

namespace Ui {
class CFulcardTaskView;
}

class CFulcardTaskView : public QWidget
{
    Q_OBJECT

public:
    // The host's codes, named in the SDK (sdk/HostNotifications.h).
    static constexpr unsigned kCategory = notify::kCategoryRoom;
    static constexpr unsigned kMsgFortune = notify::kMsgFortuneCard;
    static constexpr unsigned kMsgTaskDays = notify::kMsgTaskDays;
    static constexpr unsigned kMsgPeriodStates = notify::kMsgPeriodStates;
    static constexpr unsigned kMsgWinner = notify::kMsgLuckyWinner;
    // Kinds of notification 1149.
    static constexpr int kFortuneCardsChanged = notify::kFortuneCardsChanged;
    static constexpr int kFortuneValue = notify::kFortuneValue;
    static constexpr int kFortuneNewCard = notify::kFortuneNewCard;
    static constexpr int kFortuneReward = notify::kFortuneCardReward;
    static constexpr int kFluMaximum = fortunevalue::kBarEnd;
    static constexpr int kTaskTarget = fortunevalue::kTaskTarget;
    static constexpr int kDefaultDaysNeeded = notify::kTaskDaysNeededDefault;
    static constexpr int kCardCloseMs = 5000;
    // The explanation card opens this far left of the strip (it is 360 wide).
    static constexpr int kExplainOffsetX = -370;

    explicit CFulcardTaskView(QWidget* parent = nullptr);
    ~CFulcardTaskView() override;

    // Hides the explanation card and both dialogs.
    void closeAll();

    // Host notifications: 0 for the four ids of category 2 (also when a host
    // component is missing and nothing changes), E_FAIL for anything else. A delivery
    // made on another thread is handed to the GUI thread.
    HRESULT OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* message);

    CLuckyExplainView* ExplainView() const { return m_pExplainView; }
    CFucardDlg* FucardDlg() const;
    CTaskDlg* TaskDlg() const;
    // The card window while it plays; null once it is gone.
    Widget* CardAnimation() const;
    bool IsCardClosePending() const { return m_pAnimationTimer != nullptr; }
    bool IsTaskDone() const { return m_bTaskDone; }

public slots:
    void OnExplain();
    void OnSendRank();
    void OnFlucard();
    void OnTask();
    void fluCardAnimationClose();

private:
    void _InitBars();
    void _InitWebView();
    void _Dispatch(unsigned msgId, const notify::CNotificationMessage* message);
    void _OnFortune(const notify::CNotificationMessage* message);
    void _OnCardReward(int reward, const std::vector<FucardItem>& cards);
    void _OnNewCard(int kind, const std::vector<FucardItem>& cards);
    void _OnTaskDays(const notify::CNotificationMessage* message);
    void _OnPeriodStates(const notify::CNotificationMessage* message);
    void _OnWinner(const notify::CNotificationMessage* message);
    void _ShowFluValue(IPropsController& controller, int value);
    void _ApplyCards(const std::vector<FucardItem>& cards);
    void _PlayCard(int kind);
    void _MoveCard(Widget* card, const QPoint& origin);
    static void _SetBar(QProgressBar* bar, int value);
    static void _ToggleDropDown(CCustomFrame* panel, CCustomFrame* other);
    static QString _MarqueePage(const QString& winnerLine);

    std::unique_ptr<notify::CNotificationObserver<CFulcardTaskView>> m_pObserver;
    std::unique_ptr<Ui::CFulcardTaskView> m_pUi;
    CLuckyExplainView* m_pExplainView = nullptr;
    // Children of the strip's parent: guarded in case that parent drops them first.
    QPointer<CFucardDlg> m_pFucardDlg;
    QPointer<CTaskDlg> m_pTaskDlg;
    QPointer<Widget> m_pCardAnimation;
    QTimer* m_pAnimationTimer = nullptr;
    bool m_bTaskDone = false;
};
