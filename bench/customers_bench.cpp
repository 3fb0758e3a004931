// The customer archive with 20,000 cards: counting, reading one card and
// saving one (appending or rewriting), both on the archive alone and
// through the customer card's own buttons (checks, controls and message
// included). None of them reads or writes more than one record.

#include "archivio_bench.h"
#include "customers/frmanagrafica.h"
#include "customers/schedacliente.h"
#include "platform/dialogs.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace customers;

namespace {

constexpr int kClienti = 20000;

TSchedaCliente Cliente(int i)
{
    TSchedaCliente s;
    s[cCognome] = QStringLiteral("Cognome %1").arg(i);
    s[cNome] = QStringLiteral("Mario");
    s[cComuneRes] = QStringLiteral("Forlì");
    s[cEmail] = QStringLiteral("mario%1@esempio.it").arg(i);
    s[cDecorrenza] = QStringLiteral("01/03/2025");
    s[cScadenza] = QStringLiteral("01/04/2025");
    s[cPreavviso] = QStringLiteral("10");
    s[cTotale] = QStringLiteral("1200,00");
    s[cRata] = QStringLiteral("100,00");
    return s;
}

// The program's folder with "Clienti.pro" of 20,000 cards.
const QString& Archivio()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        platform::SetProgramFolder(dir.path());
        QByteArray all;
        all.reserve(qsizetype(kDimScheda) * kClienti);
        for (int i = 1; i <= kClienti; ++i)
            all += Cliente(i).Encode();
        QFile f(PercorsoArchivio());
        if (f.open(QIODevice::WriteOnly))
            f.write(all);
        return PercorsoArchivio();
    }();
    return path;
}

void BM_Conteggio(benchmark::State& state)
{
    bench::Conteggio<TSchedaCliente>(state, Archivio());
}
BENCHMARK(BM_Conteggio)->Unit(benchmark::kMicrosecond);

void BM_LeggiUna(benchmark::State& state)
{
    bench::LeggiUna<TSchedaCliente>(state, Archivio(), kClienti);
}
BENCHMARK(BM_LeggiUna)->Unit(benchmark::kMicrosecond);

void BM_RiscriviUna(benchmark::State& state)
{
    bench::RiscriviUna(state, Archivio(), kClienti / 2, Cliente(0));
}
BENCHMARK(BM_RiscriviUna)->Unit(benchmark::kMicrosecond);

void BM_AggiungiUna(benchmark::State& state)
{
    bench::AggiungiUna(state, Archivio(), Cliente(0));
}
BENCHMARK(BM_AggiungiUna)->Unit(benchmark::kMicrosecond);

// The card's "last" button: count, read the last card, show its 51 fields.
void BM_SchedaUltima(benchmark::State& state)
{
    Archivio();
    bench::HostMuto host(true);
    platform::SetHost(&host);
    TfrmAnagrafica frm;
    for (auto _ : state)
        frm.cmdUltimoClick();
    platform::SetHost(nullptr);
}
BENCHMARK(BM_SchedaUltima)->Unit(benchmark::kMicrosecond);

// The card's "Salva" on a card shown at the middle of the archive: the
// eight checks, the amounts, the record from the controls, the rewrite.
void BM_SchedaSalva(benchmark::State& state)
{
    Archivio();
    bench::HostMuto host(true);
    platform::SetHost(&host);
    TfrmAnagrafica frm;
    frm.CaricaScheda(Cliente(kClienti / 2), kClienti / 2);
    for (auto _ : state)
        frm.cmdSalvaClick();
    platform::SetHost(nullptr);
}
BENCHMARK(BM_SchedaSalva)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
