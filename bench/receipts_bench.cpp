// Archive operations on a year of 20,000 receipts: counting, loading one
// receipt and appending or rewriting one must each stay well under a
// millisecond; none of them reads or writes more than one record.

#include "archivio_bench.h"
#include "receipts/schedaricevuta.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace receipts;

namespace {

constexpr int kRicevute = 20000;

const QString& Archivio()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("2025.ric"));
        TSchedaRicevuta s;
        s[cCliente] = QStringLiteral("Rossi Mario");
        s[cData] = QStringLiteral("05/03/2025");
        s[cPrezzo01] = QStringLiteral("100,00");
        bench::ScriviArchivio(p, s, kRicevute);
        return p;
    }();
    return path;
}

void BM_Conteggio(benchmark::State& state)
{
    bench::Conteggio<TSchedaRicevuta>(state, Archivio());
}
BENCHMARK(BM_Conteggio)->Unit(benchmark::kMicrosecond);

void BM_LeggiUna(benchmark::State& state)
{
    bench::LeggiUna<TSchedaRicevuta>(state, Archivio(), kRicevute);
}
BENCHMARK(BM_LeggiUna)->Unit(benchmark::kMicrosecond);

void BM_AggiungiUna(benchmark::State& state)
{
    TSchedaRicevuta s;
    s[cCliente] = QStringLiteral("Verdi Anna");
    s[cData] = QStringLiteral("06/03/2025");
    s.Saldata = true;
    bench::AggiungiUna(state, Archivio(), s);
}
BENCHMARK(BM_AggiungiUna)->Unit(benchmark::kMicrosecond);

void BM_RiscriviUna(benchmark::State& state)
{
    TSchedaRicevuta s;
    s[cCliente] = QStringLiteral("Bianchi");
    bench::RiscriviUna(state, Archivio(), kRicevute / 2, s);
}
BENCHMARK(BM_RiscriviUna)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
