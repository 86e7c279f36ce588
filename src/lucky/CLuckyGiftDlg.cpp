#include "lucky/CLuckyGiftDlg.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>

#include "com/ComMan.h"
#include "common/AccessibleItems.h"
#include "common/SkinPixmap.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"
#include "lucky/LuckyTexts.h"
#include "sdk/IMyContantInfo.h"

namespace {

constexpr int kListTop = 110;
constexpr int kTallRow = 43;
constexpr int kShortRow = 20;
constexpr int kBadgeX = 174;
constexpr int kRowLeft = 35;
// The share's box ends here (it starts at 182 and is 35 wide).
constexpr int kRowRight = 217;
// How far the ranking reaches down over the panel it belongs to.
constexpr int kOverlap = 20;
// The frame picture's bands: its last rows are drawn once at the bottom, the rows
// from kFrameStretchTop on are stretched to fill the height in between.
constexpr int kFrameBottomRows = 50;
constexpr int kFrameStretchTop = 120;

QFont YaHei(int pointSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(pointSize);
    font.setWeight(60);
    return font;
}

// a - b, or 0 when the list is out of order (b ahead of a): a wrapped unsigned
// difference would read as a ten-digit number of beans.
quint64 Gap(std::uint32_t a, std::uint32_t b)
{
    return a > b ? quint64(a) - b : 0;
}

// What a screen reader sees of the ranking: a list named after it whose description
// is the status line, one item per painted row (rank, nickname and share as drawn).
class RankingAccessible : public commonui::PaintedItemsAccessible
{
public:
    explicit RankingAccessible(QWidget* dlg) : commonui::PaintedItemsAccessible(dlg) {}

    QString text(QAccessible::Text t) const override
    {
        // The status line is painted only: read it where it is computed, so the
        // description never lags behind the picture.
        if (t == QAccessible::Description)
            return Dlg()->StatusText();
        return commonui::PaintedItemsAccessible::text(t);
    }
    int ItemCount() const override { return static_cast<int>(Dlg()->Ranking().size()); }
    QString ItemName(int item) const override
    {
        const _lucky_prop_ex_bonus_user& entry = Dlg()->Ranking().at(static_cast<size_t>(item));
        return commonui::FillTemplate(luckytext::RankingRow(),
                                      {QString::number(item + 1), commonui::DecodeLocal8Bit(entry.nick),
                                       QString::number(entry.percent)});
    }
    QRect ItemRect(int item) const override { return Dlg()->RowRect(item); }
    // A click on a row has no effect.
    void PressItem(int) override {}

private:
    const CLuckyGiftDlg* Dlg() const { return static_cast<const CLuckyGiftDlg*>(widget()); }
};

void RegisterRankingAccessible()
{
    static const bool registered = [] {
        commonui::RegisterAccessible("CLuckyGiftDlg", [](QWidget* dlg) -> QAccessibleInterface* {
            return new RankingAccessible(dlg);
        });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

CLuckyGiftDlg::CLuckyGiftDlg(QWidget* parent) : QWidget(parent)
{
    RegisterRankingAccessible();
    setObjectName(QStringLiteral("CLuckyGiftDlg"));
    setAccessibleName(luckytext::RankingName());
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    hide();
    resize(kInitialWidth, kHeight);
    m_pFramePix = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/lucky_box_frame.png"));
    m_pRankBgPix = commonui::LoadSkinPixmap(QStringLiteral("/image/luckytreasure/rank_prg_bg.png"));

    if (auto info = com::Find<IMyContantInfo>()) {
        MY_CONTANT_INFO me;
        if (info->GetMyContantInfo(me))
            m_nMyUin = me.uin;
    }
}

CLuckyGiftDlg::~CLuckyGiftDlg() = default;

void CLuckyGiftDlg::SetRanking(std::vector<_lucky_prop_ex_bonus_user>& list)
{
    m_ranking = list;
    resize(kWidth, m_ranking.size() <= kShortListMax ? kHeight : kTallHeight);
}

// ---------------------------------------------------------------------------
// The user's own entry

void CLuckyGiftDlg::SetMyScore(unsigned int score)
{
    m_nMyScore = score;
    _MergeMyScore(score);
}

void CLuckyGiftDlg::_MergeMyScore(unsigned int score)
{
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t insertAt = kNone;
    bool found = false;
    for (size_t i = 0; i < m_ranking.size(); ++i) {
        if (m_ranking[i].uin == m_nMyUin) {
            m_ranking[i].score = score;
            found = true;
            break;
        }
        if (insertAt == kNone && m_ranking[i].score < score)
            insertAt = i;
    }
    if (insertAt != kNone) {
        if (found) {
            // My entry moved up past others: restore the order, best first.
            std::stable_sort(m_ranking.begin(), m_ranking.end(),
                             [](const auto& a, const auto& b) { return a.score > b.score; });
        } else if (!_InsertMe(insertAt, score)) {
            return;
        }
    }
    _RecomputeShares();
}

bool CLuckyGiftDlg::_InsertMe(size_t position, unsigned int score)
{
    auto info = com::Find<IMyContantInfo>();
    if (!info)
        return false;
    MY_CONTANT_INFO me;
    info->GetMyContantInfo(me);
    _lucky_prop_ex_bonus_user entry;
    entry.uin = m_nMyUin;
    entry.score = score;
    entry.nick = me.nick;
    // The list keeps its length: the entry pushed below the last place drops out.
    m_ranking.insert(m_ranking.begin() + static_cast<std::ptrdiff_t>(position), entry);
    m_ranking.pop_back();
    return true;
}

void CLuckyGiftDlg::_RecomputeShares()
{
    quint64 total = 0;
    for (const auto& entry : m_ranking)
        total += entry.score;
    // Whole-number arithmetic in 64 bits: exact, and truncated like the share that
    // is shown ("29 of 50" is 58, which dividing first in floating point misses).
    for (auto& entry : m_ranking)
        entry.percent = total == 0 ? 0 : static_cast<std::uint8_t>(quint64(entry.score) * 100 / total);
}

QString CLuckyGiftDlg::StatusText() const
{
    const auto mine = std::find_if(m_ranking.begin(), m_ranking.end(),
                                   [this](const auto& entry) { return entry.uin == m_nMyUin; });
    if (mine == m_ranking.end())
        return QString();
    const auto rank = mine - m_ranking.begin() + 1;
    if (rank > 1) {
        return commonui::FillTemplate(
            luckytext::BehindNext(),
            {QString::number(rank - 1), QString::number(Gap((mine - 1)->score, mine->score))});
    }
    if (m_ranking.size() >= 2) {
        return commonui::FillTemplate(luckytext::AheadOfSecond(),
                                      {QString::number(Gap(m_ranking[0].score, m_ranking[1].score))});
    }
    return QString();
}

// ---------------------------------------------------------------------------
// Window behaviour

void CLuckyGiftDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QWidget* panel = parentWidget();
    if (!panel)
        return;
    // Right edges aligned, reaching 20 px down over the panel; never above the screen.
    const QPoint panelTopLeft = panel->mapToGlobal(QPoint(0, 0));
    const int x = panelTopLeft.x() + panel->width() - width();
    const int y = qMax(0, panelTopLeft.y() + kOverlap - height());
    move(x, y);
}

void CLuckyGiftDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CLuckyGiftDlg::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    QWidget* parent = parentWidget();
    if (parent) {
        emit SigMouseLeft();
        // Back onto the panel: the panel's own leave will decide.
        const QRect panelRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        if (panelRect.contains(QCursor::pos()))
            return;
    }
    hide();
}

// ---------------------------------------------------------------------------
// Painting

int CLuckyGiftDlg::_RowHeight() const
{
    return m_ranking.size() <= kShortListMax ? kTallRow : kShortRow;
}

QRect CLuckyGiftDlg::RowRect(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_ranking.size())
        return QRect();
    const int rowHeight = _RowHeight();
    return QRect(kRowLeft, kListTop + rowHeight * index, kRowRight - kRowLeft, rowHeight);
}

