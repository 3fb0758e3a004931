// The receipt form driven as the user does: numbering, totals, saving,
// browsing, settings, field rules and the dialogs it opens.

#include "platform/dialogs.h"
#include "platform/navigazione.h"
#include "qt_print.h"
#include "receipts/aperture.h"
#include "receipts/controlli.h"
#include "receipts/frmnumerazione.h"
#include "receipts/frmricevute.h"
#include "receipts/guidaricevute.h"
#include "receipts/impostazioni.h"
#include "messaggi_attesi.h"
#include "salva_guasto.h"
#include "recording_host.h"
#include "ricevute_aperte.h"
#include "shell/frmguida.h"
#include "test_folder.h"
#include "utente.h"
#include "write_failures.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

using namespace receipts;
using platform::MsgKind;

namespace {

// Tests of the receipt form, each on a RicevuteAperte wrapper for the year 2025 in a folder built
// on 5 March 2025, which the form takes as today. Most tests call the form's handler methods
// directly; the last group sends real key and mouse events to an active window. The year's archive
// is a flat file of fixed 3077-byte records, one per receipt, each field a length byte followed by
// its text at a fixed offset: RecordAMano builds expected records from literal offsets so the
// encoder is checked against an independent layout, while CreaArchivio uses the encoder to make
// numbered archives. Messages go to the recording host, so tests check each message's kind, text
// and count together with where the focus ends.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
// A record built from literal offsets, independently of the encoder.
QByteArray RecordAMano(const std::map<int, QByteArray>& campi, bool saldata)
{
    // Starts all zero at the record size, so a field not listed reads as empty; each entry writes
    // its length byte at the offset and its text right after it.
    QByteArray r(3077, '\0');
    for (const auto& [offset, testo] : campi) {
        r[offset] = char(testo.size());
        r.replace(offset + 1, testo.size(), testo);
    }
    // The record's last three bytes carry the paid flag, one of two fixed values chosen by
    // saldata.
    r.replace(3074, 3, saldata ? QByteArray("\x02\x53\xEC", 3) : QByteArray("\x02\x4E\x6F", 3));
    return r;
}

class FrmRicevuteTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2025, 3, 5)};
    RecordingHost host;
    // The wrapper opens the receipt form on the 2025 archive in the fixture's folder; menu counts
    // the returns to the start menu through the hook set in SetUp.
    RicevuteAperte frm{folder, QStringLiteral("2025")};
    int menu = 0;

    void SetUp() override { platform::ShowStartMenu = [this] { ++menu; }; }
    void TearDown() override { platform::ShowStartMenu = [] {}; }

    void Mostra() { frm->show(); }
    QWidget* Fuoco() const { return frm->focusWidget(); }
    // The whole archive file, compared byte for byte with expected records; a missing file reads
    // as empty here, which is how tests see that nothing was written.
    QByteArray Archivio() const { return folder.Read(QStringLiteral("2025.ric")); }

    // An archive of n receipts with customers "Cliente 1"... and issuers "Ditta 1"...
    void CreaArchivio(int n, const QString& nome = QStringLiteral("2025.ric"))
    {
        // Built with the form's own encoder, so each record is exactly what a save would write;
        // writing replaces any earlier file of that name, which lets a test shrink an archive
        // between steps.
        QByteArray bytes;
        for (int i = 1; i <= n; ++i) {
            TSchedaRicevuta s;
            s[cNumRic] = QString::number(i);
            s[cData] = QStringLiteral("%1/01/2025").arg(i, 2, 10, QChar(u'0'));
            s[cCliente] = QStringLiteral("Cliente %1").arg(i);
            s[cDitta] = QStringLiteral("Ditta %1").arg(i);
            // Each receipt gets its own stamp duty of i,00, so a tax shown after loading tells
            // which receipt it came from; description 15 lies past the first page of lines and
            // shows that loading reaches it.
            s[cTassa] = QStringLiteral("%1,00").arg(i);
            s[cDesc01 + 14] = QStringLiteral("riga 15 di %1").arg(i);
            bytes += s.Encode();
        }
        folder.Write(nome, bytes);
    }

    void Compila()
    {
        // Fills the issuer, a customer name with spaces on both sides, two item lines with amounts
        // typed without two decimals, a tax of 2 and the paid box; RecordCompilato is what these
        // fields must become once saved.
        frm->txtDitta->setText(QStringLiteral("Studio Bianchi"));
        frm->txtIvaDitta->setText(QStringLiteral("01234567890"));
        frm->txtCliente->setText(QStringLiteral("  Rossi Mario "));
        frm->txtViaCliente->setText(QStringLiteral("Via Roma 1"));
        frm->txtCapCliente->setText(QStringLiteral("47121"));
        frm->txtCittaCliente->setText(QStringLiteral("Forlì"));
        frm->txtProvCliente->setText(QStringLiteral("FC"));
        frm->txtDesc01->setText(QStringLiteral("Consulenza"));
        frm->txtPrezzo01->setText(QStringLiteral("100"));
        frm->txtDesc02->setText(QStringLiteral("Spese"));
        frm->txtPrezzo02->setText(QStringLiteral("0,5"));
        frm->txtTassa->setText(QStringLiteral("2"));
        frm->chkSaldata->setChecked(true);
    }

    QByteArray RecordCompilato(const QByteArray& cliente = "Rossi Mario") const
    {
        // Compila saved as new receipt number 1 on the fixture day: customer trimmed, amounts with
        // two decimals, line total 100 + 0,50 = 100,50, deposits 0,00, tax 2,00, grand total
        // 100,50 - 0,00 + 2,00 = 102,50, paid flag set. The accented city is stored as a single
        // byte, so text goes to the archive in a one-byte encoding.
        return RecordAMano({{0, "1"},
                            {31, "05/03/2025"},
                            {52, "Studio Bianchi"},
                            {221, "01234567890"},
                            {385, cliente},
                            {436, "Via Roma 1"},
                            {487, "47121"},
                            {500, "Forl\xEC"},
                            {551, "FC"},
                            {1020, "Consulenza"},
                            {1076, "Spese"},
                            {2700, "100,00"},
                            {2711, "0,50"},
                            {3030, "100,50"},
                            {3041, "0,00"},
                            {3052, "2,00"},
                            {3063, "102,50"}},
                           true);
    }
};

}  // namespace

// --- new receipt and numbering ------------------------------------------

TEST_F(FrmRicevuteTest, NuovoOnAnEmptyArchiveProposesOneAndToday)
{
    Mostra();
    // On an archive that does not exist yet the next number is 1 and the date is the fixture day;
    // counting the receipts creates the archive as a zero-byte file.
    frm->cmdNuovoClick();
    EXPECT_EQ(frm->txtNumRic->text(), QStringLiteral("1"));
    EXPECT_EQ(frm->txtData->text(), QStringLiteral("05/03/2025"));
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    EXPECT_EQ(Fuoco(), frm->txtCliente);
    EXPECT_TRUE(host.messages.empty());
    // counting created the year's archive, empty
    EXPECT_TRUE(folder.Exists(QStringLiteral("2025.ric")));
    EXPECT_EQ(Archivio().size(), 0);
}

TEST_F(FrmRicevuteTest, NuovoNumbersFromTheSettingsAndTheArchive)
{
    struct Caso {
        QByteArray impostazioni;
        int ricevute;
        QString archivio;
        QString atteso;
    };
    // Next number = start from the settings (1 when missing) + receipts in the archive: 1 + 4 = 5,
    // 100 + 12 = 112, 1 + 2 = 3, 7 + 0 = 7. The suffix /2025 is added only when the year flag is
    // Sì, written in a one-byte encoding in the second case and as UTF-8 in the fourth and fifth.
    const Caso casi[] = {
        {QByteArray(), 4, QStringLiteral("2025.ric"), QStringLiteral("5")},
        {"[Numerazione Ricevute]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n", 12,
         QStringLiteral("2025.ric"), QStringLiteral("112/2025")},
        {"[Numerazione Ricevute]\r\nInizio=100\r\nIndicazione Anno Solare=No\r\n", 12,
         QStringLiteral("2025.ric"), QStringLiteral("112")},
        {"[Numerazione Ricevute]\r\nIndicazione Anno Solare=Sì\r\n", 2, QStringLiteral("2025.ric"),
         QStringLiteral("3/2025")},
        // the year suffix is today's year, not the archive's
        {"[Numerazione Ricevute]\r\nInizio=7\r\nIndicazione Anno Solare=Sì\r\n", 0,
         QStringLiteral("2024.ric"), QStringLiteral("7/2025")},
    };
    Mostra();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso.toStdString());
        // The settings file is rewritten for each case and the form is pointed at the case's
        // archive, so every case counts only its own receipts.
        folder.Write(QStringLiteral("Talvero.ini"), c.impostazioni);
        CreaArchivio(c.ricevute, c.archivio);
        frm->lblFile->setText(folder.Path(c.archivio));
        frm->cmdNuovoClick();
        EXPECT_EQ(frm->txtNumRic->text(), c.atteso);
        EXPECT_EQ(frm->txtData->text(), QStringLiteral("05/03/2025"));
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FrmRicevuteTest, NuovoBlanksTheReceiptButKeepsIssuerAndStampDuty)
{
    CreaArchivio(3);
    Mostra();
    frm->cmdUltimoClick();
    frm->txtPrezzo05->setText(QStringLiteral("5,00"));
    frm->txtAcconti->setText(QStringLiteral("1,00"));
    frm->txtTotale->setText(QStringLiteral("4,00"));
    // Item 4 of the province list is selected; after Nuovo the text stays but the index is back to
    // -1.
    frm->txtProvDitta->SetItemIndex(4);
    frm->chkSaldata->setChecked(true);
    // Turns to the second page of lines, so the test can show that Nuovo brings back page 1.
    frm->imgAvanti_AClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));

    // Nuovo clears customer, lines, totals, paid box and position and resets deposits to 0,00, but
    // keeps the issuer and the stamp duty of the receipt shown last (receipt 3, tax 3,00); the
    // number is 1 + 3 = 4.
    frm->cmdNuovoClick();
    EXPECT_EQ(frm->txtNumRic->text(), QStringLiteral("4"));
    EXPECT_TRUE(frm->txtCliente->text().isEmpty());
    EXPECT_TRUE(frm->txtDesc15->text().isEmpty());
    EXPECT_TRUE(frm->txtPrezzo05->text().isEmpty());
    EXPECT_TRUE(frm->txtTotale->text().isEmpty());
    EXPECT_EQ(frm->txtAcconti->text(), QStringLiteral("0,00"));
    EXPECT_EQ(frm->txtDitta->text(), QStringLiteral("Ditta 3"));
    EXPECT_EQ(frm->txtTassa->text(), QStringLiteral("3,00"));
    EXPECT_EQ(frm->txtProvDitta->text(), QStringLiteral("AP"));  // text kept, selection cleared
    EXPECT_EQ(frm->txtProvDitta->ItemIndex(), -1);
    EXPECT_FALSE(frm->chkSaldata->isChecked());
    EXPECT_EQ(frm->PaginaVisibile(), 1);
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
}

