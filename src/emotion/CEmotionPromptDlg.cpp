#include "emotion/CEmotionPromptDlg.h"

#include <QDesktopServices>
#include <QUrl>

#include "sdk/HostSdk.h"
#include "ui_CEmotionPromptDlg.h"

const QString CEmotionPromptDlg::kWhatIsVipUrl =
    QStringLiteral("https://bbs.example.com/bbs_topic.do?forumID=48&postID=1614205");

CEmotionPromptDlg::CEmotionPromptDlg(QWidget* parent) : CDialogFrame(parent), m_pUi(new Ui::CEmotionPromptDlg)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Tool);
    SetOnlyCloseButton();
    EnableMax(false);
    EnableStretch(false);
    m_pUi->pbnVip->setObjectName(QStringLiteral("common_button"));
    connect(m_pUi->pbnWhatisVip, &QPushButton::clicked, this, &CEmotionPromptDlg::OnWhatisVip);
    connect(m_pUi->pbnVip, &QPushButton::clicked, this, &CEmotionPromptDlg::OnOpenVip);
    SetTitleCaption(QStringLiteral("系统提示"));
    setWindowTitle(QStringLiteral("系统提示"));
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
    {
        base::scoped_refptr<IClientConfig> config = com::Find<IClientConfig>();
        if (!config)
            return;
        address = config->GetConfigValue(QStringLiteral("Eph"), QStringLiteral("VIP"));
    }
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    close();
}
