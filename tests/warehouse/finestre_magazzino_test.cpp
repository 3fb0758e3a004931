// The windows beside the item card and the receipt form's product picker,
// driven as the user does: the item search and the under-stock list with
// their reload, the stock and extra-data dialogs, the picker's imports with
// the exact bytes they write, and the warehouse export file.

#include "common/recordfile.h"
#include "platform/dialogs.h"
#include "receipts/aperture.h"
#include "receipts/frmricevute.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "utente.h"
#include "test_folder.h"
#include "write_failures.h"
#include "xls_atteso.h"
#include "warehouse/aperture.h"
#include "warehouse/aperture_magazzino.h"
#include "warehouse/calcoli.h"
#include "warehouse/elencomagazzino.h"
#include "warehouse/frmdatipneumatici.h"
#include "warehouse/frmexpmagazzino.h"
#include "warehouse/frmgiacenza.h"
#include "warehouse/frmimportamagazzino.h"
#include "warehouse/frmmagazzino.h"
#include "warehouse/frmsottoscorta.h"
#include "warehouse/frmtrovamagazzino.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

using namespace warehouse;
using platform::MsgKind;

namespace {

// These are the field offsets inside one 4874-byte item record. Each field is a length byte
// followed by its text, so it spans its capacity plus one byte. The tests below show this for the
// 16-byte cost, value and stock fields and the 31-byte extra-data fields: the second of these is
// at oConsumo + 31 and oOnde is three fields on.
constexpr int oCodice = 0, oTipologia = 31, oMarca = 282, oDescrizione = 1035, oRecapiti = 1537, oCosto = 1639,
              oValore = 1655, oDocumento = 1671, oPrezzo = 2173, oGiacenza = 2459, oSottoscorta = 2475,
              oConsumo = 2491, oOnde = 2491 + 3 * 31, oNote = 2491 + 4 * 31;
// This is the archive's file name in the test folder. Tests write it whole and read it back byte
// for byte. Some put a directory of the same name in its place so that opening it as a file fails.
const QString kArchivio = QStringLiteral("Magazzino.pro");

// Builds one record as the archive stores it: 4874 zero bytes, then, at each given offset, one
// length byte followed by the text. For example, {oCodice, "A1"} puts 2 at byte 0 and the two
// characters at bytes 1 and 2. Records are joined end to end, so record n (counting from 1) starts
// at (n − 1) × 4874.
QByteArray Record(const std::map<int, QByteArray>& campi)
{
    QByteArray r(4874, '\0');
    for (const auto& [offset, testo] : campi) {
        r[offset] = char(testo.size());
        r.replace(offset + 1, testo.size(), testo);
    }
    return r;
}

// Builds one field on its own, capacity + 1 bytes long. For example, Campo(15, "3") is 16 bytes:
// 1, then '3', then fourteen zeros. That is the width a test needs when it overwrites a stock or
// value field in place.
QByteArray Campo(int capacita, const QByteArray& testo)
{
    QByteArray c(capacita + 1, '\0');
    c[0] = char(testo.size());
    c.replace(1, testo.size(), testo);
    return c;
}

// Fixture with three parts: a temporary folder for the archive; a host that records messages and
// modal dialogs instead of showing them; and the item card and receipt form that the windows write
// back into.
class FinestreMagazzinoTest : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingHost host;
    std::unique_ptr<TfrmMagazzino> scheda = std::make_unique<TfrmMagazzino>();
    std::unique_ptr<TfrmRicevute> ricevute = std::make_unique<TfrmRicevute>();

    // The windows under test reach the card and the receipt form through the globals frmMagazzino
    // and frmRicevute. Both must point at this fixture's forms before any window is built.
    void SetUp() override
    {
        frmMagazzino = scheda.get();
        frmRicevute = ricevute.get();
    }
    // Clearing the globals keeps a later test from reaching forms destroyed along with this
    // fixture.
    void TearDown() override
    {
        frmMagazzino = nullptr;
        frmRicevute = nullptr;
        // the openers a test registered, also when it stopped half-way
        ApriGiacenza = nullptr;
        ApriDatiPneumatici = ApriTrovaMagazzino = ApriSottoscorta = ApriExpMagazzino = nullptr;
        receipts::ApriImportaMagazzino = nullptr;
    }
    // Reads back the whole archive so tests can compare exact bytes with what they wrote.
    QByteArray Archivio() const { return folder.Read(kArchivio); }
};

// ---------------------------------------------------------------- search

class TrovaMagazzinoTest : public FinestreMagazzinoTest {
protected:
    std::unique_ptr<TfrmTrovaMagazzino> frm;
    // Builds the search window on the card with the caller tag "magazzino". Under that tag a
    // double-click loads the chosen record into the card; the last search test shows that another
    // tag loads nothing.
    void Apri()
    {
        frm = std::make_unique<TfrmTrovaMagazzino>(scheda.get());
        frm->lblMemory->setText("magazzino");
    }
};

