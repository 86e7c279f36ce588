/*
 * A modal confirmation on the CSysPromptDlg form inside a CDialogFrame. The mode picks which
 * buttons show, yes accepts and no rejects, and Run() folds the exec result and the marquee box
 * into one of three codes.
 */
#include "giftdialog/CSysPromptDlg.h"

#include "gift/GiftTexts.h"
#include "ui_CSysPromptDlg.h"

CSysPromptDlg::CSysPromptDlg(const QString& title, const QString& text, int mode, QWidget* parent)
    : CDialogFrame(parent), ui(new Ui::CSysPromptDlg)
{
    ui->setupUi(this);
    SetDialogFrameLayout();
    ui->m_labelIcon->hide();
    setWindowTitle(title);
    // The text names another user: shown as it is, never as markup.
    ui->m_labelText->setTextFormat(Qt::PlainText);
    ui->m_labelText->setText(text);
    // Mode 0 keeps only yes, and mode 1 keeps yes and no; any other value leaves the marquee box
    // shown.
    if (mode == BUTTONS_OK) {
        ui->m_pbnNO->hide();
        ui->m_checkboxMarquee->hide();
    } else if (mode == BUTTONS_OK_CANCEL) {
        ui->m_checkboxMarquee->hide();
    }
    connect(ui->m_pbnNO, &QPushButton::clicked, this, &CSysPromptDlg::OnNo);
    connect(ui->m_pbnYES, &QPushButton::clicked, this, &CSysPromptDlg::OnYes);
    ui->m_pbnNO->setObjectName(QStringLiteral("common_button"));
    ui->m_pbnYES->setObjectName(QStringLiteral("common_button"));
    EnableStretch(false);
    EnableMax(false);
    SetMaxButtonVisible(false);
    SetMinButtonVisible(false);
    SetTitleCaption(gifttext::SendGiftCaption());
    // The later title wins: the window shows the send-gift caption, not `title`.
    setWindowTitle(gifttext::SendGiftCaption());
}

CSysPromptDlg::~CSysPromptDlg()
{
    delete ui;
}

void CSysPromptDlg::SetIcon(int mode)
{
    if (mode == ICON_MAIN)
        ui->m_labelIcon->setPixmap(QPixmap(QStringLiteral(":/ico/main_icon.png")));
}

int CSysPromptDlg::Run()
{
    // Any result other than Accepted, closing included, gives RESULT_CANCELLED.
    if (exec() != QDialog::Accepted)
        return RESULT_CANCELLED;
    return ui->m_checkboxMarquee->isChecked() ? RESULT_CONFIRMED_MARQUEE : RESULT_CONFIRMED;
}

void CSysPromptDlg::OnYes()
{
    accept();
}

void CSysPromptDlg::OnNo()
{
    reject();
}
