#include "svga/CSvgaController.h"

#include <QProcess>
#include <atomic>
#include <string>

#include "common/LogCodes.h"
#include "log/Log.h"
#include "svga/CSMManager.h"
#include "svga/CSvgaRecord.h"
#include "svga/CSvgaSettings.h"
#include "sys/Sys.h"

namespace {

using commonui::kLogCode;

const wchar_t kLogTag[] = L"svga;";

// One record per cause for the whole process: a host that plays many animations
// without a service would otherwise fill its log.
enum Cause
{
    kServiceNotFound,
    kServiceNotStarted,
    kSegmentMissing,
    kCauseCount
};
std::atomic<bool> g_logged[kCauseCount];

void LogOnce(Cause cause, const wchar_t* format, const QString& name)
{
    if (!GetLogController()->IsEnabled(kLogCode, kLogTag) || g_logged[cause].exchange(true))
        return;
    const std::wstring text = name.toStdWString();
    LogWrite(kLogCode, kLogTag, format, text.c_str());
}

} // namespace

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
    m_strService = program;
    m_bServiceRunning = sys::IsProcessRunning(CSvgaSettings::ServiceExeName(program));
    if (!m_bServiceRunning && !_StartService(program))
        return;
    // No pause for a service just started: the worker retries the attach until the
    // service has created its segment.
    m_strSegmentKey = CSvgaSettings::SegmentKey();
    if (!m_pWorker)
        m_pWorker = std::make_shared<CSMManager>(m_strSegmentKey);
    CSMManager::StartTracked(m_pWorker);
}

bool CSvgaController::_StartService(const QString& program)
{
    const QString file = CSvgaSettings::ResolveServiceProgram(program);
    m_eNoWorker = NoWorker::ServiceNotFound;
    if (file.isEmpty())
        return false;
    m_eNoWorker = NoWorker::ServiceNotStarted;
    m_strService = file;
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
    m_eNoWorker = NoWorker::Forgotten;
    m_pServiceProcess.reset();
    m_pWorker.reset();
}

void CSvgaController::Play(const std::string& path, int x, int y)
{
    Play(path, x, y, 0);
}

void CSvgaController::Play(const std::string& path, int x, int y, int extra)
{
    _LogUndelivered();
    if (!m_pWorker)
        return;
    try {
        m_pWorker->Enqueue(CSvgaRecord::Make(path, x, y, extra, CSvgaRecord::CurrentTime()));
    } catch (...) {
        // Out of memory for the queue: the request is dropped, the host goes on.
    }
}

void CSvgaController::_LogUndelivered() const
{
    if (!m_pWorker) {
        if (m_eNoWorker == NoWorker::ServiceNotFound)
            LogOnce(kServiceNotFound, L"svga play dropped: service program %ls not found", m_strService);
        else if (m_eNoWorker == NoWorker::ServiceNotStarted)
            LogOnce(kServiceNotStarted, L"svga play dropped: service %ls could not be started", m_strService);
        return;
    }
    if (!m_pWorker->IsAttached())
        LogOnce(kSegmentMissing, L"svga play waiting: shared memory %ls not available", m_strSegmentKey);
}
