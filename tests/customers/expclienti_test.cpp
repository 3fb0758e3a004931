// The customers export window: the grid loaded from "Clienti.pro", the
// exact spreadsheet file it writes, and a grid that failed to load.

#include "customers/frmexpclienti.h"
#include "platform/dialogs.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "test_folder.h"
#include "xls_atteso.h"

#include <QDir>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <vector>

using namespace customers;

namespace {

// A customer record built from literal offsets (Windows-1252 bytes),
// independently of the record codec.
QByteArray Record(const std::map<int, QByteArray>& campi)
{
    // Each field is stored as one length byte followed by its text at the given offset in a
    // zero-filled 4043-byte buffer. For example, {0, "Rossi"} puts 5 at byte 0 and "Rossi" at
    // bytes 1 to 5. Any offset not listed stays empty.
    QByteArray r(4043, '\0');
    for (const auto& [offset, testo] : campi) {
        r[offset] = char(testo.size());
        r.replace(offset + 1, testo.size(), testo);
    }
    return r;
}

// Computed once and shared by every expected file, since each export starts with the same titled
// heading.
const QByteArray kHead = XlsTesta("Riepilogo Clienti");

QByteArray HeaderRow()
{
    // The 25 headings must follow the same order as the cells of each XlsRiga row, so reordering
    // one without the other breaks every byte comparison.
    return XlsIntestazione({
        {"Cognome e nome Cliente", 250}, {"Codice fiscale", 200},   {"Data di nascita", 200},
        {"Comune di nascita", 250},      {"Partita IVA", 200},      {"Indirizzo di residenza", 250},
        {"Citt\xE0 di residenza", 250},  {"Recapito preferenziale", 250}, {"Tel. casa", 200},
        {"Tel. cellulare", 200},         {"E-mail", 250},           {"Professione", 250},
        {"IBAN", 300},                   {"Intestatario C/C", 250}, {"Modalit\xE0 di pagamento", 250},
        {"Prodotti e servizi di interesse", 300}, {"Tipo documento", 250}, {"Numero documento", 250},
        {"Ente di rilascio", 250},       {"Data di rilascio", 200}, {"Data di scadenza", 200},
        {"Codice Cliente", 250},         {"Categoria", 250},        {"Zona di appartenenza", 250},
        {"Note", 300},
    });
}


// Each test gets a fresh folder tied to a fixed date and a host that records the questions,
// messages and opened files instead of showing them.
class ExpClientiTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2025, 3, 10)};
    RecordingHost host;

    // The host answers the export's questions in order: yes to the first and no to the second.
    // ArchiveExactBytes checks that exactly two questions are asked and nothing is opened
    // afterwards.
    QByteArray Export(TfrmExpClienti& frm)
    {
        host.answers = {true, false};
        frm.cmdEsportaClick();
        return folder.Read("Clienti.xls");
    }
};

