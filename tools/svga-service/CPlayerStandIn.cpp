#include "CPlayerStandIn.h"

#include <QCoreApplication>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <signal.h>
#endif

namespace {

// Record layout: six 4-byte little-endian integers at offsets 0 to 23, then a 200-byte text field
// at 24, so 24 + 200 = 224 bytes.
constexpr int kRecordSize = 224;
constexpr int kTextOffset = 24;
constexpr int kTextSize = 200;
// sizeof kReady counts the terminating NUL, so the check and the write both cover 8 bytes.
constexpr char kReady[] = "Already";

// volatile sig_atomic_t is the type a signal handler may write, so RequestQuit can be called from
// one.
volatile std::sig_atomic_t g_quit = 0;

bool IsReady(const char* segment)
{
    return std::memcmp(segment + kTextOffset, kReady, sizeof kReady) == 0;
}

// Signal 0 only tests whether the process exists; ESRCH alone means it does not, while EPERM still
// means it is alive. A pid of 0 or below, or any non-Unix build, never counts as gone.
bool OwnerGone(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(pid)
    return false;
#endif
}

} // namespace

// A log file that fails to open is only reported; logging then goes to stdout alone.
CPlayerStandIn::CPlayerStandIn(const StandInOptions& options) : m_options(options)
{
    m_segment.setKey(m_options.key);
    if (!m_options.logFile.isEmpty()) {
        m_log.setFileName(m_options.logFile);
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append))
            std::fprintf(stderr, "cannot open the log file %s\n", qPrintable(m_options.logFile));
    }
}

void CPlayerStandIn::RequestQuit()
{
    g_quit = 1;
}

// Returns 1 only when the segment cannot be set up; every other exit, including a quit while
// waiting for "create", returns 0.
int CPlayerStandIn::Run()
{
    const QByteArray key = m_options.key.toUtf8();
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    _Log("started key=" + key + " pid=" + pid);
    // The reader starts only when a command may be awaited; without it m_inputClosed stays false,
    // so the end of standard input never stops the loop.
    if (m_options.waitCreate || m_options.step)
        _StartStdinReader();
    if (m_options.waitCreate) {
        _Log("waiting key=" + key);
        if (!_WaitForCommand("create")) {
            _Log("bye");
            return 0;
        }
    }
    if (!_CreateSegment()) {
        _Log("error cannot create the segment: " + m_segment.errorString().toUtf8());
        return 1;
    }
    _Log("ready key=" + key + " pid=" + pid);
    QByteArray record;
    while (!_ShouldQuit()) {
        if (!_TakeRequest(record)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_options.pollMs));
            continue;
        }
        _Log(_Describe(record));
        // In step mode the answer waits for "next", and the segment is compared again in case the
        // client wrote a new request in the meantime.
        if (m_options.step) {
            if (!_WaitForCommand("next"))
                break;
            if (!_StillHolds(record))
                _Log("error the request was overwritten before Already");
        }
        _WriteReady();
    }
    _Log("bye");
    return 0;
}

bool CPlayerStandIn::_CreateSegment()
{
    // A segment left by a service that was killed is taken over.
    if (!m_segment.create(m_options.segmentSize) &&
        !(m_segment.error() == QSharedMemory::AlreadyExists && m_segment.attach()))
        return false;
    // An attached leftover segment can be smaller than asked for; that counts as a failure, as
    // does a lock that cannot be taken.
    if (m_segment.size() < m_options.segmentSize || !m_segment.lock())
        return false;
    // Never past the end of the segment, even when it is shorter than a record.
    m_requestBytes = qMin(m_segment.size(), kRecordSize);
    // Zeroing clears any request left from an earlier run before the first ready marker is
    // written.
    std::memset(m_segment.data(), 0, static_cast<std::size_t>(m_segment.size()));
    m_segment.unlock();
    _WriteReady();
    return true;
}

