// The customer lists over 20,000 customers: the customer search with no
// criteria (every customer, sorted) and the instalments due list (half of
// them due, sorted), each built with its lines, and the loading of the
// customers export grid. The two lists must build, lines included, in well
// under half a second.

#include "common/clock.h"
#include "customers/frmdarinnovare.h"
#include "customers/frmexpclienti.h"
#include "customers/frmtrovaclienti.h"
#include "customers/schedacliente.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace customers;

namespace {

constexpr int kClienti = 20000;

// The program's folder with "Clienti.pro" of 20,000 customers; today is
// fixed at 10/03/2025, and every other customer's instalment is due by then.
void PreparaArchivio()
{
    static QTemporaryDir dir;
    static const bool pronto = [] {
        platform::SetProgramFolder(dir.path());
        common::SetToday(QDate(2025, 3, 10));
        QByteArray all;
        all.reserve(qsizetype(kDimScheda) * kClienti);
        for (int i = 1; i <= kClienti; ++i) {
            TSchedaCliente s;
            s[cCognome] = QStringLiteral("Cognome %1").arg((i * 7919) % kClienti);
            s[cNome] = QStringLiteral("Mario");
            s[cCodFisc] = QStringLiteral("RSSMRA80A01H%1U").arg(i % 1000, 3, 10, QChar(u'0'));
            s[cZona] = QStringLiteral("Zona %1").arg(i % 12);
            s[cRecapito] = QStringLiteral("333 %1").arg(i, 7, 10, QChar(u'0'));
            s[cNote] = QStringLiteral("Cliente dal 2019");
            s[cComuneRes] = QStringLiteral("Forlì");
            s[cAcquisto] = QStringLiteral("Cucina componibile");
            s[cDecorrenza] = QStringLiteral("01/01/2025");
            s[cScadenza] = i % 2 ? QStringLiteral("12/03/2025") : QStringLiteral("01/06/2025");
            s[cPreavviso] = QStringLiteral("10");
            s[cTotale] = QStringLiteral("1200,00");
            s[cRata] = QStringLiteral("100,00");
            all += s.Encode();
        }
        QFile f(PercorsoArchivio());
        return f.open(QIODevice::WriteOnly) && f.write(all) == all.size();
    }();
    if (!pronto)
        std::abort();
}

void BM_RicercaClientiSenzaCriteri(benchmark::State& state)
{
    PreparaArchivio();
    int righe = 0;
    for (auto _ : state) {
        TfrmTrovaClienti dlg;
        dlg.lblMemory->setText(QStringLiteral("clienti"));
        dlg.btnCercaClick();
        righe = dlg.NumeroRighe();
    }
    state.counters["righe"] = righe;
}
BENCHMARK(BM_RicercaClientiSenzaCriteri)->Unit(benchmark::kMillisecond);

void BM_RateInScadenza(benchmark::State& state)
{
    PreparaArchivio();
    int righe = 0;
    for (auto _ : state) {
        TfrmDaRinnovare dlg(nullptr, true);
        righe = dlg.NumeroRighe();
    }
    state.counters["righe"] = righe;
}
BENCHMARK(BM_RateInScadenza)->Unit(benchmark::kMillisecond);

void BM_GrigliaEsportazioneClienti(benchmark::State& state)
{
    PreparaArchivio();
    for (auto _ : state) {
        TfrmExpClienti dlg;
        dlg.FormShow();
        benchmark::DoNotOptimize(dlg.LetturaFallita());
    }
}
BENCHMARK(BM_GrigliaEsportazioneClienti)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