TEST_F(FrmRicevuteTest, NuovoWithAFirstNumberThatIsNotANumberNamesTheSetting)
{
    // A start that is not an integer gives one error quoting the value, and the form ends blank,
    // number and date included.
    folder.Write(QStringLiteral("Talvero.ini"), "[Numerazione Ricevute]\r\nInizio=dodici\r\n");
    Mostra();
    frm->txtCliente->setText(QStringLiteral("Rossi"));
    frm->cmdNuovoClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: il numero di inizio della numerazione delle ricevute (\"dodici\") "
                             "indicato nelle impostazioni non è un numero intero.\n\r\n\r"
                             "Correggerlo con la funzione di impostazione della numerazione."));
    EXPECT_TRUE(frm->txtCliente->text().isEmpty());
    EXPECT_TRUE(frm->txtNumRic->text().isEmpty());
    EXPECT_TRUE(frm->txtData->text().isEmpty());
}

TEST_F(FrmRicevuteTest, NuovoWhenTheArchiveCannotBeOpenedKeepsTheReceipt)
{
    Mostra();
    // An archive inside a folder that does not exist cannot be opened: one error, and the typed
    // customer is kept.
    frm->lblFile->setText(folder.Path(QStringLiteral("manca/2025.ric")));
    frm->txtCliente->setText(QStringLiteral("Rossi"));
    frm->cmdNuovoClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("Rossi"));
}

// --- totals -----------------------------------------------------------------

TEST_F(FrmRicevuteTest, CalcolaFillsTheTotals)
{
    Mostra();
    frm->txtPrezzo01->setText(QStringLiteral("10,5"));
    frm->txtPrezzo30->setText(QStringLiteral("0,25"));
    frm->txtAcconti->clear();
    frm->txtTassa->setText(QStringLiteral("2"));
    frm->cmdCalcolaClick();
    EXPECT_EQ(frm->txtTotCorrispettivi->text(), QStringLiteral("10,75"));
    EXPECT_EQ(frm->txtAcconti->text(), QStringLiteral("0,00"));
    EXPECT_EQ(frm->txtTassa->text(), QStringLiteral("2,00"));
    EXPECT_EQ(frm->txtTotale->text(), QStringLiteral("12,75"));
}

TEST_F(FrmRicevuteTest, CalcolaWithABadAmountZeroesTheTotalsSilentlyAndKeepsTheStampDuty)
{
    Mostra();
    // A line that is not a number makes both totals 0,00 without a message; the bad text is left
    // as typed and the tax is still formatted.
    frm->txtPrezzo01->setText(QStringLiteral("abc"));
    frm->txtPrezzo02->setText(QStringLiteral("5"));
    frm->txtTassa->setText(QStringLiteral("2,00"));
    frm->cmdCalcolaClick();
    EXPECT_EQ(frm->txtTotCorrispettivi->text(), QStringLiteral("0,00"));
    EXPECT_EQ(frm->txtTotale->text(), QStringLiteral("0,00"));
    EXPECT_EQ(frm->txtTassa->text(), QStringLiteral("2,00"));
    EXPECT_EQ(frm->txtPrezzo01->text(), QStringLiteral("abc"));
    EXPECT_TRUE(host.messages.empty());
}

// The position and the two totals are read by a screen reader as their
// caption and the value they show.
TEST_F(FrmRicevuteTest, PositionAndTotalsExposeCaptionAndValueToScreenReaders)
{
    CreaArchivio(3);
    Mostra();
    frm->cmdUltimoClick();
    frm->txtPrezzo01->setText(QStringLiteral("10,5"));
    frm->txtTassa->setText(QStringLiteral("2"));
    frm->cmdCalcolaClick();
    // Receipt 3 is loaded so the position label has a value; the tax typed over its 3,00 gives a
    // total of 10,50 + 2,00 = 12,50. Each label must expose its caption as accessible name and the
    // amount both as value and as description.
    const struct {
        QLabel* label;
        QString nome, valore;
    } casi[] = {
        {frm->lblPosizione, "Posizione in archivio", "3"},
        {frm->txtTotCorrispettivi, "Tot. corrispettivi:", "10,50"},
        {frm->txtTotale, "TOTALE:", "12,50"},
    };
    for (const auto& c : casi) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.label);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), c.nome);
        EXPECT_EQ(a->text(QAccessible::Value), c.valore) << c.nome.toStdString();
        EXPECT_EQ(a->text(QAccessible::Description), c.valore) << c.nome.toStdString();
    }
    // a new receipt empties them, and so does their accessible value
    frm->cmdNuovoClick();
    for (const auto& c : casi)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.label)->text(QAccessible::Value), QString());
}

// A receipt brought back from the archive shows every text from its start,
// also the ones wider than their edits and the one in the edit with the
// focus; leaving for the next field with Return and typing still appends.
TEST_F(FrmRicevuteTest, LoadedTextsShowFromTheirStart)
{
    // Every field filled to its full capacity with a wide letter, ten-character amounts and a long
    // customer text; written twice so that the last receipt is at position 2.
    TSchedaRicevuta s;
    for (int c = 0; c < kNumCampi; ++c) {
        const int n = CampiRicevuta()[c].campo.capacity;
        s[c] = QString(n, u'W');
    }
    for (int k = 1; k <= kRighe; ++k)
        s[CampoPrezzo(k)] = QStringLiteral("1234567,50");
    s[cAcconti] = s[cTassa] = QStringLiteral("0,00");
    s[cData] = QStringLiteral("05/03/2025");
    s[cCliente] = QStringLiteral("3 712345 - Cell. 347 1234567 - Rossi Mario");
    folder.Write(QStringLiteral("2025.ric"), s.Encode() + s.Encode());
    Mostra();
    frm->activateWindow();
    // Pending activation events are delivered before the focus is set, so the focus lands as it
    // would on a real screen.
    QApplication::processEvents();
    frm->txtCliente->setFocus();

    const auto controlla = [&](const char* come) {
        for (int c = 0; c < kNumCampi; ++c) {
            auto* e = qobject_cast<QLineEdit*>(frm->Controllo(c));
            if (!e)
                continue;  // the two totals
            SCOPED_TRACE(std::string(come) + " " + e->objectName().toStdString());
            EXPECT_EQ(e->cursorPosition(), 0);
            EXPECT_FALSE(e->hasSelectedText());
            // grab() paints the edit so its scrolling is laid out; the centre of the cursor
            // rectangle then shows where the text starts, and for text wider than the edit the
            // first character must be within 10 pixels of the left.
            e->grab();
            const int x = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            if (e->fontMetrics().horizontalAdvance(e->text()) > e->width()) {
                EXPECT_LT(x, 10);  // the first character is in sight
            }
        }
    };
    frm->cmdUltimoClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    controlla("browse");
    // The same receipt loaded directly at position 1 must show its texts from their start too, and
    // the focus stays on the customer.
    frm->CaricaScheda(s, 1);
    controlla("list");
    EXPECT_EQ(Fuoco(), frm->txtCliente);

    // a key reaching an edit without the focus goes on after its text
    frm->txtRiferimenti->TypeKey(platform::vkBack);
    EXPECT_EQ(frm->txtRiferimenti->text(), QString(49, u'W'));
    // Return enters the next field with its whole text selected, so what
    // is typed replaces it
    frm->txtCliente->TypeKey(platform::vkReturn);
    ASSERT_EQ(Fuoco(), frm->txtViaCliente);
    EXPECT_EQ(frm->txtViaCliente->selectedText(), QString(50, u'W'));
    frm->txtViaCliente->TypeKey(0, u'X');
    EXPECT_EQ(frm->txtViaCliente->text(), QStringLiteral("X"));
}

// --- saving -----------------------------------------------------------------

