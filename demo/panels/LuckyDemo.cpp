// The lucky-treasure badge in the demo room: it sits at the chat's top-right corner,
// beside the page's scroll bar (drag it, resize the window to snap it back, click it
// for the ranking), fed with a ranking of the room's users in which the demo user
// stands, three bars and a running countdown. The tab and the "面板" menu raise the
// user's score (watch the ranking re-sort or, with a ranking that leaves the user
// out, the insertion) and restart the countdown.

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebPage>

#include <CommonUI/CommonUI.h>

#include "ChatView.h"
#include "DemoPanel.h"
#include "RoomWindow.h"
#include "hostsim/HostSim.h"

namespace {

struct DemoEntry
{
    unsigned uin;
    unsigned score;
};

// The room's users with their contributions, best first; 10001 is the demo user.
const DemoEntry kRanking[] = {{10003, 9000}, {10004, 7600}, {10002, 6100}, {10005, 4800},
                              {10006, 3500}, {10007, 2600}, {10001, 1800}, {10008, 900}};
const DemoEntry kRankingWithoutMe[] = {{10003, 9000}, {10004, 7600}, {10002, 6100}, {10005, 4800},
                                       {10006, 3500}, {10007, 2600}, {10008, 900},  {10009, 400}};
constexpr unsigned kMyStartScore = 1800;
constexpr unsigned kRaise = 1500;
constexpr int kCountdownSeconds = 125;

// The badge centres its countdown between x = 10 and its right edge, cut to that
// room, in its own font (10 pt). At its 132-px width the room is 122 px, narrower
// than the text: its eight full-width characters alone take about 107 px at 96 dpi,
// and "金宝开放剩余时间 1:59" needs about 148 px at 100 dpi. So the demo gives the badge
// the width its countdown needs, with a few pixels to spare.
constexpr int kCountdownLeft = 10;
constexpr int kCountdownSpare = 8;

QFont CountdownFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(10);
    font.setWeight(60);
    return font;
}

// The widest countdown the demo shows: every value from its start down to one second.
int WidestCountdown(const QWidget* badge)
{
    const QFontMetrics metrics(CountdownFont(), badge);
    int widest = 0;
    for (int seconds = 1; seconds <= kCountdownSeconds; ++seconds) {
        const QString text = QStringLiteral("金宝开放剩余时间 %1:%2").arg(seconds / 60).arg(seconds % 60);
        widest = qMax(widest, qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).width()));
    }
    return widest;
}

// The page's vertical scroll bar in the chat view's coordinates; empty while it is hidden.
QRect ChatScrollBar(QWebView* chat)
{
    return chat->page()->mainFrame()->scrollBarGeometry(Qt::Vertical);
}

// The chat view left of its scroll bar: the badge's parent. The badge keeps itself at
// its parent's top-right corner, which must not lie on the page's scroll bar (the
// bar's arrow and thumb would be out of reach under it). Its mask follows the badge,
// so that it takes no click of its own: everything beside the badge reaches the page.
class ChatCorner : public QWidget
{
public:
    explicit ChatCorner(QWebView* chat) : QWidget(chat), m_chat(chat)
    {
        setObjectName(QStringLiteral("LuckyChatCorner"));
        chat->installEventFilter(this);
        // The scroll bar shows once the chat outgrows the view.
        connect(chat->page()->mainFrame(), &QWebFrame::contentsSizeChanged, this, [this] { _Fit(); });
        _Fit();
    }

