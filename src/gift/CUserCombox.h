#pragma once
// The recipient box: a short list of recently addressed users (newest first, at most
// six, no Uin twice) that follows the host's current chat target (1053), users
// leaving the room (1023) and cloak changes (1060), and reports every choice with
// userChanged. Box type 2 is only a label showing a fixed recipient.

#include <QList>
#include <QPair>
#include <QWidget>
#include <memory>

#include "commonui_export.h"
#include "notify/NotificationObserver.h"

class QComboBox;
class QLabel;

enum UserBoxType
{
    USER_BOX_WITH_ALL = 0, // combo box with "所有人" (everyone, Uin 0) first
    USER_BOX_USERS = 1,    // combo box of users only
    USER_BOX_LABEL = 2,    // a label only
};

class COMMONUI_EXPORT CUserCombox : public QWidget
{
    Q_OBJECT
public:
    CUserCombox(UserBoxType type, QWidget* parent = nullptr);
    ~CUserCombox() override;

    // Makes `uin` the current recipient; combo types put it on top of the list.
    // Emits nothing.
    void SetCurrentUser(unsigned uin, QString nick);
    unsigned GetCurrentUin() const;
    // Forgets the recipient (and the list).
    void ClearComBox();

    // Host notifications (category 2: 1053, 1023, 1060); 0 when handled, E_FAIL otherwise.
    HRESULT OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* message);

    // The recent users, newest first (for hosts and tests).
    QList<QPair<unsigned, QString>> RecentUsers() const { return m_recent; }

signals:
    void userChanged(unsigned uin);

public slots:
    void OnUserChanged(int index);

protected:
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
