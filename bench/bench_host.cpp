// Costs of the host plumbing every panel and chat line goes through: a typed
// registry lookup (done on every use) and the one-pass template filling. Each has
// a baseline measured in the same run: the bare cost floor.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <map>
#include <string>

#include "common/TextTemplate.h"
#include "host/UtilFunction.h"
#include "sdk/HostSdk.h"

namespace {

class Wealth : public IUserWealth
{
public:
    unsigned GetBeanBalance() override { return 1; }
};

class Login : public IRoomLoginManager
{
public:
    unsigned GetLoginUin() override { return 10001; }
};

void RegisterSome()
{
    com::RegisterComponent<IUserWealth>(base::scoped_refptr<IUserWealth>(new Wealth));
    com::RegisterComponent<IRoomLoginManager>(base::scoped_refptr<IRoomLoginManager>(new Login));
}

void BM_RegistryLookup(benchmark::State& state)
{
    RegisterSome();
    for (auto _ : state) {
        base::scoped_refptr<IUserWealth> wealth = com::Find<IUserWealth>();
        benchmark::DoNotOptimize(wealth->GetBeanBalance());
    }
    com::ResetRegistry();
}
BENCHMARK(BM_RegistryLookup);

// Floor: a map lookup by name and one reference taken and dropped, no locks.
void BM_Baseline_MapLookup(benchmark::State& state)
{
    std::map<std::string, base::scoped_refptr<IUserWealth>, std::less<>> map;
    map["IUserWealth"] = new Wealth;
    map["IRoomLoginManager"] = nullptr;
    for (auto _ : state) {
        base::scoped_refptr<IUserWealth> wealth = map.find(std::string_view("IUserWealth"))->second;
        benchmark::DoNotOptimize(wealth->GetBeanBalance());
    }
}
BENCHMARK(BM_Baseline_MapLookup);

void BM_LoginUinQuery(benchmark::State& state)
{
    RegisterSome();
    for (auto _ : state)
        benchmark::DoNotOptimize(UtilFunction::GetCurrentLoginUin());
    com::ResetRegistry();
}
BENCHMARK(BM_LoginUinQuery);

const QString kLink =
    QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#%1\" \t\t\t\t   "
                   "onclick=\"javascript:OnUserNameClicked('%2/showmenu', '%3');\">[%3]</a>");

void BM_FillTemplate(benchmark::State& state)
{
    const QString color = QStringLiteral("0579D7"), uin = QStringLiteral("10002"),
                  nick = QStringLiteral("小明");
    for (auto _ : state)
        benchmark::DoNotOptimize(commonui::FillTemplate(kLink, {color, uin, nick}));
}
BENCHMARK(BM_FillTemplate);

// Baseline: Qt's own multi-argument arg(), which also fills in one pass.
void BM_Baseline_QStringArg(benchmark::State& state)
{
    const QString color = QStringLiteral("0579D7"), uin = QStringLiteral("10002"),
                  nick = QStringLiteral("小明");
    for (auto _ : state)
        benchmark::DoNotOptimize(kLink.arg(color, uin, nick));
}
BENCHMARK(BM_Baseline_QStringArg);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