TEST_F(FrmRicevuteTest, SalvaAppendsByteExactThenRewritesInPlace)
{
    // The first save of a new receipt appends its record and reports insertion at position 1; a
    // second save at that position rewrites that record, so the file stays one record long.
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(host.messages[0].text, kInserita);
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(Archivio(), RecordCompilato());
    // the totals and amounts on screen are those stored
    EXPECT_EQ(frm->txtPrezzo02->text(), QStringLiteral("0,50"));
    EXPECT_EQ(frm->txtTotale->text(), QStringLiteral("102,50"));

    frm->txtCliente->setText(QStringLiteral("Verdi Anna"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.LastText(), kModificata);
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(Archivio(), RecordCompilato("Verdi Anna"));
}

TEST_F(FrmRicevuteTest, SalvaOfANewReceiptAppendsAfterTheOthersWithoutTouchingThem)
{
    // Receipt numbers do not identify records: a new receipt numbered 1, like the first stored
    // one, is still appended, at position 5; 15385 bytes is five records of 3077.
    CreaArchivio(4);
    const QByteArray prima = Archivio();
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    frm->txtNumRic->setText(QStringLiteral("1"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.LastText(), kInserita);
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("5"));
    const QByteArray dopo = Archivio();
    ASSERT_EQ(dopo.size(), 15385);
    EXPECT_EQ(dopo.left(4 * 3077), prima);
    EXPECT_EQ(dopo.mid(4 * 3077), RecordCompilato());

    // rewriting receipt 2 leaves every other byte as it was
    frm->cmdPrimoClick();
    frm->cmdAvantiClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    frm->txtNote->setText(QStringLiteral("nota"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.LastText(), kModificata);
    const QByteArray riscritto = Archivio();
    ASSERT_EQ(riscritto.size(), 15385);
    // Records 1 and 3 to 5 are untouched; record 2 gets the note and keeps its customer.
    EXPECT_EQ(riscritto.left(3077), dopo.left(3077));
    EXPECT_EQ(riscritto.mid(2 * 3077), dopo.mid(2 * 3077));
    EXPECT_EQ(TSchedaRicevuta::Decode(riscritto.mid(3077, 3077))[cNote], QStringLiteral("nota"));
    EXPECT_EQ(TSchedaRicevuta::Decode(riscritto.mid(3077, 3077))[cCliente], QStringLiteral("Cliente 2"));
}

TEST_F(FrmRicevuteTest, SalvaChecksInOrderNamingTheFieldAndWritingNothing)
{
    Mostra();
    struct Caso {
        QString cliente, numero, data;
        QString messaggio;
        QWidget* fuoco;
    };
    // Checks run in the order customer, number, date, date validity; each case fills the earlier
    // fields so only the next check fails. A number of one space counts as missing, and 31/02/2025
    // is refused as a date that does not exist.
    const Caso casi[] = {
        {QString(), QString(), QString(),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale "
                        "del Cliente."),
         frm->txtCliente},
        {QStringLiteral("Rossi"), QStringLiteral(" "), QString(),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."),
         frm->txtNumRic},
        {QStringLiteral("Rossi"), QStringLiteral("1"), QString(),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."),
         frm->txtData},
        {QStringLiteral("Rossi"), QStringLiteral("1"), QStringLiteral("31/02/2025"),
         QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                        "necessario indicare una data valida nel formato gg/mm/anno."),
         frm->txtData},
    };
    for (const Caso& c : casi) {
        host.Clear();
        // The focus starts on a description, so each case shows the form moving it to the field
        // the message names.
        frm->txtDesc03->setFocus();
        frm->txtCliente->setText(c.cliente);
        frm->txtNumRic->setText(c.numero);
        frm->txtData->setText(c.data);
        frm->cmdSalvaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, c.messaggio);
        EXPECT_EQ(Fuoco(), c.fuoco);
        EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    }
    // No case created the archive.
    EXPECT_FALSE(folder.Exists(QStringLiteral("2025.ric")));
}

TEST_F(FrmRicevuteTest, SalvaAppliesTheAmountRuleAlsoToTheFieldStillBeingTyped)
{
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    // The focus stays in the line being typed, whose exit rule has not run; the save still formats
    // it to 12,50 and counts it: 100 + 0,50 + 12,50 = 113,00, with the cleared tax stored as 0,00.
    frm->txtPrezzo03->setFocus();
    frm->txtPrezzo03->setText(QStringLiteral("12,5"));
    frm->txtTassa->clear();
    frm->cmdSalvaClick();
    EXPECT_EQ(host.LastText(), kInserita);
    const TSchedaRicevuta s = TSchedaRicevuta::Decode(Archivio());
    EXPECT_EQ(s[cPrezzo01 + 2], QStringLiteral("12,50"));
    EXPECT_EQ(s[cTassa], QStringLiteral("0,00"));
    EXPECT_EQ(s[cTotCorrispettivi], QStringLiteral("113,00"));
    EXPECT_EQ(s[cTotale], QStringLiteral("113,00"));
}

TEST_F(FrmRicevuteTest, SalvaGivesEveryAmountItsExitRuleBeforeStoring)
{
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    // amounts as typed, one of them in the edit that still has the focus
    frm->txtPrezzo02->setFocus();
    frm->txtPrezzo02->setText(QStringLiteral(",5"));
    frm->txtPrezzo15->setText(QStringLiteral("1e5"));  // an exponent is a number
    frm->txtAcconti->setText(QStringLiteral("1,"));
    frm->txtTassa->setText(QStringLiteral(" 2 "));
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kInserita);
    const TSchedaRicevuta s = TSchedaRicevuta::Decode(Archivio());
    EXPECT_EQ(s[cPrezzo01 + 1], QStringLiteral("0,50"));
    EXPECT_EQ(s[cPrezzo01 + 14], QStringLiteral("100000,00"));
    EXPECT_EQ(s[cAcconti], QStringLiteral("1,00"));
    EXPECT_EQ(s[cTassa], QStringLiteral("2,00"));
    // the totals are those of the amounts stored
    EXPECT_EQ(s[cTotCorrispettivi], QStringLiteral("100100,50"));
    EXPECT_EQ(s[cTotale], QStringLiteral("100101,50"));
    EXPECT_EQ(frm->txtPrezzo02->text(), QStringLiteral("0,50"));
}

