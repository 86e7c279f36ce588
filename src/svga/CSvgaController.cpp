#include "svga/CSvgaController.h"

#include <QProcess>

#include "svga/CSMManager.h"
#include "svga/CSvgaRecord.h"
#include "svga/CSvgaSettings.h"
#include "sys/Sys.h"

CSvgaController::CSvgaController()
{
    _Start();
}

CSvgaController::~CSvgaController()
{
    CSMManager::StopTracked(m_pWorker);
}

void CSvgaController::_Start()
{
    const QString program = CSvgaSettings::ServiceProgram();
    m_bServiceRunning = sys::IsProcessRunning(CSvgaSettings::ServiceExeName(program));
    if (!m_bServiceRunning && !_StartService(program))
        return;
    // No pause for a service just started: the worker retries the attach until the
    // service has created its segment.
    if (!m_pWorker)
        m_pWorker = std::make_shared<CSMManager>(CSvgaSettings::SegmentKey());
    CSMManager::StartTracked(m_pWorker);
}

bool CSvgaController::_StartService(const QString& program)
{
    const QString file = CSvgaSettings::ResolveServiceProgram(program);
    if (file.isEmpty())
        return false;
    m_pServiceProcess = std::make_unique<QProcess>();
    m_pServiceProcess->setProgram(file);
    // Detached, with no channel to us: the service lives on after the host, and must
    // not keep the host's terminal or output pipes open.
    m_pServiceProcess->setStandardInputFile(QProcess::nullDevice());
    m_pServiceProcess->setStandardOutputFile(QProcess::nullDevice());
    m_pServiceProcess->setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    m_bServiceRunning = m_pServiceProcess->startDetached(&pid);
    m_nStartedPid = m_bServiceRunning ? pid : 0;
    return m_bServiceRunning;
}

void CSvgaController::Forget()
{
    m_pServiceProcess.reset();
    m_pWorker.reset();
}

void CSvgaController::Play(const std::string& path, int x, int y)
{
    Play(path, x, y, 0);
}

void CSvgaController::Play(const std::string& path, int x, int y, int extra)
{
    if (!m_pWorker)
        return;
    try {
        m_pWorker->Enqueue(CSvgaRecord::Make(path, x, y, extra, CSvgaRecord::CurrentTime()));
    } catch (...) {
        // Out of memory for the queue: the request is dropped, the host goes on.
    }
}
