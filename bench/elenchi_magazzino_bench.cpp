// The warehouse lists over an archive of 20,000 items, each listed: the
// item search with no criteria and the under-stock list, built by their
// windows as the user gets them (archive read, lines made and sorted, list
// filled). Run headless with
//   QT_QPA_PLATFORM=offscreen build/bench/elenchi_magazzino_bench

#include "archivio_bench.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "warehouse/frmimportamagazzino.h"
#include "warehouse/frmsottoscorta.h"
#include "warehouse/frmtrovamagazzino.h"
#include "warehouse/schedamagazzino.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace warehouse;

namespace {

constexpr int kArticoli = 20000;

int g_argc = 1;
char g_name[] = "elenchi_magazzino_bench";
char* g_argv[] = {g_name, nullptr};

// The program folder with 20,000 items in no order of code, every one at
// or under its minimum stock.
void Prepara()
{
    static QApplication app(g_argc, g_argv);
    static bench::HostMuto host;
    platform::SetHost(&host);
    static QTemporaryDir dir;
    static const bool fatto = [] {
        platform::SetProgramFolder(dir.path());
        QByteArray all;
        for (int i = 0; i < kArticoli; ++i) {
            TSchedaMagazzino s;
            s[cCodice] = QStringLiteral("ART-%1").arg((i * 7919) % kArticoli, 5, 10, QChar(u'0'));
            s[cDescrizione] = QStringLiteral("Pneumatico invernale 205/55 R16 91H");
            s[cMarca] = QStringLiteral("Pozzi & Figli");
            s[cModello] = QStringLiteral("Neve %1").arg(i % 37);
            s[cGiacenza] = QString::number(i % 5);
            s[cSottoscorta] = QStringLiteral("5");
            s[cCosto] = QStringLiteral("48,50");
            s[cPrezzo] = QStringLiteral("79,90");
            s[cNote] = QStringLiteral("Scaffale %1").arg(i % 12);
            all += s.Encode();
        }
        QFile f(PercorsoMagazzino());
        return f.open(QIODevice::WriteOnly) && f.write(all) == all.size();
    }();
    (void)fatto;
}

void BM_TrovaMagazzinoSenzaCriteri(benchmark::State& state)
{
    Prepara();
    for (auto _ : state) {
        TfrmTrovaMagazzino frm;
        frm.btnCercaClick();
        benchmark::DoNotOptimize(frm.NumeroRighe());
        if (frm.NumeroRighe() != kArticoli)
            state.SkipWithError("not every item listed");
    }
}
BENCHMARK(BM_TrovaMagazzinoSenzaCriteri)->Unit(benchmark::kMillisecond);

void BM_Sottoscorta(benchmark::State& state)
{
    Prepara();
    for (auto _ : state) {
        TfrmSottoscorta frm(nullptr, TfrmSottoscorta::Origine::Utente);
        benchmark::DoNotOptimize(frm.NumeroRighe());
        if (frm.NumeroRighe() != kArticoli)
            state.SkipWithError("not every item listed");
    }
}
BENCHMARK(BM_Sottoscorta)->Unit(benchmark::kMillisecond);

void BM_ImportaMagazzinoSenzaCriteri(benchmark::State& state)
{
    Prepara();
    for (auto _ : state) {
        TfrmImportaMagazzino frm;
        frm.btnCercaClick();
        benchmark::DoNotOptimize(frm.NumeroRighe());
    }
}
BENCHMARK(BM_ImportaMagazzinoSenzaCriteri)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
