#pragma once
// The texts of the emoticon picker and its access prompts that the code sets (the
// prompts' messages and buttons come from their forms).

#include <QString>

namespace emotiontext {

// The picker's first tab: the basic emoticons.
inline QString BasicTab()
{
    return QStringLiteral("基础表情");
}

// The picker's second tab: the first emoticon series.
inline QString FirstSeriesTab()
{
    return QStringLiteral("兔斯基系列");
}

// The picker's third tab: the second emoticon series.
inline QString SecondSeriesTab()
{
    return QStringLiteral("贱宝系列");
}

// Title bar and window title of both access prompts (VIP and microphone users).
inline QString PromptTitle()
{
    return QStringLiteral("系统提示");
}

// Accessible name of an emoticon whose entry has no tip.
inline QString UnnamedEmotion()
{
    return QStringLiteral("表情");
}

// Accessible names of the three emoticon grids, by category.
inline QString BasicGrid()
{
    return QStringLiteral("基础表情");
}

inline QString FirstSeriesGrid()
{
    return QStringLiteral("兔斯基系列表情");
}

inline QString SecondSeriesGrid()
{
    return QStringLiteral("贱宝系列表情");
}

// Accessible description of an emoticon that cannot be chosen (identifier 0).
inline QString EmotionNotChoosable()
{
    return QStringLiteral("不可选择");
}

// Accessible name of the prompts' title-bar close button.
inline QString Close()
{
    return QStringLiteral("关闭");
}

} // namespace emotiontext
