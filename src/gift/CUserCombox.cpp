/*
 * Keeps a most-recent-first list of recipients and mirrors it into a combo box, or shows a single
 * name in a label. Room notifications reach OnMsgNotified through the owned observer. It
 * dispatches to handlers that change m_recent and m_nCurrentUin and then call _RefreshUserBox,
 * which rebuilds the combo from scratch. The combo keeps no link to m_recent, so each path that
 * edits the list ends with that rebuild. User choices come back through OnUserChanged, which reads
 * the Uin stored as each item's user data.
 */
#include "gift/CUserCombox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

#include "com/ComMan.h"
#include "common/TextCodec.h"
#include "gift/GiftTexts.h"
#include "host/HostTexts.h"
#include "host/UtilFunction.h"
#include "sdk/HostNotifications.h"
#include "sdk/IRoomLoginManager.h"
#include "sdk/IUserListManager.h"

namespace {

constexpr int kMaxRecent = 6;

// A value of unsigned type is taken as it is, any other converted; absent or not a
// number reads 0.
unsigned ReadNumber(notify::CNotificationMessage* message, const char* key)
{
    if (!message)
        return 0;
    const QVariant value = message->GetValue(key);
    // An unsigned value is read directly. Any other type goes through QVariant conversion, and a
    // failed conversion gives 0.
    if (value.userType() == QMetaType::UInt)
        return value.toUInt();
    bool ok = false;
    const unsigned number = value.toUInt(&ok);
    return ok ? number : 0;
}

} // namespace

CUserCombox::CUserCombox(UserBoxType type, QWidget* parent) : QWidget(parent), m_eType(type)
{
    // The label type returns before the observer and combo box exist. Later code therefore tests
    // m_pCombo or the type before touching either.
    if (m_eType == USER_BOX_LABEL) {
        m_pLabel = new QLabel(this);
        // The recipient's nickname is another user's text: never markup.
        m_pLabel->setTextFormat(Qt::PlainText);
        return;
    }
    // The observer delivers to OnMsgNotified for as long as the box lives; three room messages are
    // registered.
    m_pObserver = std::make_unique<notify::CNotificationObserver<CUserCombox>>(this, com::EM_COM_ROOM);
    for (unsigned id : {notify::kMsgCurrentTargetChanged, notify::kMsgUserLeftRoom, notify::kMsgPropOperate})
        m_pObserver->Register(notify::kCategoryRoom, id);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("commonstyle"));
    m_pCombo->view()->setObjectName(QStringLiteral("commonstyle"));
    // The list is still empty here, so for type 0 this only adds and selects the everyone entry.
    _RefreshUserBox();
    connect(m_pCombo, QOverload<int>::of(&QComboBox::activated), this, &CUserCombox::OnUserChanged);
}

CUserCombox::~CUserCombox()
{
    // Unsubscribe first, so that no delivery reaches a half-destroyed box.
    m_pObserver.reset();
    m_recent.clear();
}

void CUserCombox::SetCurrentUser(unsigned uin, QString nick)
{
    m_nCurrentUin = uin;
    if (m_eType == USER_BOX_LABEL) {
        m_pLabel->setText(nick);
        return;
    }
    // The loop walks backwards so that removeAt does not shift entries still to be checked.
    for (int i = m_recent.size() - 1; i >= 0; --i)
        if (m_recent.at(i).first == uin)
            m_recent.removeAt(i);
    // The newest entry goes first and the list is capped at kMaxRecent. A seventh distinct user
    // pushes out the oldest, last entry.
    m_recent.prepend(qMakePair(uin, nick));
    while (m_recent.size() > kMaxRecent)
        m_recent.removeLast();
    _RefreshUserBox();
}

unsigned CUserCombox::GetCurrentUin() const
{
    return m_nCurrentUin;
}

void CUserCombox::ClearComBox()
{
    m_nCurrentUin = 0;
    if (m_eType == USER_BOX_LABEL) {
        m_pLabel->clear();
        return;
    }
    m_recent.clear();
    _RefreshUserBox();
}

void CUserCombox::OnUserChanged(int index)
{
    // Only combo types have a combo box; the label type ignores the call.
    if (!m_pCombo)
        return;
    const unsigned uin = m_pCombo->itemData(index, Qt::UserRole).toUInt();
    // The signal goes out before m_nCurrentUin is updated, so a slot calling GetCurrentUin still
    // sees the previous recipient.
    emit userChanged(uin);
    m_nCurrentUin = uin;
}

