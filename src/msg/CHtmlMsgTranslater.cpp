#include "msg/CHtmlMsgTranslater.h"

CHtmlMsgTranslater::~CHtmlMsgTranslater() = default;

QString CHtmlMsgTranslater::GetNickColor(NICK_COLOR color)
{
    switch (color) {
    case NICK_COLOR_SELF:
        return QStringLiteral("03796A");
    case NICK_COLOR_RED:
        return QStringLiteral("ff0000");
    case NICK_COLOR_BLUE:
        return QStringLiteral("267be4");
    default:
        return QStringLiteral("0579D7");
    }
}