TEST_F(FrmRicevuteTest, SalvaRefusesAnAmountThatIsNotANumberAsTyped)
{
    Mostra();
    struct Caso {
        platform::TEdit* edit;
        QString testo;
        bool fuoco;  // the edit is still being typed in
        int pagina;  // the page of item lines on screen afterwards
        QString messaggio;
    };
    const Caso casi[] = {
        {frm->txtPrezzo07, QStringLiteral("12,3,4"), true, 1,
         QStringLiteral("Attenzione: il campo \"Importo della riga 7\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtPrezzo07, QStringLiteral("12,3,4"), false, 1,
         QStringLiteral("Attenzione: il campo \"Importo della riga 7\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtPrezzo02, QStringLiteral("abc"), false, 1,
         QStringLiteral("Attenzione: il campo \"Importo della riga 2\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtPrezzo25, QStringLiteral("1,,5"), false, 3,
         QStringLiteral("Attenzione: il campo \"Importo della riga 25\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtPrezzo30, QStringLiteral("-"), true, 3,
         QStringLiteral("Attenzione: il campo \"Importo della riga 30\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtAcconti, QStringLiteral("12,3,4"), true, 1,
         QStringLiteral("Attenzione: il campo \"Acconti\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtTassa, QStringLiteral("due"), false, 1,
         QStringLiteral("Attenzione: il campo \"Imposta di bollo\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtTassa, QStringLiteral(","), true, 1,
         QStringLiteral("Attenzione: il campo \"Imposta di bollo\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        // pasted on page 2: no exact amount holds them (never "1E+20,00"
        // or "I,NF" in the receipt)
        {frm->txtPrezzo15, QStringLiteral("1E40"), false, 2,
         QStringLiteral("Attenzione: il campo \"Importo della riga 15\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {frm->txtPrezzo16, QStringLiteral("1E308"), true, 2,
         QStringLiteral("Attenzione: il campo \"Importo della riga 16\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
    };
    for (const Caso& c : casi) {
        frm->cmdNuovoClick();
        Compila();
        // setText does not pass through the exit rule, so in the cases without focus the bad text
        // still reaches the save as typed.
        frm->txtDesc03->setFocus();
        c.edit->setText(c.testo);
        if (c.fuoco)
            c.edit->setFocus();
        host.Clear();
        frm->cmdSalvaClick();
        ASSERT_EQ(host.messages.size(), 1u) << c.testo.toStdString();
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, c.messaggio);
        // what was typed stays there to be corrected, with the focus on it
        EXPECT_EQ(c.edit->text(), c.testo);
        EXPECT_EQ(Fuoco(), c.edit);
        EXPECT_EQ(frm->PaginaVisibile(), c.pagina);
        EXPECT_EQ(Archivio().size(), 0);
        EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    }
    EXPECT_EQ(MsgImportoNonValido(cPrezzo01 + 6),
              QStringLiteral("Attenzione: il campo \"Importo della riga 7\" non contiene un importo valido.\n\r\n\r"
                             "Per poter salvare la scheda è necessario correggere l'importo."));
}

TEST_F(FrmRicevuteTest, SalvaNamesTheAmountBeingTypedBeforeTheOthers)
{
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    frm->txtPrezzo07->setText(QStringLiteral("12,3,4"));
    frm->txtAcconti->setFocus();
    frm->txtAcconti->setText(QStringLiteral("1,,5"));
    // moving the focus to line 7 would turn the deposits into 0,00 on the way
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: il campo \"Acconti\" non contiene un importo valido.\n\r\n\r"
                             "Per poter salvare la scheda è necessario correggere l'importo."));
    EXPECT_EQ(Fuoco(), frm->txtAcconti);
    EXPECT_EQ(frm->txtAcconti->text(), QStringLiteral("1,,5"));

    frm->txtAcconti->setText(QStringLiteral("1,5"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.LastText(),
              QStringLiteral("Attenzione: il campo \"Importo della riga 7\" non contiene un importo valido.\n\r\n\r"
                             "Per poter salvare la scheda è necessario correggere l'importo."));
    EXPECT_EQ(Fuoco(), frm->txtPrezzo07);
    EXPECT_EQ(frm->txtPrezzo07->text(), QStringLiteral("12,3,4"));

    frm->txtPrezzo07->setText(QStringLiteral("12,34"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.LastText(), kInserita);
    const TSchedaRicevuta s = TSchedaRicevuta::Decode(Archivio());
    EXPECT_EQ(s[cPrezzo01 + 6], QStringLiteral("12,34"));
    EXPECT_EQ(s[cAcconti], QStringLiteral("1,50"));
    EXPECT_EQ(s[cTotCorrispettivi], QStringLiteral("112,84"));
    EXPECT_EQ(s[cTotale], QStringLiteral("113,34"));
}

TEST_F(FrmRicevuteTest, SalvaRefusesAmountsAndTotalsLongerThanTheirFields)
{
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    // Ten digits fit the edit but become 9999999999,00 when formatted, thirteen characters against
    // the field's ten; the warning quotes the formatted amount and brings up page 3.
    frm->txtPrezzo25->setText(QStringLiteral("9999999999"));
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: l'importo 9999999999,00 del campo \"Importo della riga 25\" supera i "
                             "10 caratteri che l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è "
                             "necessario ridurre gli importi."));
    EXPECT_EQ(frm->PaginaVisibile(), 3);
    EXPECT_EQ(Fuoco(), frm->txtPrezzo25);
    frm->txtPrezzo25->clear();

    // each line fits, their sum does not
    host.Clear();
    // Each line, 9999999,00, is ten characters, but their total 19999998,00 is eleven, so the line
    // total is named and nothing is written.
    frm->txtPrezzo01->setText(QStringLiteral("9999999"));
    frm->txtPrezzo02->setText(QStringLiteral("9999999"));
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: l'importo 19999998,00 del campo \"Tot. corrispettivi\" supera i 10 "
                             "caratteri che l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è "
                             "necessario ridurre gli importi."));
    EXPECT_EQ(Archivio().size(), 0);
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
}

TEST_F(FrmRicevuteTest, SalvaStoresTheDateAsDayMonthFourDigitYear)
{
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    // A short date becomes two-digit day and month and a four-digit year, on screen and in the
    // record.
    frm->txtData->setText(QStringLiteral("5/3/25"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.LastText(), kInserita);
    EXPECT_EQ(frm->txtData->text(), QStringLiteral("05/03/2025"));
    EXPECT_EQ(Archivio(), RecordCompilato());
}

TEST_F(FrmRicevuteTest, SalvaAtAPositionTheArchiveNoLongerHoldsWritesNothing)
{
    CreaArchivio(3);
    Mostra();
    frm->cmdUltimoClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    // the file was shortened meanwhile: first to two receipts, then to one
    for (int resto : {2, 1}) {
        // The file is rewritten shorter between browsing and saving, so position 3 no longer
        // exists: the save warns, leaves the file as it now is and keeps the position label.
        CreaArchivio(resto);
        const QByteArray prima = Archivio();
        host.Clear();
        frm->cmdSalvaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_EQ(Archivio(), prima);
        EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    }
}

// --- browsing ---------------------------------------------------------------

TEST_F(FrmRicevuteTest, BrowsingAnEmptyArchiveSaysSoAndCreatesIt)
{
    Mostra();
    using Handler = void (TfrmRicevute::*)();
    // Each browse button on an archive with no receipts gives the same information message, loads
    // nothing, and creates the file.
    for (Handler h : {&TfrmRicevute::cmdPrimoClick, &TfrmRicevute::cmdIndietroClick,
                      &TfrmRicevute::cmdAvantiClick, &TfrmRicevute::cmdUltimoClick}) {
        host.Clear();
        (frm.get()->*h)();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Information);
        EXPECT_EQ(host.messages[0].text, kVuoto);
        EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
        EXPECT_TRUE(frm->txtCliente->text().isEmpty());
    }
    EXPECT_TRUE(folder.Exists(QStringLiteral("2025.ric")));
}

TEST_F(FrmRicevuteTest, BrowsingMovesOneReceiptAtATimeAndStopsAtTheEnds)
{
    CreaArchivio(3);
    Mostra();
    frm->cmdAvantiClick();  // from a new receipt: receipt 1
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("Cliente 1"));
    frm->cmdAvantiClick();
    frm->cmdAvantiClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("Cliente 3"));
    // Edited at the last receipt, so the test can show that a further forward step neither moves
    // nor overwrites the edit.
    frm->txtCliente->setText(QStringLiteral("non salvato"));
    frm->cmdAvantiClick();  // last receipt: nothing
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("non salvato"));
    frm->cmdIndietroClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("Cliente 2"));
    EXPECT_EQ(frm->txtDitta->text(), QStringLiteral("Ditta 2"));
    EXPECT_EQ(frm->txtDesc15->text(), QStringLiteral("riga 15 di 2"));
    frm->cmdPrimoClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    frm->txtCliente->setText(QStringLiteral("non salvato"));
    frm->cmdIndietroClick();  // first receipt: nothing
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("non salvato"));
    frm->cmdUltimoClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    frm->cmdNuovoClick();
    frm->cmdIndietroClick();  // from a new receipt: receipt 1
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FrmRicevuteTest, LoadingAReceiptKeepsThePageAndTheFocus)
{
    CreaArchivio(2);
    Mostra();
    // Page 2 is up and one of its amounts has the focus; loading another receipt keeps both.
    frm->imgAvanti_AClick();
    frm->txtPrezzo13->setFocus();
    frm->cmdUltimoClick();
    EXPECT_EQ(frm->PaginaVisibile(), 2);
    EXPECT_EQ(Fuoco(), frm->txtPrezzo13);
}

TEST_F(FrmRicevuteTest, ThePaidBoxComesBackAndAStrangeFlagLoadsAsNotPaid)
{
    Mostra();
    frm->cmdNuovoClick();
    Compila();
    frm->cmdSalvaClick();
    // a second receipt whose flag holds neither "Sì" nor "No"
    QByteArray strano = RecordCompilato();
    // The flag bytes are replaced with a value of the same length that is neither of the two
    // written by RecordAMano.
    strano.replace(3074, 3, QByteArray("\x02Si", 3));
    folder.Write(QStringLiteral("2025.ric"), Archivio() + strano);

    frm->cmdNuovoClick();
    frm->cmdPrimoClick();
    EXPECT_TRUE(frm->chkSaldata->isChecked());
    frm->cmdAvantiClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_FALSE(frm->chkSaldata->isChecked());
    // re-saving it stores "No", never the previous receipt's flag
    frm->cmdSalvaClick();
    // 3077 + 3074 is the flag of the second record.
    EXPECT_EQ(Archivio().mid(3077 + 3074, 3), QByteArray("\x02\x4E\x6F", 3));
}

TEST_F(FrmRicevuteTest, ArchiveFailuresUseEachButtonsBoxType)
{
    Mostra();
    // A directory under the archive's name makes every open fail; First warns while the other
    // browse buttons raise errors, Nuovo errors too and Save warns.
    QDir(folder.Path(QString())).mkdir(QStringLiteral("2025.ric"));  // a folder, not a file
    const std::pair<void (TfrmRicevute::*)(), MsgKind> casi[] = {
        {&TfrmRicevute::cmdPrimoClick, MsgKind::Warning},
        {&TfrmRicevute::cmdIndietroClick, MsgKind::Error},
        {&TfrmRicevute::cmdAvantiClick, MsgKind::Error},
        {&TfrmRicevute::cmdUltimoClick, MsgKind::Error},
    };
    for (const auto& [h, tipo] : casi) {
        host.Clear();
        (frm.get()->*h)();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, tipo);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    }
    host.Clear();
    frm->cmdNuovoClick();
    EXPECT_EQ(host.messages.at(0).kind, MsgKind::Error);
    host.Clear();
    frm->txtCliente->setText(QStringLiteral("Rossi"));
    frm->txtNumRic->setText(QStringLiteral("1"));
    frm->txtData->setText(QStringLiteral("01/01/2025"));
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
}

// Gathers the save and browse buttons, the position label, the note edit, an archive reader and
// the warning kind for the failure scenarios shared with other forms.
salva_guasto::Scheda SchedaRicevuta(TfrmRicevute* frm, const std::function<QByteArray()>& archivio)
{
    return {frm->cmdSalva, frm->cmdPrimo, frm->cmdAvanti, frm->lblPosizione, frm->txtNote, archivio, MsgKind::Warning};
}

// A new receipt whose "Salva" fails at the sync or at the close stores
// nothing, or, when the archive cannot be cut back either, takes the
// position of the record left behind: either way the next "Salva" leaves
// the receipt in the archive once, at the next position, and "Nuovo" then
// numbers from the receipts really stored.
TEST_F(FrmRicevuteTest, AFailedSaveOfANewReceiptLeavesItStoredOnceWhenSavedAgain)
{
    // Each listed failure is injected into the save of receipt 5 on a four-receipt archive;
    // whatever happened, saving again must leave five records, the fifth holding number 5 and the
    // typed name, and Nuovo must then offer 6.
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    for (const salva_guasto::GuastoNuova& guasto : salva_guasto::kGuastiNuova) {
        SCOPED_TRACE(salva_guasto::Nome(guasto));
        CreaArchivio(4);
        utente::Clic(frm->cmdNuovo);
        ASSERT_EQ(frm->txtNumRic->text(), QStringLiteral("5"));
        ASSERT_EQ(QApplication::focusWidget(), frm->txtCliente);
        utente::Digita(QStringLiteral("Rossi Mario"));
        const QByteArray dopo =
            salva_guasto::NuovaDopoUnGuasto(SchedaRicevuta(frm.get(), [this] { return Archivio(); }), host, guasto, 5);
        ASSERT_EQ(dopo.size(), 5 * 3077);
        // Each field is a length byte and its text: one character for the number, eleven for the
        // name at offset 385.
        EXPECT_EQ(dopo.mid(4 * 3077, 2), QByteArray("\x01" "5"));
        EXPECT_EQ(dopo.mid(4 * 3077 + 385, 12), QByteArray("\x0B" "Rossi Mario"));

        utente::Clic(frm->cmdNuovo);
        EXPECT_EQ(frm->txtNumRic->text(), QStringLiteral("6"));
    }
}

// A stored card rewritten while the disk refuses every sync says it may be
// damaged, and is stored whole once the disk works.
TEST_F(FrmRicevuteTest, ARewriteThatCannotBePutBackSaysTheStoredReceiptMayBeDamaged)
{
    CreaArchivio(3);
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    const QByteArray dopo = salva_guasto::RiscritturaNonRipristinabile(
        SchedaRicevuta(frm.get(), [this] { return Archivio(); }), host, QStringLiteral("nota"));
    // Offset 769 in the second record is the note field: length 4 and the text.
    EXPECT_EQ(dopo.mid(3077 + 769, 5), QByteArray("\x04nota"));
}

// --- showing and closing: the settings file -------------------------------

TEST_F(FrmRicevuteTest, ShowingWithoutSettingsLeavesTheIssuerEmptyAndCreatesTheFile)
{
    // Without a settings file the issuer and the tax are empty, the file is written, and the focus
    // is on the customer.
    Mostra();
    EXPECT_TRUE(frm->txtDitta->text().isEmpty());
    EXPECT_TRUE(frm->txtTassa->text().isEmpty());
    EXPECT_TRUE(folder.Exists(QStringLiteral("Talvero.ini")));
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    EXPECT_EQ(Fuoco(), frm->txtCliente);
}

TEST_F(FrmRicevuteTest, TheIssuerComesFromTheSettingsAndGoesBackOnClose)
{
    // The issuer's name is accented in a one-byte encoding and the province is lower case; each
    // setting fills its edit.
    folder.Write(QStringLiteral("Talvero.ini"),
                 "[Ditta Emittente]\r\nNome=Caff\xE8 Roma\r\nIndirizzo=Via Po 3\r\nCAP=00100\r\n"
                 "Comune=Roma\r\nProvincia=rm\r\nPartita IVA=01234567890\r\nCodice Fiscale=X\r\n"
                 "Campo Libero 1=uno\r\nCampo Libero 2=due\r\nTassa=2,00\r\n");
    Mostra();
    EXPECT_EQ(frm->txtDitta->text(), QStringLiteral("Caffè Roma"));
    EXPECT_EQ(frm->txtViaDitta->text(), QStringLiteral("Via Po 3"));
    EXPECT_EQ(frm->txtCapDitta->text(), QStringLiteral("00100"));
    EXPECT_EQ(frm->txtCittaDitta->text(), QStringLiteral("Roma"));
    EXPECT_EQ(frm->txtProvDitta->text(), QStringLiteral("rm"));  // until a key is released in it
    EXPECT_EQ(frm->txtIvaDitta->text(), QStringLiteral("01234567890"));
    EXPECT_EQ(frm->txtCodFiscDitta->text(), QStringLiteral("X"));
    EXPECT_EQ(frm->txtLibero01->text(), QStringLiteral("uno"));
    EXPECT_EQ(frm->txtLibero02->text(), QStringLiteral("due"));
    EXPECT_EQ(frm->txtTassa->text(), QStringLiteral("2,00"));

    // browsing to receipt 2 makes its issuer and stamp duty the defaults
    CreaArchivio(3);
    frm->cmdPrimoClick();
    frm->cmdAvantiClick();
    frm->txtViaDitta->setText(QStringLiteral("  Corso Italia 9 "));
    frm->cmdEsciClick();
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(host.messages.empty());
    const DatiDitta d = LeggiDitta();
    EXPECT_EQ(d[0], QStringLiteral("Ditta 2"));
    EXPECT_EQ(d[1], QStringLiteral("Corso Italia 9"));
    EXPECT_EQ(d[9], QStringLiteral("2,00"));
    EXPECT_TRUE(d[2].isEmpty());

    // next time the form comes up with them
    Mostra();
    EXPECT_EQ(frm->txtDitta->text(), QStringLiteral("Ditta 2"));
    EXPECT_EQ(frm->txtTassa->text(), QStringLiteral("2,00"));
}

TEST_F(FrmRicevuteTest, ClearedIssuerIsStoredEmptyOnClose)
{
    folder.Write(QStringLiteral("Talvero.ini"), "[Ditta Emittente]\r\nNome=Bianchi\r\nTassa=2,00\r\n");
    Mostra();
    // The clear-issuer button empties the name and focuses it; closing stores the empty name but
    // keeps the tax.
    frm->btnCancDittaClick();
    EXPECT_TRUE(frm->txtDitta->text().isEmpty());
    EXPECT_EQ(Fuoco(), frm->txtDitta);
    frm->close();
    EXPECT_TRUE(LeggiDitta()[0].isEmpty());
    EXPECT_EQ(LeggiDitta()[9], QStringLiteral("2,00"));
}

TEST_F(FrmRicevuteTest, ASettingsFileThatCannotBeWrittenIsNamedAndTheFormStillCloses)
{
    Mostra();
    QFile::remove(folder.Path(QStringLiteral("Talvero.ini")));
    // A directory where the settings file goes makes the write fail on exit; the warning names the
    // file and the form still goes back to the menu.
    QDir(folder.Path(QString())).mkdir(QStringLiteral("Talvero.ini"));
    frm->cmdEsciClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
    EXPECT_TRUE(host.messages[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("Talvero.ini")));
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(frm->isVisible());
}

// --- field rules ------------------------------------------------------------

TEST_F(FrmRicevuteTest, AmountEditsFilterKeysAndEmptyTheirTotals)
{
    Mostra();
    frm->txtTotCorrispettivi->setText(QStringLiteral("1,00"));
    frm->txtTotale->setText(QStringLiteral("1,00"));
    frm->txtPrezzo05->setFocus();
    frm->txtPrezzo05->TypeKey(0, u'a');  // discarded, but the totals are emptied all the same
    EXPECT_TRUE(frm->txtTotCorrispettivi->text().isEmpty());
    EXPECT_TRUE(frm->txtTotale->text().isEmpty());
    // Dots, spaces, minus and letters are dropped; digits and the comma are kept.
    for (QChar c : QStringLiteral("1.2,5 -x"))
        frm->txtPrezzo05->TypeKey(0, c);
    EXPECT_EQ(frm->txtPrezzo05->text(), QStringLiteral("12,5"));
    frm->txtPrezzo05->TypeKey(platform::vkLeft);
    // Left then backspace deletes the comma.
    frm->txtPrezzo05->TypeKey(platform::vkBack);
    EXPECT_EQ(frm->txtPrezzo05->text(), QStringLiteral("125"));

    frm->txtTotCorrispettivi->setText(QStringLiteral("1,00"));
    frm->txtTotale->setText(QStringLiteral("1,00"));
    frm->txtTassa->setFocus();
    // A key in the tax edit empties only the grand total; the line total does not depend on the
    // tax.
    frm->txtTassa->TypeKey(0, u'2');
    EXPECT_EQ(frm->txtTotCorrispettivi->text(), QStringLiteral("1,00"));
    EXPECT_TRUE(frm->txtTotale->text().isEmpty());
}

// The amount fields at their full typing limit: typed key by key into the
// field that has the focus, every digit kept, the totals of thirty lines
// exact, and what does not fit its record field refused naming it.
TEST_F(FrmRicevuteTest, AmountFieldsAtTheirFullTypingLimit)
{
    // Types each character as real press and release events to whatever widget has the focus, over
    // the selected old text so it is replaced, then presses Return to run the exit rule and move
    // on.
    auto digita = [](platform::TEdit* edit, const char* testo) {
        edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), edit);
        edit->selectAll();
        for (QChar ch : QString::fromLatin1(testo)) {
            QKeyEvent premi(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &premi);
            QKeyEvent rilascia(QEvent::KeyRelease, ch.unicode(), Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &rilascia);
        }
        EXPECT_EQ(edit->text(), QString::fromLatin1(testo));
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &invio);
    };
    struct Caso {
        const char* nome;
        std::function<void()> scrivi;
        const char* corrispettivi;  // after "CALCOLA >>"
        const char* totale;
        int rifiutato;          // -1: stored
        const char* messaggio;  // the warning when refused
    };
    const Caso casi[] = {
        {"a line", [&] { digita(frm->txtPrezzo01, "9999999999"); }, "9999999999,50", "10000000001,50", cPrezzo01,
         "Attenzione: l'importo 9999999999,00 del campo \"Importo della riga 1\" supera i 10 caratteri che "
         "l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è necessario ridurre gli importi."},
        {"thirty lines",
         [&] {
             for (int k = 1; k <= 30; ++k)
                 frm->Prezzo(k)->setText(QStringLiteral("99999,9999"));
             frm->txtTassa->setText(QStringLiteral("0,00"));
         },
         "3000000,00", "3000000,00", -1, nullptr},
        {"thirty lines too much",
         [&] {
             for (int k = 1; k <= 30; ++k)
                 frm->Prezzo(k)->setText(QStringLiteral("9999999,99"));
         },
         "299999999,70", "300000001,70", cTotCorrispettivi,
         "Attenzione: l'importo 299999999,70 del campo \"Tot. corrispettivi\" supera i 10 caratteri che "
         "l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è necessario ridurre gli importi."},
        {"deposits", [&] { digita(frm->txtAcconti, "9999999999"); }, "100,50", "-9999999896,50", cAcconti,
         "Attenzione: l'importo 9999999999,00 del campo \"Acconti\" supera i 10 caratteri che l'archivio può "
         "contenere.\n\r\n\rPer poter salvare la scheda è necessario ridurre gli importi."},
        {"stamp duty", [&] { digita(frm->txtTassa, "99999,9999"); }, "100,50", "100100,50", -1, nullptr},
    };
    Mostra();
    QApplication::setActiveWindow(frm.get());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts without an archive, so a refusal leaves it missing and a stored receipt
        // is exactly one record.
        QFile::remove(folder.Path(QStringLiteral("2025.ric")));
        frm->cmdNuovoClick();
        Compila();
        c.scrivi();
        frm->cmdCalcolaClick();
        EXPECT_EQ(frm->txtTotCorrispettivi->text(), QString::fromLatin1(c.corrispettivi));
        EXPECT_EQ(frm->txtTotale->text(), QString::fromLatin1(c.totale));
        host.Clear();
        frm->cmdSalvaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        if (c.rifiutato >= 0) {
            EXPECT_EQ(host.messages[0].text, QString::fromUtf8(c.messaggio));
            if (auto* e = qobject_cast<QLineEdit*>(frm->Controllo(c.rifiutato))) {
                EXPECT_EQ(Fuoco(), e);
            }
            EXPECT_TRUE(Archivio().isEmpty());
        } else {
            const QByteArray a = Archivio();
            ASSERT_EQ(a.size(), 3077);
            // Reads a field by its length byte; 3030 and 3063 are the line total and the grand
            // total, as in RecordCompilato.
            auto campo = [&](int offset) { return a.mid(offset + 1, quint8(a[offset])); };
            EXPECT_EQ(campo(3030), QByteArray(c.corrispettivi));
            EXPECT_EQ(campo(3063), QByteArray(c.totale));
        }
    }
}

