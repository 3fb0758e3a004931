// The receipt search and the unpaid list driven as the user does: search,
// find-next, reload into the receipt form by position, failures, and the
// printed list read back from the PDF the printer produced.

#include "platform/dialogs.h"
#include "platform/report_list.h"
#include "pdf_tools.h"
#include "qt_print.h"
#include "receipts/elencoricevute.h"
#include "receipts/frmricevute.h"
#include "receipts/frmsospese.h"
#include "receipts/frmtrovaricevute.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "ricevute_aperte.h"
#include "test_folder.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <gtest/gtest.h>
#include <memory>

using namespace receipts;
using platform::MsgKind;

namespace {

// Drives the receipt search window and the unpaid-receipts window through the calls the user's
// clicks and keys make. Each test writes its own archive into a temporary folder. The fixture
// opens the receipt form on year 2024. Its host records messages, modal dialogs and print dialogs,
// and prints to the file a test names. Find-next, reload and print all work on the lines a search
// produced, so each search test presses Cerca before them. Printing tests read the PDF back with
// pdftotext and are skipped when it is missing. kListaVuota is the box expected when find-next
// runs on an empty list.
const QString kListaVuota = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Every receipt gets the same date, city and total, and a description naming its number. Two
// receipts with equal number and customer therefore give the same list line. Only the paid flag
// and the note tell them apart once reloaded into the form.
TSchedaRicevuta Scheda(const QString& num, const QString& cliente, bool saldata = false,
                       const QString& note = QString())
{
    TSchedaRicevuta s;
    s[cNumRic] = num;
    s[cData] = QStringLiteral("05/02/2024");
    s[cCliente] = cliente;
    s[cCittaCliente] = QStringLiteral("Roma");
    s[cTotCorrispettivi] = QStringLiteral("10,00");
    s[cNote] = note;
    s[cDesc01] = QStringLiteral("Prestazione ") + num;
    s.Saldata = saldata;
    return s;
}

class ListeRicevuteTest : public ::testing::Test {
protected:
    TestFolder folder;  // today is 15/03/2024
    PrintToFileHost host;
    // Members initialise in declaration order, so folder exists before the form is opened on it;
    // the archive the form then reads is folder's 2024.ric, as the tests below show.
    RicevuteAperte frm{folder, QStringLiteral("2024")};


