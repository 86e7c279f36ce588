// The fortune and task strip in the demo room. The gift panel's lucky tab shows the
// strip in its place above the lucky gifts; this tab shows one more on a stage of its
// own, with room below it for the two dialogs that drop down. Both fill from the
// simulated host 1.5 s after they are created (the dialogs ask, hostsim answers with
// notifications), and both follow the "主机事件" entries below, which send each of
// the strip's notifications as the host would. Claiming a chest in the task dialog
// makes hostsim answer with the reward, which opens the chest; the demo then records
// the period as claimed in hostsim, so that later answers agree.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSequentialAnimationGroup>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "DemoPanel.h"
#include "ExtendWidgets/CCustomFrame.h"
#include "RoomWindow.h"
#include "fucard/CFulcardTaskView.h"
#include "fucard/CFulcardWgt.h"
#include "fucard/CTaskWgt.h"
#include "fucard/FlipView.h"
#include "fucard/Picture.h"
#include "fucard/Widget.h"
#include "hostsim/HostSim.h"
#include "lucky/CLuckyExplainView.h"

namespace {

struct WinnerSample
{
    const char* nick;
    int amount;
};

class FortuneDemo : public DemoPanel
{
public:
    int Order() const override { return 72; }
    QString Title() const override { return QStringLiteral("福运任务"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        m_context = context;
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* note = new QLabel(QStringLiteral(
            "福值与任务条：点 ? 看说明，点排行打开房间面板，点两个小箭头展开福卡/任务面板。"
            "“主机事件”菜单发送各条通知（福值、新福卡、奖励、任务天数、周期状态、大奖得主）。"));
        note->setWordWrap(true);
        layout->addWidget(note);
        // The strip's parent: the dialogs drop down in it below the strip.
        auto* stage = new QWidget;
        stage->setFixedSize(280, 240);
        stage->setAutoFillBackground(true);
        m_pView = new CFulcardTaskView(stage);
        m_pView->setGeometry(0, 0, 276, 58);
        layout->addWidget(stage);
        layout->addStretch(1);
        m_pPage = page;

        QObject::connect(
            context.host, &hostsim::HostSim::SigCall, page,
            [this](const QString& call) {
                if (call == QStringLiteral("ITaskService.ClaimPeriodReward()"))
                    _RecordClaim();
            },
            Qt::QueuedConnection);
        return page;
    }

    void AddPanelActions(QMenu* menu, DemoContext& context) override
    {
        Q_UNUSED(context)
        menu->addAction(QStringLiteral("福运：福卡面板"), [this] {
            if (m_pView)
                m_pView->OnFlucard();
        });
        menu->addAction(QStringLiteral("福运：任务面板"), [this] {
            if (m_pView)
                m_pView->OnTask();
        });
        menu->addAction(QStringLiteral("福运：说明"), [this] {
            if (m_pView)
                m_pView->OnExplain();
        });
    }

    void AddHostEventActions(QMenu* menu, DemoContext& context) override
    {
        Q_UNUSED(context)
        QMenu* fortune = menu->addMenu(QStringLiteral("福运：今日福值"));
        for (int value : {10, 30, 49, 50, 60, 120, 200, 250})
            fortune->addAction(QStringLiteral("%1W").arg(value), [this, value] { _SendFluValue(value); });

        QMenu* cards = menu->addMenu(QStringLiteral("福运：抽到新福卡"));
        for (int kind = 20; kind <= 24; ++kind)
            cards->addAction(QStringLiteral("福卡%1 (%2)").arg(kind - 19).arg(kind),
                             [this, kind] { _DrawCard(kind); });
        cards->addAction(QStringLiteral("未知种类 (25，不播放)"), [this] { _DrawCard(25); });

        menu->addAction(QStringLiteral("福运：福卡列表变化"),
                        [this] { _Send(QStringLiteral("1149 福卡列表"), 4, 0); });
        QMenu* rewards = menu->addMenu(QStringLiteral("福运：福卡奖励"));
        for (int beans : {700000, 300000, 9999})
            rewards->addAction(QStringLiteral("%1 豆").arg(beans), [this, beans] { _CardReward(beans); });

        QMenu* days = menu->addMenu(QStringLiteral("福运：任务天数"));
        for (int done = 0; done <= 5; ++done)
            days->addAction(QStringLiteral("%1/5 天").arg(done), [this, done] { _SendTaskDays(0, done); });
        menu->addAction(QStringLiteral("福运：任务奖励（宝箱已领取）"),
                        [this] { _SendTaskDays(1, m_context.host->TaskDaysDone()); });

        QMenu* states = menu->addMenu(QStringLiteral("福运：周期状态"));
        states->addAction(QStringLiteral("第2周期：已领取/可领取/未完成"),
                          [this] { _SendStates(2, 2, 0, 1); });
        states->addAction(QStringLiteral("第1周期：可领取/未完成/未完成"),
                          [this] { _SendStates(1, 0, 1, 1); });
        states->addAction(QStringLiteral("第3周期：全部可领取"), [this] { _SendStates(3, 0, 0, 0); });

        QMenu* winners = menu->addMenu(QStringLiteral("福运：大奖得主"));
        static const WinnerSample samples[] = {
            {"幸运星", 1000000}, {"A", 1000}, {"<b>不会变粗</b> %2", 500000}};
        for (const WinnerSample& sample : samples) {
            const QString nick = QString::fromUtf8(sample.nick);
            const int amount = sample.amount;
            // One pass: a "%2" in the nickname stays as it is.
            winners->addAction(
                QStringLiteral("%1 / %2 豆").arg(nick, QString::number(amount)), [this, nick, amount] {
                    m_context.host->SendWinner(nick, amount);
                    m_context.window->Log(
                        QStringLiteral("← 1152 大奖得主 %1，%2 豆").arg(nick, QString::number(amount)));
                });
        }
    }

    void Tour(DemoContext& context, const Shoot& shoot) override
    {
        if (!m_pView || !m_pPage)
            return;
        context.window->Panels()->setCurrentWidget(m_pPage);
        QWidget* stage = m_pView->parentWidget();
        // What the host sends after the strip's first queries, without waiting for them.
        hostsim::HostSim* host = context.host;
        host->SendFortune(6);
        host->SendFortune(4);
        host->SendTaskDays(0, host->TaskDaysNeeded(), host->TaskDaysDone());
        const std::array<int, 4> states = host->PeriodStates();
        host->SendPeriodStates(states[0], states[1], states[2], states[3]);
        host->SendWinner(QStringLiteral("幸运星"), 1000000);
        // Pictures of the end states, not of the fades.
        const bool fades = CCustomFrame::AnimationsEnabled();
        CCustomFrame::SetAnimationsEnabled(false);
        m_pView->OnFlucard();
        shoot(QStringLiteral("fortune-cards"), stage);
        m_pView->OnTask();
        shoot(QStringLiteral("fortune-tasks"), stage);
        m_pView->closeAll();
        m_pView->OnExplain();
        shoot(QStringLiteral("fortune-explain"), m_pView->ExplainView());
        m_pView->closeAll();
        CCustomFrame::SetAnimationsEnabled(fades);

        auto* reward = new CFulcardWgt(m_pView);
        reward->SetReward(700000);
        reward->show();
        shoot(QStringLiteral("fortune-card-reward"), reward);
        reward->close();
        auto* chest = new CTaskWgt(m_pView);
        chest->show();
        shoot(QStringLiteral("fortune-task-reward"), chest);
        chest->close();

        // The card at rest between its turn and its shrinking, lit half-way.
        Widget card;
        card.SetCard(22);
        card.StartFlip();
        Picture* picture = card.View()->CardPicture();
        picture->Sequence()->pause();
        picture->Sequence()->setCurrentTime(1200);
        card.show();
        shoot(QStringLiteral("fortune-card-flight"), &card);
        card.StopAndClose();
    }

    // The host's fortune and task notifications, as the "主机事件" menu sends them: a
    // new card flies in turning, a card reward and a task reward show their popups.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        if (!m_pView)
            return;
        context.window->Panels()->setCurrentWidget(m_pPage);
        auto shown = [](const char* className) -> QWidget* {
            for (QWidget* widget : QApplication::allWidgets())
                if (widget->inherits(className) && widget->isVisible())
                    return widget;
            return nullptr;
        };
        _DrawCard(21);
        QWidget* card = shown("Widget");
        log.Check(card && m_pView->IsCardClosePending(),
                  QStringLiteral("a new card (1149, kind 7) flies in turning, and is closed later"));
        _CardReward(700000);
        QWidget* reward = shown("CFulcardWgt");
        log.Check(reward != nullptr, QStringLiteral("a card reward (1149, kind 8) shows its popup"));
        _SendTaskDays(1, 5);
        QWidget* chest = shown("CTaskWgt");
        log.Check(chest != nullptr, QStringLiteral("a task reward (1150, reward flag 1) shows its popup"));
        for (QWidget* popup : {reward, chest})
            if (popup)
                popup->close();
        m_pView->fluCardAnimationClose();
    }

private:
    void _Send(const QString& what, int kind, int param2)
    {
        m_context.host->SendFortune(kind, param2);
        m_context.window->Log(QStringLiteral("← %1").arg(what));
    }

