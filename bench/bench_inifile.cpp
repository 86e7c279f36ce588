// The week-star configuration reader (CIniFile) against QSettings(IniFormat) on the
// same 10,000-line files, in three shapes: 100 sections of 100 keys, one section of
// 10,000 keys, 5,000 sections of one key. Two jobs: what the week-star page does
// (load, then one lookup of the last key of the last section) and reading every key.
// Baselines in the same run: QSettings doing the same work, and the floor of reading
// the file's bytes.
//
// QSettings keeps a parsed file per path until its size or time changes: every
// iteration moves the file's time (outside the timed part, for all contenders) so
// that each one really parses.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "weekstar/CIniFile.h"

namespace {

struct Shape
{
    const char* name;
    int sections;
    int keysPerSection;
};

const Shape kShapes[] = {{"100x100", 100, 100}, {"1x10000", 1, 10000}, {"5000x1", 5000, 1}};

// A file of one shape; its last section is "Eph" and its last key there "ACTIVITY_PROP".
class Fixture
{
public:
    explicit Fixture(const Shape& shape)
    {
        m_path = m_dir.filePath(QStringLiteral("%1.cfg").arg(QLatin1String(shape.name)));
        QByteArray text;
        for (int s = 0; s < shape.sections; ++s) {
            const bool last = s == shape.sections - 1;
            const std::string section = last ? "Eph" : "Section" + std::to_string(s);
            text += QByteArray("[") + section.c_str() + "]\n";
            m_keys.push_back({});
            for (int k = 0; k < shape.keysPerSection; ++k) {
                const bool lastKey = last && k == shape.keysPerSection - 1;
                const std::string key = lastKey ? "ACTIVITY_PROP" : "Key" + std::to_string(k);
                text += QByteArray(key.c_str()) + "=http://host.example/page/" + QByteArray::number(s) + "/" +
                        QByteArray::number(k) + "\n";
                m_keys.back().push_back(key);
            }
            m_sections.push_back(section);
        }
        QFile file(m_path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        m_time = QFileInfo(m_path).lastModified();
    }

    // A new modification time, so that no cache can take the file for the one it saw.
    void Touch()
    {
        m_time = m_time.addSecs(1);
        QFile file(m_path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(m_time, QFileDevice::FileModificationTime);
    }

    const QString& Path() const { return m_path; }
    std::string NativePath() const { return QFile::encodeName(m_path).toStdString(); }
    const std::vector<std::string>& Sections() const { return m_sections; }
    const std::vector<std::vector<std::string>>& Keys() const { return m_keys; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QDateTime m_time;
    std::vector<std::string> m_sections;
    std::vector<std::vector<std::string>> m_keys;
};

template <class Body> void RunTouched(benchmark::State& state, Fixture& fixture, Body body)
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Touch();
        state.ResumeTiming();
        body();
    }
    state.SetLabel(kShapes[state.range(0)].name);
}

void BM_IniFile_PageLookup(benchmark::State& state)
{
    Fixture fixture(kShapes[state.range(0)]);
    const std::string path = fixture.NativePath();
    RunTouched(state, fixture, [&] {
        CIniFile ini(path);
        ini.Load();
        benchmark::DoNotOptimize(ini.ValueOf("Eph", "ACTIVITY_PROP", "default"));
    });
}

void BM_QSettings_PageLookup(benchmark::State& state)
{
    Fixture fixture(kShapes[state.range(0)]);
    RunTouched(state, fixture, [&] {
        QSettings settings(fixture.Path(), QSettings::IniFormat);
        benchmark::DoNotOptimize(
            settings.value(QStringLiteral("Eph/ACTIVITY_PROP"), QStringLiteral("default")));
    });
}

void BM_IniFile_EveryKey(benchmark::State& state)
{
    Fixture fixture(kShapes[state.range(0)]);
    const std::string path = fixture.NativePath();
    RunTouched(state, fixture, [&] {
        CIniFile ini(path);
        ini.Load();
        for (std::size_t s = 0; s < fixture.Sections().size(); ++s)
            for (const std::string& key : fixture.Keys()[s])
                benchmark::DoNotOptimize(ini.ValueOf(fixture.Sections()[s], key, std::string()));
    });
}

void BM_QSettings_EveryKey(benchmark::State& state)
{
    Fixture fixture(kShapes[state.range(0)]);
    RunTouched(state, fixture, [&] {
        QSettings settings(fixture.Path(), QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            benchmark::DoNotOptimize(settings.value(key));
    });
}

// Floor: the file's bytes read into memory, nothing parsed.
void BM_Baseline_ReadBytes(benchmark::State& state)
{
    Fixture fixture(kShapes[state.range(0)]);
    RunTouched(state, fixture, [&] {
        QFile file(fixture.Path());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    });
}

} // namespace

BENCHMARK(BM_Baseline_ReadBytes)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniFile_PageLookup)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSettings_PageLookup)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniFile_EveryKey)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSettings_EveryKey)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