TEST_F(FrmRicevuteTest, AmountExitRuleAndTheEmptyDefaults)
{
    Mostra();
    // The exit rule: at least two decimals, at most four by rounding (12,34567 becomes 12,3457);
    // unreadable text and exponents too large become 0,00; blanks become empty; a tiny negative
    // becomes 0,00 with no sign.
    const std::pair<const char*, const char*> casi[] = {
        {"12", "12,00"}, {"12,34567", "12,3457"}, {",", "0,00"}, {"1,,2", "0,00"}, {"  ", ""},
        {"9999999999", "9999999999,00"}, {"1e3", "1000,00"}, {"1E40", "0,00"}, {"1E308", "0,00"},
        {"-0,00004", "0,00"},
    };
    for (const auto& [in, out] : casi) {
        frm->txtPrezzo18->setText(QString::fromLatin1(in));
        frm->txtPrezzo18Exit();
        EXPECT_EQ(frm->txtPrezzo18->text(), QString::fromLatin1(out)) << in;
    }
    // Deposits left empty become 0,00 on exit, and the tax gets two decimals.
    frm->txtAcconti->clear();
    frm->txtAccontiExit();
    EXPECT_EQ(frm->txtAcconti->text(), QStringLiteral("0,00"));
    frm->txtTassa->setText(QStringLiteral("2,5"));
    frm->txtTassaExit();
    EXPECT_EQ(frm->txtTassa->text(), QStringLiteral("2,50"));
}

