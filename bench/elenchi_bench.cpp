// The list windows over a year of 20,000 receipts: the receipt search with
// no criteria (every receipt, sorted), the unpaid list (half of them, file
// order) and the yearly summary (every receipt with the four totals). Each
// must build, list lines included, in well under half a second.

#include "output/frmriepannuale.h"
#include "receipts/frmricevute.h"
#include "receipts/frmsospese.h"
#include "receipts/frmtrovaricevute.h"
#include "receipts/schedaricevuta.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace receipts;

namespace {

constexpr int kRicevute = 20000;

// Builds the year's archive only on the first call, through the static initializer, and afterwards
// just returns its path. The temporary folder is static too, so the file lasts until the program
// ends. All records are joined in memory and written at once; if the file can't be opened, the
// path is still returned.
const QString& Archivio()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("2025.ric"));
        QByteArray all;
        all.reserve(qsizetype(kDimScheda) * kRicevute);
        // For i = 1: receipt "1/2025", day 1 % 28 + 1 = 2 and month 1 % 12 + 1 = 2, so
        // "02/02/2025", and price "1,50"; customer names repeat every 997 receipts.
        for (int i = 1; i <= kRicevute; ++i) {
            TSchedaRicevuta s;
            s[cNumRic] = QString::number(i) + QStringLiteral("/2025");
            s[cData] = QStringLiteral("%1/%2/2025").arg(i % 28 + 1, 2, 10, QChar(u'0')).arg(i % 12 + 1, 2, 10, QChar(u'0'));
            s[cCliente] = QStringLiteral("Cliente numero %1 S.r.l.").arg(i % 997);
            s[cCodFiscCliente] = QStringLiteral("RSSMRA80A01H%1U").arg(i % 1000, 3, 10, QChar(u'0'));
            s[cDesc01] = QStringLiteral("Prestazione professionale");
            s[cPrezzo01] = QStringLiteral("%1,50").arg(i % 500);
            s[cTotCorrispettivi] = s[cPrezzo01];
            s[cAcconti] = QStringLiteral("10,00");
            s[cTassa] = QStringLiteral("2,00");
            s[cTotale] = QStringLiteral("%1,50").arg(i % 500 - 8);
            // Even numbers are paid, so the 10,000 odd receipts are the ones the unpaid list has
            // to show.
            s.Saldata = i % 2 == 0;
            all += s.Encode();
        }
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(all);
        return p;
    }();
    return path;
}

// The receipt form the list windows read the archive path and year from;
// freed before the application object.
std::unique_ptr<TfrmRicevute> g_ricevute;

// Made on first use, inside a benchmark and so after the application object. The global
// frmRicevute is pointed at it, so list windows that reach the form through that pointer find the
// archive path and year set here.
TfrmRicevute& ModuloRicevute()
{
    if (!g_ricevute) {
        g_ricevute = std::make_unique<TfrmRicevute>();
        g_ricevute->lblFile->setText(Archivio());
        g_ricevute->lblAnno->setText(QStringLiteral("2025"));
        frmRicevute = g_ricevute.get();
    }
    return *g_ricevute;
}

void BM_RicercaSenzaCriteri(benchmark::State& state)
{
    TfrmRicevute& owner = ModuloRicevute();
    int righe = 0;
    // A fresh dialog each iteration, so every build of the list is timed; righe keeps the line
    // count of the last one, reported as a counter.
    for (auto _ : state) {
        TfrmTrovaRicevute dlg(&owner);
        dlg.lblMemory->setText(QStringLiteral("ricevute"));
        dlg.btnCercaClick();
        righe = dlg.NumeroRighe();
    }
    state.counters["righe"] = righe;
}
BENCHMARK(BM_RicercaSenzaCriteri)->Unit(benchmark::kMillisecond);

void BM_RicevuteNonSaldate(benchmark::State& state)
{
    TfrmRicevute& owner = ModuloRicevute();
    int righe = 0;
    for (auto _ : state) {
        TfrmSospese dlg(&owner);
        righe = dlg.NumeroRighe();
    }
    state.counters["righe"] = righe;
}
BENCHMARK(BM_RicevuteNonSaldate)->Unit(benchmark::kMillisecond);

void BM_RiepilogoAnnuale(benchmark::State& state)
{
    TfrmRicevute& owner = ModuloRicevute();
    int righe = 0;
    for (auto _ : state) {
        TfrmRiepAnnuale dlg(&owner);
        righe = dlg.NumeroRighe();
    }
    state.counters["righe"] = righe;
}
BENCHMARK(BM_RiepilogoAnnuale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The global pointer is cleared and the form freed here, before the application object is
    // destroyed when main returns.
    frmRicevute = nullptr;
    g_ricevute.reset();
    return 0;
}