TEST_F(TrovaMagazzinoTest, SearchListsSortedLinesAndCountsThem)
{
    // The search uses three records, two of brand Bosch. Typing "BOSCH" still finds both, so the
    // brand match ignores case. "a1" is listed ahead of "B2", so the sort is not by byte value,
    // where 'B' would come first.
    folder.Write(kArchivio, Record({{oCodice, "B2"}, {oMarca, "Bosch"}}) + Record({{oCodice, "a1"}, {oMarca, "Bosch"}}) +
                                Record({{oCodice, "C3"}, {oMarca, "Makita"}}));
    Apri();
    frm->txtMarca->setText("BOSCH");
    frm->txtNote->setText("   ");  // blank: no criterion
    frm->btnCercaClick();
    // With only the brand filled in and the blank notes not counted, lblConta shows 1; lblTrovate
    // gives the number of lines found.
    EXPECT_EQ(frm->lblConta->text(), "1");
    ASSERT_EQ(frm->NumeroRighe(), 2);
    EXPECT_TRUE(frm->Righe()[0].startsWith("a1 "));
    EXPECT_EQ(frm->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    // A search that succeeds hides the criteria panel and shows the result list in its place.
    EXPECT_TRUE(frm->panAvvio->isHidden());
    EXPECT_FALSE(frm->panContainer->isHidden());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TrovaMagazzinoTest, ArchiveFailureKeepsTheCriteriaPanel)
{
    // A directory with the archive's name makes the open fail. The search then reports the
    // standard inaccessible-archive message once and keeps the criteria panel on screen.
    QDir(folder.Path("")).mkdir(kArchivio);
    Apri();
    frm->btnCercaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_FALSE(frm->panAvvio->isHidden());
    EXPECT_TRUE(frm->panContainer->isHidden());
}

TEST_F(TrovaMagazzinoTest, TwoEqualLinesEachReloadTheirOwnRecord)
{
    // same item line, different kinds: only the line's position tells them apart
    folder.Write(kArchivio, Record({{oCodice, "X"}, {oTipologia, "primo"}, {oGiacenza, "1"}}) +
                                Record({{oCodice, "X"}, {oTipologia, "secondo"}, {oGiacenza, "1"}}));
    // Posizione gives each line's record number, counting from 1. The double-click must load that
    // record, so row 0 and row 1 each show their own kind even though their texts are equal.
    for (int riga : {0, 1}) {
        Apri();
        frm->btnCercaClick();
        ASSERT_EQ(frm->NumeroRighe(), 2);
        ASSERT_EQ(frm->Righe()[0], frm->Righe()[1]);
        frm->lstRecords->setCurrentRow(riga);
        const int posizione = frm->Posizione(riga);
        frm->lstRecordsDblClick();
        EXPECT_EQ(scheda->lblPosizione->text(), QString::number(posizione));
        EXPECT_EQ(scheda->txtTipologia->text(), posizione == 1 ? "primo" : "secondo");
    }
}

TEST_F(TrovaMagazzinoTest, ALineThatNoLongerMatchesItsRecordLeavesTheCard)
{
    // The listed line is built from a record with stock 4. Rewriting the stock to 3 after the
    // search makes the line stale, so the double-click loads nothing: the card keeps its text and
    // lblPosizione stays empty.
    folder.Write(kArchivio, Record({{oCodice, "X"}, {oGiacenza, "4"}}));
    Apri();
    frm->btnCercaClick();
    folder.Write(kArchivio, Record({{oCodice, "X"}, {oGiacenza, "3"}}));  // changed since
    scheda->txtCodice->setText("sulla scheda");
    frm->lstRecords->setCurrentRow(0);
    frm->lstRecordsDblClick();
    EXPECT_EQ(scheda->txtCodice->text(), "sulla scheda");
    EXPECT_EQ(scheda->lblPosizione->text(), "");

    // another caller tag loads nothing either
    Apri();
    // Under the "ricevute" tag the search still lists the line, but the double-click does not load
    // it into the card.
    frm->lblMemory->setText("ricevute");
    frm->btnCercaClick();
    frm->lstRecords->setCurrentRow(0);
    frm->lstRecordsDblClick();
    EXPECT_EQ(scheda->txtCodice->text(), "sulla scheda");
}

// ---------------------------------------------------------------- under stock

TEST_F(FinestreMagazzinoTest, UnderStockAtStartUpIsSilentAndCreatesTheArchive)
{
    // A window built without arguments is the start-up check. It creates a missing archive and
    // lists nothing.
    TfrmSottoscorta avvio;
    EXPECT_TRUE(folder.Exists(kArchivio));
    EXPECT_EQ(avvio.NumeroRighe(), 0);

    QFile::remove(folder.Path(kArchivio));
    QDir(folder.Path("")).mkdir(kArchivio);
    // At start-up the unreadable archive (a directory here) must give no message at all.
    TfrmSottoscorta silenzioso;
    EXPECT_TRUE(host.messages.empty());

    // opened by the user, the same failure is reported
    int righe = -1;
    // onModal runs instead of the dialog's loop. It notes how many lines the list holds and
    // returns 0 as the dialog's result.
    host.onModal = [&](QDialog& d) {
        righe = static_cast<TfrmSottoscorta&>(d).NumeroRighe();
        return 0;
    };
    // Opened from the card, the same list comes up as a modal dialog. With the archive unreadable
    // it shows no lines and gives one plain message.
    ApriSottoscortaScheda(scheda.get());
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{"TfrmSottoscorta"});
    EXPECT_EQ(righe, 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
}

TEST_F(FinestreMagazzinoTest, UnderStockListsSortedAndReloadsEachEqualLineOwnRecord)
{
    // A record is listed when its stock is a number not above its minimum. Both Z records qualify
    // (2 ≤ 3 and 2 ≤ 5). A, with both fields empty, counts as 0 ≤ 0. B (7 > 2) is left out and M's
    // "x" is skipped. That gives three lines: A first, then the two Z lines.
    folder.Write(kArchivio, Record({{oCodice, "Z"}, {oGiacenza, "2"}, {oSottoscorta, "3"}, {oTipologia, "a"}}) +
                                Record({{oCodice, "M"}, {oGiacenza, "x"}}) +  // no number: passed over
                                Record({{oCodice, "Z"}, {oGiacenza, "2"}, {oSottoscorta, "5"}, {oTipologia, "b"}}) +
                                Record({{oCodice, "A"}}) +                      // empty: 0 <= 0
                                Record({{oCodice, "B"}, {oGiacenza, "7"}, {oSottoscorta, "2"}}));
    // Rows 1 and 2 are the two Z lines. Their records are at positions 1 and 3, so position 1 must
    // load kind "a" and position 3 kind "b".
    for (int riga : {1, 2}) {
        TfrmSottoscorta frm(scheda.get(), TfrmSottoscorta::Origine::Utente);
        ASSERT_EQ(frm.NumeroRighe(), 3);
        EXPECT_TRUE(frm.Righe()[0].startsWith("A "));
        EXPECT_EQ(frm.LarghezzaRighe() >= 1500, true);
        frm.lstRecords->setCurrentRow(riga);
        const int posizione = frm.Posizione(riga);
        frm.lstRecordsDblClick();
        EXPECT_EQ(scheda->lblPosizione->text(), QString::number(posizione));
        EXPECT_EQ(scheda->txtTipologia->text(), posizione == 1 ? "a" : "b");
    }
    EXPECT_TRUE(host.messages.empty());
}

// ---------------------------------------------------------------- picker

class ImportaMagazzinoTest : public FinestreMagazzinoTest {
protected:
    std::unique_ptr<TfrmImportaMagazzino> frm;
    // The archive every picker test starts from. Atteso builds on it, and refused cases compare
    // against it.
    QByteArray bytes;

    void SetUp() override
    {
        FinestreMagazzinoTest::SetUp();
        bytes = Record({{oCodice, "A1"}, {oDescrizione, "Primo"}, {oPrezzo, "1,00"}, {oCosto, "1"}, {oGiacenza, "9"}}) +
                Record({{oCodice, "B2"},
                        {oDescrizione, "Secondo articolo"},
                        {oPrezzo, "12,50"},
                        {oCosto, "5"},
                        {oGiacenza, "5"},
                        {oValore, "25,00"},
                        {oNote, "resta"}});
        folder.Write(kArchivio, bytes);
        ricevute->txtTotCorrispettivi->setText("100,00");
        ricevute->txtTotale->setText("90,00");
        Apri(7);
    }
    void Apri(int riga)
    {
        // Each call builds a fresh picker for that receipt line's tag and runs its search at once,
        // so the list reflects the archive as it is at that moment.
        frm = std::make_unique<TfrmImportaMagazzino>(ricevute.get());
        frm->lblMemory->setText(TfrmImportaMagazzino::Tag(riga));
        frm->btnCercaClick();
    }
    // Selects the line whose text starts with the code and a space. If several match, the last
    // stays current; if none match, the selection is left as it was.
    void Scegli(const QString& codice)
    {
        for (int r = 0; r < frm->NumeroRighe(); ++r)
            if (frm->Righe()[r].startsWith(codice + " "))
                frm->lstRecords->setCurrentRow(r);
    }
    // Builds the expected archive after an update of B2: only its 16-byte stock and value fields
    // change, at offsets shifted by one record (4874). For example, taking 2,5 of 5 at cost 5
    // gives Atteso("2,5", "12,50"), since 2,5 × 5 = 12,50.
    QByteArray Atteso(const QByteArray& giacenza, const QByteArray& valore) const
    {
        QByteArray a = bytes;
        a.replace(4874 + oGiacenza, 16, Campo(15, giacenza));
        a.replace(4874 + oValore, 16, Campo(15, valore));
        return a;
    }
    void RicevutaIntatta()
    {
        EXPECT_EQ(ricevute->Desc(7)->text(), "");
        EXPECT_EQ(ricevute->Prezzo(7)->text(), "");
        EXPECT_EQ(ricevute->txtTotCorrispettivi->text(), "100,00");
        EXPECT_EQ(ricevute->txtTotale->text(), "90,00");
    }
};

TEST_F(ImportaMagazzinoTest, TheChosenItemFollowsTheCurrentLine)
{
    EXPECT_EQ(frm->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    // Choosing B2 fills the labels from its record. lblPosizione "2" is its place in the archive,
    // counting from 1.
    Scegli("B2");
    EXPECT_EQ(frm->lblCodice->text(), "B2");
    EXPECT_EQ(frm->lblDescrizione->text(), "Secondo articolo");
    EXPECT_EQ(frm->lblGiacenza->text(), "5");
    EXPECT_EQ(frm->lblPosizione->text(), "2");
    // find-next moves the current line and the chosen item with it
    frm->txtTrova->setText("primo");
    // Find-next on "primo" lands on A1, whose description "Primo" differs only in case. The chosen
    // item moves with the current line.
    frm->btnTrovaClick();
    EXPECT_EQ(frm->lblCodice->text(), "A1");
    EXPECT_EQ(frm->lblPosizione->text(), "1");
    // no line: nothing chosen
    frm->lstRecords->clearSelection();
    EXPECT_EQ(frm->lblCodice->text(), "");
    EXPECT_EQ(frm->lblPosizione->text(), "0");
}

TEST_F(ImportaMagazzinoTest, UpdateRewritesOnlyStockAndValueThenFillsTheLineAndEmptiesTheTotals)
{
    Scegli("B2");
    frm->txtQuant->setText("2,5");
    frm->btnAggiornaClick();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Archivio(), Atteso("2,5", "12,50"));
    EXPECT_EQ(ricevute->Desc(7)->text(), "Secondo articolo");
    EXPECT_EQ(ricevute->Prezzo(7)->text(), "12,50");
    EXPECT_EQ(ricevute->txtTotCorrispettivi->text(), "");
    EXPECT_EQ(ricevute->txtTotale->text(), "");
    EXPECT_EQ(ricevute->Desc(6)->text(), "");
    EXPECT_EQ(frm->result(), QDialog::Accepted);
}

TEST_F(ImportaMagazzinoTest, QuantityCases)
{
    struct Caso {
        const char* quantita;
        QString messaggio;  // empty: accepted
        QByteArray giacenza, valore;
    };
    const QString eccessiva = QString::fromUtf8(
        "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
        "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
        "la giacenza.");
    // B2 holds 5 at cost 5. An empty quantity asks for one, and anything above 5 (6 or 5,01) is
    // refused. Taking 5 leaves 0 and 0,00; taking 0 leaves 5 and 25,00; taking 1,5 leaves 3,5 and
    // 3,5 × 5 = 17,50.
    const Caso casi[] = {
        {"", QString::fromUtf8("Attenzione: indicare la quantità da scaricare."), {}, {}},
        {"6", eccessiva, {}, {}},
        {"5,01", eccessiva, {}, {}},
        {"5", {}, "0", "0,00"},
        {"0", {}, "5", "25,00"},
        {"1,5", {}, "3,5", "17,50"},
    };
    for (const Caso& c : casi) {
        // Each case starts from the original archive and a reset receipt, so a refused case cannot
        // inherit an earlier case's write.
        folder.Write(kArchivio, bytes);
        ricevute->Desc(7)->clear();
        ricevute->Prezzo(7)->clear();
        ricevute->txtTotCorrispettivi->setText("100,00");
        ricevute->txtTotale->setText("90,00");
        host.Clear();
        Apri(7);
        Scegli("B2");
        frm->txtQuant->setText(c.quantita);
        frm->btnAggiornaClick();
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(host.messages.empty()) << c.quantita;
            EXPECT_EQ(Archivio(), Atteso(c.giacenza, c.valore)) << c.quantita;
            EXPECT_EQ(ricevute->Prezzo(7)->text(), "12,50") << c.quantita;
        } else {
            ASSERT_EQ(host.messages.size(), 1u) << c.quantita;
            EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
            EXPECT_EQ(host.messages[0].text, c.messaggio) << c.quantita;
            EXPECT_EQ(Archivio(), bytes) << c.quantita;
            RicevutaIntatta();
            EXPECT_EQ(frm->result(), 0);  // still open
        }
    }
}

