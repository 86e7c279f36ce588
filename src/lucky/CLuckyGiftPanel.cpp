#include "lucky/CLuckyGiftPanel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/AccessibleItems.h"
#include "common/SkinPixmap.h"
#include "common/TextTemplate.h"
#include "lucky/CLuckyGiftDlg.h"
#include "lucky/LuckyTexts.h"

namespace {

// The ranking opened by clicks on the panel; leaving it hides it the panel's way.
CLuckyGiftDlg* NewRankDlg(CLuckyGiftPanel* panel)
{
    auto* dlg = new CLuckyGiftDlg(panel);
    QObject::connect(dlg, &CLuckyGiftDlg::SigMouseLeft, panel, [panel] { panel->HideDlg(); });
    return dlg;
}

constexpr int kBoxX = 11;
constexpr int kBoxRestY = 24;
constexpr int kStripLeft = 17;
constexpr int kStripHeight = 36;
constexpr int kTextLeft = 10;
constexpr int kBarHeight = 9;
constexpr int kBarStep = 8;
// Space the panel keeps free above the parent's bottom edge while dragged.
constexpr int kBottomReserve = 60;

// What a screen reader sees of the badge: a button (a click toggles the ranking)
// whose name and description the badge keeps up to date.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Through the badge's own key handling: the press, Space and a click stay one.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
    }
};

void RegisterPanelAccessible()
{
    static const bool registered = [] {
        commonui::RegisterAccessible("CLuckyGiftPanel", [](QWidget* panel) -> QAccessibleInterface* {
            return new PanelAccessible(panel);
        });
        return true;
    }();
    Q_UNUSED(registered)
}

// Width of a bar's fill for a percentage: one pixel more than the share, so that
// 0 % still shows a sliver. The host's value is clamped first: below 0 the width
// would be empty or negative, which QPainter takes as "the whole picture".
int FillWidth(int barWidth, int percent)
{
    const int clamped = qBound(0, percent, 100);
    return barWidth * clamped / 100 + 1;
}

} // namespace

CLuckyGiftPanel::CLuckyGiftPanel(QWidget* parent) : QWidget(parent)
{
    RegisterPanelAccessible();
    setObjectName(QStringLiteral("CLuckyGiftPanel"));
    setWindowTitle(QStringLiteral("CLuckyGiftPanel"));
    // A Tab stop, so the keyboard can open the ranking; a click leaves focus alone.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(luckytext::PanelName());
    resize(kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);

    m_pRankDlg = NewRankDlg(this);
    _LoadPictures();

    m_countDownTimer.setInterval(1000);
    connect(&m_countDownTimer, &QTimer::timeout, this, &CLuckyGiftPanel::OnCountDown);
    if (parent)
        parent->installEventFilter(this);
    _UpdateAccessibleText();
}

CLuckyGiftPanel::~CLuckyGiftPanel() = default;

void CLuckyGiftPanel::_LoadPictures()
{
    m_pBoxNormal = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/lucky_box_1.png"));
    m_pBoxHover = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/lucky_box_2.png"));
    m_pProgressBg = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/lucky_progress_bg.png"));
    m_pProgress1 = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/lucky_progress1.png"));
    m_pProgress2 = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/lucky_progress2.png"));
    m_pProgress3 = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/lucky_progress3.png"));
}

bool CLuckyGiftPanel::_LoadBgPix()
{
    // The panel has no background picture of its own: it is translucent and only
    // the box and the bars show.
    return true;
}

// ---------------------------------------------------------------------------
// Host operations

int CLuckyGiftPanel::SetLuckyGiftInfo(std::vector<_lucky_prop_ex_bonus_user>& ranking, int progress1,
                                      int progress2, int progress3, int ignored, int remainSeconds)
{
    Q_UNUSED(ignored)
    if (!m_pRankDlg)
        return 0;
    m_nProgress1 = progress1;
    m_nProgress2 = progress2;
    m_nProgress3 = progress3;
    m_nRemainSeconds = remainSeconds;
    if (remainSeconds > 0)
        m_countDownTimer.start();
    else
        m_countDownTimer.stop();
    m_pRankDlg->SetRanking(ranking);
    _UpdateAccessibleText();
    return 0;
}

int CLuckyGiftPanel::SetMyScore(unsigned int score)
{
    if (!m_pRankDlg)
        return 0;
    m_nMyScore = score;
    m_pRankDlg->SetMyScore(score);
    return 0;
}

int CLuckyGiftPanel::HideDlg()
{
    m_nHover = 0;
    update();
    return 0;
}

// ---------------------------------------------------------------------------
// Slots

void CLuckyGiftPanel::OnTimeout()
{
    StopMovie();
}

void CLuckyGiftPanel::StopMovie()
{
    if (m_movie.isValid())
        m_movie.stop();
}

void CLuckyGiftPanel::StartMovie()
{
    if (m_movie.isValid())
        m_movie.start();
}

void CLuckyGiftPanel::OnCountDown()
{
    // The timer keeps running at 0; only the host's next SetLuckyGiftInfo stops it.
    if (m_nRemainSeconds <= 0)
        return;
    --m_nRemainSeconds;
    repaint();
    _UpdateAccessibleText();
}

