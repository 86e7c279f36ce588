#pragma once
/**
 * @file
 * @brief CUserCombox, the recipient box, and its box types UserBoxType.
 */

#include <QList>
#include <QPair>
#include <QWidget>
#include <memory>

#include <CommonUI/commonui_export.h>
#include <CommonUI/notify/NotificationObserver.h>

class QComboBox;
class QLabel;

/// How a CUserCombox shows the recipient; fixed at construction.
enum UserBoxType
{
    USER_BOX_WITH_ALL = 0, ///< Combo box with "所有人" (everyone, Uin 0) first.
    USER_BOX_USERS = 1,    ///< Combo box of users only.
    USER_BOX_LABEL = 2,    ///< A label only, showing a fixed recipient; no notifications.
};

/**
 * The recipient box: a short list of recently addressed users (newest first, at most
 * six, no Uin twice) that follows the host's current chat target (1053), users
 * leaving the room (1023) and cloak changes (1060), and reports every choice with
 * userChanged. Box type 2 is only a label showing a fixed recipient.
 *
 * Created by each send bar (type 1), the backpack's gift and stamp pages and the
 * luxury dialog, and by hosts; `parent` owns it. Combo types own an observer that
 * subscribes to category 2 of the room-scope notification centre for their whole
 * life. Host components used: "IRoomLoginManager", "IUserListManager",
 * "IPropsController" (cloak). GUI thread only; notifications arrive on it.
 */
class COMMONUI_EXPORT CUserCombox : public QWidget
{
    Q_OBJECT
public:
    /// A box of `type` with an empty list and no recipient (type 0 shows and selects
    /// "所有人"). Combo types subscribe to messages 1053, 1023 and 1060.
    CUserCombox(UserBoxType type, QWidget* parent = nullptr);
    /// Unsubscribes from the notification centre first, then empties the list.
    ~CUserCombox() override;

    /// Makes `uin` the current recipient. Type 2: the label shows `nick` (as plain
    /// text). Combo types: (uin, nick) goes on top of the list, replacing an entry of
    /// the same Uin and dropping the oldest beyond six, and is selected (Uin 0 stays
    /// listed, but type 0 then selects "所有人"). Emits nothing.
    void SetCurrentUser(unsigned uin, QString nick);
    /// The current recipient; 0 for nobody (or everyone in type 0).
    unsigned GetCurrentUin() const;
    /// Forgets the recipient (and the list); type 2 empties the label. Emits nothing.
    void ClearComBox();

    /// Host notifications, delivered by the box's observer: category 2 with 1053
    /// (current chat target: becomes the recipient unless it is 0, or, in type 0, the
    /// logged-in user uncloaked or "IRoomLoginManager" is missing), 1023 (user left:
    /// removed from the list; when it was the recipient, the recipient becomes 0 and
    /// userChanged(0) is emitted) and 1060 (cloak on/off: the listed nickname becomes
    /// "神秘人" or the host's nickname again). 0 when handled, E_FAIL otherwise.
    /// The message is only read, not kept.
    HRESULT OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* message);

    /// The recent users as (Uin, nickname), newest first (for hosts and tests).
    QList<QPair<unsigned, QString>> RecentUsers() const { return m_recent; }

signals:
    /// The recipient changed by the user's choice in the combo box (emitted on every
    /// activation, even of the current entry, with the entry's Uin; 0 for "所有人"),
    /// or because the chosen user left the room (with 0). Not emitted for
    /// SetCurrentUser() or ClearComBox().
    void userChanged(unsigned uin);

public slots:
    /// Connected to the combo box's activation: emits userChanged() with the Uin of
    /// entry `index`, then makes it the recipient. Nothing in type 2.
    void OnUserChanged(int index);

protected:
    /// Resizes the label or the combo box to the widget's new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void _RefreshUserBox();
    void OnReceiveCurrentUinChange(notify::CNotificationMessage* message);
    void OnUserLeaveRoom(notify::CNotificationMessage* message);
    void OnRecvPropOperate(notify::CNotificationMessage* message);
    int _IndexOf(unsigned uin) const;

    const UserBoxType m_eType;
    unsigned m_nCurrentUin = 0;
    QLabel* m_pLabel = nullptr;
    QComboBox* m_pCombo = nullptr;
    QList<QPair<unsigned, QString>> m_recent;
    std::unique_ptr<notify::CNotificationObserver<CUserCombox>> m_pObserver;
};
