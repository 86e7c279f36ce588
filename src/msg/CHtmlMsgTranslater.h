#pragma once
// Builders of the HTML fragments the host's chat view shows for chat lines,
// notices and system messages. Static functions only; no state.

#include <QString>

#include "commonui_export.h"
#include "host/UtilFunction.h"

class COMMONUI_EXPORT CHtmlMsgTranslater
{
public:
    CHtmlMsgTranslater() = default;
    virtual ~CHtmlMsgTranslater();

    // Six hex digits without "#": class 1 "03796A", 3 "ff0000", 4 "267be4",
    // anything else "0579D7".
    static QString GetNickColor(NICK_COLOR color);
};