TEST_F(ImportaMagazzinoTest, FailuresLeaveTheArchiveAndTheReceiptUntouched)
{
    // no line chosen
    frm->txtQuant->setText("1");
    // With nothing selected, the update and no-update buttons each give the same warning once.
    frm->btnAggiornaClick();
    frm->btnNonAggiornareClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>(2, "Attenzione: selezionare un articolo dall'elenco prima di premere "
                                                    "il pulsante di importazione."));
    RicevutaIntatta();

    // a stock that is not a number
    host.Clear();
    // A stock of "cinque" cannot be reduced. The update refuses with its own warning, and the
    // archive keeps the stored bytes as they are.
    QByteArray guasto = bytes;
    guasto.replace(4874 + oGiacenza, 16, Campo(15, "cinque"));
    folder.Write(kArchivio, guasto);
    Apri(7);
    Scegli("B2");
    frm->txtQuant->setText("1");
    frm->btnAggiornaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{QString::fromUtf8(
                                "Attenzione: la giacenza registrata nella scheda dell'articolo non è un numero "
                                "valido. Correggerla nella scheda oppure importare l'articolo senza aggiornare la "
                                "giacenza.")});
    EXPECT_EQ(Archivio(), guasto);
    RicevutaIntatta();

    // the item changed after it was listed
    host.Clear();
    folder.Write(kArchivio, bytes);
    Apri(7);
    Scegli("B2");
    // B2's stock becomes 4 on disk after it was listed. Both buttons then refuse because the
    // listed item no longer matches its record, and the changed archive is left alone.
    QByteArray cambiato = bytes;
    cambiato.replace(4874 + oGiacenza, 16, Campo(15, "4"));
    folder.Write(kArchivio, cambiato);
    frm->txtQuant->setText("1");
    frm->btnAggiornaClick();
    frm->btnNonAggiornareClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>(2, QString::fromUtf8("Attenzione: l'articolo selezionato non "
                                                                      "corrisponde più alla scheda in archivio. "
                                                                      "Ripetere la ricerca.")));
    EXPECT_EQ(Archivio(), cambiato);
    RicevutaIntatta();

    // the archive cannot be opened any more
    host.Clear();
    folder.Write(kArchivio, bytes);
    Apri(7);
    Scegli("B2");
    // The archive is replaced by a directory after the item was listed. Both buttons report the
    // inaccessible archive, and the picker stays open.
    QFile::remove(folder.Path(kArchivio));
    QDir(folder.Path("")).mkdir(kArchivio);
    frm->btnAggiornaClick();
    frm->btnNonAggiornareClick();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_EQ(host.messages[1].text, kArchivioInaccessibile);
    RicevutaIntatta();
    EXPECT_EQ(frm->result(), 0);
}

