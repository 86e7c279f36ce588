#pragma once
/**
 * @file
 * @brief CLuxuryGiftUIDlg, the luxury gift window.
 */

#include <QString>

#include <CommonUI/ExtendWidgets/CCustomFrame.h>
#include <CommonUI/commonui_export.h>

class CGiftLuxuryListWid;
class CLuxuryGiftPreview;
class CUserCombox;
class QListWidgetItem;
class QTimer;

namespace Ui {
class CLuxuryGiftUIDlg;
}

/**
 * The luxury gift window: a list of the host's luxury gifts, a recipient, a count, the
 * value of the choice and the user's balance. Resting the pointer on a gift for half a
 * second shows its card. Sending checks the choice (gift chosen, count 1 to 1314,
 * recipient chosen, balance, recipient still in the room; each refusal told in a
 * modal box) and hands it to the modal words dialog, which sends the gift through the
 * host's prop sender itself when the user agrees.
 *
 * A framed window the host creates (with a parent that owns it, or none) and fills
 * once with InitCommonContainer(). It owns its list, recipient box and preview card.
 * Host components used: "IPropData", "ITextEditView", "IRoomIOManager",
 * "IUserListManager", "IUserWealth", "IPropsController" (by the words dialog); a
 * missing one ends the action silently. GUI thread only.
 */
class COMMONUI_EXPORT CLuxuryGiftUIDlg : public CCustomFrame
{
    Q_OBJECT
public:
    /// Builds the window with an empty list, no recipient and count 1; `parent` owns
    /// it (may be null).
    explicit CLuxuryGiftUIDlg(QWidget* parent = nullptr);
    /// Children (list, recipient box, preview) go with the window.
    ~CLuxuryGiftUIDlg() override;

    /// The balance label; the value is taken as unsigned: "%1豆" up to 900000000,
    /// above that "%1万豆" in whole units of ten thousand.
    void SetUserBeans(int beans);
    /// Forgets the recipient, goes back to a count of 1 and a value of "0".
    void ChangeRoom();
    /// Appends the host's luxury gifts ("IPropData") to the list, in catalogue order;
    /// nothing without the component. Call once: a second call appends them again.
    void InitCommonContainer();

signals:
    /// Declared for hosts to connect; never emitted: the words dialog sends the gift
    /// instead.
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
    // Shows the card of `item` above the item's cell.
    void _PreviewAbove(QListWidgetItem* item);
    void _NameControls();

    Ui::CLuxuryGiftUIDlg* ui;
    QTimer* m_pTimerHover = nullptr;
    CGiftLuxuryListWid* m_pListWidget = nullptr;
    CUserCombox* m_pUserBox = nullptr;
    CLuxuryGiftPreview* m_pPreview = nullptr;
};
