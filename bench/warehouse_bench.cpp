// The warehouse archive "Magazzino.pro" with 20,000 items: counting, reading
// one item and saving one, both straight on the archive and through the
// item card as the user does it (the browse arrow, "Salva" with its checks,
// rules and calculations). None of them reads or writes more than one
// record. Run headless with
//   QT_QPA_PLATFORM=offscreen build/bench/warehouse_bench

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

// Answers every box at once, as a user who only presses OK.
class HostMuto : public platform::DialogHost {
public:
    void Message(platform::MsgKind, const QString&) override {}
    bool Question(const QString&) override { return false; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    int ShowModal(QDialog&) override { return 0; }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return QString(); }
    bool PrintDialog(QWidget*, QPrinter&) override { return false; }
    void OpenTarget(const QString&) override {}
};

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
        const QByteArray rec = s.Encode();
        QByteArray all;
        all.reserve(qsizetype(rec.size()) * kArticoli);
        for (int i = 0; i < kArticoli; ++i)
            all += rec;
        QFile f(PercorsoMagazzino());
        if (f.open(QIODevice::WriteOnly))
            f.write(all);
        return PercorsoMagazzino();
    }();
    return path;
}

TfrmMagazzino& Scheda()
{
    static QApplication app(g_argc, g_argv);
    static HostMuto host;
    platform::SetHost(&host);
    Archivio();
    static TfrmMagazzino frm;
    return frm;
}

void BM_Conteggio(benchmark::State& state)
{
    const QString& p = Archivio();
    for (auto _ : state) {
        ArchivioMagazzino a(p);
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
        ArchivioMagazzino a(p);
        a.Open();
        TSchedaMagazzino s = a.Leggi(pos);
        benchmark::DoNotOptimize(s);
        a.Close();
        pos = (pos - 1 + 7919) % kArticoli + 1;
    }
}
BENCHMARK(BM_LeggiUna)->Unit(benchmark::kMicrosecond);

void BM_RiscriviUna(benchmark::State& state)
{
    const QString& p = Archivio();
    TSchedaMagazzino s;
    s[cCodice] = QStringLiteral("ART-9999");
    for (auto _ : state) {
        ArchivioMagazzino a(p);
        a.Open();
        a.Riscrivi(kArticoli / 2, s);
        a.Close();
    }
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