// The stock update failing at any step of its rewrite (the write, the sync
// to disk, the close): the item goes back to its old bytes before the
// picker reports, so the archive is as before, the receipt line stays empty
// and the picker stays open. Only when the old bytes cannot go back either
// does the warning say that the archive may not have been updated.
TEST_F(ImportaMagazzinoTest, AnUpdateFailingAtAnyStepLeavesTheItemAndTheReceiptLine)
{
    // This warning is expected only when the old bytes could not be put back after the update
    // failed.
    const QString archivioIncerto = QString::fromUtf8(
        "Attenzione: non è stato possibile aggiornare la giacenza dell'articolo né ripristinare la sua scheda: "
        "l'archivio di magazzino potrebbe non essere stato aggiornato correttamente.\n\r\n\rL'articolo non è "
        "stato importato nella ricevuta. Controllare la giacenza e il valore dell'articolo nella scheda di "
        "magazzino.");
    // Each step of the rewrite fails once, then on every try. Writing the archive and reopening
    // the picker on each pass make every run start from the original bytes and a stock of 5.
    for (bool always : {false, true}) {
        for (const auto& [step, name] : kArchiveSteps) {
            const std::string what = std::string(name) + (always ? ", always" : ", once");
            folder.Write(kArchivio, bytes);
            host.Clear();
            Apri(7);
            Scegli("B2");
            frm->txtQuant->setText("2");
            {
                // 1700 bytes reach the new value (offset 1655) but not the stock (2459)
                ArchiveFault fault(step, always, 1700);
                frm->btnAggiornaClick();
                // At least one hit shows that the injected failure was actually reached during the
                // update.
                EXPECT_GE(fault.Hits(), 1) << what;
            }
            // putBack marks the cases where the test expects the standard inaccessible message,
            // meaning the old bytes are back: any one-time failure, and a lasting failure at the
            // single-write or close step. Every other case expects the warning that the archive
            // may not have been updated.
            const bool putBack = !always || step == ArchiveStep::WriteAtOnce || step == ArchiveStep::Close;
            ASSERT_EQ(host.messages.size(), 1u) << what;
            EXPECT_EQ(host.messages[0].kind, MsgKind::Warning) << what;
            EXPECT_EQ(host.messages[0].text, putBack ? kArchivioInaccessibile : archivioIncerto) << what;
            // The bytes are compared in the put-back cases and for a lasting sync failure. For the
            // remaining lasting failures the archive's content is not checked.
            if (putBack || step == ArchiveStep::Sync) {
                EXPECT_EQ(Archivio(), bytes) << what;
            }
            RicevutaIntatta();
            EXPECT_EQ(frm->result(), 0) << what;
            // lblGiacenza still shows 5, so the chosen item keeps the stock it was listed with.
            EXPECT_EQ(frm->lblGiacenza->text(), "5") << what;
        }
    }
    // with the disk working again the same update goes through
    host.Clear();
    frm->btnAggiornaClick();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Archivio(), Atteso("3", "15,00"));
    EXPECT_EQ(ricevute->Desc(7)->text(), "Secondo articolo");
}

TEST_F(ImportaMagazzinoTest, TheCallersLineIsCheckedBeforeAnythingIsWritten)
{
    for (const char* tag : {"", "ric_art_31", "ric_art_00", "ric_art_7", "magazzino"}) {
        host.Clear();
        frm->lblMemory->setText(tag);
        Scegli("B2");
        frm->txtQuant->setText("1");
        frm->btnAggiornaClick();
        frm->btnNonAggiornareClick();
        ASSERT_EQ(host.messages.size(), 2u) << tag;
        EXPECT_TRUE(host.messages[0].text.startsWith("Attenzione: ")) << tag;
        EXPECT_EQ(Archivio(), bytes) << tag;
        EXPECT_EQ(frm->result(), 0) << tag;
    }
    for (int r = 1; r <= 30; ++r)
        EXPECT_EQ(ricevute->Desc(r)->text(), "");
}

TEST_F(ImportaMagazzinoTest, WithoutUpdateFillsTheLineAndWritesNothing)
{
    Scegli("B2");
    frm->txtQuant->setText("");
    frm->btnNonAggiornareClick();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Archivio(), bytes);
    EXPECT_EQ(ricevute->Desc(7)->text(), "Secondo articolo");
    EXPECT_EQ(ricevute->Prezzo(7)->text(), "12,50");
    EXPECT_EQ(ricevute->txtTotCorrispettivi->text(), "");
    EXPECT_EQ(ricevute->txtTotale->text(), "");
}

TEST_F(ImportaMagazzinoTest, EqualLinesImportTheItemOfTheChosenLine)
{
    // two items with the same picker line; their notes differ
    bytes = Record({{oCodice, "Q"}, {oDescrizione, "Uguale"}, {oPrezzo, "3,00"}, {oGiacenza, "4"}, {oNote, "uno"}}) +
            Record({{oCodice, "Q"}, {oDescrizione, "Uguale"}, {oPrezzo, "3,00"}, {oGiacenza, "4"}, {oNote, "due"}});
    // The same code, description and price make the two lines equal. After taking 1, only the
    // chosen record's stock goes from 4 to 3. (posizione − 1) × 4874 is where that record starts,
    // and (2 − posizione) × 4874 is where the other one starts.
    for (int riga : {0, 1}) {
        folder.Write(kArchivio, bytes);
        Apri(3);
        ASSERT_EQ(frm->Righe()[0], frm->Righe()[1]);
        frm->lstRecords->setCurrentRow(riga);
        const int posizione = frm->Posizione(riga);
        EXPECT_EQ(frm->lblPosizione->text(), QString::number(posizione));
        frm->txtQuant->setText("1");
        frm->btnAggiornaClick();
        const QByteArray dopo = Archivio();
        // The two bytes compared are the length byte and the first character, so "\x01" "3" is the
        // one-character stock "3".
        EXPECT_EQ(dopo.mid((posizione - 1) * 4874 + oGiacenza, 2), QByteArray("\x01" "3", 2));
        EXPECT_EQ(dopo.mid((2 - posizione) * 4874 + oGiacenza, 2), QByteArray("\x01" "4", 2));
    }
}

