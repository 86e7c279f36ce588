/*
 * Keeps the panel registry that the COMMONUI_DEMO_PANEL registrars fill at static initialization,
 * the walk-through tally, and a poller that answers the next modal dialog from inside that
 * dialog's event loop.
 */
#include "DemoPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <memory>

std::vector<DemoPanelFactory>& DemoPanelFactories()
{
    static std::vector<DemoPanelFactory> factories;
    return factories;
}

void WalkLog::Check(bool ok, const QString& what)
{
    m_lines.push_back(QLatin1String(ok ? "ok    " : "FAIL  ") + what);
    if (!ok)
        ++m_failures;
}

void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, answer, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        // Polls every 10 ms until a modal widget shows up or the time runs out; on timeout the
        // timer deletes itself and answer is never called.
        if (!modal && clock->elapsed() < timeoutMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (modal)
            answer(modal);
    });
    poll->start();
}