    // Records are written back to back in vector order, so the n-th element is the record at
    // position n counting from 1; this is the number Posizione and lblPosizione report.
    void Archivio(const std::vector<TSchedaRicevuta>& schede)
    {
        QByteArray bytes;
        for (const auto& s : schede)
            bytes += s.Encode();
        folder.Write(QStringLiteral("2024.ric"), bytes);
    }
    // A search window as the receipt form opens it.
    std::unique_ptr<TfrmTrovaRicevute> Ricerca()
    {
        auto dlg = std::make_unique<TfrmTrovaRicevute>(frm.get());
        // "ricevute" is the tag that lets a double-click reload into the form;
        // ReloadNeedsTheCallerTagAndASelectedLine shows another tag loads nothing.
        dlg->lblMemory->setText(QStringLiteral("ricevute"));
        dlg->FormShow();
        return dlg;
    }
    // Gives the index of the quale-th line, counting from 0, that starts with inizio, or -1. quale
    // only drops on a prefix match, so with lines "Ric. n. 5", "Ric. n. 6", "Ric. n. 5" and quale
    // 1 it returns 2.
    static int Riga(const TfrmElenco& dlg, const QString& inizio, int quale = 0)
    {
        const QStringList righe = dlg.Righe();
        for (int i = 0; i < righe.size(); ++i)
            if (righe[i].startsWith(inizio) && quale-- == 0)
                return i;
        return -1;
    }
};

// ------------------------------------------------------------ search

TEST_F(ListeRicevuteTest, SearchListsMatchesSortedWithTheCountSentence)
{
    // Two customers contain "rossi" with different case, so a single key can hit one or both.
    Archivio({Scheda("2", "Ferramenta Rossi"), Scheda("10", "ROSSI SRL"), Scheda("1", "Bianchi"),
              Scheda("3", "Verdi")});
    auto dlg = Ricerca();
    // Before a search only the start panel shows; Cerca swaps it for the result container.
    EXPECT_FALSE(dlg->panAvvio->isHidden());
    EXPECT_TRUE(dlg->panContainer->isHidden());

    dlg->btnCercaClick();
    const QStringList righe = dlg->Righe();
    ASSERT_EQ(righe.size(), 4);
    // Numbers sort as text: 1, 10, 2, 3.
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Ric. n. 1            ")));
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("Ric. n. 10 ")));
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral("Ric. n. 2 ")));
    // The empty tax code, deposits and stamp still take their padded width, so the total sits at
    // the same column on every line.
    const QString rigaRossi =
        QStringLiteral("Ric. n. 10            Data: 05/02/2024  ROSSI SRL                       C.F. "
                       "                  Acconti: €           Bollo:           Totale: € 10,00");
    EXPECT_EQ(righe[1], rigaRossi);
    EXPECT_EQ(dlg->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 4 schede."));
    // lblConta counts the filled criteria, not the matches: 0 here against 4 lines listed.
    EXPECT_EQ(dlg->lblConta->text(), QStringLiteral("0"));
    EXPECT_TRUE(dlg->panAvvio->isHidden());
    EXPECT_FALSE(dlg->panContainer->isHidden());
    EXPECT_GE(dlg->LarghezzaRighe(), 1400);

    auto dlg2 = Ricerca();
    // The trailing blank is part of the key: "ROSSI SRL" contains "rossi " but "Ferramenta Rossi"
    // ends at "Rossi", so only one line is left.
    dlg2->txtCliente->setText(QStringLiteral("rossi "));
    dlg2->txtNote->setText(QStringLiteral("   "));  // blanks only: not a criterion
    dlg2->btnCercaClick();
    EXPECT_EQ(dlg2->lblConta->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg2->Righe(), QStringList({rigaRossi}));
    // The sentence keeps "schede" even for a single match.
    EXPECT_EQ(dlg2->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
}

TEST_F(ListeRicevuteTest, SearchThatCannotReadTheArchiveKeepsTheCriteria)
{
    // A directory named like the archive cannot be opened as a file, which makes reading fail.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("2024.ric"))));
    auto dlg = Ricerca();
    dlg->txtCliente->setText(QStringLiteral("rossi"));
    // MouseDown shows the wait label before the click does the work; the failed search must hide
    // it again.
    dlg->btnCercaMouseDown();
    EXPECT_FALSE(dlg->lblAttendere->isHidden());
    dlg->btnCercaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    // On failure the window stays on the start panel and keeps the typed criteria, so the user can
    // try again.
    EXPECT_FALSE(dlg->panAvvio->isHidden());
    EXPECT_TRUE(dlg->panContainer->isHidden());
    EXPECT_TRUE(dlg->lblAttendere->isHidden());
    EXPECT_EQ(dlg->txtCliente->text(), QStringLiteral("rossi"));
}

TEST_F(ListeRicevuteTest, FindNextOnTheWindowAndItsKeys)
{
    Archivio({Scheda("1", "Bianchi"), Scheda("2", "Rossi"), Scheda("3", "Verdi"), Scheda("4", "Rossi Bis")});
    // UltimaChiave is static and shared by every window; opening a new one clears it, so a key
    // from an earlier window does not carry over.
    TfrmTrovaRicevute::UltimaChiave = QStringLiteral("rossi");  // left by an earlier window
    auto dlg = Ricerca();
    EXPECT_TRUE(TfrmTrovaRicevute::UltimaChiave.isEmpty());

    // Return in a criterion moves along the criteria, the last back to the first.
    dlg->show();
    EXPECT_EQ(dlg->focusWidget(), dlg->txtNumRic);
    dlg->txtNumRic->TypeKey(platform::vkReturn);
    EXPECT_EQ(dlg->focusWidget(), dlg->txtData);
    // effData shows only while the date field has the focus, between Enter and Exit.
    dlg->txtDataEnter();
    EXPECT_FALSE(dlg->effData->isHidden());
    dlg->txtDataExit();
    EXPECT_TRUE(dlg->effData->isHidden());
    dlg->txtNote->setFocus();
    dlg->txtNote->TypeKey(platform::vkReturn);
    EXPECT_EQ(dlg->focusWidget(), dlg->txtNumRic);
    dlg->hide();

    // Nothing listed yet: the plain empty-list box.
    dlg->btnTrovaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kListaVuota);

    dlg->btnCercaClick();
    dlg->txtTrova->setText(QStringLiteral("ROSSI"));
    // Matching ignores case. Sorted lines are 1, 2, 3, 4, so "ROSSI" finds row 1 (Rossi), then row
    // 3 (Rossi Bis), then wraps back to row 1.
    dlg->btnTrovaClick();
    EXPECT_EQ(dlg->RigaSelezionata(), 1);
    dlg->btnTrovaClick();
    EXPECT_EQ(dlg->RigaSelezionata(), 3);
    dlg->btnTrovaClick();
    EXPECT_EQ(dlg->RigaSelezionata(), 1);
    // The key is kept lower-cased.
    EXPECT_EQ(TfrmTrovaRicevute::UltimaChiave, QStringLiteral("rossi"));
    // Wrapping around shows no message; the only box is still the empty-list one.
    EXPECT_EQ(host.messages.size(), 1u);

    // Return in the find box moves the focus to Trova without pressing it.
    dlg->show();
    dlg->txtTrova->setFocus();
    dlg->txtTrova->TypeKey(platform::vkReturn);
    EXPECT_EQ(dlg->focusWidget(), dlg->btnTrova);
    EXPECT_EQ(dlg->RigaSelezionata(), 1);
    dlg->close();
}