TEST_F(ImportaMagazzinoTest, ALongDescriptionIsCutToTheReceiptLineAndALongPriceIsRefused)
{
    const QByteArray lunga = QByteArray(60, 'd');
    bytes = Record({{oCodice, "L"}, {oDescrizione, lunga}, {oPrezzo, "123456,7891"}, {oGiacenza, "1"}}) +
            Record({{oCodice, "M"}, {oDescrizione, lunga}, {oPrezzo, "7,5"}, {oGiacenza, "1"}});
    folder.Write(kArchivio, bytes);
    Apri(30);
    Scegli("L");
    frm->btnNonAggiornareClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("Attenzione: il prezzo dell'articolo (123456,7891)"));
    EXPECT_EQ(ricevute->Prezzo(30)->text(), "");

    Scegli("M");
    frm->btnNonAggiornareClick();
    EXPECT_EQ(ricevute->Desc(30)->text(), QString(55, u'd'));
    EXPECT_EQ(ricevute->Prezzo(30)->text(), "7,5");
}

TEST_F(ImportaMagazzinoTest, QuantityEditTakesDigitsAndCommaOnly)
{
    // Typed keys pass the field's filter: "1a,-5" keeps only digits and the comma, giving "1,5".
    // Leaving the field drops leading zeros, so "0025" becomes "25".
    frm->txtQuant->clear();
    for (QChar c : QStringLiteral("1a,-5"))
        frm->txtQuant->TypeKey(c.unicode(), c);
    EXPECT_EQ(frm->txtQuant->text(), "1,5");
    frm->txtQuant->setText("0025");
    frm->txtQuantExit();
    EXPECT_EQ(frm->txtQuant->text(), "25");
}

// Tab from the list reaches the quantity first, then the buttons.
TEST_F(ImportaMagazzinoTest, TabGoesFromTheListToTheQuantityBeforeTheButtons)
{
    // MostraAttiva must put the picker on screen and make it active, because each Tab goes to the
    // focused widget.
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->lstRecords->setFocus();
    std::vector<QWidget*> giro;
    // Five Tabs from the list visit the quantity, the two import buttons, print and close, in that
    // order.
    for (int i = 0; i < 5; ++i) {
        utente::Tasto(Qt::Key_Tab);
        giro.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(giro, (std::vector<QWidget*>{frm->txtQuant, frm->btnAggiorna, frm->btnNonAggiornare, frm->btnStampa,
                                           frm->btnChiudi}));
    // and back
    utente::Tasto(Qt::Key_Backtab);
    utente::Tasto(Qt::Key_Backtab);
    utente::Tasto(Qt::Key_Backtab);
    utente::Tasto(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), frm->txtQuant);
    utente::Tasto(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), frm->lstRecords);
}

TEST_F(ImportaMagazzinoTest, EveryImportButtonOpensThePickerForItsLine)
{
    // RegistraAperture installs the openers behind the receipt's import buttons. The modal handler
    // records each picker's tag, which carries the two-digit line number, and closes the picker
    // with 0.
    RegistraAperture();
    std::vector<QString> tag;
    host.onModal = [&](QDialog& d) {
        tag.push_back(static_cast<TfrmImportaMagazzino&>(d).lblMemory->text());
        return 0;
    };
    ricevute->impMag01->Click();
    ricevute->impMag07->Click();
    ricevute->impMag30->Click();
    EXPECT_EQ(tag, (std::vector<QString>{"ric_art_01", "ric_art_07", "ric_art_30"}));
    EXPECT_EQ(host.modalDialogs.size(), 3u);
    EXPECT_EQ(host.modalDialogs[0], "TfrmImportaMagazzino");
}

// ---------------------------------------------------------------- stock dialog

TEST_F(FinestreMagazzinoTest, StockDialogAddsAndTakesKeepingFractions)
{
    // Each case sets the card's stock, picks add or subtract, may type over the dialog's stock,
    // and then either applies or closes.
    struct Caso {
        const char* carta;
        bool aggiungi;
        const char* giacenza;  // typed over the dialog's stock, nullptr: as brought
        const char* quantita;
        bool applica;
        const char* risultato;  // the card's stock after
    };
    // Some examples: 3 − 5 = −2; 10 typed over 3, plus 2, gives 12; 2,5 + 1 = 3,5, keeping the
    // fraction; closing leaves 3. A blank stock comes in as 0, and the card shows 0 even after
    // closing. "abc" leaves 3. 999999999999999 − 9999999999 = 999990000000000. −99999999999999 − 1
    // would need 16 characters, so that card keeps its value. 12345678901234 + 1234567890 =
    // 12346913469124.
    const Caso casi[] = {
        {"3", false, nullptr, "5", true, "-2"},
        {"3", true, nullptr, "5", true, "8"},
        {"3", true, "10", "2", true, "12"},
        {"2,5", true, nullptr, "1", true, "3,5"},
        {"2,5", false, nullptr, "0", true, "2,5"},
        {"3", true, nullptr, "5", false, "3"},
        {"", true, nullptr, "5", false, "0"},  // an empty stock becomes 0 on opening
        {"3", true, "abc", "1", true, "3"},    // not a number: named, the card keeps its stock
        {"999999999999999", true, nullptr, "0", true, "999999999999999"},
        {"999999999999999", false, nullptr, "9999999999", true, "999990000000000"},
        {"-99999999999999", false, nullptr, "1", true, "-99999999999999"},  // -100000000000000: too long
        {"12345678901234", true, nullptr, "1234567890", true, "12346913469124"},
    };
    RegistraAperture();
    for (const Caso& c : casi) {
        scheda->txtGiacenza->setText(c.carta);
        QString portata, mostrata;
        // The handler follows the user's order: leave the stock field, optionally retype it, enter
        // the quantity, press total, then apply or close.
        host.onModal = [&](QDialog& d) {
            auto& g = static_cast<TfrmGiacenza&>(d);
            portata = g.txtGiacenza->text();
            g.txtGiacenzaExit();  // the focus leaves the stock: a fraction stays as it is
            if (c.giacenza)
                g.txtGiacenza->setText(c.giacenza);
            g.txtAggiunta->setText(c.quantita);
            g.btnTotaleClick();
            mostrata = g.txtTotale->text();
            if (c.applica)
                g.btnAggiornaClick();
            else
                g.btnChiudiClick();
            return 0;
        };
        if (c.aggiungi)
            scheda->btnAggiungiClick();
        else
            scheda->btnSottraiClick();
        EXPECT_EQ(scheda->txtGiacenza->text(), c.risultato) << c.carta << (c.aggiungi ? " + " : " - ") << c.quantita;
        // The stock the dialog received from the card is checked only when the test did not type
        // over it.
        if (!c.giacenza) {
            EXPECT_EQ(portata, common::Trim(c.carta).isEmpty() ? "0" : c.carta);
        }
    }
    EXPECT_EQ(host.modalDialogs.back(), "TfrmGiacenza");
}

