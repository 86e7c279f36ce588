// The lucky-treasure badge in the demo room: it sits at the chat's top-right corner
// (drag it, resize the window to snap it back, click it for the ranking), fed with
// a ranking of the room's users in which the demo user stands, three bars and a
// running countdown. The tab and the "面板" menu raise the user's score (watch the
// ranking re-sort or, with a ranking that leaves the user out, the insertion) and
// restart the countdown.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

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

class LuckyDemo : public DemoPanel
{
public:
    int Order() const override { return 70; }
    QString Title() const override { return QStringLiteral("幸运金宝"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        m_context = context;
        QWidget* chat = context.window->Chat();
        m_pPanel = new CLuckyGiftPanel(chat);
        m_pPanel->move(qMax(0, chat->width() - m_pPanel->width()), 0);
        m_pPanel->show();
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

    // The ranking, opened by a left click on the treasure box.
    void Tour(DemoContext& context, const Shoot& shoot) override
    {
        Q_UNUSED(context)
        if (QWidget* ranking = _ClickBox()) {
            shoot(QStringLiteral("lucky-ranking"), ranking);
            _ClickBox(); // closed as a user closes it
        }
    }

    // A click on the box opens the ranking with the host's list; a second one closes it.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        Q_UNUSED(context)
        if (!m_pPanel)
            return;
        _Feed(true);
        QWidget* ranking = _ClickBox();
        log.Check(ranking != nullptr, QStringLiteral("a click on the treasure box opens the ranking"));
        _ClickBox();
        log.Check(ranking && !ranking->isVisible(), QStringLiteral("a second click closes it"));
    }

private:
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
