#pragma once
// The words of the chat fragments that the user reads in the chat view. The HTML
// around them (links, styles, script calls) is the fragment builders' own.

#include <QString>

namespace msgtext {

// The flash-gift link, between two blanks before the gift's name: " 播放 <name>".
inline QString PlayFlash()
{
    return QStringLiteral("播放");
}

// After the nickname of a user knocking at the room, before the link that lets him in.
inline QString IsKnocking()
{
    return QStringLiteral("正在敲门，");
}

// The link that lets the knocking user into the room.
inline QString AllowEntry()
{
    return QStringLiteral("允许进入");
}

// The link that notifies the user's fans that he is on the microphone.
inline QString NotifyMyFans()
{
    return QStringLiteral("通知我的粉丝");
}

} // namespace msgtext