TEST_F(FinestreMagazzinoTest, StockDialogKeysAndLimits)
{
    // "12,a-3" becomes "123": the quantity takes digits only, with no comma or minus. Twelve nines
    // become ten, the quantity's limit. The stock keeps 15 digits, and "-3" survives leaving the
    // field.
    TfrmGiacenza g;
    g.txtAggiunta->setText("");
    for (QChar c : QStringLiteral("12,a-3"))
        g.txtAggiunta->TypeKey(c.unicode(), c);
    EXPECT_EQ(g.txtAggiunta->text(), "123");
    g.txtAggiunta->setText("");
    for (int i = 0; i < 12; ++i)
        g.txtAggiunta->TypeKey('9', u'9');
    EXPECT_EQ(g.txtAggiunta->text(), QString(10, u'9'));
    // the stock takes 15 digits: the 16th and 17th are not typed
    g.txtGiacenza->setText("");
    for (QChar c : QStringLiteral("12345678901234567"))
        g.txtGiacenza->TypeKey(c.unicode(), c);
    EXPECT_EQ(g.txtGiacenza->text(), "123456789012345");
    g.txtGiacenza->setText("-3");
    g.txtGiacenzaExit();
    EXPECT_EQ(g.txtGiacenza->text(), "-3");
}

namespace {

// A click and typed keys as the running program gets them: the mouse on
// the control, the keys on whatever has the focus.
void Clicca(QWidget* w)
{
    // Clicks at the widget's centre: a press with the left button held, then a release with none
    // held. Sending both straight to the widget lets focus change as on a real click.
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent premi(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &premi);
    QMouseEvent rilascia(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(w, &rilascia);
}

void Tasto(int qtKey, const QString& testo = QString())
{
    // Keys go to whatever has the focus. If nothing does, ASSERT_NE fails the test and leaves this
    // function before sending anything.
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent premi(QEvent::KeyPress, qtKey, Qt::NoModifier, testo);
    QCoreApplication::sendEvent(w, &premi);
    QKeyEvent rilascia(QEvent::KeyRelease, qtKey, Qt::NoModifier, testo);
    QCoreApplication::sendEvent(w, &rilascia);
}

void Digita(const QString& testo)
{
    // Sends one key per character, with the character as its text, so the fields' key filters see
    // each one in turn.
    for (QChar c : testo)
        Tasto(c.unicode(), QString(c));
}

// The dialog on screen, active, its first field focused.
void Mostra(QDialog& d)
{
    // Showing and activating the dialog take effect only after processEvents; until then the focus
    // is not yet on the dialog's first field.
    d.show();
    QApplication::setActiveWindow(&d);
    QCoreApplication::processEvents();
}

}  // namespace

TEST_F(FinestreMagazzinoTest, StockDialogOnAStoredStockThatIsNoNumberNamesItAndLeavesTheCardAlone)
{
    // A record can hold any text in its stock: the card loads it as it is.
    const QByteArray archivio = Record({{oCodice, "ND"}, {oGiacenza, "n.d."}, {oCosto, "2,00"}});
    // The card loads the first record as stored, so its stock field shows "n.d.".
    folder.Write(kArchivio, archivio);
    RegistraAperture();
    scheda->cmdPrimoClick();
    ASSERT_EQ(scheda->txtGiacenza->text(), "n.d.");
    const QString attesa = QString::fromUtf8("Attenzione: il campo \"Giacenza attuale\" non contiene un numero "
                                             "valido.\r\n\r\nPer poter calcolare la nuova giacenza è necessario "
                                             "correggere il valore.");
    // MsgNonNumero builds the warning from a field's caption. Checking it here lets the dialog's
    // message below be compared with the exact text.
    EXPECT_EQ(TfrmGiacenza::MsgNonNumero("Giacenza attuale"), attesa);
    // All four combinations of add or subtract with total or apply run here. Each must warn once,
    // keep the dialog open with the focus back on the stock, show "n.d." as the total and leave
    // the card unchanged.
    for (const bool aggiungi : {true, false}) {
        for (const bool applica : {false, true}) {
            SCOPED_TRACE(std::string(aggiungi ? "+" : "-") + (applica ? " Applica e chiudi" : " Calcola totale"));
            host.Clear();
            bool aperta = false, fuocoGiacenza = false;
            QString giacenza, totale;
            host.onModal = [&](QDialog& d) {
                auto& g = static_cast<TfrmGiacenza&>(d);
                Mostra(g);
                EXPECT_EQ(QApplication::focusWidget(), g.txtGiacenza);
                g.txtAggiunta->setText("5");
                // the click takes the focus from the stock: its exit rule
                // must not turn "n.d." into 0 either
                Clicca(applica ? static_cast<QWidget*>(g.btnAggiorna) : g.btnTotale);
                aperta = g.isVisible();
                fuocoGiacenza = QApplication::focusWidget() == g.txtGiacenza;
                giacenza = g.txtGiacenza->text();
                totale = g.txtTotale->text();
                g.btnChiudiClick();
                return 0;
            };
            if (aggiungi)
                scheda->btnAggiungiClick();
            else
                scheda->btnSottraiClick();
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
            EXPECT_EQ(host.messages[0].text, attesa);
            EXPECT_TRUE(aperta);
            EXPECT_TRUE(fuocoGiacenza);
            EXPECT_EQ(giacenza, "n.d.");
            EXPECT_EQ(totale, "n.d.");
            EXPECT_EQ(scheda->txtGiacenza->text(), "n.d.");
        }
    }
    // And the card does not store it as 0 either.
    host.Clear();
    // Saving the card refuses as well, with the save form of the message, and the archive bytes
    // stay as written.
    scheda->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, QString::fromUtf8("Attenzione: il campo \"Giacenza\" non contiene un numero "
                                                       "valido.\r\n\r\nPer poter salvare la scheda è necessario "
                                                       "correggere il valore."));
    EXPECT_EQ(Archivio(), archivio);
}

