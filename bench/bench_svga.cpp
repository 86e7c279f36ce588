// Hand-over of animation requests to the player service (the stand-in, a second
// process): the delay from Play() until the service reports the request, and the time
// for 100 requests. Two baselines run in the same process against the same service:
// - floor: the benchmark thread writes each record itself the moment the service is
//   ready (spinning on the segment), which leaves only the service's own cost;
// - fixed 50 ms poll: a worker that tries the front request and then sleeps 50 ms,
//   whatever happened, through the same write operation.
//
// The stand-in looks at its segment every millisecond, so up to ~1 ms of every figure
// is the service's.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "svga/CSMManager.h"
#include "svga/CSvgaController.h"
#include "svga/CSvgaRecord.h"
#include "svga/CSvgaSettings.h"

namespace {

constexpr int kBurst = 100;
const std::string kPath = "/sample/anim/1008.svga";

QProcess* g_service = nullptr;

// Reads the service's output until `count` more requests were reported.
void WaitForRequests(int count)
{
    while (count > 0) {
        while (count > 0 && g_service->canReadLine())
            if (g_service->readLine().startsWith("request "))
                --count;
        if (count > 0 && !g_service->waitForReadyRead(10000)) {
            std::fprintf(stderr, "the service stopped answering\n");
            std::exit(1);
        }
    }
}

CSvgaRecord MakeRecord()
{
    return CSvgaRecord::Make(kPath, 960, 540, 0, CSvgaRecord::CurrentTime());
}

// The worker as first designed: one try, then 50 ms of sleep, always.
class FixedPollWorker
{
public:
    explicit FixedPollWorker(const QString& key) : m_writer(key), m_thread([this] { _Run(); }) {}
    ~FixedPollWorker()
    {
        m_stop = true;
        m_thread.join();
    }
    void Enqueue(const CSvgaRecord& record)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_queue.push_back(record);
    }

private:
    void _Run()
    {
        while (!m_stop) {
            CSvgaRecord front;
            bool pending = false;
            {
                std::lock_guard<std::mutex> locker(m_lock);
                pending = !m_queue.empty();
                if (pending)
                    front = m_queue.front();
            }
            if (pending && m_writer.Write(front, CSvgaRecord::kSize)) {
                std::lock_guard<std::mutex> locker(m_lock);
                m_queue.pop_front();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    CSMManager m_writer; // never started: only its write operation is used
    std::mutex m_lock;
    std::deque<CSvgaRecord> m_queue;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void BM_OneRequest_Controller(benchmark::State& state)
{
    base::scoped_refptr<CSvgaController> controller(new CSvgaController);
    for (auto _ : state) {
        controller->Play(kPath, 960, 540);
        WaitForRequests(1);
    }
}

void BM_OneRequest_Floor(benchmark::State& state)
{
    CSMManager writer(CSvgaSettings::SegmentKey());
    for (auto _ : state) {
        const CSvgaRecord record = MakeRecord();
        while (!writer.Write(record, CSvgaRecord::kSize))
            std::this_thread::yield();
        WaitForRequests(1);
    }
}

void BM_OneRequest_FixedPoll50ms(benchmark::State& state)
{
    FixedPollWorker worker(CSvgaSettings::SegmentKey());
    for (auto _ : state) {
        worker.Enqueue(MakeRecord());
        WaitForRequests(1);
    }
}

void BM_HundredRequests_Controller(benchmark::State& state)
{
    base::scoped_refptr<CSvgaController> controller(new CSvgaController);
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i)
            controller->Play(kPath, 960, 540);
        WaitForRequests(kBurst);
    }
}

void BM_HundredRequests_Floor(benchmark::State& state)
{
    CSMManager writer(CSvgaSettings::SegmentKey());
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) {
            const CSvgaRecord record = MakeRecord();
            while (!writer.Write(record, CSvgaRecord::kSize))
                std::this_thread::yield();
        }
        WaitForRequests(kBurst);
    }
}

void BM_HundredRequests_FixedPoll50ms(benchmark::State& state)
{
    FixedPollWorker worker(CSvgaSettings::SegmentKey());
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i)
            worker.Enqueue(MakeRecord());
        WaitForRequests(kBurst);
    }
}

} // namespace

BENCHMARK(BM_OneRequest_Controller)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BM_OneRequest_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BM_OneRequest_FixedPoll50ms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_HundredRequests_Controller)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_HundredRequests_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_HundredRequests_FixedPoll50ms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A service and a segment of this run's own; the controller finds the service
    // running by its program name and does not start another.
    const QString key = QStringLiteral("SharedMemorySvga-bench-%1").arg(QCoreApplication::applicationPid());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    qputenv(CSvgaSettings::kSegmentKeyVariable, key.toUtf8());
    qputenv(CSvgaSettings::kServiceVariable, QByteArrayLiteral(SVGA_SERVICE_PATH));
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(QStringLiteral(SVGA_SERVICE_PATH), {"--key", key, "--owner-pid", pid});
    g_service = &service;
    auto nextLine = [&service] {
        while (!service.canReadLine())
            if (!service.waitForReadyRead(10000))
                return QByteArray();
        return service.readLine();
    };
    QByteArray line;
    do
        line = service.waitForStarted(10000) ? nextLine() : QByteArray();
    while (!line.isEmpty() && !line.startsWith("ready "));
    const bool ready = !line.isEmpty();
    if (!ready) {
        std::fprintf(stderr, "the stand-in service did not start\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    service.terminate();
    service.waitForFinished(10000);
    return 0;
}