// A request is pending whenever the marker is missing, including after a client has written zeros
// over it; the copy is always kRecordSize bytes long.
bool CPlayerStandIn::_TakeRequest(QByteArray& record)
{
    if (!m_segment.lock())
        return false;
    const char* segment = static_cast<const char*>(m_segment.constData());
    const bool pending = !IsReady(segment);
    if (pending) {
        record = QByteArray(segment, m_requestBytes);
        record.append(kRecordSize - m_requestBytes, '\0');
    }
    m_segment.unlock();
    return pending;
}

// Only the bytes actually read from the segment are compared, so the zero padding is ignored.
bool CPlayerStandIn::_StillHolds(const QByteArray& record)
{
    if (!m_segment.lock())
        return false;
    const bool same =
        std::memcmp(m_segment.constData(), record.constData(), static_cast<std::size_t>(m_requestBytes)) == 0;
    m_segment.unlock();
    return same;
}

void CPlayerStandIn::_WriteReady()
{
    if (!m_segment.lock())
        return;
    std::memcpy(static_cast<char*>(m_segment.data()) + kTextOffset, kReady, sizeof kReady);
    m_segment.unlock();
}

// time is read as unsigned while the other fields are signed; the path runs to its first NUL, or
// the full 200 bytes when none is found.
QByteArray CPlayerStandIn::_Describe(const QByteArray& record)
{
    const char* bytes = record.constData();
    const QByteArray text(bytes + kTextOffset, kTextSize);
    const int nul = text.indexOf('\0');
    return "request command=" + QByteArray::number(qFromLittleEndian<qint32>(bytes)) +
           " x=" + QByteArray::number(qFromLittleEndian<qint32>(bytes + 4)) +
           " y=" + QByteArray::number(qFromLittleEndian<qint32>(bytes + 8)) +
           " reserved=" + QByteArray::number(qFromLittleEndian<qint32>(bytes + 12)) +
           " time=" + QByteArray::number(qFromLittleEndian<quint32>(bytes + 16)) +
           " extra=" + QByteArray::number(qFromLittleEndian<qint32>(bytes + 20)) +
           " path=" + (nul < 0 ? text : text.left(nul));
}

// The thread is detached and reads until end of input, so it can outlive any single wait.
void CPlayerStandIn::_StartStdinReader()
{
    // Blocking reads on a thread of their own: standard input cannot be watched the
    // same way everywhere. End of input (the starter went away) ends the service.
    std::thread([this] {
        std::string line;
        while (std::getline(std::cin, line)) {
            std::lock_guard<std::mutex> locker(m_inputLock);
            m_input.push_back(line);
            m_inputArrived.notify_all();
        }
        std::lock_guard<std::mutex> locker(m_inputLock);
        m_inputClosed = true;
        m_inputArrived.notify_all();
    }).detach();
}

// Lines other than the awaited command are thrown away. The 50 ms timeout lets a g_quit set by a
// signal end the wait, since that path never notifies the condition variable.
bool CPlayerStandIn::_WaitForCommand(const std::string& command)
{
    std::unique_lock<std::mutex> locker(m_inputLock);
    while (true) {
        while (!m_input.empty()) {
            const std::string line = m_input.front();
            m_input.pop_front();
            if (line == command)
                return true;
        }
        if (m_inputClosed || g_quit)
            return false;
        m_inputArrived.wait_for(locker, std::chrono::milliseconds(50));
    }
}

// Example: with a 10 ms poll, the owner and end-of-input checks run on about every tenth pass,
// while g_quit is checked on every pass.
bool CPlayerStandIn::_ShouldQuit()
{
    if (g_quit)
        return true;
    // Checking for the owner is a system call: not on every poll.
    if (!m_sinceCheck.isValid() || m_sinceCheck.elapsed() >= 100) {
        m_sinceCheck.start();
        if (OwnerGone(m_options.ownerPid))
            return true;
        std::lock_guard<std::mutex> locker(m_inputLock);
        if (m_inputClosed)
            return true;
    }
    return false;
}

// Each line is flushed at once so a process reading stdout sees it without delay.
void CPlayerStandIn::_Log(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (m_log.isOpen()) {
        m_log.write(line + '\n');
        m_log.flush();
    }
}