TEST_F(FinestreMagazzinoTest, StockDialogNamesAQuantityOrATotalItCannotComputeOrStore)
{
    struct Caso {
        const char* giacenza;
        bool aggiungi;
        const char* quantita;
        QString messaggio;
    };
    // Two quantities cannot be read, and each is named by its mode's caption. Two results are one
    // character too long: 999999999999999 + 1 = 1000000000000000 and −99999999999999 − 1 =
    // −100000000000000, both 16 characters against the field's 15.
    const Caso casi[] = {
        {"3", true, "1,,2", QString::fromUtf8("Attenzione: il campo \"Quantità da aggiungere\" non contiene un numero "
                                              "valido.\r\n\r\nPer poter calcolare la nuova giacenza è necessario "
                                              "correggere il valore.")},
        {"3", false, "x", QString::fromUtf8("Attenzione: il campo \"Quantità da sottrarre\" non contiene un numero "
                                            "valido.\r\n\r\nPer poter calcolare la nuova giacenza è necessario "
                                            "correggere il valore.")},
        {"999999999999999", true, "1",
         QString::fromUtf8("Attenzione: la nuova giacenza 1000000000000000 supera i 15 caratteri che il campo "
                           "\"Giacenza\" può contenere.\r\n\r\nPer poter aggiornare la giacenza è necessario "
                           "ridurre la quantità.")},
        {"-99999999999999", false, "1",
         QString::fromUtf8("Attenzione: la nuova giacenza -100000000000000 supera i 15 caratteri che il campo "
                           "\"Giacenza\" può contenere.\r\n\r\nPer poter aggiornare la giacenza è necessario "
                           "ridurre la quantità.")},
    };
    RegistraAperture();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giacenza + std::string(c.aggiungi ? " + " : " - ") + c.quantita);
        scheda->txtGiacenza->setText(c.giacenza);
        host.Clear();
        bool aperta = false, fuocoQuantita = false;
        host.onModal = [&](QDialog& d) {
            auto& g = static_cast<TfrmGiacenza&>(d);
            Mostra(g);
            g.txtAggiunta->setText(c.quantita);
            // Apply is refused: one warning, the dialog stays open with the focus on the quantity,
            // and neither the total nor the card changes.
            Clicca(g.btnAggiorna);
            aperta = g.isVisible();
            fuocoQuantita = QApplication::focusWidget() == g.txtAggiunta;
            EXPECT_EQ(g.txtTotale->text(), c.giacenza);  // the total is not changed either
            g.btnChiudiClick();
            return 0;
        };
        if (c.aggiungi)
            scheda->btnAggiungiClick();
        else
            scheda->btnSottraiClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.messaggio);
        EXPECT_TRUE(host.messages[0].text.startsWith("Attenzione: "));
        EXPECT_TRUE(aperta);
        EXPECT_TRUE(fuocoQuantita);
        EXPECT_EQ(scheda->txtGiacenza->text(), c.giacenza);
    }
}

TEST_F(FinestreMagazzinoTest, StockDialogTypedAsTheUserTypesUpToItsLimits)
{
    RegistraAperture();
    scheda->txtGiacenza->setText("5");
    QString totale;
    host.onModal = [&](QDialog& d) {
        auto& g = static_cast<TfrmGiacenza&>(d);
        Mostra(g);
        EXPECT_EQ(QApplication::focusWidget(), g.txtGiacenza);
        // Selecting all makes the typed digits replace the starting 5.
        g.txtGiacenza->selectAll();
        // 17 digits typed into the stock keep the first 15, never emptied
        Digita("12345678901234567");
        EXPECT_EQ(g.txtGiacenza->text(), "123456789012345");
        // Return moves the focus from the stock to the quantity, and then to the total button.
        Tasto(Qt::Key_Return, "\r");
        EXPECT_EQ(QApplication::focusWidget(), g.txtAggiunta);
        g.txtAggiunta->selectAll();
        Digita("12345678901a-,2");  // letters, minus and comma discarded; ten digits at most
        EXPECT_EQ(g.txtAggiunta->text(), "1234567890");
        Tasto(Qt::Key_Return, "\r");
        EXPECT_EQ(QApplication::focusWidget(), g.btnTotale);
        Clicca(g.btnTotale);
        totale = g.txtTotale->text();
        Clicca(g.btnAggiorna);
        EXPECT_FALSE(g.isVisible());
        return 0;
    };
    scheda->btnSottraiClick();
    EXPECT_TRUE(host.messages.empty());
    // The total is 123456789012345 − 1234567890 = 123455554444455. Apply copies it to the card and
    // closes the dialog.
    EXPECT_EQ(totale, "123455554444455");
    EXPECT_EQ(scheda->txtGiacenza->text(), "123455554444455");

    // A negative stock stays allowed.
    scheda->txtGiacenza->setText("5");
    host.onModal = [&](QDialog& d) {
        auto& g = static_cast<TfrmGiacenza&>(d);
        Mostra(g);
        g.txtAggiunta->setFocus();
        g.txtAggiunta->selectAll();
        Digita("12");
        Clicca(g.btnAggiorna);
        return 0;
    };
    // 5 − 12 = −7 is accepted without a message.
    scheda->btnSottraiClick();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(scheda->txtGiacenza->text(), "-7");
}

TEST_F(FinestreMagazzinoTest, StockDialogQuantityIsReadByTheCaptionOfItsMode)
{
    RegistraAperture();
    for (const bool aggiungi : {true, false}) {
        // The caption reads "Quantità da aggiungere:" or "Quantità da sottrarre:" according to the
        // mode. The field's accessible name, and the name QAccessible reports for it, must match
        // the label.
        const QString didascalia = QString::fromUtf8(aggiungi ? "Quantità da aggiungere:" : "Quantità da sottrarre:");
        QString etichetta, nome, nomeAccessibile;
        host.onModal = [&](QDialog& d) {
            auto& g = static_cast<TfrmGiacenza&>(d);
            Mostra(g);
            etichetta = g.lblAggiunta->text();
            nome = g.txtAggiunta->accessibleName();
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(g.txtAggiunta))
                nomeAccessibile = a->text(QAccessible::Name);
            g.btnChiudiClick();
            return 0;
        };
        if (aggiungi)
            scheda->btnAggiungiClick();
        else
            scheda->btnSottraiClick();
        EXPECT_EQ(etichetta, didascalia);
        EXPECT_EQ(nome, didascalia);
        EXPECT_EQ(nomeAccessibile, didascalia);
    }
    // The caption set on the label alone is followed when the dialog shows.
    TfrmGiacenza g;
    // A dialog built directly, with only its label changed, still gets the matching accessible
    // name once it is shown.
    g.lblAggiunta->setText(QString::fromUtf8("Quantità da sottrarre:"));
    Mostra(g);
    EXPECT_EQ(g.txtAggiunta->accessibleName(), QString::fromUtf8("Quantità da sottrarre:"));
    g.close();
}

// Escape closes the dialog as "Annulla" does, from every field and button,
// the number fields (whose key filter refuses it) included.
TEST_F(FinestreMagazzinoTest, StockDialogClosesOnEscapeLeavingTheCardAlone)
{
    RegistraAperture();
    scheda->txtGiacenza->setText("5");
    // Escape is tried from four focus targets: the two number fields, the total button and apply.
    // Each time the dialog must close as Rejected and leave the card at 5, even with 3 typed as
    // the quantity.
    for (int fuoco = 0; fuoco < 4; ++fuoco) {
        SCOPED_TRACE(fuoco);
        bool aperta = true;
        int esito = -1;
        host.onModal = [&](QDialog& d) {
            auto& g = static_cast<TfrmGiacenza&>(d);
            if (!utente::MostraAttiva(&g))
                ADD_FAILURE() << "the dialog did not become active";
            QWidget* campi[] = {g.txtGiacenza, g.txtAggiunta, g.btnTotale, g.btnAggiorna};
            g.txtAggiunta->setText("3");
            campi[fuoco]->setFocus();
            utente::Tasto(Qt::Key_Escape);
            aperta = g.isVisible();
            esito = g.result();
            return 0;
        };
        scheda->btnAggiungiClick();
        EXPECT_FALSE(aperta);
        EXPECT_EQ(esito, QDialog::Rejected);
        EXPECT_EQ(scheda->txtGiacenza->text(), "5");
    }
    EXPECT_TRUE(host.messages.empty());
}

