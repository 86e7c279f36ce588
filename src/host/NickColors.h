#pragma once
// The colour of each nickname class, as six hex digits without '#'. The chat-line
// builders and the plain-text nickname helpers write the same colours. Defined with
// the nickname classes in UtilFunction.cpp.

#include <QString>

namespace commonui {

// `colorClass` is a NICK_COLOR value (UtilFunction.h): 1 the logged-in user, 3 red,
// 4 blue, anything else the colour of other users.
QString NickColorHex(int colorClass);

} // namespace commonui