    void Hold(QWidget* badge)
    {
        m_badge = badge;
        badge->installEventFilter(this);
        connect(badge, &QObject::destroyed, this, &QWidget::hide);
        _FollowBadge();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_chat && event->type() == QEvent::Resize) {
            _Fit();
        } else if (m_badge && watched == m_badge) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::ShowToParent: // sent also while this corner is hidden
            case QEvent::HideToParent:
                _FollowBadge();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // An unchanged geometry sends no resize, so a new chat line does not snap a
    // dragged badge back to its corner.
    void _Fit()
    {
        const int barWidth =
            qMax(ChatScrollBar(m_chat).width(), m_chat->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        setGeometry(0, 0, qMax(0, m_chat->width() - barWidth), m_chat->height());
    }

    void _FollowBadge()
    {
        if (!m_badge || m_badge->isHidden()) {
            hide();
            return;
        }
        setMask(QRegion(m_badge->geometry()));
        show();
    }

    QWebView* m_chat;
    QPointer<QWidget> m_badge;
};

class LuckyDemo : public DemoPanel
{
public:
    int Order() const override { return 70; }
    QString Title() const override { return QStringLiteral("幸运金宝"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        m_context = context;
        auto* corner = new ChatCorner(context.window->Chat());
        m_pPanel = new CLuckyGiftPanel(corner);
        m_pPanel->resize(
            qMax(m_pPanel->width(), kCountdownLeft + WidestCountdown(m_pPanel) + kCountdownSpare),
            m_pPanel->height());
        m_pPanel->move(qMax(0, corner->width() - m_pPanel->width()), 0);
        m_pPanel->show();
        corner->Hold(m_pPanel);
        _Feed(true);

        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* note = new QLabel(QStringLiteral("幸运金宝挂在聊天区右上角：点击打开排行，拖动可移动，"
                                               "改变窗口大小后回到右上角。"));
        note->setWordWrap(true);
        layout->addWidget(note);
        _AddButton(layout, QStringLiteral("我的贡献 +%1").arg(kRaise), [this] { _RaiseMyScore(); });
        _AddButton(layout, QStringLiteral("重新开始倒计时"), [this] { _Feed(m_bWithMe); });
        _AddButton(layout, QStringLiteral("载入不含我的排行（再加贡献看插入）"), [this] { _Feed(false); });
        layout->addStretch(1);
        return page;
    }

    void AddPanelActions(QMenu* menu, DemoContext& context) override
    {
        Q_UNUSED(context)
        menu->addAction(QStringLiteral("幸运金宝：我的贡献 +%1").arg(kRaise), [this] { _RaiseMyScore(); });
        menu->addAction(QStringLiteral("幸运金宝：重新开始倒计时"), [this] { _Feed(m_bWithMe); });
        menu->addAction(QStringLiteral("幸运金宝：载入不含我的排行"), [this] { _Feed(false); });
    }

    // The badge on the chat with its countdown, then the ranking, opened by a left
    // click on the treasure box.
    void Tour(DemoContext& context, const Shoot& shoot) override
    {
        if (!m_pPanel)
            return;
        _Feed(m_bWithMe);
        shoot(QStringLiteral("lucky-badge"), context.window->Chat());
        if (QWidget* ranking = _ClickBox()) {
            shoot(QStringLiteral("lucky-ranking"), ranking);
            _ClickBox(); // closed as a user closes it
        }
    }

    // The badge shows its countdown whole, beside the chat's scroll bar, also after the
    // window was resized; a click on the box opens the ranking with the host's list; a
    // second one closes it.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        if (!m_pPanel)
            return;
        _Feed(true);
        log.Check(kCountdownLeft + WidestCountdown(m_pPanel) <= m_pPanel->width(),
                  QStringLiteral("every countdown fits the badge's text room (%1 px of text, %2 px)")
                      .arg(WidestCountdown(m_pPanel))
                      .arg(m_pPanel->width() - kCountdownLeft));
        log.Check(_CountdownHasFreeEnds(), QStringLiteral("the painted countdown is cut at neither end"));
        _CheckBesideScrollBar(context, log, QStringLiteral("the badge lies beside the chat's scroll bar"));
        RoomWindow* window = context.window;
        const QSize size = window->size();
        window->resize(size.width() + 80, size.height());
        QCoreApplication::processEvents();
        _CheckBesideScrollBar(context, log,
                              QStringLiteral("after the window grew, the badge docks beside the scroll bar"));
        window->resize(size);
        QCoreApplication::processEvents();

        QWidget* ranking = _ClickBox();
        log.Check(ranking != nullptr, QStringLiteral("a click on the treasure box opens the ranking"));
        _ClickBox();
        log.Check(ranking && !ranking->isVisible(), QStringLiteral("a second click closes it"));
    }

private:
    // The page's scroll bar shows (the chat has outgrown the view) and the badge, at
    // the top of the chat, lies wholly inside the chat and off the bar.
    void _CheckBesideScrollBar(DemoContext& context, WalkLog& log, const QString& what) const
    {
        QWebView* chat = context.window->Chat();
        const QRect bar = ChatScrollBar(chat);
        const QRect badge(m_pPanel->mapTo(chat, QPoint(0, 0)), m_pPanel->size());
        log.Check(!bar.isEmpty() && !badge.intersects(bar) && chat->rect().contains(badge) &&
                      badge.top() == 0,
                  QStringLiteral("%1 (badge x %2 to %3, scroll bar from x %4)")
                      .arg(what)
                      .arg(badge.left())
                      .arg(badge.right())
                      .arg(bar.left()));
        // The badge's parent spans the chat: only the badge may take the chat's clicks.
        const QPoint besideBadge(badge.left() - 1, badge.center().y());
        log.Check(chat->childAt(besideBadge) == nullptr && chat->childAt(badge.center()) == m_pPanel,
                  QStringLiteral("the page, not the badge's parent, takes the clicks beside the badge"));
    }