void CLuckyGiftPanel::_UpdateAccessibleText()
{
    // What the badge paints, for those who cannot see it: the countdown while it is
    // drawn, then the bars from the top.
    QStringList parts;
    if (m_nRemainSeconds > 0)
        parts << commonui::FillTemplate(luckytext::Countdown(), {QString::number(m_nRemainSeconds / 60),
                                                                 QString::number(m_nRemainSeconds % 60)});
    parts << commonui::FillTemplate(luckytext::PanelProgress(),
                                    {QString::number(qBound(0, m_nProgress1, 100)),
                                     QString::number(qBound(0, m_nProgress2, 100)),
                                     QString::number(qBound(0, m_nProgress3, 100))});
    setAccessibleDescription(parts.join(luckytext::Separator()));
}

// ---------------------------------------------------------------------------
// Parent tracking and mouse

bool CLuckyGiftPanel::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* parent = parentWidget();
    if (parent && watched == parent && event->type() == QEvent::Resize)
        move(parent->width() - width(), 0);
    return QWidget::eventFilter(watched, event);
}

void CLuckyGiftPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        _ToggleRanking();
        m_bDragging = true;
        m_dragStartGlobal = event->globalPos();
        m_dragStartPos = frameGeometry().topLeft();
    }
    event->accept();
}

void CLuckyGiftPanel::_ToggleRanking()
{
    if (!m_pRankDlg)
        m_pRankDlg = NewRankDlg(this);
    m_pRankDlg->setVisible(!m_pRankDlg->isVisible());
}

void CLuckyGiftPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        _ToggleRanking();
        break;
    case Qt::Key_Escape:
        if (!m_pRankDlg || !m_pRankDlg->isVisible()) {
            // Nothing open here: the window around the badge may want it.
            event->ignore();
            return;
        }
        m_pRankDlg->hide();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CLuckyGiftPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) {
        if (m_pRankDlg)
            m_pRankDlg->hide();
        move(_ClampedDragPos(m_dragStartPos + (event->globalPos() - m_dragStartGlobal)));
    }
    event->accept();
}

QPoint CLuckyGiftPanel::_ClampedDragPos(const QPoint& pos) const
{
    int x = qMax(0, pos.x());
    int y = qMax(0, pos.y());
    const QWidget* parent = parentWidget();
    if (!parent)
        return QPoint(x, y);
    // The parent's own rectangle: the panel moves in the parent's coordinates, so
    // the parent's position inside its own parent must not count.
    const QRect area = parent->rect();
    const QRect frame = frameGeometry();
    if (frame.width() + x > area.right())
        x = area.right() - frame.width();
    if (frame.height() + y + kBottomReserve > area.bottom())
        y = area.bottom() - kBottomReserve - frame.height();
    return QPoint(x, y);
}

void CLuckyGiftPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    event->accept();
}

void CLuckyGiftPanel::enterEvent(QEvent* event)
{
    StartMovie();
    m_nHover = 1;
    QWidget::enterEvent(event);
}

void CLuckyGiftPanel::leaveEvent(QEvent* event)
{
    StopMovie();
    // The mouse may have left the panel for the ranking above it: keep it open then.
    if (m_pRankDlg && !m_pRankDlg->geometry().contains(QCursor::pos()))
        m_pRankDlg->hide();
    m_nHover = 0;
    QWidget::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// Painting

void CLuckyGiftPanel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (m_nHover)
        painter.drawPixmap(kBoxX, 0, m_pBoxHover);
    else
        painter.drawPixmap(kBoxX, kBoxRestY, m_pBoxNormal);

    const QRect r = rect();
    const QRect strip(QPoint(kStripLeft, r.bottom() - (kStripHeight - 1)), QPoint(r.right(), r.bottom()));
    if (m_nRemainSeconds > 0)
        _PaintCountdown(painter, strip);
    _PaintBars(painter, strip);
}

void CLuckyGiftPanel::_PaintCountdown(QPainter& painter, const QRect& strip) const
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(10);
    font.setWeight(60);
    font.setItalic(false);
    painter.setFont(font);
    painter.setPen(QColor(219, 98, 0));
    const QString text =
        commonui::FillTemplate(luckytext::Countdown(), {QString::number(m_nRemainSeconds / 60),
                                                        QString::number(m_nRemainSeconds % 60)});
    QRect box = strip;
    box.setLeft(kTextLeft);
    painter.drawText(box, Qt::AlignCenter, text);
}

void CLuckyGiftPanel::_PaintBars(QPainter& painter, const QRect& strip) const
{
    struct Bar
    {
        int percent;
        const QPixmap* fill;
    };
    // Bottom-up: bar 3 lies lowest.
    const Bar bars[] = {
        {m_nProgress3, &m_pProgress3}, {m_nProgress2, &m_pProgress2}, {m_nProgress1, &m_pProgress1}};
    const int w = strip.width();
    int top = strip.top() - kBarStep;
    for (const Bar& bar : bars) {
        const QPoint at(strip.left(), top);
        painter.drawPixmap(at, m_pProgressBg, QRect(0, 0, w, kBarHeight));
        painter.drawPixmap(at, *bar.fill, QRect(0, 0, FillWidth(w, bar.percent), kBarHeight));
        top -= kBarStep;
    }
}