// ------------------------------------------------------------ reload

TEST_F(ListeRicevuteTest, ReloadLoadsTheRecordOfTheChosenLineEvenWhenLinesAreEqual)
{
    // Receipts 1 and 3 give the same line; their notes tell them apart.
    Archivio({Scheda("5", "Rossi", false, QStringLiteral("prima")), Scheda("6", "Bianchi"),
              Scheda("5", "Rossi", true, QStringLiteral("seconda"))});
    // quale 0 and 1 pick the first and second of the two equal lines. Which file position each one
    // gets is not fixed, so the checks follow Posizione.
    for (int quale : {0, 1}) {
        auto dlg = Ricerca();
        dlg->btnCercaClick();
        const int riga = Riga(*dlg, QStringLiteral("Ric. n. 5 "), quale);
        ASSERT_GE(riga, 0);
        dlg->lstRecords->setCurrentRow(riga);
        // Read before the double-click, because closing the window empties the list.
        const int posizione = dlg->Posizione(riga);
        // Emitting the signal goes through the list's connection to the handler, as a real
        // double-click does.
        emit dlg->lstRecords->itemDoubleClicked(dlg->lstRecords->item(riga));  // as the mouse does
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(dlg->lstRecords->count(), 0);  // closing empties the list
        EXPECT_EQ(frm->lblPosizione->text(), QString::number(posizione));
        // Position 1 holds the unpaid "prima" and position 3 the paid "seconda", so note and flag
        // prove which record was loaded.
        EXPECT_EQ(frm->txtNote->text(), posizione == 1 ? QStringLiteral("prima") : QStringLiteral("seconda"));
        EXPECT_EQ(frm->chkSaldata->isChecked(), posizione == 3);
        EXPECT_EQ(frm->txtDesc01->text(), QStringLiteral("Prestazione 5"));
        EXPECT_EQ(frm->txtTotCorrispettivi->text(), QStringLiteral("10,00"));
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ListeRicevuteTest, ReloadNeedsTheCallerTagAndASelectedLine)
{
    Archivio({Scheda("1", "Rossi")});
    // Cleared, so any load shows up as a non-empty position.
    frm->lblPosizione->setText(QString());

    auto senzaTag = Ricerca();
    // With another tag the double-click still closes the window as accepted, but it loads nothing
    // into the form.
    senzaTag->lblMemory->setText(QStringLiteral("clienti"));
    senzaTag->btnCercaClick();
    senzaTag->lstRecords->setCurrentRow(0);
    senzaTag->lstRecordsDblClick();
    EXPECT_EQ(frm->lblPosizione->text(), QString());
    EXPECT_EQ(senzaTag->result(), QDialog::Accepted);

    auto senzaRiga = Ricerca();
    senzaRiga->btnCercaClick();
    // No current row is set, so there is nothing to load.
    senzaRiga->lstRecordsDblClick();
    EXPECT_EQ(frm->lblPosizione->text(), QString());

    auto buona = Ricerca();
    buona->btnCercaClick();
    buona->lstRecords->setCurrentRow(0);
    buona->lstRecordsDblClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("Rossi"));
}

