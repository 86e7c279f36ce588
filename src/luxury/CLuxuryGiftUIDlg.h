#pragma once
// The luxury gift window: a list of the host's luxury gifts, a recipient, a count, the
// value of the choice and the user's balance. Resting the pointer on a gift for half a
// second shows its card. Sending checks the choice and hands it to the words dialog,
// which sends the gift through the host's prop sender itself.

#include <QString>

#include "ExtendWidgets/CCustomFrame.h"
#include "commonui_export.h"

class CGiftLuxuryListWid;
class CLuxuryGiftPreview;
class CUserCombox;
class QListWidgetItem;
class QTimer;

namespace Ui {
class CLuxuryGiftUIDlg;
}

class COMMONUI_EXPORT CLuxuryGiftUIDlg : public CCustomFrame
{
    Q_OBJECT
public:
    explicit CLuxuryGiftUIDlg(QWidget* parent = nullptr);
    ~CLuxuryGiftUIDlg() override;

    // The balance label; the value is taken as unsigned.
    void SetUserBeans(int beans);
    // Forgets the recipient and goes back to a count of 1.
    void ChangeRoom();
    // Fills the list from the host's luxury gifts, in catalogue order. Call once.
    void InitCommonContainer();

signals:
    // Declared for hosts to connect; the words dialog sends the gift instead.
    void SigSendLuxuryGift(uint toUin, int propId, int propNum, bool bMarquee);

private slots:
    void CalcPrice();
    void OnTimeOut();
    void OnLeaveEvent();
    void OnSendClicked();
    void OnPreviewItem();
    void OnItemEntered(QListWidgetItem* item);

private:
    // Whether the typed count is acceptable; otherwise tells the user and corrects it.
    bool CheckNumber(const QString& text);
    void _Tell(const QString& text);

    Ui::CLuxuryGiftUIDlg* ui;
    QTimer* m_pTimerHover = nullptr;
    CGiftLuxuryListWid* m_pListWidget = nullptr;
    CUserCombox* m_pUserBox = nullptr;
    CLuxuryGiftPreview* m_pPreview = nullptr;
};
