#pragma once
// The SVGA animation controller handed out by DllGetComponent: it makes sure the
// player service runs and queues each animation request for the worker that passes it
// to the service.
//
// Construction looks for a running service by executable name (CSvgaSettings); when
// none runs it starts one, detached, so that the service outlives the controller, as
// the player is never stopped by this library. When the service cannot be started there
// is no worker and play requests are dropped.
//
// Life: reference-counted (IComponent). The last release stops the worker the
// controller still holds; a worker let go by Forget() keeps delivering until the
// application exits, where it is stopped.
//
// Play never reports to its caller. With logging on, the tag "svga;" says why
// requests do not reach a service, once per cause for the whole process: the service
// program was not found, could not be started, or the shared segment was not there
// when a request was queued (the request then waits in the queue).

#include <QString>
#include <memory>

#include "sdk/ISvgaController.h"

class CSMManager;
class QProcess;

class CSvgaController : public ISvgaController
{
    Q_OBJECT
public:
    CSvgaController();
    ~CSvgaController() override;

    // Drops the references to the service process and the worker; neither is stopped
    // here. Later play requests are dropped.
    void Forget() override;
    // Queues the animation at `path` (UTF-8) for the screen position (x, y); extra 0.
    void Play(const std::string& path, int x, int y) override;
    void Play(const std::string& path, int x, int y, int extra) override;

    // Whether the service was found running or was started.
    bool IsServiceRunning() const { return m_bServiceRunning; }
    // The process id of the service this controller started; 0 when it started none.
    qint64 StartedServicePid() const { return m_nStartedPid; }
    // The worker, null when there is none (service not started, or forgotten).
    CSMManager* Worker() const { return m_pWorker.get(); }

private:
    // Why there is no worker, for the record of a dropped request.
    enum class NoWorker
    {
        Forgotten,
        ServiceNotFound,
        ServiceNotStarted
    };

    void _Start();
    bool _StartService(const QString& program);
    void _LogUndelivered() const;

    std::unique_ptr<QProcess> m_pServiceProcess;
    bool m_bServiceRunning = false;
    qint64 m_nStartedPid = 0;
    std::shared_ptr<CSMManager> m_pWorker;
    NoWorker m_eNoWorker = NoWorker::Forgotten;
    QString m_strService;
    QString m_strSegmentKey;
};
