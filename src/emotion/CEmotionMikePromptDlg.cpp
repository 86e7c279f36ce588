#include "emotion/CEmotionMikePromptDlg.h"

#include <QDesktopServices>
#include <QUrl>

#include "common/TextTemplate.h"
#include "emotion/PromptSupport.h"
#include "sdk/HostSdk.h"
#include "ui_CEmotionMikePromptDlg.h"

CEmotionMikePromptDlg::CEmotionMikePromptDlg(QWidget* parent)
    : CDialogFrame(parent), m_pUi(new Ui::CEmotionMikePromptDlg)
{
    m_pUi->setupUi(this);
    emotionprompt::SetUpPromptFrame(*this, *m_pUi->pbnOk);
    connect(m_pUi->pbnOk, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pUi->pbnMike, &QPushButton::clicked, this, &CEmotionMikePromptDlg::OnOpenMike);
}

CEmotionMikePromptDlg::~CEmotionMikePromptDlg()
{
    delete m_pUi;
}

QString CEmotionMikePromptDlg::_ApplicationAddress(const QString& addressTemplate, unsigned accountId,
                                                   const QString& loginText)
{
    const QString number = QString::number(accountId);
    // The login text goes into a query: "&", "#" or blanks in it must not change
    // the address. Letters and digits come out as they are.
    const QString text = QString::fromLatin1(QUrl::toPercentEncoding(loginText));
    // By number: a template with only %2 still gets the text there, never the number.
    return commonui::FillNumbered(addressTemplate, {number, text});
}

void CEmotionMikePromptDlg::OnOpenMike()
{
    QString addressTemplate;
    if (!emotionprompt::ReadEmotionConfig(config::kKeyAnchorPage, addressTemplate))
        return;
    unsigned accountId = 0;
    QString loginText;
    {
        base::scoped_refptr<ICommunityLoginManager> login = com::Find<ICommunityLoginManager>();
        if (!login)
            return;
        accountId = login->GetAccountId();
        loginText = login->GetLoginTicket();
    }
    QDesktopServices::openUrl(
        QUrl(_ApplicationAddress(addressTemplate, accountId, loginText), QUrl::TolerantMode));
    close();
}