// ---------------------------------------------------------------- extra data

TEST_F(FinestreMagazzinoTest, ExtraDataRoundTripThroughTheCardToTheRecord)
{
    RegistraAperture();
    // The card's consumption and wave labels are filled in beforehand. The dialog receives them,
    // and its two other fields come in empty.
    scheda->memConsumo->setText("10 cm");
    scheda->memOnde->setText("12/2025");
    QStringList portati;
    host.onModal = [&](QDialog& d) {
        auto& p = static_cast<TfrmDatiPneumatici&>(d);
        portati = {p.txtConsumo->text(), p.txtAderenza->text(), p.txtRumore->text(), p.txtOnde->text()};
        // Annulla after editing leaves the card's labels as they were.
        p.txtAderenza->setText("  20 cm ");
        p.txtOnde->setText("");
        p.btnAnnullaClick();
        return 0;
    };
    scheda->btnPneumaticiClick();
    EXPECT_EQ(portati, (QStringList{"10 cm", "", "", "12/2025"}));
    EXPECT_EQ(scheda->memAderenza->text(), "");  // "Annulla" keeps the card's labels
    EXPECT_EQ(scheda->memOnde->text(), "12/2025");

    // Applica copies the trimmed "20 cm" and the emptied wave field to the card, but nothing is
    // written yet.
    host.onModal = [&](QDialog& d) {
        auto& p = static_cast<TfrmDatiPneumatici&>(d);
        p.txtAderenza->setText("  20 cm ");
        p.txtOnde->setText("");
        p.btnApplicaClick();
        return 0;
    };
    scheda->btnPneumaticiClick();
    EXPECT_EQ(scheda->memAderenza->text(), "20 cm");
    EXPECT_EQ(scheda->memOnde->text(), "");
    EXPECT_FALSE(folder.Exists(kArchivio));  // nothing reaches the archive before "Salva"

    // Saving with code P1 writes one 4874-byte record. The 32-byte slice checks that the
    // consumption field ends exactly where the next field's length byte starts; that field holds
    // "20 cm", and the wave field is all zeros.
    scheda->txtCodice->setText("P1");
    scheda->cmdSalvaClick();
    const QByteArray r = Archivio();
    ASSERT_EQ(r.size(), 4874);
    EXPECT_EQ(r.mid(oConsumo, 32), Campo(30, "10 cm") + Campo(30, "20 cm").left(1));
    EXPECT_EQ(r.mid(oConsumo + 31, 31), Campo(30, "20 cm"));
    EXPECT_EQ(r.mid(oOnde, 31), Campo(30, ""));
}

// ---------------------------------------------------------------- export

QByteArray Intestazione()
{
    // Headings and widths of the 23 columns written to the export file.
    return XlsIntestazione({
        {"Codice articolo", 250}, {"Tipologia", 250}, {"Marca", 250}, {"Modello", 250}, {"Descrizione", 400},
        {"Accessori", 400}, {"Fornitore", 250}, {"Recapito preferenziale", 250}, {"Data acquisto", 200},
        {"Estremi documento acquisto", 350}, {"Modalit\xE0 ordine merce", 350}, {"Giacenza", 200},
        {"Costo", 200}, {"Valore", 200}, {"Prezzo senza IVA", 200}, {"Perc. IVA", 150}, {"Prezzo con IVA", 200},
        {"Collocazione in magazzino", 350}, {"Altezza", 200}, {"Larghezza", 200}, {"Lunghezza", 200},
        {"Scadenza", 200}, {"Note", 400}});
}

TEST_F(FinestreMagazzinoTest, ExportWritesTheGridWithItsOwnHeadings)
{
    // The record includes a minimum stock that the export leaves out.
    folder.Write(kArchivio, Record({{oCodice, "A1"},
                                    {oTipologia, "Ricambio"},
                                    {oRecapiti, "tel. 0543"},
                                    {oDocumento, "Fatt. 7"},
                                    {oCosto, "5"},
                                    {oGiacenza, "2,5"},
                                    {oSottoscorta, "9"},  // not exported
                                    {oConsumo, "10 cm"},
                                    {oNote, "Forl\xEC"}}));
    TfrmExpMagazzino frm;
    frm.FormShow();
    ASSERT_EQ(frm.grdRecords->rowCount(), 1);
    // The grid has 24 columns against 23 in the file, and its document heading differs from the
    // file's.
    ASSERT_EQ(frm.grdRecords->columnCount(), 24);
    EXPECT_EQ(frm.grdRecords->horizontalHeaderItem(TfrmExpMagazzino::colDocumento)->text(),
              "Estremi documento di acquisto");
    // an editable column goes into the file as typed, never into the archive
    frm.grdRecords->item(0, TfrmExpMagazzino::colOnde)->setText("2026");
    // Only some grid columns can be edited: the wave column can, the code column cannot.
    EXPECT_TRUE(frm.grdRecords->item(0, TfrmExpMagazzino::colOnde)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(frm.grdRecords->item(0, TfrmExpMagazzino::colCodice)->flags() & Qt::ItemIsEditable);
    // Queues the host's replies, in order, to the prompts the export raises.
    host.answers = {true, false};
    frm.cmdEsportaClick();
    const QByteArray e;
    // The expected file has its head, the headings and one row. Unset fields are empty cells; the
    // row also carries stock "2,5", cost "5", the consumption, and the "2026" typed into the wave
    // column.
    EXPECT_EQ(folder.Read("Magazzino.xls"),
              XlsTesta("Magazzino") + Intestazione() +
                  XlsRiga({"A1", "Ricambio", e, e, e, e, e, "tel. 0543", e, "Fatt. 7", e, "2,5", "5", e, e, e, e, e,
                        "10 cm", e, e, "2026", "Forl\xEC"}) +
                  "</table></body></html>");
    // The typed "2026" never reaches the archive: the wave field's length byte is still zero.
    EXPECT_EQ(Archivio().mid(oOnde, 1), QByteArray(1, '\0'));
}

TEST_F(FinestreMagazzinoTest, ExportOfAnEmptyArchiveWritesTenEmptyRows)
{
    RegistraAperture();
    // Opened as a modal from the card, the dialog loads its grid when shown. An empty archive
    // exports ten rows of 23 empty cells and is created on disk.
    host.onModal = [&](QDialog& d) {
        d.show();  // loads the grid
        auto& x = static_cast<TfrmExpMagazzino&>(d);
        host.answers = {true, false};
        x.cmdEsportaClick();
        return 0;
    };
    scheda->cmdEsportaClick();
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{"TfrmExpMagazzino"});
    QByteArray righe;
    for (int i = 0; i < 10; ++i)
        righe += XlsRiga(std::vector<QByteArray>(23));
    EXPECT_EQ(folder.Read("Magazzino.xls"), XlsTesta("Magazzino") + Intestazione() + righe + kXlsCoda);
    EXPECT_TRUE(folder.Exists(kArchivio));
}

}  // namespace
