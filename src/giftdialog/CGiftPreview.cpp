/*
 * Builds and places the floating gift card. ShowGift and ShowFlashGift look the gift up in the
 * host's IPropData and hand its fields to _Show. _Show sets the animation, name and price, chooses
 * the tip or description layout and height, sets the screen-reader texts from what the labels now
 * hold, and places the card above the cell. lbTip1 holds either the tip's upper line or the
 * description, and lbTip2 holds the price line unless a highlight overwrites it. The card's class
 * drop shadow is removed once, when its native window first appears.
 */
#include "giftdialog/CGiftPreview.h"

#include <QEvent>
#include <QMovie>
#include <QStringList>
#include <QTextDocument>

#include "com/ComMan.h"
#include "common/TextTemplate.h"
#include "gift/GiftTexts.h"
#include "giftdialog/GiftDialogTexts.h"
#include "sdk/IPropData.h"
#include "sys/Sys.h"
#include "ui_CGiftPreview.h"

namespace {

// The card width is fixed. _Show and ShowTip pick among the three heights for the description,
// tip-line and no-tip-line layouts.
const int kWidth = 110;
const int kHeightWithTip = 146;
const int kHeightWithoutTip = 128;
const int kHeightWithDescription = 158;

// Wraps `text` in a one-paragraph HTML span of the hex colour `color`, which is given without its
// '#'.
QString Rich(const char* color, const QString& text)
{
    return commonui::FillTemplate(
        QStringLiteral("<html><head/><body><p><span style=' color:#%1;'>%2</span></p></body></html>"),
        {QLatin1String(color), text});
}

} // namespace

CGiftPreview::CGiftPreview(QWidget* parent) : QWidget(parent), ui(new Ui::CGiftPreview)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // The mouse attribute first: it reaches the window system only with the flags.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    ui->lbTip1->setObjectName(QStringLiteral("GiftPanel_Tip1"));
    setObjectName(QStringLiteral("GiftPanel_Preview_bg"));
    setFixedWidth(kWidth);
}

CGiftPreview::~CGiftPreview()
{
    delete ui;
}

// Integer division truncates: 9999 gives "9999", while 25000 and 29999 both fill the template with
// "2".
QString CGiftPreview::PriceText(int price)
{
    if (price < 10000)
        return QString::number(price);
    return commonui::FillTemplate(giftdialogtext::PriceInTenThousands(), {QString::number(price / 10000)});
}

void CGiftPreview::SetName(const QString& name)
{
    ui->lbName->setText(Rich("333333", name));
}

void CGiftPreview::SetPrice(int price)
{
    ui->lbTip2->setText(
        Rich("555555", commonui::FillTemplate(giftdialogtext::PreviewPrice(), {PriceText(price)})));
}

void CGiftPreview::SetTipText(const QString& tip)
{
    ui->lbTip1->setTextFormat(Qt::PlainText);
    ui->lbTip1->setText(tip);
}

void CGiftPreview::SetHighlightTip(const QString& tip)
{
    // This writes the same label as SetPrice, so a highlight replaces the price line.
    ui->lbTip2->setText(Rich("e82c14", tip));
}

void CGiftPreview::ShowTip(bool show)
{
    ui->lbTip1->setVisible(show);
    // Only the two tip layouts are chosen here; the description layout sets its own height in
    // _Show.
    resize(kWidth, show ? kHeightWithTip : kHeightWithoutTip);
}

void CGiftPreview::ShowGift(int giftId, const QPoint& globalPos)
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    GiftInfoPtr gift = props ? props->GetGiftInfo(giftId) : nullptr;
    if (!gift)
        return;
    _Show({gift->name, gift->price, gift->tip, gift->description, gift->animationPath}, globalPos);
}

void CGiftPreview::ShowFlashGift(int flashId, const QPoint& globalPos)
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    FlashGiftPtr gift = props ? props->GetFlashGift(flashId) : nullptr;
    if (!gift)
        return;
    _Show({gift->name, gift->price, gift->tip, QString(), gift->animationPath}, globalPos);
}

void CGiftPreview::_SetAnimation(const QString& path)
{
    // The old movie is deleted before a new one is made, so the label never holds more than one;
    // deleting the initial null pointer does nothing.
    delete m_pMovie;
    m_pMovie = new QMovie(this);
    m_pMovie->setCacheMode(QMovie::CacheAll);
    ui->lbImage->setMovie(m_pMovie);
    m_pMovie->setFileName(path);
    // An unreadable path falls back to the bundled default animation; if that is invalid too,
    // nothing is started.
    if (!m_pMovie->isValid())
        m_pMovie->setFileName(QStringLiteral(":/common/common/default-gift.gif"));
    if (m_pMovie->isValid()) {
        m_pMovie->setScaledSize(ui->lbImage->size());
        m_pMovie->start();
    }
}

void CGiftPreview::_Show(const Shown& gift, const QPoint& globalPos)
{
    _SetAnimation(gift.animationPath);
    SetName(gift.name);
    SetPrice(gift.price);
    // A description takes precedence over the tip: it is shown word-wrapped in lbTip1 at the
    // tallest height, and the tip is not used.
    if (!gift.description.isEmpty()) {
        ui->lbTip1->setWordWrap(true);
        SetTipText(gift.description);
        ui->lbTip1->setVisible(true);
        resize(kWidth, kHeightWithDescription);
    } else if (gift.tip.isEmpty()) {
        ShowTip(false);
    } else {
        // "upper line#highlight": only the first two parts are shown, anything after
        // a second "#" is dropped rather than shown with its separator.
        const QStringList parts = gift.tip.split(QLatin1Char('#'));
        // split always returns at least one part. For example, "A#B#C" shows "A" as the upper line
        // and "B" in place of the price, and drops "C"; "#B" hides the upper line but still
        // highlights "B".
        const QString& first = parts.at(0);
        if (first.isEmpty()) {
            ShowTip(false);
        } else {
            ShowTip(true);
            SetTipText(first);
        }
        if (parts.size() > 1)
            SetHighlightTip(parts.at(1));
    }
    // This runs after the labels are filled so that it reads what the card shows. isVisibleTo
    // judges lbTip1 relative to the card, so the check works before show().
    _NameForScreenReaders(gift);
    // On top of the cell, centred on the point 22 pixels right of its left edge.
    move(globalPos.x() + 22 - width() / 2, globalPos.y() - height());
    // The move above uses the height that was just set. A cell at (300, 500) with a tip line gives
    // a 110×146 card moved to (267, 354).
    show();
}

// The card's words without their markup: the gift's name, then its lines as shown.
void CGiftPreview::_NameForScreenReaders(const Shown& gift)
{
    setAccessibleName(gift.name);
    QStringList lines;
    if (ui->lbTip1->isVisibleTo(this) && !ui->lbTip1->text().isEmpty())
        lines << ui->lbTip1->text();
    QTextDocument price;
    // lbTip2 holds rich text, and a QTextDocument turns it back into its visible words, so the
    // description carries no tags.
    price.setHtml(ui->lbTip2->text());
    lines << price.toPlainText().trimmed();
    setAccessibleDescription(lines.join(gifttext::AccessibleSeparator()));
}

bool CGiftPreview::event(QEvent* event)
{
    // WinIdChange arrives when a native window is created; the flag limits the shadow removal to
    // the first such change.
    if (event->type() == QEvent::WinIdChange && !m_bClassStyleChanged) {
        sys::RemoveClassDropShadow(winId());
        m_bClassStyleChanged = true;
    }
    return QWidget::event(event);
}
