// Archive operations on a year of 20,000 receipts: counting, loading one
// receipt and appending or rewriting one must each stay well under a
// millisecond; none of them reads or writes more than one record.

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
        const QByteArray rec = s.Encode();
        QByteArray all;
        all.reserve(qsizetype(rec.size()) * kRicevute);
        for (int i = 0; i < kRicevute; ++i)
            all += rec;
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(all);
        return p;
    }();
    return path;
}

void BM_Conteggio(benchmark::State& state)
{
    const QString& p = Archivio();
    for (auto _ : state) {
        ArchivioRicevute a(p);
        a.Open();
        benchmark::DoNotOptimize(a.Count());
        a.Close();
    }
}
BENCHMARK(BM_Conteggio)->Unit(benchmark::kMicrosecond);

void BM_LeggiUna(benchmark::State& state)
{
    const QString& p = Archivio();
    int pos = 1;
    for (auto _ : state) {
        ArchivioRicevute a(p);
        a.Open();
        TSchedaRicevuta s = a.Leggi(pos);
        benchmark::DoNotOptimize(s);
        a.Close();
        pos = (pos - 1 + 7919) % kRicevute + 1;
    }
}
BENCHMARK(BM_LeggiUna)->Unit(benchmark::kMicrosecond);

void BM_AggiungiUna(benchmark::State& state)
{
    const QString& p = Archivio();
    TSchedaRicevuta s;
    s[cCliente] = QStringLiteral("Verdi Anna");
    s[cData] = QStringLiteral("06/03/2025");
    s.Saldata = true;
    for (auto _ : state) {
        ArchivioRicevute a(p);
        a.Open();
        benchmark::DoNotOptimize(a.Aggiungi(s));
        a.Close();
    }
}
BENCHMARK(BM_AggiungiUna)->Unit(benchmark::kMicrosecond);

void BM_RiscriviUna(benchmark::State& state)
{
    const QString& p = Archivio();
    TSchedaRicevuta s;
    s[cCliente] = QStringLiteral("Bianchi");
    for (auto _ : state) {
        ArchivioRicevute a(p);
        a.Open();
        a.Riscrivi(kRicevute / 2, s);
        a.Close();
    }
}
BENCHMARK(BM_RiscriviUna)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