    void _SendFluValue(int value)
    {
        m_context.host->SetTodayFluValue(value);
        _Send(QStringLiteral("1149 今日福值 %1W").arg(value), 6, 0);
    }

    // The host adds the card to the user's list first, then tells the client.
    void _DrawCard(int kind)
    {
        std::vector<FucardItem> cards = m_context.host->Fucards();
        bool found = false;
        for (FucardItem& card : cards) {
            if (card.nType == kind) {
                ++card.nCount;
                found = true;
            }
        }
        if (!found && kind >= 20 && kind <= 24) {
            FucardItem card;
            card.nType = kind;
            card.nCount = 1;
            cards.push_back(card);
        }
        m_context.host->SetFucards(cards);
        _Send(QStringLiteral("1149 新福卡 %1").arg(kind), 7, kind);
    }

    // Five different cards pay out: the host takes one of each.
    void _CardReward(int beans)
    {
        std::vector<FucardItem> cards = m_context.host->Fucards();
        for (FucardItem& card : cards)
            if (card.nType >= 20 && card.nType <= 24 && card.nCount > 0)
                --card.nCount;
        m_context.host->SetFucards(cards);
        _Send(QStringLiteral("1149 福卡奖励 %1 豆").arg(beans), 8, beans);
    }

    void _SendTaskDays(int rewardFlag, int done)
    {
        m_context.host->SetTaskDays(5, done);
        m_context.host->SendTaskDays(rewardFlag, 5, done);
        m_context.window->Log(QStringLiteral("← 1150 任务天数 %1/5%2")
                                  .arg(done)
                                  .arg(rewardFlag == 1 ? QStringLiteral("，奖励") : QString()));
    }

    void _SendStates(int current, int s1, int s2, int s3)
    {
        m_context.host->SetPeriodStates(current, s1, s2, s3);
        m_context.host->SendPeriodStates(current, s1, s2, s3);
        m_context.window->Log(
            QStringLiteral("← 1151 周期状态 当前%1：%2 %3 %4").arg(current).arg(s1).arg(s2).arg(s3));
    }

    // What the host's books say after a payout: the current period is claimed.
    void _RecordClaim()
    {
        std::array<int, 4> states = m_context.host->PeriodStates();
        if (states[0] >= 1 && states[0] <= 3)
            states[static_cast<std::size_t>(states[0])] = 2;
        m_context.host->SetPeriodStates(states[0], states[1], states[2], states[3]);
        m_context.window->Log(QStringLiteral("→ 领取宝箱：第%1周期记为已领取").arg(states[0]));
    }

    DemoContext m_context;
    QPointer<QWidget> m_pPage;
    QPointer<CFulcardTaskView> m_pView;
};

COMMONUI_DEMO_PANEL(FortuneDemo)

} // namespace
