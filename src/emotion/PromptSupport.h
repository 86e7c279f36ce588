#pragma once
// What the two emoticon access prompts share: the frame they are shown in and the
// reading of the configuration value their link opens.

#include <QString>

class CDialogFrame;
class QPushButton;

namespace emotionprompt {

// Sets up a prompt whose form is installed: a tool window with only the close button,
// neither maximisable nor stretchable, titled "系统提示" (title bar and window title),
// whose `mainButton` takes the skin's common button look.
void SetUpPromptFrame(CDialogFrame& prompt, QPushButton& mainButton);

// The value of `key` in the emoticon section of the client configuration; false, with
// `value` untouched, when the host has no configuration component.
bool ReadEmotionConfig(const char* key, QString& value);

} // namespace emotionprompt
