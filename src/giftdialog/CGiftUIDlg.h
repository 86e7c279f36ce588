#pragma once
/**
 * @file
 * @brief CGiftUIDlg, the gift panel a host embeds in a room or private-chat window,
 *        and its mode GiftViewType.
 */

#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

#include <CommonUI/commonui_export.h>
#include <CommonUI/gift/GiftTypes.h>
#include <CommonUI/sdk/GiftInfo.h>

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

/// The panel's mode, the argument of CGiftUIDlg::Initialize().
enum GiftViewType
{
    GIFT_VIEW_ROOM = 0,         ///< Flash gifts available; room beans checked; large sends confirmed.
    GIFT_VIEW_PRIVATE_CHAT = 1, ///< No flash tab; private-chat beans checked; never confirmed.
};

/**
 * The gift panel a host embeds in a room or private-chat window: main tabs for lucky
 * gifts, common gifts (a tab per catalogue category plus "推荐"), flash gifts and
 * the backpack (CPackageContainer). Each category tab loads its gifts from the host's
 * "IPropData" the first time it is shown; a press of send on a send bar runs the
 * checks of a gift send and ends in SigSendGift, on which the host buys the gift.
 *
 * The host creates it with a parent (which owns it), calls Initialize() once, then
 * SetUserBeans() and the catalogue updates, and connects the signals. The dialog owns
 * its containers, the backpack container, the hover preview and the right-click
 * menu. Host components used: "IPropData", "IRoomIOManager", "ITextEditView", the
 * user lists, "IUserWealth" / "IP2PGiftPropController" (balance), "IPropMallView",
 * "IMyContantInfo", "IClientConfig"; each missing one makes the operation that needs
 * it do nothing, silently. GUI thread only.
 */
class COMMONUI_EXPORT CGiftUIDlg : public QWidget
{
    Q_OBJECT
public:
    /// Builds the form and the four main tabs (lucky, common, flash, backpack; the
    /// lucky tab current). In a room of kind 4 the main tab buttons are hidden.
    /// No category tab exists until Initialize().
    explicit CGiftUIDlg(QWidget* parent = nullptr);
    /// Deletes the form and the last right-click menu; children go with the widget.
    ~CGiftUIDlg() override;

    /// Call once after construction: stores the mode, creates the common category
    /// tabs ("推荐" first, then the catalogue's categories except 10, and except 5 in
    /// a room of kind 4) and the lucky tab, and loads the first tab of each. Mode 1
    /// hides the flash tab button. Logs the time it took. Without "IPropData" no
    /// tab is created; without "IRoomIOManager" only "推荐" (which then never loads).
    void Initialize(GiftViewType type);
    /// Catalogue update of one common category: the category's tab, when it has
    /// loaded, merges `gifts` in (GiftListViewModel::UpdateItems()); the recommended
    /// gifts among them are merged into the "推荐" tab even before it has loaded.
    /// Nothing when the category has no tab. The records are only read.
    void UpdateCommonGift(int categoryId, const std::vector<base::scoped_refptr<GiftInfo>>& gifts);
    /// Catalogue update of one flash category: merged into its tab when that tab
    /// exists and has loaded (also with an empty list); otherwise nothing.
    void UpdateFlashGift(int categoryId, const std::vector<base::scoped_refptr<CFlashGift>>& gifts);
    /// Accepted and ignored: the send bars take their recipients from the host's
    /// current-target notification.
    void SetCurrentUser(unsigned uin, QString nick);
    /// Shows the balance (UtilFunction::FormatBeans()) in the lucky, common and flash
    /// send bars.
    void SetUserBeans(unsigned beans);
    /// Back to the first tab of every mode: main tab lucky, first tab of the common,
    /// flash and backpack containers (tabs already loaded stay loaded).
    void ChangeRoom();
    /// Shows (true) or hides (false) the red point on the backpack tab button; it is
    /// made on the first true and hidden again when the backpack tab is selected.
    void ShowPackageNewOrExpire(bool show);
    /// The backpack container, for the host to feed and connect; owned by the dialog,
    /// never null.
    CPackageContainer* GetPackageContainer();