TEST_F(FrmRicevuteTest, VatEditsTakeOnlyDigitsOtherEditsTakeEverything)
{
    Mostra();
    frm->txtIvaCliente->setFocus();
    // The VAT edit keeps only digits; the postcode edit takes any character.
    for (QChar c : QStringLiteral("0a1 2,"))
        frm->txtIvaCliente->TypeKey(0, c);
    EXPECT_EQ(frm->txtIvaCliente->text(), QStringLiteral("012"));
    frm->txtIvaCliente->TypeKey(platform::vkBack);
    EXPECT_EQ(frm->txtIvaCliente->text(), QStringLiteral("01"));
    frm->txtCapCliente->setFocus();
    for (QChar c : QStringLiteral("a 1,"))
        frm->txtCapCliente->TypeKey(0, c);
    EXPECT_EQ(frm->txtCapCliente->text(), QStringLiteral("a 1,"));
}

TEST_F(FrmRicevuteTest, ReturnMovesAlongTheFieldOrder)
{
    Mostra();
    const std::pair<platform::TEdit*, QWidget*> casi[] = {
        {frm->txtLibero02, frm->txtCliente}, {frm->txtProvDitta, frm->txtIvaDitta},
        {frm->txtCodFiscCliente, frm->txtNote}, {frm->txtNote, frm->txtNumRic},
        {frm->txtBanca, frm->txtAcconti},   {frm->txtDesc05, frm->txtPrezzo05},
        {frm->txtPrezzo05, frm->txtDesc06},  {frm->txtPrezzo10, frm->txtAcconti},
        {frm->txtAcconti, frm->txtTassa},    {frm->txtTassa, frm->cmdCalcola},
    };
    for (const auto& [da, a] : casi) {
        da->setFocus();
        da->TypeKey(platform::vkReturn);
        EXPECT_EQ(Fuoco(), a) << da->objectName().toStdString();
    }
    frm->imgAvanti_AClick();
    frm->txtPrezzo20->setFocus();
    frm->txtPrezzo20->TypeKey(platform::vkReturn);
    EXPECT_EQ(Fuoco(), frm->txtAcconti);
    EXPECT_EQ(frm->PaginaVisibile(), 2);
}

TEST_F(FrmRicevuteTest, CodesAndProvincesAreUpperCased)
{
    Mostra();
    frm->txtProvCliente->setFocus();
    // The customer province is upper-cased key by key.
    frm->txtProvCliente->TypeKey(0, u'r');
    EXPECT_EQ(frm->txtProvCliente->text(), QStringLiteral("R"));
    frm->txtProvCliente->TypeKey(0, u'm');
    EXPECT_EQ(frm->txtProvCliente->text(), QStringLiteral("RM"));
    frm->txtCodFiscDitta->setFocus();
    for (QChar c : QStringLiteral("rss "))
        frm->txtCodFiscDitta->TypeKey(0, c);
    EXPECT_EQ(frm->txtCodFiscDitta->text(), QStringLiteral("RSS"));
    // a correction in the middle stays where the user types it
    frm->txtCodFiscDitta->setText(QStringLiteral("RSSMRA80A01H501U"));
    // Letters inserted in the middle are upper-cased there, and the cursor ends after them, at 3 +
    // 2 = 5.
    frm->txtCodFiscDitta->setCursorPosition(3);
    for (QChar c : QStringLiteral("xy"))
        frm->txtCodFiscDitta->TypeKey(0, c);
    EXPECT_EQ(frm->txtCodFiscDitta->text(), QStringLiteral("RSSXYMRA80A01H501U"));
    EXPECT_EQ(frm->txtCodFiscDitta->cursorPosition(), 5);

    // On exit the issuer province keeps its case, while the customer's is trimmed and upper-cased.
    frm->txtProvDitta->setText(QStringLiteral("fo"));
    frm->txtProvDittaExit();
    EXPECT_EQ(frm->txtProvDitta->text(), QStringLiteral("fo"));
    frm->txtProvCliente->setText(QStringLiteral("fo "));
    frm->txtProvClienteExit();
    EXPECT_EQ(frm->txtProvCliente->text(), QStringLiteral("FO"));
}

TEST_F(FrmRicevuteTest, OpensMaximised)
{
    EXPECT_TRUE(frm->windowState() & Qt::WindowMaximized);
}

TEST_F(FrmRicevuteTest, HighlightsFollowTheFocus)
{
    Mostra();
    // Entering a field shows its highlight widget; leaving hides it.
    frm->txtDesc07Enter();
    EXPECT_FALSE(frm->effDesc07->isHidden());
    frm->txtDesc07Exit();
    EXPECT_TRUE(frm->effDesc07->isHidden());
    frm->txtProvClienteEnter();
    EXPECT_FALSE(frm->effProvCliente->isHidden());
    frm->txtProvClienteExit();
    EXPECT_TRUE(frm->effProvCliente->isHidden());
}

TEST_F(FrmRicevuteTest, EveryEditTypesAsManyCharactersAsItsFieldKeeps)
{
    // Every field index maps to an edit named txt plus the field's name, whose typing limit equals
    // the field's stored capacity and which has an accessible name; the two totals are labels
    // instead.
    for (int c = 0; c < kNumCampi; ++c) {
        if (c == cTotCorrispettivi || c == cTotale) {
            EXPECT_NE(qobject_cast<QLabel*>(frm->Controllo(c)), nullptr);
            continue;
        }
        auto* e = qobject_cast<platform::TEdit*>(frm->Controllo(c));
        ASSERT_NE(e, nullptr) << c;
        EXPECT_EQ(e->TypingLimit(), CampiRicevuta()[c].campo.capacity) << c;
        EXPECT_EQ(e->objectName(), QStringLiteral("txt") + CampiRicevuta()[c].nome);
        EXPECT_FALSE(e->accessibleName().isEmpty());
    }
    // Descriptions take 55 characters and amounts 10.
    EXPECT_EQ(frm->txtDesc18->TypingLimit(), 55);
    EXPECT_EQ(frm->txtPrezzo18->TypingLimit(), 10);
}

TEST_F(FrmRicevuteTest, ProvinceListsOfferTheCodesWithNothingSelected)
{
    for (TComboEdit* p : {frm->txtProvDitta, frm->txtProvCliente}) {
        // Each province list holds 112 codes from AG to VV, RM only once, and nothing selected.
        ASSERT_EQ(p->Items().size(), 112);
        EXPECT_EQ(p->Items().first(), QStringLiteral("AG"));
        EXPECT_EQ(p->Items().last(), QStringLiteral("VV"));
        EXPECT_EQ(p->Items().indexOf(QStringLiteral("RM")), p->Items().lastIndexOf(QStringLiteral("RM")));
        EXPECT_EQ(p->ItemIndex(), -1);
    }
}

