// The warehouse archive "Magazzino.pro" with 20,000 items: counting, reading
// one item and saving one, both straight on the archive and through the
// item card as the user does it (the browse arrow, "Salva" with its checks,
// rules and calculations). None of them reads or writes more than one
// record. Run headless with
//   QT_QPA_PLATFORM=offscreen build/bench/warehouse_bench

#include "archivio_bench.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "warehouse/frmmagazzino.h"
#include "warehouse/schedamagazzino.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace warehouse;

namespace {

constexpr int kArticoli = 20000;

int g_argc = 1;
char g_name[] = "warehouse_bench";
char* g_argv[] = {g_name, nullptr};

// The program folder with an archive of 20,000 items.
const QString& Archivio()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        platform::SetProgramFolder(dir.path());
        TSchedaMagazzino s;
        s[cCodice] = QStringLiteral("ART-0001");
        s[cDescrizione] = QStringLiteral("Pneumatico invernale 205/55 R16 91H");
        s[cMarca] = QStringLiteral("Pozzi & Figli");
        s[cGiacenza] = QStringLiteral("12");
        s[cCosto] = QStringLiteral("48,50");
        s[cPrezzo] = QStringLiteral("79,90");
        s[cPercIva] = QStringLiteral("22");
        bench::ScriviArchivio(PercorsoMagazzino(), s, kArticoli);
        return PercorsoMagazzino();
    }();
    return path;
}

TfrmMagazzino& Scheda()
{
    static QApplication app(g_argc, g_argv);
    static bench::HostMuto host;
    platform::SetHost(&host);
    Archivio();
    static TfrmMagazzino frm;
    return frm;
}

void BM_Conteggio(benchmark::State& state)
{
    bench::Conteggio<TSchedaMagazzino>(state, Archivio());
}
BENCHMARK(BM_Conteggio)->Unit(benchmark::kMicrosecond);

void BM_LeggiUna(benchmark::State& state)
{
    bench::LeggiUna<TSchedaMagazzino>(state, Archivio(), kArticoli);
}
BENCHMARK(BM_LeggiUna)->Unit(benchmark::kMicrosecond);

void BM_RiscriviUna(benchmark::State& state)
{
    TSchedaMagazzino s;
    s[cCodice] = QStringLiteral("ART-9999");
    bench::RiscriviUna(state, Archivio(), kArticoli / 2, s);
}
BENCHMARK(BM_RiscriviUna)->Unit(benchmark::kMicrosecond);

// The card's last arrow: count, read the last item, show its 32 fields.
void BM_SchedaUltima(benchmark::State& state)
{
    TfrmMagazzino& frm = Scheda();
    for (auto _ : state) {
        frm.lblPosizione->clear();
        frm.cmdUltimoClick();
        benchmark::DoNotOptimize(frm.lblPosizione->text());
    }
}
BENCHMARK(BM_SchedaUltima)->Unit(benchmark::kMicrosecond);

// The card's "Salva" on a shown item: checks, rules, both calculations and
// the rewrite of that one record.
void BM_SchedaSalva(benchmark::State& state)
{
    TfrmMagazzino& frm = Scheda();
    frm.lblPosizione->setText(QString::number(kArticoli / 2));
    frm.txtCodice->setText(QStringLiteral("ART-0002"));
    frm.txtCosto->setText(QStringLiteral("48,5"));
    frm.txtGiacenza->setText(QStringLiteral("12"));
    frm.txtPrezzo->setText(QStringLiteral("79,9"));
    frm.txtPercIva->setText(QStringLiteral("22"));
    for (auto _ : state) {
        frm.cmdSalvaClick();
        benchmark::DoNotOptimize(frm.txtPrezzo_con_Iva->text());
    }
}
BENCHMARK(BM_SchedaSalva)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