    // The countdown, painted in the strip below the bars, keeps a blank column at each
    // end of its room (x = 10 to the right edge): text that does not fit is cut there.
    bool _CountdownHasFreeEnds() const
    {
        const QImage image = m_pPanel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const int right = image.width() - 1;
        bool inked = false;
        for (int y = image.height() - 30; y < image.height(); ++y) {
            if (qAlpha(image.pixel(kCountdownLeft, y)) > 0 || qAlpha(image.pixel(right, y)) > 0)
                return false;
            for (int x = kCountdownLeft; x <= right && !inked; ++x)
                inked = qAlpha(image.pixel(x, y)) > 0;
        }
        return inked;
    }

    // A left click on the middle of the box; returns the ranking when it shows.
    QWidget* _ClickBox()
    {
        if (!m_pPanel)
            return nullptr;
        const QPoint centre = m_pPanel->rect().center();
        const QPoint global = m_pPanel->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(m_pPanel, &press);
        QCoreApplication::sendEvent(m_pPanel, &release);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("CLuckyGiftDlg") && top->isVisible())
                return top;
        return nullptr;
    }

    template <class F> static void _AddButton(QVBoxLayout* layout, const QString& text, F&& action)
    {
        auto* button = new QPushButton(text);
        QObject::connect(button, &QPushButton::clicked, button, std::forward<F>(action));
        layout->addWidget(button);
    }

    std::vector<_lucky_prop_ex_bonus_user> _Ranking(bool withMe) const
    {
        std::vector<_lucky_prop_ex_bonus_user> list;
        for (const DemoEntry& e : withMe ? kRanking : kRankingWithoutMe) {
            _lucky_prop_ex_bonus_user entry;
            entry.uin = e.uin;
            entry.score = e.score;
            const auto user = m_context.host->User(e.uin);
            // The host's records hold nicknames in the local 8-bit code page.
            entry.nick = (user ? user->nick : QString::number(e.uin)).toLocal8Bit().toStdString();
            list.push_back(entry);
        }
        return list;
    }

    // Hands the host's ranking, the bars and a fresh countdown to the panel, then the
    // user's own score, as the client does when the activity data arrives.
    void _Feed(bool withMe)
    {
        if (!m_pPanel)
            return;
        m_bWithMe = withMe;
        if (!withMe)
            m_nMyScore = 0;
        std::vector<_lucky_prop_ex_bonus_user> ranking = _Ranking(withMe);
        m_pPanel->SetLuckyGiftInfo(ranking, 35, 60, 85, 0, kCountdownSeconds);
        m_pPanel->SetMyScore(m_nMyScore);
        m_pPanel->update();
        m_context.window->Log(QStringLiteral("→ 幸运金宝：排行 %1 人%2，倒计时 %3 秒，我的贡献 %4")
                                  .arg(ranking.size())
                                  .arg(withMe ? QStringLiteral("（含我）") : QStringLiteral("（不含我）"))
                                  .arg(kCountdownSeconds)
                                  .arg(m_nMyScore));
    }

    void _RaiseMyScore()
    {
        if (!m_pPanel)
            return;
        m_nMyScore += kRaise;
        m_pPanel->SetMyScore(m_nMyScore);
        m_context.window->Log(QStringLiteral("→ 幸运金宝：我的贡献 %1").arg(m_nMyScore));
    }

    DemoContext m_context;
    QPointer<CLuckyGiftPanel> m_pPanel;
    unsigned m_nMyScore = kMyStartScore;
    bool m_bWithMe = true;
};

COMMONUI_DEMO_PANEL(LuckyDemo)

} // namespace