TEST_F(FrmRicevuteTest, TodayAndPages)
{
    Mostra();
    // The today button writes the fixture date.
    frm->impOggiClick();
    EXPECT_EQ(frm->txtData->text(), QStringLiteral("05/03/2025"));

    // Each page turn moves the focus to the page's first description; forward on the last page and
    // back on the first change nothing.
    frm->imgAvanti_AClick();
    EXPECT_EQ(frm->PaginaVisibile(), 2);
    EXPECT_EQ(Fuoco(), frm->txtDesc11);
    frm->imgAvanti_BClick();
    EXPECT_EQ(frm->PaginaVisibile(), 3);
    EXPECT_EQ(Fuoco(), frm->txtDesc21);
    frm->imgAvanti_C->Click();  // the last page has nothing after it
    EXPECT_EQ(frm->PaginaVisibile(), 3);
    frm->imgIndietro_CClick();
    EXPECT_EQ(frm->PaginaVisibile(), 2);
    frm->imgIndietro_BClick();
    EXPECT_EQ(frm->PaginaVisibile(), 1);
    EXPECT_EQ(Fuoco(), frm->txtDesc01);
    frm->imgIndietro_A->Click();
    EXPECT_EQ(frm->PaginaVisibile(), 1);
}

TEST_F(FrmRicevuteTest, ButtonsWriteTheirHintsAndTheBareWindowClearsThem)
{
    Mostra();
    // The info strip starts with the new-receipt hint; each button's mouse-move writes its hint
    // and the bare form clears it.
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova ricevuta..."));
    frm->cmdGuidaMouseMove();
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Visualizza la guida in linea."));
    frm->impMag07MouseMove();
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Importa i dati dal magazzino dei prodotti e servizi."));
    frm->btnCodFiscClienteMouseMove();
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Controlla il codice fiscale."));
    frm->FormMouseMove();
    EXPECT_TRUE(frm->panInfo->text().isEmpty());
    frm->cmdSalvaMouseMove();
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Salva o aggiorna la ricevuta corrente."));

    // the mouse over a page heading or a field's caption is over the bare
    // panel; over an edit it leaves the strip alone
    auto muovi = [](QWidget* w) {
        // A mouse move at the widget's corner, delivered directly so no real cursor is needed.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    auto etichetta = [](QWidget* pannello, const QString& testo) {
        for (QLabel* l : pannello->findChildren<QLabel*>())
            if (l->text() == testo)
                return l;
        return static_cast<QLabel*>(nullptr);
    };
    // Over an edit the strip keeps the hint it has.
    muovi(frm->txtCliente);
    EXPECT_FALSE(frm->panInfo->text().isEmpty());
    // Captions found by their text on the first page and in the customer panel; moving over each
    // clears the hint the save button just wrote.
    for (QLabel* l : {etichetta(frm->grpPage01, QStringLiteral("Descrizione:")),
                      etichetta(frm->panCliente, QStringLiteral("Note:"))}) {
        ASSERT_NE(l, nullptr);
        frm->cmdSalvaMouseMove();
        muovi(l);
        EXPECT_TRUE(frm->panInfo->text().isEmpty()) << l->text().toStdString();
    }
}

// --- windows opened from the form -------------------------------------------

TEST_F(FrmRicevuteTest, TheNumberingDialogSetsTheNextNumber)
{
    Mostra();
    // With nothing set the dialog proposes 1 and no year flag; leading zeros go on exit; applying
    // stores start 12 with the year flag, so two receipts give 12 + 2 = 14 with the year.
    host.onModal = [](QDialog& d) {
        auto& n = dynamic_cast<TfrmNumerazione&>(d);
        EXPECT_EQ(n.windowTitle(), QStringLiteral("Impostazione inizio numerazione ricevute"));
        EXPECT_EQ(n.lblMemory->text(), QStringLiteral("ricevute"));
        n.FormShow();
        EXPECT_EQ(n.txtInizio->text(), QStringLiteral("1"));
        EXPECT_FALSE(n.chkTipo->isChecked());
        n.txtInizio->setText(QStringLiteral("00012"));
        n.txtInizioExit();
        EXPECT_EQ(n.txtInizio->text(), QStringLiteral("12"));
        n.chkTipo->setChecked(true);
        n.btnApplicaClick();
        return n.result();
    };
    frm->cmdNumerazioneClick();
    ASSERT_EQ(host.modalDialogs.size(), 1u);
    EXPECT_EQ(host.modalDialogs[0], QStringLiteral("TfrmNumerazione"));
    EXPECT_EQ(LeggiNumerazione().inizio, QStringLiteral("12"));
    EXPECT_EQ(LeggiNumerazione().annoSolare, QStringLiteral("Sì"));
    CreaArchivio(2);
    frm->cmdNuovoClick();
    EXPECT_EQ(frm->txtNumRic->text(), QStringLiteral("14/2025"));

    // a second opening is a fresh dialog that reads what the first wrote;
    // "Annulla" writes nothing
    const QByteArray prima = folder.Read(QStringLiteral("Talvero.ini"));
    // Opened again, the dialog shows what was stored; cancelling leaves the settings bytes
    // unchanged.
    host.onModal = [](QDialog& d) {
        auto& n = dynamic_cast<TfrmNumerazione&>(d);
        n.FormShow();
        EXPECT_EQ(n.txtInizio->text(), QStringLiteral("12"));
        EXPECT_TRUE(n.chkTipo->isChecked());
        n.txtInizio->setText(QStringLiteral("50"));
        n.btnAnnullaClick();
        return n.result();
    };
    frm->cmdNumerazioneClick();
    EXPECT_EQ(folder.Read(QStringLiteral("Talvero.ini")), prima);
}

TEST_F(FrmRicevuteTest, NumberingDialogKeysAndEmptyNumber)
{
    // Built directly: five-digit limit, only digits typed, and an empty start becomes 1 on exit.
    TfrmNumerazione n(frm.get());
    EXPECT_EQ(n.txtInizio->TypingLimit(), 5);
    n.txtInizio->clear();
    for (QChar c : QStringLiteral("1a,2-"))
        n.txtInizio->TypeKey(0, c);
    EXPECT_EQ(n.txtInizio->text(), QStringLiteral("12"));
    n.txtInizio->clear();
    n.txtInizioExit();
    EXPECT_EQ(n.txtInizio->text(), QStringLiteral("1"));
}

TEST_F(FrmRicevuteTest, HelpTopicIsShownInAFreshViewer)
{
    Mostra();
    QString titolo, testo;
    // Keeps the viewer's title and whole text, which must begin with the first and end with the
    // last of the receipt help paragraphs.
    host.onModal = [&](QDialog& d) {
        auto& g = dynamic_cast<TfrmGuida&>(d);
        titolo = g.lblTitolo->text();
        testo = g.txtGuida->text();
        return 0;
    };
    frm->cmdGuidaClick();
    ASSERT_EQ(host.modalDialogs.size(), 1u);
    EXPECT_EQ(host.modalDialogs[0], QStringLiteral("TfrmGuida"));
    EXPECT_EQ(titolo, QStringLiteral("Emissione ricevute."));
    EXPECT_TRUE(testo.startsWith(ParagrafiGuidaRicevute().first()));
    EXPECT_TRUE(testo.endsWith(ParagrafiGuidaRicevute().last()));
}

TEST_F(FrmRicevuteTest, CheckAndPrintoutButtonsOpenTheirDialogsWithTheFieldText)
{
    QString passato;
    // Records the last non-empty line edit of whatever dialog opens, which is the text the form
    // passed to it.
    host.onModal = [&](QDialog& d) {
        for (auto* e : d.findChildren<QLineEdit*>())
            if (!e->text().isEmpty())
                passato = e->text();
        return 0;
    };
    struct Caso {
        platform::TEdit* campo;
        QString testo;
        std::function<void()> click;
        QString dialogo;
    } casi[] = {
        {frm->txtIvaDitta, " 01234567890 ", [&] { frm->btnIvaDittaClick(); }, "TfrmPartitaIva"},
        {frm->txtIvaCliente, "123456789012", [&] { frm->btnIvaClienteClick(); }, "TfrmPartitaIva"},
        {frm->txtCodFiscDitta, "RSSMRA85T10A562S", [&] { frm->btnCodFiscDittaClick(); }, "TfrmCodFisc"},
        {frm->txtCodFiscCliente, "01234567890", [&] { frm->btnCodFiscClienteClick(); }, "TfrmPartitaIva"},
    };
    // The VAT number is passed trimmed; 16 characters in a fiscal code field open the fiscal code
    // check, while 11 digits there open the VAT check.
    for (auto& c : casi) {
        host.Clear();
        passato.clear();
        c.campo->setText(c.testo);
        c.click();
        ASSERT_EQ(host.modalDialogs.size(), 1u) << c.testo.toStdString();
        EXPECT_EQ(host.modalDialogs[0], c.dialogo);
        EXPECT_EQ(passato, c.testo.trimmed());  // judged whole, never cut
    }

    // The windows of this area; those of the output area are opened through
    // the registered openers (tests/output).
    const std::pair<std::function<void()>, QString> comandi[] = {
        {[&] { frm->btnLogoClick(); }, "TfrmLogo"},
        {[&] { frm->cmdTrovaClick(); }, "TfrmTrovaRicevute"},
        {[&] { frm->cmdSospeseClick(); }, "TfrmSospese"},
    };
    // The logo, search and pending dialogs open as modals through the host.
    for (const auto& [click, dialogo] : comandi) {
        host.Clear();
        click();
        ASSERT_EQ(host.modalDialogs.size(), 1u) << dialogo.toStdString();
        EXPECT_EQ(host.modalDialogs[0], dialogo);
    }
}

