#include "package/PackagePreview.h"

#include <QFontInfo>
#include <QLabel>
#include <QMovie>

#include "common/HostFiles.h"

PackagePreview::PackagePreview(QWidget* parent) : QWidget(parent)
{
    setFixedSize(110, 148);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);

    auto* background = new QWidget(this);
    background->setGeometry(0, 0, 110, 148);
    // The style sheet reads the picture itself, later, and says nothing when it is missing.
    commonui::NoteMissingHostFile(QStringLiteral("res/common/package_preview_bg.png"));
    background->setStyleSheet(
        QStringLiteral("QWidget{border-image:url(res/common/package_preview_bg.png);}"));

    m_pLabelPicture = new QLabel(this);
    m_pLabelPicture->setGeometry(25, 10, 60, 60);
    m_pLabelPicture->setAlignment(Qt::AlignCenter);
    m_pLabelName = _AddLine(75, QStringLiteral("QLabel{color:#333333;}"));
    m_pLabelValue = _AddLine(95, QStringLiteral("QLabel{color:#555555;}"));
    m_pLabelExpiry = _AddLine(115, QStringLiteral("QLabel{color:#5AD2F6;}"));

    // A point-sized default font has no pixel size of its own: take the one it
    // resolves to on this screen.
    QFont smaller = font();
    smaller.setPixelSize(qMax(1, QFontInfo(smaller).pixelSize() - 1));
    setFont(smaller);
}

QLabel* PackagePreview::_AddLine(int y, const QString& styleSheet)
{
    auto* label = new QLabel(this);
    label->setGeometry(0, y, 110, 15);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(styleSheet);
    return label;
}

void PackagePreview::SetShowParam(QString animation, QString name, QString value, QString expiry)
{
    if (m_pMovie) {
        disconnect(m_pMovie, &QMovie::frameChanged, this, &PackagePreview::OnFrameChanged);
        m_pMovie->stop();
        m_pMovie->deleteLater();
        // The old item's picture must not stay under the new item's name when the new
        // animation cannot be read.
        m_pLabelPicture->clear();
    }
    m_pMovie = new QMovie(this);
    m_pMovie->setFileName(animation);
    connect(m_pMovie, &QMovie::frameChanged, this, &PackagePreview::OnFrameChanged);
    m_pMovie->start();
    if (isHidden())
        m_pMovie->setPaused(true);

    m_pLabelName->setText(name);
    m_pLabelValue->setText(value);
    m_pLabelExpiry->setText(expiry);
}

void PackagePreview::OnFrameChanged(int n)
{
    Q_UNUSED(n)
    if (!m_pMovie)
        return;
    QPixmap frame = m_pMovie->currentPixmap();
    if (frame.isNull())
        return;
    const QSize box = m_pLabelPicture->size();
    if (frame.width() > box.width() || frame.height() > box.height())
        frame = frame.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pLabelPicture->setPixmap(frame);
}

// A hidden card's animation would keep decoding frames nobody sees.
void PackagePreview::showEvent(QShowEvent* event)
{
    if (m_pMovie && m_pMovie->state() == QMovie::Paused)
        m_pMovie->setPaused(false);
    QWidget::showEvent(event);
}

void PackagePreview::hideEvent(QHideEvent* event)
{
    if (m_pMovie && m_pMovie->state() == QMovie::Running)
        m_pMovie->setPaused(true);
    QWidget::hideEvent(event);
}
