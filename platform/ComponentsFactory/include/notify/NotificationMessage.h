#pragma once
// A host notification's payload: values stored under "MSG_Key_..." string keys.

#include <QByteArray>
#include <QHash>
#include <QVariant>

#include "base/RefCounted.h"

namespace notify {

// Keys the host uses in its messages.
constexpr const char* MSG_Key_Uin = "MSG_Key_Uin";
constexpr const char* MSG_Key_Nick = "MSG_Key_Nick";
constexpr const char* MSG_Key_Prop_Operate = "MSG_Key_Prop_Operate";
constexpr const char* MSG_Key_UInt32 = "MSG_Key_UInt32";
constexpr const char* MSG_key_PTS_Parameter1 = "MSG_key_PTS_Parameter1";
constexpr const char* MSG_key_PTS_Parameter2 = "MSG_key_PTS_Parameter2";
constexpr const char* MSG_key_PTS_Parameter3 = "MSG_key_PTS_Parameter3";
constexpr const char* MSG_key_PTS_Parameter4 = "MSG_key_PTS_Parameter4";

// Built by the sender, then only read: a message may be read on any thread once sent.
class COMPONENTSFACTORY_EXPORT CNotificationMessage : public base::CRefCountedThreadSafe<CNotificationMessage>
{
public:
    CNotificationMessage();
    ~CNotificationMessage() override;

    void SetValue(const char* key, const QVariant& value);
    // The value under `key`; an invalid QVariant when absent.
    QVariant GetValue(const char* key) const;
    bool HasValue(const char* key) const;
    QList<QByteArray> Keys() const;

private:
    QHash<QByteArray, QVariant> m_values;
};

using MessagePtr = base::scoped_refptr<CNotificationMessage>;

} // namespace notify
