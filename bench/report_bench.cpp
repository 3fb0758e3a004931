// Producing "Ricevuta.pdf" for a full receipt (every field and all 30
// item lines) through the PDF dialog's own steps: fill from the receipt
// form, prepare, export. It must stay under 0.3 s. Also the list report
// of 1,000 lines, prepared and written as PDF.

#include "output/frmpdf_ricevuta.h"
#include "platform/paths.h"
#include "platform/report_list.h"
#include "receipts/frmricevute.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fills every field of the receipt form the PDF dialog reads, including all 30 item lines; for k =
// 3 the line reads "Articolo 3 - ..." with price "30,50".
void RiempiForm(TfrmRicevute& f)
{
    f.txtNumRic->setText(QStringLiteral("128/2025"));
    f.txtData->setText(QStringLiteral("05/03/2025"));
    f.txtCliente->setText(QStringLiteral("Rossi Mario"));
    f.txtViaCliente->setText(QStringLiteral("Via Roma 1"));
    f.txtCapCliente->setText(QStringLiteral("20100"));
    f.txtCittaCliente->setText(QStringLiteral("Milano"));
    f.txtProvCliente->setText(QStringLiteral("MI"));
    f.txtCodFiscCliente->setText(QStringLiteral("RSSMRA80A01F205X"));
    f.txtIvaCliente->setText(QStringLiteral("01234567890"));
    f.txtRiferimenti->setText(QStringLiteral("Ordine 45"));
    f.txtPagamento->setText(QStringLiteral("Bonifico bancario"));
    f.txtBanca->setText(QStringLiteral("Banca Sella"));
    f.txtDitta->setText(QStringLiteral("Bianchi Servizi"));
    f.txtViaDitta->setText(QStringLiteral("Corso Italia 9"));
    f.txtCapDitta->setText(QStringLiteral("10121"));
    f.txtCittaDitta->setText(QStringLiteral("Torino"));
    f.txtProvDitta->setText(QStringLiteral("TO"));
    f.txtCodFiscDitta->setText(QStringLiteral("BNCLGU70B02L219K"));
    f.txtIvaDitta->setText(QStringLiteral("09876543210"));
    f.txtLibero01->setText(QStringLiteral("Tel. 011 555"));
    f.txtLibero02->setText(QStringLiteral("info@bianchi.it"));
    f.txtNote->setText(QStringLiteral("Consegna a domicilio entro venerdì"));
    for (int k = 1; k <= 30; ++k) {
        f.Desc(k)->setText(QStringLiteral("Articolo %1 - descrizione completa della fornitura n. %1").arg(k));
        f.Prezzo(k)->setText(QStringLiteral("%1,50").arg(k * 10));
    }
    // The totals agree with the lines: 10 × (1 + … + 30) = 4650 plus 30 × 0,50 gives 4665,00; less
    // 100,00 of acconti plus 2,00 of tax gives 4567,00.
    f.txtTotCorrispettivi->setText(QStringLiteral("4665,00"));
    f.txtAcconti->setText(QStringLiteral("100,00"));
    f.txtTassa->setText(QStringLiteral("2,00"));
    f.txtTotale->setText(QStringLiteral("4567,00"));
}

// The program folder is pointed at a temporary folder so Ricevuta.pdf is written there, and the
// global frmRicevute is set to the filled form before any dialog is made from it.
void BM_RicevutaPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    frmRicevute = new TfrmRicevute();
    RiempiForm(*frmRicevute);
    bool ok = true;
    for (auto _ : state) {
        TfrmPDF_Ricevuta dlg(frmRicevute);
        dlg.FormShow();
        dlg.RiempiEPrepara();
        dlg.pdfEsporta.FileName = platform::ProgramFolder() + QStringLiteral("Ricevuta.pdf");
        // Once an export fails, ok stays false and the && skips Export in later iterations; the
        // error is reported once after the loop.
        ok = ok && dlg.pdfEsporta.Export(*dlg.repDuplice);
    }
    if (!ok)
        state.SkipWithError("Ricevuta.pdf not written");
    // The form is freed and the global cleared before the folder setting is reset and the
    // temporary folder is removed at the end of the function.
    delete frmRicevute;
    frmRicevute = nullptr;
    platform::SetProgramFolder(QString());
}
BENCHMARK(BM_RicevutaPdf)->Unit(benchmark::kMillisecond);

void BM_ElencoPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList righe;
    // The 1,000 lines are built once, outside the timing; for i = 7 the number is right-aligned in
    // five places and the amount is "7,00".
    for (int i = 1; i <= 1000; ++i)
        righe << QStringLiteral("Ric. n. %1    05/03/2025    Rossi Mario                     %2,00").arg(i, 5).arg(i);
    bool ok = true;
    for (auto _ : state) {
        // A new report every iteration, filled and prepared before export, each writing over the
        // same elenco.pdf.
        std::unique_ptr<platform::Report> r = platform::CreateListReport();
        platform::FillListReport(*r, QStringLiteral("Riepilogo ricevute in archivio"), righe);
        r->Prepare();
        ok = ok && r->ExportPdf(dir.filePath(QStringLiteral("elenco.pdf")), {});
    }
    if (!ok)
        state.SkipWithError("elenco.pdf not written");
}
BENCHMARK(BM_ElencoPdf)->Unit(benchmark::kMillisecond);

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
