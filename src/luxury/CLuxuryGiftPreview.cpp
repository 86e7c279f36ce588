#include "luxury/CLuxuryGiftPreview.h"

#include <QMovie>

#include "com/ComMan.h"
#include "common/TextTemplate.h"
#include "sdk/IPropData.h"
#include "ui_CLuxuryGiftPreview.h"

CLuxuryGiftPreview::CLuxuryGiftPreview(QWidget* parent) : QWidget(parent), ui(new Ui::CLuxuryGiftPreview)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The skin styles the card by these names.
    ui->widgetFrame->setObjectName(QStringLiteral("GiftPanel_Preview_bg"));
    ui->lbTip1->setObjectName(QStringLiteral("GiftPanel_Tip1"));
    ui->lbTip1->hide();
    ui->lbPrice->hide();
    m_pMovie = new QMovie(this);
    m_pMovie->setCacheMode(QMovie::CacheAll);
    ui->lbImage->setMovie(m_pMovie);
    setFixedSize(kWidth, kHeight);
}

CLuxuryGiftPreview::~CLuxuryGiftPreview()
{
    delete ui;
}

void CLuxuryGiftPreview::ShowGift(int giftId)
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    GiftInfoPtr gift = props ? props->GetGiftInfo(giftId) : nullptr;
    if (!gift)
        return;
    _PlayAnimation(gift->animationPath);
    // The name is catalogue text from outside: shown as text, never as markup.
    ui->lbName->setText(commonui::FillTemplate(
        QStringLiteral("<html><head/><body><p><span style=' color:#333333;'>%1</span></p></body></html>"),
        {gift->name.toHtmlEscaped()}));
    show();
}

void CLuxuryGiftPreview::_PlayAnimation(const QString& path)
{
    m_pMovie->stop();
    m_pMovie->setFileName(path);
    if (ui->lbImage->movie() != m_pMovie)
        ui->lbImage->setMovie(m_pMovie);
    m_pMovie->start();
    // A movie whose new file cannot be played (missing, not a picture, no frame in it)
    // keeps the previous file's frame; the label lets go of it so that this gift shows
    // no picture rather than another gift's.
    if (m_pMovie->state() != QMovie::Running)
        ui->lbImage->clear();
}
