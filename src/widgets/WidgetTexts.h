#pragma once
// The texts of the font bar and the game float widget that the code sets: what a
// screen reader says for controls that show an icon or a picture only.

#include <QString>

namespace widgettext {

// The game float picture: it opens the game centre.
inline QString GameCentre()
{
    return QStringLiteral("游戏中心");
}

// The chat input the font bar styles (the host places it).
inline QString ChatInput()
{
    return QStringLiteral("聊天输入");
}

// The font bar's family box.
inline QString FontFamily()
{
    return QStringLiteral("字体");
}

// The font bar's size box.
inline QString FontSize()
{
    return QStringLiteral("字号");
}

// The font bar's toggles.
inline QString Bold()
{
    return QStringLiteral("粗体");
}

inline QString Italic()
{
    return QStringLiteral("斜体");
}

inline QString Underline()
{
    return QStringLiteral("下划线");
}

inline QString FontColour()
{
    return QStringLiteral("字体颜色");
}

} // namespace widgettext
