/*
 * Shared pieces of the two emoticon access prompts. Each prompt calls SetUpPromptFrame right after
 * its setupUi, because the title-bar close button it names must already exist. Their link slots
 * read the address through ReadEmotionConfig.
 */
#include "emotion/PromptSupport.h"

#include <QPushButton>
#include <QToolButton>

#include "ExtendWidgets/CDialogFrame.h"
#include "emotion/EmotionTexts.h"
#include "sdk/HostSdk.h"

namespace emotionprompt {

void SetUpPromptFrame(CDialogFrame& prompt, QPushButton& mainButton)
{
    // The flag is added to the frame's existing flags rather than replacing them.
    prompt.setWindowFlags(prompt.windowFlags() | Qt::Tool);
    prompt.SetOnlyCloseButton();
    prompt.EnableMax(false);
    prompt.EnableStretch(false);
    mainButton.setObjectName(QStringLiteral("common_button"));
    prompt.SetTitleCaption(emotiontext::PromptTitle());
    prompt.setWindowTitle(emotiontext::PromptTitle());
    // The title-bar × shows an icon only.
    if (auto* close = prompt.findChild<QToolButton*>(QStringLiteral("DialogFrame_CloseButton")))
        close->setAccessibleName(emotiontext::Close());
}

bool ReadEmotionConfig(const char* key, QString& value)
{
    base::scoped_refptr<IClientConfig> settings = com::Find<IClientConfig>();
    // The component is looked up afresh on each call. When it is missing, `value` keeps whatever
    // it held.
    if (!settings)
        return false;
    // The section is the same for every key; only `key` varies between the prompts.
    value = settings->GetConfigValue(QLatin1String(config::kSectionEph), QLatin1String(key));
    return true;
}

} // namespace emotionprompt
