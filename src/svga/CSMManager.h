#pragma once
// The worker thread that hands animation requests to the player service, one at a
// time, through the shared segment.
//
// The hand-over protocol is the player's: the service writes "Already" into the text
// field when it is ready; only then is the next request copied over the segment, under
// the segment's own cross-process lock. Requests are delivered in the order queued.
//
// The loop sleeps while the queue is empty and wakes as soon as a request is queued.
// While the service has not answered (or the segment is not there yet) it polls, every
// 0.25 ms at first and backing off to 50 ms, so a quick service gets requests back to
// back and a busy one is not hammered. An attach that failed is retried on each poll, since
// a service just started may create its segment a little later.

#include <QSharedMemory>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "svga/CSvgaRecord.h"

class CSMManager : public QThread
{
    Q_OBJECT
public:
    // Sets the segment key and attaches read-write at once, printing
    // "CSMManager Initialize() Success" or "... Failed" on the standard output.
    explicit CSMManager(const QString& key, QObject* parent = nullptr);
    // Stops the loop and waits for it, then detaches from the segment.
    ~CSMManager() override;

    // Queues a request behind the others and wakes the loop. Always true.
    bool Enqueue(const CSvgaRecord& record);
    // One hand-over attempt of the first `size` bytes of `record`: true only when the
    // service had answered "Already" and the record was written and the segment
    // unlocked again.
    bool Write(const CSvgaRecord& record, int size);
    // Ends the loop (queued requests stay undelivered) and waits for the thread.
    void Stop();

    bool IsAttached() const { return m_bAttached.load(); }
    int PendingCount() const;
    // Hand-over attempts so far (attach and write), successful or not; for diagnostics
    // and tests.
    quint64 HandOverAttempts() const { return m_nAttempts.load(); }

    // Starts `worker` and keeps a reference to it until StopTracked() or the exit of
    // the application (QCoreApplication's destruction, or the end of the process when
    // there is none), where it is stopped: a thread still running at that point would
    // abort the process.
    static void StartTracked(const std::shared_ptr<CSMManager>& worker);
    // Stops `worker` and lets it go.
    static void StopTracked(const std::shared_ptr<CSMManager>& worker);

protected:
    void run() override;

private:
    bool _Attach();
    // Blocks while the queue is empty; false when the loop is to end.
    bool _NextRequest(CSvgaRecord& front);
    void _PopFront();
    // Waits up to `interval` or until woken; false when the loop is to end.
    bool _WaitUnlessStopping(std::chrono::microseconds interval);
    static void _StopAllTracked();

    // Standard rather than Qt locking: the thread checker sees every hand-over of the
    // queue, which it cannot through QMutex's paths inside Qt.
    std::deque<CSvgaRecord> m_queRequests;
    mutable std::mutex m_queueLock;
    std::condition_variable m_condWake;
    bool m_bStopping = false;
    QSharedMemory m_sharedMemory;
    std::atomic<bool> m_bAttached{false};
    std::atomic<quint64> m_nAttempts{0};
};
