/*
 * Background thread that hands queued CSvgaRecord entries to a service through a keyed shared
 * memory segment. Enqueue, from any thread, appends a record and wakes run. run copies the front
 * record and tries to attach (lazily, if the constructor failed) and write. It pops the record
 * only on success; otherwise it retries the same record with a backoff. A write happens only while
 * the segment's text at kTextOffset matches svga::kServiceReady. Stop ends the loop and leaves any
 * still-queued records unsent. The tracker keeps started workers alive and stops them when the
 * application object is destroyed.
 */
#include "svga/CSMManager.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "sdk/ISvgaController.h"

namespace {

// Poll intervals while the service has not answered: short at first (a quick service
// answers within a millisecond or so), doubling up to the 50 ms a busy one gets.
constexpr std::chrono::microseconds kFirstPoll{250};
constexpr std::chrono::microseconds kLastPoll{50000};

// Workers that are running, so that the application's exit can stop them.
struct Tracker
{
    std::mutex lock;
    // Shared owners here keep each worker alive while its thread runs, even if the caller drops
    // its pointer.
    std::vector<std::shared_ptr<CSMManager>> workers;
    bool exitRoutineAdded = false;
};

Tracker& Tracked()
{
    static Tracker tracker;
    return tracker;
}

void PrintLine(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

CSMManager::CSMManager(const QString& key, QObject* parent) : QThread(parent)
{
    m_sharedMemory.setKey(key);
    if (!_Attach())
        PrintLine("CSMManager Initialize() Failed");
}

CSMManager::~CSMManager()
{
    // The destructor stops and joins, so the thread never outlives the object.
    Stop();
}

bool CSMManager::_Attach()
{
    const bool attached = m_sharedMemory.attach(QSharedMemory::ReadWrite);
    m_bAttached.store(attached);
    if (attached)
        PrintLine("CSMManager Initialize() Success");
    return attached;
}

bool CSMManager::Enqueue(const CSvgaRecord& record)
{
    std::unique_lock<std::mutex> locker(m_queueLock);
    m_queRequests.push_back(record);
    m_condWake.notify_all();
    return true;
}

int CSMManager::PendingCount() const
{
    std::unique_lock<std::mutex> locker(m_queueLock);
    return static_cast<int>(m_queRequests.size());
}

bool CSMManager::Write(const CSvgaRecord& record, int size)
{
    if (!m_bAttached.load() || size <= 0 || size > CSvgaRecord::kSize)
        return false;
    // Records are always kSize bytes wide, so a smaller segment is refused before locking.
    if (m_sharedMemory.size() < CSvgaRecord::kSize || !m_sharedMemory.lock())
        return false;
    char* segment = static_cast<char*>(m_sharedMemory.data());
    const bool ready =
        std::memcmp(segment + CSvgaRecord::kTextOffset, svga::kServiceReady, sizeof svga::kServiceReady) == 0;
    if (ready)
        std::memcpy(segment, record.Data(), static_cast<std::size_t>(size));
    const bool unlocked = m_sharedMemory.unlock();
    // True only when the record was copied and the lock was released again.
    return unlocked && ready;
}

void CSMManager::Stop()
{
    {
        std::unique_lock<std::mutex> locker(m_queueLock);
        m_bStopping = true;
        m_condWake.notify_all();
    }
    // A thread that waited on itself would never return, so Stop called from run only sets the
    // flag.
    if (QThread::currentThread() != this)
        wait();
}

void CSMManager::run()
{
    std::chrono::microseconds poll = kFirstPoll;
    CSvgaRecord front;
    while (_NextRequest(front)) {
        ++m_nAttempts;
        // Attach is retried on each attempt, so a segment created after construction is still
        // found.
        if ((m_bAttached.load() || _Attach()) && Write(front, CSvgaRecord::kSize)) {
            _PopFront();
            poll = kFirstPoll;
            continue;
        }
        // A wait cut short by Stop ends the loop. An Enqueue notify also wakes it early, which
        // gives a sooner retry.
        if (!_WaitUnlessStopping(poll))
            break;
        // Backoff trace: 250, 500, 1000 and so on up to 32000 µs; the next step, 64000, is capped
        // at 50000.
        poll = std::min(poll * 2, kLastPoll);
    }
}

bool CSMManager::_NextRequest(CSvgaRecord& front)
{
    std::unique_lock<std::mutex> locker(m_queueLock);
    m_condWake.wait(locker, [this] { return !m_queRequests.empty() || m_bStopping; });
    if (m_bStopping)
        return false;
    // The record is copied, not popped; a failed write leaves it at the head for the next try.
    front = m_queRequests.front();
    return true;
}

void CSMManager::_PopFront()
{
    std::unique_lock<std::mutex> locker(m_queueLock);
    if (!m_queRequests.empty())
        m_queRequests.pop_front();
}

bool CSMManager::_WaitUnlessStopping(std::chrono::microseconds interval)
{
    std::unique_lock<std::mutex> locker(m_queueLock);
    if (!m_bStopping)
        m_condWake.wait_for(locker, interval);
    return !m_bStopping;
}

void CSMManager::StartTracked(const std::shared_ptr<CSMManager>& worker)
{
    if (!worker)
        return;
    Tracker& tracker = Tracked();
    {
        std::lock_guard<std::mutex> locker(tracker.lock);
        tracker.workers.push_back(worker);
        if (!tracker.exitRoutineAdded) {
            // The routine runs when the application object is destroyed. The flag registers it
            // only once per application.
            qAddPostRoutine(&CSMManager::_StopAllTracked);
            tracker.exitRoutineAdded = true;
        }
    }
    worker->start();
}

void CSMManager::StopTracked(const std::shared_ptr<CSMManager>& worker)
{
    if (!worker)
        return;
    worker->Stop();
    Tracker& tracker = Tracked();
    std::lock_guard<std::mutex> locker(tracker.lock);
    auto& workers = tracker.workers;
    workers.erase(std::remove(workers.begin(), workers.end(), worker), workers.end());
}

void CSMManager::_StopAllTracked()
{
    std::vector<std::shared_ptr<CSMManager>> workers;
    {
        Tracker& tracker = Tracked();
        std::lock_guard<std::mutex> locker(tracker.lock);
        // Workers are taken out under the lock but stopped outside it, so joining their threads
        // never holds the tracker lock.
        workers.swap(tracker.workers);
        // A later application object needs the routine again.
        tracker.exitRoutineAdded = false;
    }
    for (const auto& worker : workers)
        worker->Stop();
}
