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

} // namespace emotiontext
