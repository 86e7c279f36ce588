// The fortune-card dialog in the demo room. Its home is the fortune and task view;
// until that exists the dialog drops into a stage of its own here. As in the
// client, the dialog asks the host for the card data 1.5 s after it is created and
// the host's answer is pushed in: the demo does that for the host when the call
// shows up in the call record, with hostsim's sample cards and fortune value.

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "DemoPanel.h"
#include "RoomWindow.h"
#include "fucard/CFucardDlg.h"
#include "hostsim/HostSim.h"

namespace {

class FucardDemo : public DemoPanel
{
public:
    int Order() const override { return 71; }
    QString Title() const override { return QStringLiteral("福卡"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        m_context = context;
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* drop = new QPushButton(QStringLiteral("掉落福卡面板"));
        QObject::connect(drop, &QPushButton::clicked, drop, [this] { _Drop(); });
        layout->addWidget(drop);
        m_pStage = new QWidget;
        m_pStage->setMinimumSize(280, 240);
        m_pStage->setAutoFillBackground(true);
        layout->addWidget(m_pStage, 1);
        layout->addWidget(new QLabel(QStringLiteral("窗口失去激活时福卡面板自动隐藏。")));

        QObject::connect(
            context.host, &hostsim::HostSim::SigCall, page,
            [this](const QString& call) {
                if (call == QStringLiteral("IFortuneTaskService.QueryFucard()"))
                    _Answer();
            },
            Qt::QueuedConnection);
        return page;
    }

    void AddPanelActions(QMenu* menu, DemoContext& context) override
    {
        Q_UNUSED(context)
        menu->addAction(QStringLiteral("福卡：掉落福卡面板"), [this] { _Drop(); });
    }

private:
    void _Drop()
    {
        if (!m_pStage)
            return;
        if (!m_pDialog)
            m_pDialog = new CFucardDlg(m_pStage);
        m_pDialog->Show(EM_ANI_FADE);
    }

    // What the fortune and task view does with the host's answer.
    void _Answer()
    {
        if (!m_pDialog)
            return;
        m_pDialog->UpdateCards(m_context.host->Fucards());
        m_pDialog->SetFluValue(m_context.host->TodayFluValue());
        m_context.window->Log(QStringLiteral("→ 福卡：%1 种卡，今日福值 %2W")
                                  .arg(m_context.host->Fucards().size())
                                  .arg(m_context.host->TodayFluValue()));
    }

    DemoContext m_context;
    QPointer<QWidget> m_pStage;
    QPointer<CFucardDlg> m_pDialog;
};

COMMONUI_DEMO_PANEL(FucardDemo)

} // namespace