// The buttons that open windows of higher areas call the registered opener
// with this form as owner (the summaries with the trimmed year, the picker
// with its line); with nothing registered they do nothing at all.
TEST_F(FrmRicevuteTest, ButtonsOfOtherAreasGoThroughTheRegisteredOpeners)
{
    std::vector<QString> chiamate;
    // Records each opener call by name and argument, marking a call whose owner is not this form.
    const auto nota = [&](const QString& nome, QWidget* owner, const QString& arg = {}) {
        chiamate.push_back(nome + (arg.isEmpty() ? QString() : QStringLiteral(" ") + arg) +
                           (owner == frm.get() ? QString() : QStringLiteral(" (owner?)")));
    };
    const auto svuota = [] {
        ApriStampaRicevuta = ApriAnteprimaRicevuta = ApriPDFRicevuta = ApriEsportaRicevute = nullptr;
        ApriRiepAnnuale = ApriTrovaClienti = nullptr;
        ApriRiepMensile = ApriRiepTrimestrale = nullptr;
        ApriImportaMagazzino = nullptr;
    };
    // Clears the openers when the test ends, also after a failed assertion, so no later test calls
    // lambdas that refer to this test's locals.
    struct Svuota {
        std::function<void()> f;
        ~Svuota() { f(); }
    } allaFine{svuota};
    ApriStampaRicevuta = [&](QWidget* o) { nota("stampa", o); };
    ApriAnteprimaRicevuta = [&](QWidget* o) { nota("anteprima", o); };
    ApriPDFRicevuta = [&](QWidget* o) { nota("pdf", o); };
    ApriEsportaRicevute = [&](QWidget* o) { nota("esporta", o); };
    ApriRiepMensile = [&](QWidget* o, const QString& anno) { nota("mensile", o, anno); };
    ApriRiepTrimestrale = [&](QWidget* o, const QString& anno) { nota("trimestrale", o, anno); };
    ApriRiepAnnuale = [&](QWidget* o) { nota("annuale", o); };
    ApriTrovaClienti = [&](QWidget* o) { nota("clienti", o); };
    ApriImportaMagazzino = [&](QWidget* o, int riga) { nota("magazzino", o, QString::number(riga)); };

    const std::pair<std::function<void()>, QString> casi[] = {
        {[&] { frm->cmdStampa->Click(); }, "stampa"},
        {[&] { frm->cmdAnteprima->Click(); }, "anteprima"},
        {[&] { frm->cmdPDF->Click(); }, "pdf"},
        {[&] { frm->cmdEsporta->Click(); }, "esporta"},
        {[&] { frm->cmdRiepMensile->Click(); }, "mensile 2025"},
        {[&] { frm->cmdRiepTrimestrale->Click(); }, "trimestrale 2025"},
        {[&] { frm->cmdRiepAnnuale->Click(); }, "annuale"},
        {[&] { frm->cmdImporta->Click(); }, "clienti"},
        {[&] { frm->impMag07->Click(); }, "magazzino 7"},
        {[&] { frm->impMag30->Click(); }, "magazzino 30"},
    };
    // The year label is padded with spaces; the summary openers must receive it trimmed.
    frm->lblAnno->setText(QStringLiteral(" 2025  "));
    frm->txtCliente->setText(QStringLiteral("Rossi"));
    // The receipt's encoded contents, to show that pressing the buttons changes nothing on the
    // form.
    const QByteArray prima = frm->SchedaDaControlli().Encode();
    for (const auto& [click, atteso] : casi) {
        chiamate.clear();
        click();
        EXPECT_EQ(chiamate, std::vector<QString>{atteso});
    }

    // With every opener cleared, no button calls anything, opens a dialog, raises a message or
    // changes the receipt.
    svuota();
    chiamate.clear();
    for (const auto& caso : casi)
        caso.first();
    EXPECT_TRUE(chiamate.empty());
    EXPECT_TRUE(host.modalDialogs.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(frm->SchedaDaControlli().Encode(), prima);
}

// --- typing through the window, as the running program receives it ---------

namespace {

// The fields of the form whose yellow highlight is on.
std::vector<QString> Evidenziati(QWidget* form)
{
    // Collects by object name the highlight widgets not hidden; tests expect exactly one, named
    // eff plus the focused field's name without its txt prefix.
    std::vector<QString> accesi;
    for (auto* h : form->findChildren<platform::THighlight*>())
        if (!h->isHidden())
            accesi.push_back(h->objectName());
    return accesi;
}

}  // namespace

// Return enters the next field with its text selected, so what is typed
// replaces it ("12" into "0,00" is 12,00, not 0,0012).
TEST_F(FrmRicevuteTest, ReturnEntersTheNextFieldWithItsTextSelected)
{
    // The form is shown and made the active window, so the keys reach it as in the running
    // program.
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    frm->txtBanca->setFocus();
    utente::Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), frm->txtAcconti);
    // The deposits' 0,00 is selected on entry, so typing 12 replaces it and leaving formats it to
    // 12,00.
    EXPECT_EQ(frm->txtAcconti->selectedText(), QStringLiteral("0,00"));
    utente::Digita(QStringLiteral("12"));
    EXPECT_EQ(frm->txtAcconti->text(), QStringLiteral("12"));
    utente::Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), frm->txtTassa);
    EXPECT_EQ(frm->txtAcconti->text(), QStringLiteral("12,00"));
    utente::Digita(QStringLiteral("2"));
    utente::Tasto(Qt::Key_Return);
    EXPECT_EQ(frm->txtTassa->text(), QStringLiteral("2,00"));
    EXPECT_EQ(QApplication::focusWidget(), frm->cmdCalcola);

    // a line amount typed over and left
    frm->txtDesc03->setFocus();
    // Return from a description goes to its amount; Return from the amount formats 80,5 to 80,50.
    utente::Digita(QStringLiteral("Visita"));
    utente::Tasto(Qt::Key_Return);
    utente::Digita(QStringLiteral("80,5"));
    utente::Tasto(Qt::Key_Return);
    EXPECT_EQ(frm->txtPrezzo03->text(), QStringLiteral("80,50"));
    // Return on the button with the focus runs it
    frm->cmdCalcola->setFocus();
    utente::Tasto(Qt::Key_Return);
    EXPECT_EQ(frm->txtTotCorrispettivi->text(), QStringLiteral("80,50"));
}

// The province boxes upper-case each key also while their list is open,
// and a click on another field while it is open goes there at once.
TEST_F(FrmRicevuteTest, ProvinceBoxesWithTheirListOpen)
{
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    for (auto [prima, prov, dopo] : {std::tuple{frm->txtCittaDitta, frm->txtProvDitta, frm->txtIvaDitta},
                                     std::tuple{frm->txtCittaCliente, frm->txtProvCliente, frm->txtIvaCliente}}) {
        // After each province box the only highlight left is that of the field following it.
        utente::ProvinciaConListaAperta(prima, prov, dopo, QStringLiteral("123"));
        EXPECT_EQ(Evidenziati(frm.get()), std::vector<QString>{QStringLiteral("eff") + dopo->objectName().mid(3)});
    }
    // Both provinces end stored in upper case.
    EXPECT_EQ(frm->SchedaDaControlli()[cProvDitta], QStringLiteral("RM"));
    EXPECT_EQ(frm->SchedaDaControlli()[cProvCliente], QStringLiteral("RM"));
}

// One Return in a province box with its list open goes on along the
// Return order, after taking the entry chosen with the arrows.
TEST_F(FrmRicevuteTest, ReturnInAProvinceBoxWithItsListOpenMovesOn)
{
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    for (auto [prima, prov, dopo] : {std::tuple{frm->txtCittaDitta, frm->txtProvDitta, frm->txtIvaDitta},
                                     std::tuple{frm->txtCittaCliente, frm->txtProvCliente, frm->txtIvaCliente}}) {
        utente::ProvinciaReturnConListaAperta(prima, prov, dopo, QStringLiteral("123"));
        EXPECT_EQ(Evidenziati(frm.get()), std::vector<QString>{QStringLiteral("eff") + dopo->objectName().mid(3)});
    }
    // The entry reached with the arrows is stored for both boxes.
    EXPECT_EQ(frm->SchedaDaControlli()[cProvDitta], QStringLiteral("RC"));
    EXPECT_EQ(frm->SchedaDaControlli()[cProvCliente], QStringLiteral("RC"));
}

// After a message box the program puts the focus on the field the message
// names: its highlight comes on and the one of the field left goes off,
// although the form was not active when the focus moved; closing the form
// leaves none behind.
TEST_F(FrmRicevuteTest, AfterAMessageBoxTheOnlyHighlightIsOnTheFieldWithTheFocus)
{
    // A plain widget stands for the message box: making it active takes activation from the form
    // while the message is up.
    QWidget scatola;  // the message box, as the window system sees it
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    utente::Clic(frm->txtDesc02);
    ASSERT_EQ(QApplication::focusWidget(), frm->txtDesc02);
    EXPECT_EQ(Evidenziati(frm.get()), std::vector<QString>{QStringLiteral("effDesc02")});

    // Runs while the message is shown, so the form is not the active window when the focus moves
    // to the customer name.
    host.onMessage = [&](const QString&) { EXPECT_TRUE(utente::MostraAttiva(&scatola)); };
    frm->cmdSalvaClick();  // no customer: the message, then the focus on the name
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(Evidenziati(frm.get()), std::vector<QString>{QStringLiteral("effCliente")});
    scatola.hide();  // OK: the form comes back
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    EXPECT_EQ(QApplication::focusWidget(), frm->txtCliente);
    EXPECT_EQ(Evidenziati(frm.get()), std::vector<QString>{QStringLiteral("effCliente")});
    utente::Digita(QStringLiteral("Rossi"));
    EXPECT_EQ(frm->txtCliente->text(), QStringLiteral("Rossi"));

    // closed with the focus in a line, opened again
    host.onMessage = nullptr;
    utente::Clic(frm->txtDesc05);
    EXPECT_EQ(Evidenziati(frm.get()), std::vector<QString>{QStringLiteral("effDesc05")});
    frm->cmdEsciClick();
    ASSERT_TRUE(utente::MostraAttiva(&scatola));  // the start menu
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    // After reopening, whichever field has the focus is the only one highlighted; the line left at
    // closing is not.
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    EXPECT_EQ(Evidenziati(frm.get()), std::vector<QString>{QStringLiteral("eff") + fuoco->objectName().mid(3)});
}
