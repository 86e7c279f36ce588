#pragma once
// The gift panel a host embeds in a room or private-chat window: lucky gifts,
// common gifts (a tab per catalogue category), flash gifts and the backpack. Each
// category tab loads its gifts the first time it is shown; a press of send runs the
// checks of a gift send and ends in SigSendGift, on which the host buys the gift.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

#include "commonui_export.h"
#include "gift/GiftTypes.h"
#include "sdk/GiftInfo.h"

class CCustomMenu;
class CGiftContainer;
class CGiftPreview;
class CLuckyGiftContainer;
class CPackageContainer;
class GiftListView;
class GiftListViewModel;
class QLabel;

namespace Ui {
class CGiftUIDlg;
}

// The panel's mode, the argument of Initialize.
enum GiftViewType
{
    GIFT_VIEW_ROOM = 0,         // flash gifts available; room beans checked
    GIFT_VIEW_PRIVATE_CHAT = 1, // no flash tab; private-chat beans checked
};

class COMMONUI_EXPORT CGiftUIDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CGiftUIDlg(QWidget* parent = nullptr);
    ~CGiftUIDlg() override;

    // Call once after construction.
    void Initialize(GiftViewType type);
    // Catalogue updates from the host.
    void UpdateCommonGift(int categoryId, const std::vector<base::scoped_refptr<GiftInfo>>& gifts);
    void UpdateFlashGift(int categoryId, const std::vector<base::scoped_refptr<CFlashGift>>& gifts);
    // Accepted and ignored: the send bars take their recipients from the host's
    // current-target notification.
    void SetCurrentUser(unsigned uin, QString nick);
    void SetUserBeans(unsigned beans);
    // Back to the first tab of every mode (tabs already loaded stay loaded).
    void ChangeRoom();
    // The red point on the backpack tab button.
    void ShowPackageNewOrExpire(bool show);
    CPackageContainer* GetPackageContainer();

    void InitCommonContainer();
    void InitFlashContainer();
    void InitLuckyContainer();

    // Tells the user what is wrong with a typed count; true when it is acceptable.
    bool CheckNumber(const QString& text);

public slots:
    void FlashPreview();
    void OnShowPreview(int nId, QPoint globalPos);
    void OnShowFlashPropPreview(int nId, QPoint globalPos);
    void OnHidePreview();
    void OnItemClicked(int nId, uint32 nPrice);
    void OnItemRightClicked(int Id, QPoint globalPos);
    void OnSendClicked(uint32 dstUin, int propId, int propNum);

signals:
    void SigSendGift(uint32 toUin, int propId, int propNum, bool bMarquee);
    void SigFlashPreview(int flashPropId);
    void SigUseGiftInPackage(uint32, int, int, bool);
    void SigUseStampInPackage(uint32 destUin, int stampId);
    void SigUseCouponInPackage(uint16 propId, int propType);

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnCurrentChanged(int index);
    void OnCommonTabIndexChanged(int index);
    void OnFlashTabIndexChanged(int index);
    void OnLuckyTabIndexChanged(int index);
    void OnTextChanged(QString text);
    void OnChargeClicked();
    void OnOpenMall();
    void OnHelpClicked();

private:
    // One category tab.
    struct TabRecord
    {
        QString name;
        int categoryId = 0;
        int tabIndex = -1;
        GiftListView* view = nullptr;
        GiftListViewModel* model = nullptr;
        bool loaded = false;
    };
    enum class TabKind
    {
        Common,
        Flash,
        Lucky,
    };

    void _PrepareLayout();
    void AddCommonTabPage(const QString& name, int categoryId);
    void AddFlashTabPage(const QString& name, int categoryId);
    void AddLuckyTabPage(const QString& name, int categoryId);
    void _AddTabPage(TabKind kind, const QString& name, int categoryId);
    TabRecord* _TakeUnloaded(std::vector<TabRecord>& records, int index);
    void _Tell(const QString& text);
    bool _CheckBalance(quint64 total, bool privateChat);
    CGiftPreview* _Preview();

    GiftViewType m_eViewType = GIFT_VIEW_ROOM;
    CCustomMenu* m_pMenu = nullptr;
    CGiftPreview* m_pPreview = nullptr;
    std::vector<TabRecord> m_vecCommon;
    std::vector<TabRecord> m_vecFlash;
    std::vector<TabRecord> m_vecLucky;
    bool m_bFlashInitialized = false;
    CGiftContainer* m_pCommonContainer = nullptr;
    CGiftContainer* m_pFlashContainer = nullptr;
    CLuckyGiftContainer* m_pLuckyContainer = nullptr;
    CPackageContainer* m_pPackageContainer = nullptr;
    QLabel* m_pRedPoint = nullptr;
    Ui::CGiftUIDlg* ui;
    int m_nCurrentTab = 0;
};