TEST_F(ListeRicevuteTest, OpenerTagsAFreshSearchWindow)
{
    std::vector<QString> tag;
    // Records the tag of each modal dialog as it opens and returns 0, so no dialog waits. A dialog
    // that is not a search window is recorded as an empty tag.
    host.onModal = [&](QDialog& d) {
        auto* w = dynamic_cast<TfrmTrovaRicevute*>(&d);
        tag.push_back(w ? w->lblMemory->text() : QString());
        return 0;
    };
    ApriTrovaRicevute(frm.get());
    ApriSospese(frm.get());
    EXPECT_EQ(host.modalDialogs, (std::vector<QString>{"TfrmTrovaRicevute", "TfrmSospese"}));
    EXPECT_EQ(tag, (std::vector<QString>{"ricevute", ""}));
}

// ------------------------------------------------------------ unpaid list

TEST_F(ListeRicevuteTest, UnpaidListShowsExactlyTheUnpaidReceiptsInFileOrder)
{
    // Receipt 2 is paid and gives the same line as the unpaid receipt 3.
    Archivio({Scheda("9", "Zeta"), Scheda("4", "Rossi", true, QStringLiteral("pagata")),
              Scheda("4", "Rossi", false, QStringLiteral("da pagare")), Scheda("1", "Alfa")});
    // Built from the form alone; the list is filled at construction, with no Cerca.
    TfrmSospese dlg(frm.get());
    const QStringList righe = dlg.Righe();
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Ric. n. 9 ")));  // file order, not sorted
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral("Ric. n. 1 ")));
    // List row 1 is file position 3, because the paid record at 2 is skipped although it gives the
    // same line.
    EXPECT_EQ(dlg.Posizione(1), 3);

    dlg.lstRecords->setCurrentRow(1);
    dlg.lstRecordsDblClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(frm->txtNote->text(), QStringLiteral("da pagare"));
    EXPECT_FALSE(frm->chkSaldata->isChecked());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(ListeRicevuteTest, UnpaidListIsBuiltOnlyByTheWindowTheReceiptFormOpens)
{
    frm->lblFile->setText(folder.Path(QStringLiteral("2031.ric")));
    // A window built without the form neither touches the year file nor lists anything.
    TfrmSospese avvio;  // the start-up instance
    EXPECT_FALSE(folder.Exists(QStringLiteral("2031.ric")));
    EXPECT_EQ(avvio.lstRecords->count(), 0);

    TfrmSospese::UltimaChiave = QStringLiteral("vecchia");
    TfrmSospese aperta(frm.get());
    // The window opened with the form creates the missing archive empty and clears its own static
    // UltimaChiave.
    EXPECT_TRUE(folder.Exists(QStringLiteral("2031.ric")));  // created empty
    EXPECT_TRUE(TfrmSospese::UltimaChiave.isEmpty());
    aperta.btnTrovaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kListaVuota);
}

