#pragma once
/**
 * @file
 * A host notification's payload: values stored under "MSG_Key_..." string keys.
 */

#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <CommonUI/base/RefCounted.h>

namespace notify {

// Keys the host uses in its messages; sdk/HostNotifications.h says which notice
// carries which. An absent key, or a value that does not convert to what the library
// expects, reads as a default: 0 or empty text, except where a notice names another.

/// A user's Uin (unsigned number): the new current target (kMsgCurrentTargetChanged)
/// or the user who left the room (kMsgUserLeftRoom).
constexpr const char* MSG_Key_Uin = "MSG_Key_Uin";
/// The current target's nickname, as a QString (kMsgCurrentTargetChanged).
constexpr const char* MSG_Key_Nick = "MSG_Key_Nick";
/// A prop operation on a user (number, kMsgPropOperate): kPropOperateCloakOn (3) the
/// user put the cloak on, kPropOperateCloakOff (4) took it off.
constexpr const char* MSG_Key_Prop_Operate = "MSG_Key_Prop_Operate";
/// The Uin of the user a prop operation concerns (unsigned number, kMsgPropOperate).
constexpr const char* MSG_Key_UInt32 = "MSG_Key_UInt32";
/// First parameter of the fortune and task notices (kMsgFortuneCard to
/// kMsgLuckyWinner): see those notices.
constexpr const char* MSG_key_PTS_Parameter1 = "MSG_key_PTS_Parameter1";
/// Second parameter of the fortune and task notices; a number, or for the prize
/// winner (kMsgLuckyWinner) the winner's nickname (a QString, or a QByteArray in the
/// local 8-bit code page).
constexpr const char* MSG_key_PTS_Parameter2 = "MSG_key_PTS_Parameter2";
/// Third parameter of the fortune and task notices (number).
constexpr const char* MSG_key_PTS_Parameter3 = "MSG_key_PTS_Parameter3";
/// Fourth parameter of the fortune and task notices (number).
constexpr const char* MSG_key_PTS_Parameter4 = "MSG_key_PTS_Parameter4";

/**
 * A notification's payload: named values. Built by the sender (the host) with `new`,
 * held in a MessagePtr, filled, then sent; afterwards only read, so a message may be
 * read on any thread once sent. Reference-counted: observers that keep a message
 * beyond their delivery take their own reference.
 */
class COMPONENTSFACTORY_EXPORT CNotificationMessage : public base::CRefCountedThreadSafe<CNotificationMessage>
{
public:
    /// An empty message with a count of 0; put it in a MessagePtr at once.
    CNotificationMessage();
    /// Runs when the last reference is released.
    ~CNotificationMessage() override;

    /// Stores `value` under `key` (a NUL-terminated name, usually one of the MSG_Key_
    /// constants), replacing any earlier value. Sender only, before sending.
    void SetValue(const char* key, const QVariant& value);
    /// The value under `key`; an invalid QVariant when absent.
    QVariant GetValue(const char* key) const;
    /// True when a value is stored under `key`.
    bool HasValue(const char* key) const;
    /// The keys that hold values, in no particular order.
    QList<QByteArray> Keys() const;

private:
    QHash<QByteArray, QVariant> m_values;
};

/// Owning handle to a message.
using MessagePtr = base::scoped_refptr<CNotificationMessage>;

} // namespace notify