void CLuckyGiftDlg::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    _PaintFrame(painter);
    _PaintEntries(painter);

    const QString status = StatusText();
    if (!status.isEmpty()) {
        painter.setFont(YaHei(10));
        painter.setPen(Qt::white);
        painter.drawText(QRect(41, 66, 180, 20), Qt::AlignLeft | Qt::AlignVCenter, status);
    }
}

void CLuckyGiftDlg::_PaintFrame(QPainter& painter) const
{
    if (m_pFramePix.isNull())
        return;
    const int w = width();
    const int h = height();
    const int pw = m_pFramePix.width();
    const int ph = m_pFramePix.height();
    const int topRows = ph - kFrameBottomRows;
    // Top band as drawn, the middle stretched to the window's height, the bottom
    // band as drawn; every band stretched to the window's width.
    if (topRows > 0)
        painter.drawPixmap(QRect(0, 0, w, topRows), m_pFramePix, QRect(0, 0, pw, topRows));
    const int middleRows = ph - 150;
    const int middleHeight = (h - kFrameBottomRows) - topRows;
    if (middleRows > 0 && middleHeight > 0)
        painter.drawPixmap(QRect(0, topRows, w, middleHeight), m_pFramePix,
                           QRect(0, kFrameStretchTop, pw, middleRows));
    painter.drawPixmap(QRect(0, h - kFrameBottomRows - 1, w, kFrameBottomRows), m_pFramePix,
                       QRect(0, ph - kFrameBottomRows, pw, kFrameBottomRows));
}

void CLuckyGiftDlg::_PaintEntries(QPainter& painter) const
{
    const int rowHeight = _RowHeight();
    const QFont rankFont = YaHei(14);
    const QFont textFont = YaHei(10);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    for (size_t i = 0; i < m_ranking.size(); ++i) {
        const _lucky_prop_ex_bonus_user& entry = m_ranking[i];
        const int y = kListTop + rowHeight * static_cast<int>(i);
        painter.setFont(rankFont);
        painter.setPen(QColor(254, 99, 95));
        painter.drawText(QRect(kRowLeft, y, 25, rowHeight), flags, QString::number(i + 1));

        // Other users' text: drawn as plain text, whatever it contains.
        painter.setFont(textFont);
        painter.setPen(QColor(51, 51, 51));
        painter.drawText(QRect(60, y, 150, rowHeight), flags, commonui::DecodeLocal8Bit(entry.nick));

        painter.drawPixmap(kBadgeX, y + (rowHeight - m_pRankBgPix.height()) / 2, m_pRankBgPix);
        painter.setPen(Qt::white);
        painter.drawText(QRect(182, y, 35, rowHeight), flags,
                         commonui::FillTemplate(QStringLiteral("%1%"), {QString::number(entry.percent)}));
    }
}