HRESULT CUserCombox::OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* message)
{
    if (category != notify::kCategoryRoom)
        return E_FAIL;
    switch (msgId) {
    case notify::kMsgCurrentTargetChanged:
        OnReceiveCurrentUinChange(message);
        return S_OK;
    case notify::kMsgUserLeftRoom:
        OnUserLeaveRoom(message);
        return S_OK;
    case notify::kMsgPropOperate:
        OnRecvPropOperate(message);
        return S_OK;
    default:
        return E_FAIL;
    }
}

void CUserCombox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only one of the label and the combo exists, chosen by type, and it fills the whole widget.
    if (m_pLabel)
        m_pLabel->resize(size());
    if (m_pCombo)
        m_pCombo->resize(size());
}

void CUserCombox::_RefreshUserBox()
{
    // The combo is rebuilt from scratch, and the current index is set again from m_nCurrentUin
    // below.
    m_pCombo->clear();
    for (const auto& entry : qAsConst(m_recent)) {
        m_pCombo->addItem(entry.second, entry.first);
        // Selection goes by nickname through findText, which returns the first matching row.
        // Entries with Uin 0 are never selected here.
        if (entry.first != 0 && entry.first == m_nCurrentUin)
            m_pCombo->setCurrentIndex(m_pCombo->findText(entry.second));
    }
    if (m_eType == USER_BOX_WITH_ALL) {
        // The everyone entry is inserted at row 0 after the loop, so each user row sits one below
        // its m_recent index.
        m_pCombo->insertItem(0, gifttext::Everyone(), 0u);
        if (m_nCurrentUin == 0)
            m_pCombo->setCurrentIndex(0);
    }
}

int CUserCombox::_IndexOf(unsigned uin) const
{
    // The index returned is into m_recent, not a combo row.
    for (int i = 0; i < m_recent.size(); ++i)
        if (m_recent.at(i).first == uin)
            return i;
    return -1;
}

void CUserCombox::OnReceiveCurrentUinChange(notify::CNotificationMessage* message)
{
    const unsigned uin = ReadNumber(message, notify::MSG_Key_Uin);
    QString nick = message ? message->GetValue(notify::MSG_Key_Nick).toString() : QString();
    // The returned flag is used below as whether the user is cloaked.
    const bool cloaked = UtilFunction::GetCloakName(nick, uin);
    if (m_eType == USER_BOX_WITH_ALL) {
        base::scoped_refptr<IRoomLoginManager> login = com::Find<IRoomLoginManager>();
        // In type 0, a missing login manager drops the notification entirely.
        if (!login)
            return;
        // One does not address oneself, unless cloaked.
        if (login->GetLoginUin() == uin && !cloaked)
            return;
    }
    // A zero Uin never becomes the recipient here.
    if (uin != 0)
        SetCurrentUser(uin, nick);
}

void CUserCombox::OnUserLeaveRoom(notify::CNotificationMessage* message)
{
    const unsigned uin = ReadNumber(message, notify::MSG_Key_Uin);
    // Losing the recipient is reported with userChanged(0) before the list is rebuilt.
    if (uin == m_nCurrentUin) {
        m_nCurrentUin = 0;
        emit userChanged(0);
    }
    for (int i = m_recent.size() - 1; i >= 0; --i)
        if (m_recent.at(i).first == uin)
            m_recent.removeAt(i);
    _RefreshUserBox();
}

void CUserCombox::OnRecvPropOperate(notify::CNotificationMessage* message)
{
    const unsigned operation = ReadNumber(message, notify::MSG_Key_Prop_Operate);
    const unsigned uin = ReadNumber(message, notify::MSG_Key_UInt32);
    const int index = _IndexOf(uin);
    // Cloak changes matter only for users in the recent list; any other Uin is ignored.
    if (index < 0)
        return;
    if (operation == notify::kPropOperateCloakOn) {
        m_recent[index].second = hosttext::CloakName();
        _RefreshUserBox();
    } else if (operation == notify::kPropOperateCloakOff) {
        base::scoped_refptr<IUserListManager> users = com::Find<IUserListManager>();
        // Without the user list manager, the listed name stays as it was.
        if (!users)
            return;
        std::string nick;
        // The host gives the nickname as a local 8-bit string. If the lookup fails, the entry
        // keeps its current name, but the box is still rebuilt.
        if (users->GetUserNick(uin, nick))
            m_recent[index].second = commonui::DecodeLocal8Bit(nick);
        _RefreshUserBox();
    }
}