    /// Creates the common category tabs and loads the first; called by Initialize().
    /// A second call adds the tabs again.
    void InitCommonContainer();
    /// Creates the flash category tabs (all but category 1) and loads the first;
    /// called on the first visit of the flash tab in room mode. Nothing without
    /// "IPropData".
    void InitFlashContainer();
    /// Creates the one lucky tab (category 1) and loads it; called by Initialize().
    /// Nothing without "IPropData".
    void InitLuckyContainer();

    /// Tells the user what is wrong with a typed count (modal message box over the
    /// dialog): "请输入正确的数量" for text that is not a number or 0, "礼物数量不能超过1314"
    /// above 1314. True, silently, otherwise (negative numbers pass here; the send
    /// rejects them).
    bool CheckNumber(const QString& text);

public slots:
    /// Connected to the "预览" action of the right-click menu: emits SigFlashPreview()
    /// with the id stored in the sending action; nothing for another sender.
    void FlashPreview();
    /// Shows the hover preview of common or lucky gift `nId` above the cell whose
    /// top-left corner is `globalPos` (preview made on first use, owned by the
    /// dialog). A gift the catalogue does not know leaves the card as it was.
    void OnShowPreview(int nId, QPoint globalPos);
    /// The same for flash gift `nId`.
    void OnShowFlashPropPreview(int nId, QPoint globalPos);
    /// Hides the hover preview, if it exists.
    void OnHidePreview();
    /// A gift clicked in a grid: the send bar of the current main tab (lucky, common
    /// or flash) shows its price times the count and keeps id and price. Nothing on
    /// the backpack tab.
    void OnItemClicked(int nId, uint32 nPrice);
    /// A flash gift right-clicked: pops up a menu with the action "预览" at
    /// `globalPos`, replacing (deleting) the previous menu; triggering it emits
    /// SigFlashPreview(Id).
    void OnItemRightClicked(int Id, QPoint globalPos);
    /// The send operation, called by the send bars. Checks in order, each failure
    /// told in a modal box over the dialog (or silent where noted) and ending the
    /// send: the host's text input does not lock sending (silent), a gift is chosen,
    /// `propNum` is 1 to 1314, "IPropData" exists (silent), a flash gift of category
    /// 4 goes to Uin 0 after a room balance check, a recipient is chosen, the
    /// balance covers the total (the balance check tells the user), in room mode
    /// the recipient is still in the room. Then emits SigSendGift, after a
    /// confirmation with the marquee option when the total is 500000 beans or more
    /// (room mode only; cancel sends nothing).
    void OnSendClicked(uint32 dstUin, int propId, int propNum);

signals:
    /// The user sends a gift and the checks passed: recipient (0 for a flash gift of
    /// category 4), gift id, count (1 to 1314) and whether the marquee was asked for
    /// (always true for category 4). The host performs the purchase.
    void SigSendGift(uint32 toUin, int propId, int propNum, bool bMarquee);
    /// The user chose "预览" on a flash gift: its id; the host plays the flash.
    void SigFlashPreview(int flashPropId);
    /// Emitted by the backpack's gift page when the user sends an owned gift:
    /// recipient Uin (not 0), gift id, the count box's number (0 when it is not a
    /// number), always true.
    void SigUseGiftInPackage(uint32, int, int, bool);
    /// Emitted by the backpack's stamp page when the user uses a stamp: recipient Uin
    /// (not 0) and stamp id (not 0).
    void SigUseStampInPackage(uint32 destUin, int stampId);
    /// Emitted by the backpack's coupon page when the user uses a coupon: coupon id
    /// (low 16 bits, not 0) and coupon kind (1 function prop, 2 car, 3 gift).
    void SigUseCouponInPackage(uint16 propId, int propType);

protected:
    /// Hides the hover preview with the dialog.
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