TEST_F(ListeRicevuteTest, UnpaidListThatCannotReadTheArchiveSaysSo)
{
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("2024.ric"))));
    // The failure box appears during construction, and the list stays empty.
    TfrmSospese dlg(frm.get());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_EQ(dlg.lstRecords->count(), 0);
}

// ------------------------------------------------------------ printing

TEST_F(ListeRicevuteTest, PrintedListCarriesTitleEveryLineAndFooter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    std::vector<TSchedaRicevuta> schede;
    // A hundred receipts are enough to make the list run over more than one page.
    for (int i = 1; i <= 100; ++i)
        schede.push_back(Scheda(QString::number(i), QStringLiteral("Cliente %1").arg(i)));
    Archivio(schede);
    auto dlg = Ricerca();
    dlg->btnCercaClick();
    host.file = folder.Path(QStringLiteral("lista.pdf"));
    dlg->btnStampaClick();
    EXPECT_EQ(host.printDialogs, 1);

    // Memo and band sized to the lines: 100 x 12.822 units, band 10 more.
    platform::ReportMemo* memo = dlg->frxReport->FindMemo(QStringLiteral("txtRiepilogo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->LineCount(), 100);
    // 100 lines × 12.822 units = 1282.2 units for the memo; the band adds 10 units, 1292.2, both
    // converted to millimetres.
    EXPECT_NEAR(memo->Rect().height(), platform::MmFromUnits(1282.2), 1e-6);
    EXPECT_NEAR(dlg->frxReport->FindBand(QStringLiteral("MasterData"))->Height(), platform::MmFromUnits(1292.2), 1e-6);
    EXPECT_GT(dlg->frxReport->PageCount(), 1);

    const QString testo = PdfText(host.file);
    // The title appears once even across several pages, so it is printed at the start of the list
    // and not on every page.
    EXPECT_EQ(testo.count(QStringLiteral("Riepilogo ricevute in archivio")), 1) << qPrintable(testo);
    EXPECT_EQ(testo.count(QStringLiteral("Stampa eseguita in data 15/03/2024")), 1);
    EXPECT_EQ(testo.count(QStringLiteral("Ric. n. ")), 100);
    EXPECT_TRUE(testo.contains(QStringLiteral("Cliente 100")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Totale: € 10,00")));
    // The title comes first and the footer after the last line.
    EXPECT_LT(testo.indexOf(QStringLiteral("Riepilogo ricevute in archivio")), testo.indexOf(QStringLiteral("Ric. n. ")));
    EXPECT_GT(testo.indexOf(QStringLiteral("Stampa eseguita")), testo.lastIndexOf(QStringLiteral("Ric. n. ")));
}

TEST_F(ListeRicevuteTest, EmptyUnpaidListPrintsTitleAndFooterOnly)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    // The only receipt is paid, so the unpaid list has no lines.
    Archivio({Scheda("1", "Pagata", true)});
    TfrmSospese dlg(frm.get());
    host.file = folder.Path(QStringLiteral("sospese.pdf"));
    dlg.btnStampaClick();
    const QString testo = PdfText(host.file);
    EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo ricevute non saldate")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data 15/03/2024")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Ric. n.")));
    // With no lines the band keeps only its 10-unit margin: 0 × 12.822 + 10.
    EXPECT_NEAR(dlg.frxReport->FindBand(QStringLiteral("MasterData"))->Height(), platform::MmFromUnits(10), 1e-6);
}

}  // namespace
