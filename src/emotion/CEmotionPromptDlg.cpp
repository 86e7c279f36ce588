/*
 * Behaviour of the VIP prompt. The constructor installs the form and the shared prompt frame, then
 * connects the two link buttons. Each link opens its address with the desktop's handler and then
 * closes the prompt.
 */
#include "emotion/CEmotionPromptDlg.h"

#include <QDesktopServices>
#include <QUrl>

#include "emotion/PromptSupport.h"
#include "sdk/IClientConfig.h"
#include "ui_CEmotionPromptDlg.h"

const QString CEmotionPromptDlg::kWhatIsVipUrl =
    QStringLiteral("https://bbs.example.com/bbs_topic.do?forumID=48&postID=1614205");

CEmotionPromptDlg::CEmotionPromptDlg(QWidget* parent) : CDialogFrame(parent), m_pUi(new Ui::CEmotionPromptDlg)
{
    m_pUi->setupUi(this);
    // The VIP page button is the one that takes the common button look.
    emotionprompt::SetUpPromptFrame(*this, *m_pUi->pbnVip);
    connect(m_pUi->pbnWhatisVip, &QPushButton::clicked, this, &CEmotionPromptDlg::OnWhatisVip);
    connect(m_pUi->pbnVip, &QPushButton::clicked, this, &CEmotionPromptDlg::OnOpenVip);
}

CEmotionPromptDlg::~CEmotionPromptDlg()
{
    delete m_pUi;
}

void CEmotionPromptDlg::OnWhatisVip()
{
    QDesktopServices::openUrl(QUrl(kWhatIsVipUrl));
    close();
}

void CEmotionPromptDlg::OnOpenVip()
{
    QString address;
    // Without the configuration component the slot returns early, so nothing opens and the prompt
    // stays up.
    if (!emotionprompt::ReadEmotionConfig(config::kKeyVipPage, address))
        return;
    // Tolerant mode lets QUrl correct common mistakes in the configured text, such as stray
    // spaces.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    close();
}