TEST_F(ExpClientiTest, ArchiveExactBytes)
{
    // Offsets of the customer record: Cognome 0, Nome 51, CodFisc 102,
    // Sesso 119, DataNasc 121, ComuneNasc 132, ProvNasc 183, Iva 186,
    // Indirizzo 198, Cap 249, ComuneRes 255, ProvRes 306, ..., Recapito 660,
    // Note 1869, Codice 2367, Scadenza 2549.
    folder.Write("Clienti.pro",
                 Record({{0, "Rossi"},
                         {51, "Mario"},
                         {102, "RSSMRA80A01D704X"},
                         {119, "M"},  // sex: not exported
                         {121, "01/01/1980"},
                         {132, "Forl\xEC"},
                         {186, "01234567890"},
                         {198, "Via Roma 1"},
                         {249, "47121"},  // postcode: not exported
                         {255, "Cesena"},
                         {306, "FC"}}) +
                     Record({{0, "Neri"}}));
    TfrmExpClienti frm;
    frm.FormShow();
    // One grid row per stored record. The number column counts from 1, so the second record shows
    // "2".
    ASSERT_EQ(frm.grdRecords->rowCount(), 2);
    EXPECT_EQ(frm.grdRecords->item(1, TfrmExpClienti::colNum)->text(), "2");
    // The surname alone is followed by one blank in the grid; the file trims it.
    EXPECT_EQ(frm.grdRecords->item(1, TfrmExpClienti::colDipendente)->text(), "Neri ");

    const QByteArray e;
    // Every exported row has 25 cells and starts with all of them empty. Only the fields that
    // reach a column are filled, so sex, postcode and the residence province "FC" appear nowhere.
    // Surname and name are joined with one blank, giving "Rossi Mario".
    std::vector<QByteArray> prima(25), seconda(25);
    prima[0] = "Rossi Mario";
    prima[1] = "RSSMRA80A01D704X";
    prima[2] = "01/01/1980";
    prima[3] = "Forl\xEC";
    prima[4] = "01234567890";
    prima[5] = "Via Roma 1";
    prima[6] = "Cesena";
    seconda[0] = "Neri";
    // The file is the heading, the column titles, one row per record in archive order, and the
    // closing tail. "Neri" is written without the trailing blank the grid shows.
    EXPECT_EQ(Export(frm), kHead + HeaderRow() + XlsRiga(prima) + XlsRiga(seconda) + kXlsCoda);
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(ExpClientiTest, EveryColumnShowsItsFieldEscapedInTheFile)
{
    // Each field is filled with its own name cut to the field's capacity, so each cell shows which
    // field feeds it. The note holds <, & and " to check escaping.
    TSchedaCliente s;
    for (int c = 0; c < kNumCampi; ++c)
        s[c] = CampiCliente()[c].nome.left(CampiCliente()[c].campo.capacity);
    s[cNote] = QStringLiteral("a<b & \"c\"");
    folder.Write("Clienti.pro", s.Encode());
    const QStringList celle = CelleCliente(s);
    const QStringList attese = {"Cognome Nome", "CodFisc", "DataNasc", "ComuneNasc", "Iva", "Indirizzo",
                                "ComuneRes", "Recapito", "TelCasa", "TelCel", "Email", "Professione", "Iban",
                                "Intestatario", "Pagamento", "Prodotti", "TipoDoc", "NumDoc", "EnteRil",
                                "DataRil", "DataSca", "Codice", "Categoria", "Zona", "a<b & \"c\""};
    // Surname and name still share the first cell, "Cognome Nome". The remaining 24 cells follow
    // the header order, ending with the note.
    EXPECT_EQ(celle, attese);
    TfrmExpClienti frm;
    frm.FormShow();
    // The note is the last cell of the last row, so its escaped text (&lt;, &amp;, &quot;) is
    // directly followed by the end of the row and the table.
    EXPECT_TRUE(Export(frm).contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">a&lt;b &amp; &quot;c&quot;"
                                     "</td></tr></table>"));
}

TEST_F(ExpClientiTest, AnEmptyArchiveExportsTenEmptyRows)
{
    TfrmExpClienti frm;
    frm.FormShow();
    // Showing the window creates the archive when it is missing.
    EXPECT_TRUE(folder.Exists("Clienti.pro"));
    EXPECT_EQ(frm.grdRecords->rowCount(), 10);
    QByteArray righe;
    for (int i = 0; i < 10; ++i)
        righe += XlsRiga(std::vector<QByteArray>(25));
    // The ten blank grid rows are exported as ten rows of 25 empty cells, not skipped.
    EXPECT_EQ(Export(frm), kHead + HeaderRow() + righe + kXlsCoda);
}

TEST_F(ExpClientiTest, AGridThatFailedToLoadIsNotExported)
{
    // A directory in place of the archive makes the read fail.
    ASSERT_TRUE(QDir().mkpath(folder.Path("Clienti.pro")));
    folder.Write("Clienti.xls", "older export");
    TfrmExpClienti frm;
    frm.FormShow();
    EXPECT_TRUE(frm.LetturaFallita());
    // The failure is reported only when an export is attempted.
    EXPECT_TRUE(host.messages.empty());  // loading says nothing
    frm.cmdEsportaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    // No question is asked and the earlier export is left byte for byte as it was.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(folder.Read("Clienti.xls"), "older export");
}

TEST_F(ExpClientiTest, OnlyTheFreeColumnsAreEditable)
{
    folder.Write("Clienti.pro", Record({{0, "Rossi"}}));
    TfrmExpClienti frm;
    frm.FormShow();
    const std::vector<int> libere = {TfrmExpClienti::colIva,     TfrmExpClienti::colComuneRes, TfrmExpClienti::colTelCasa,
                                     TfrmExpClienti::colIban,    TfrmExpClienti::colTipoDoc,   TfrmExpClienti::colNumDoc,
                                     TfrmExpClienti::colEnteRil, TfrmExpClienti::colDataRil,   TfrmExpClienti::colCodice,
                                     TfrmExpClienti::colNote};
    // The grid has one column more than the 25 cells of a file row.
    ASSERT_EQ(frm.grdRecords->columnCount(), 26);
    for (int c = 0; c < frm.grdRecords->columnCount(); ++c) {
        // The `<< c` output names the column when its editability does not match the list of ten
        // free columns.
        const bool editabile = frm.grdRecords->item(0, c)->flags() & Qt::ItemIsEditable;
        EXPECT_EQ(editabile, std::find(libere.begin(), libere.end(), c) != libere.end()) << c;
    }
    EXPECT_EQ(frm.windowTitle(), " Esporta archivio clienti in Microsoft Excel");
}

}  // namespace
