// The receipts export window: the grid loaded from the year's archive, the
// exact spreadsheet file it writes, cells edited before exporting, and the
// archive and export failure paths.

#include "output/expricevute.h"
#include "output/frmexpricevute.h"
#include "platform/dialogs.h"
#include "receipts/frmricevute.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "shell/frmguida.h"
#include "test_folder.h"
#include "xls_atteso.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using platform::MsgKind;

namespace {

// A record built from literal offsets (Windows-1252 bytes), independently
// of the record codec.
QByteArray Record(const std::map<int, QByteArray>& campi, bool saldata)
{
    // Builds a 3077-byte zeroed record; each text goes in at its offset as a length byte followed
    // by its Windows-1252 bytes, so a text can be at most 255 bytes long.
    QByteArray r(3077, '\0');
    for (const auto& [offset, testo] : campi) {
        r[offset] = char(testo.size());
        r.replace(offset + 1, testo.size(), testo);
    }
    // The last three bytes, starting at 3074, are a length byte of 2 followed by the two-character
    // paid flag, which the export shows in its Saldata column.
    r.replace(3074, 3, saldata ? QByteArray("\x02\x53\xEC", 3) : QByteArray("\x02\x4E\x6F", 3));
    return r;
}

// The expected start of the spreadsheet file, titled with the archive name.
const QByteArray kHead = XlsTesta("Archivio Ricevute");

QByteArray HeaderRow()
{
    // There are 17 file columns, each with a width; \xE0 is the Windows-1252 byte for à.
    return XlsIntestazione({
        {"Ricevuta n.", 180},          {"Data emissione", 180},     {"Riferimenti", 250},
        {"Modalit\xE0 di pagamento", 250}, {"Banca d'appoggio", 250}, {"Cognome e nome Cliente", 250},
        {"Via e numero civico", 250},  {"Citt\xE0 di residenza", 250}, {"Prov.", 120},
        {"Partita IVA", 200},          {"Codice fiscale", 200},     {"Note", 350},
        {"Tot. corrispettivi", 180},   {"Acconti", 180},            {"Imposta di bollo", 180},
        {"Totale saldato", 180},       {"Saldata", 80},
    });
}

// Fixture whose folder is dated 2024-06-01. The global frmRicevute points at this test's receipt
// form, whose label names the year's archive. TearDown clears the global again.
class ExpRicevuteTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2024, 6, 1)};
    RecordingHost host;
    std::unique_ptr<TfrmRicevute> ricevute;
    std::unique_ptr<TfrmExpRicevute> frm;

    void SetUp() override
    {
        ricevute = std::make_unique<TfrmRicevute>();
        frmRicevute = ricevute.get();
        // the receipt form's hidden path label, with blanks around it
        ricevute->lblFile->setText("  " + folder.Path("2024.ric") + " ");
        frm = std::make_unique<TfrmExpRicevute>();
    }
    void TearDown() override { frmRicevute = nullptr; }

    QByteArray Export()
    {
        // The first question is answered yes and the second no; the second one offers to open the
        // written file.
        host.answers = {true, false};
        frm->cmdEsportaClick();
        return folder.Read("Archivio_Ricevute.xls");
    }
};

TEST_F(ExpRicevuteTest, SmallArchiveExactBytes)
{
    folder.Write("2024.ric",
                 Record({{0, "7/2024"},
                         {31, "05/02/2024"},
                         {385, "Rossi Mario"},
                         {436, "Via Roma 1"},
                         {487, "47121"},  // postcode: not exported
                         {500, "Forl\xEC"},
                         {551, "FC"},
                         {554, "01234567890"},
                         {585, "RSSMRA80A01D704X"},
                         {616, "Rif. 3"},
                         {667, "Bonifico"},
                         {718, "Banca & Co"},
                         {769, "a<b & \"c\""},
                         {1020, "Consulenza"},  // item lines: not exported
                         {3030, "100,00"},
                         {3041, "10,00"},
                         {3052, "2,00"},
                         {3063, "92,00"}},
                        true) +
                     Record({{0, "8/2024"}, {31, "06/02/2024"}, {385, "Bianchi"}, {3030, "5,00"}}, false));
    frm->FormShow();
    ASSERT_EQ(frm->grdRecords->rowCount(), 2);
    // The number column counts rows from 1.
    EXPECT_EQ(frm->grdRecords->item(1, TfrmExpRicevute::colNum)->text(), "2");

    const QByteArray e;
    // The postcode and item lines are left out, and &, < and " are written as HTML entities.
    EXPECT_EQ(Export(),
              kHead + HeaderRow() +
                  XlsRiga({"7/2024", "05/02/2024", "Rif. 3", "Bonifico", "Banca &amp; Co", "Rossi Mario", "Via Roma 1",
                       "Forl\xEC", "FC", "01234567890", "RSSMRA80A01D704X", "a&lt;b &amp; &quot;c&quot;", "100,00",
                       "10,00", "2,00", "92,00", "S\xEC"}) +
                  XlsRiga({"8/2024", "06/02/2024", e, e, e, "Bianchi", e, e, e, e, e, e, "5,00", e, e, e, "No"}) + kXlsCoda);
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_TRUE(host.opened.empty());  // "No" to opening the file
}

TEST_F(ExpRicevuteTest, EmptyOrMissingArchiveExportsTenEmptyRows)
{
    frm->FormShow();
    // Showing the form creates an empty archive when none exists.
    EXPECT_TRUE(folder.Exists("2024.ric"));  // created empty
    EXPECT_EQ(folder.Read("2024.ric").size(), 0);
    // An empty archive still shows ten blank rows, and the export writes ten rows of 17 empty
    // cells.
    EXPECT_EQ(frm->grdRecords->rowCount(), 10);
    QByteArray righe;
    for (int i = 0; i < 10; ++i)
        righe += XlsRiga(std::vector<QByteArray>(17));
    EXPECT_EQ(Export(), kHead + HeaderRow() + righe + kXlsCoda);
}

TEST_F(ExpRicevuteTest, EditableCellsGoIntoTheFileNeverIntoTheArchive)
{
    const QByteArray archivio = Record({{0, "1"}, {31, "01/01/2024"}, {3030, "1,00"}}, false);
    folder.Write("2024.ric", archivio);
    frm->FormShow();
    for (int c = 0; c < frm->grdRecords->columnCount(); ++c) {
        const bool editabile = frm->grdRecords->item(0, c)->flags() & Qt::ItemIsEditable;
        // Only date, payment, customer province and note are editable, plus every column from
        // colAcconti onward.
        const bool atteso = c == TfrmExpRicevute::colData || c == TfrmExpRicevute::colPagamento ||
                            c == TfrmExpRicevute::colProvCliente || c == TfrmExpRicevute::colNote ||
                            c >= TfrmExpRicevute::colAcconti;
        EXPECT_EQ(editabile, atteso) << c;
    }
    frm->grdRecords->item(0, TfrmExpRicevute::colSaldata)->setText(QString::fromUtf8("Sì"));
    // the note is still being typed when the export button is pressed
    frm->grdRecords->setCurrentCell(0, TfrmExpRicevute::colNote);
    frm->grdRecords->editItem(frm->grdRecords->item(0, TfrmExpRicevute::colNote));
    auto* editor = qobject_cast<QLineEdit*>(frm->grdRecords->indexWidget(frm->grdRecords->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("pagata in contanti");
    const QByteArray file = Export();
    // Every text cell carries this left-aligned text-format attribute.
    const QByteArray td = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
    EXPECT_TRUE(file.contains(td + "pagata in contanti</td>")) << file.right(400).data();
    EXPECT_TRUE(file.contains(td + "S\xEC</td></tr></table>")) << file.right(200).data();
    // Grid edits reach only the spreadsheet; the archive bytes stay exactly as written.
    EXPECT_EQ(folder.Read("2024.ric"), archivio);
}

// The fields of one CSV line (comma separated, double quotes around a
// field that holds a comma or a quote, quotes doubled inside).
QStringList CsvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote character, so "a""b" reads as a"b.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is added after the loop, so an empty line gives one empty field.
    fields << field;
    return fields;
}

// LibreOffice, which opens ".xls" files on Linux, takes the table's cells
// as text too: a VAT number keeps its leading zero, a total stays as typed
// and accented letters survive the Windows-1252 file.
TEST_F(ExpRicevuteTest, LibreOfficeReadsEveryCellAsText)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The test is skipped, not failed, where soffice is not installed.
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    folder.Write("2024.ric", Record({{0, "7/2024"},
                                     {31, "05/02/2024"},
                                     {385, "Rossi Mario"},
                                     {500, "Forl\xEC"},
                                     {554, "02118450408"},
                                     {3030, "100,00"}},
                                    true));
    frm->FormShow();
    Export();

    QTemporaryDir work;  // LibreOffice's own profile and the converted file
    ASSERT_TRUE(work.isValid());
    QProcess lo;
    // A separate LibreOffice profile in the temporary folder keeps the run away from the user's
    // own profile. The filter options ask for comma-separated fields in double quotes, the format
    // CsvFields reads.
    lo.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(work.filePath("profilo")).toString(),
                       "--headless", "--norestore", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                       "--outdir", work.path(), folder.Path("Archivio_Ricevute.xls")});
    // LibreOffice is given up to two minutes to finish.
    ASSERT_TRUE(lo.waitForFinished(120000)) << "LibreOffice did not finish";
    QFile csv(work.filePath("Archivio_Ricevute.csv"));
    // If no CSV appears, LibreOffice's output is shown to explain why.
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << lo.readAllStandardOutput().data() << lo.readAllStandardError().data();
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
    ASSERT_GE(lines.size(), 2);
    // Trimming drops any trailing carriage return before the line is split into fields.
    const QStringList head = CsvFields(lines[0].trimmed());
    const QStringList row = CsvFields(lines[1].trimmed());
    ASSERT_EQ(head.size(), 17) << qPrintable(lines[0]);
    ASSERT_EQ(row.size(), 17) << qPrintable(lines[1]);
    EXPECT_EQ(head[7], QString::fromUtf8("Città di residenza"));
    EXPECT_EQ(row[0], "7/2024");
    EXPECT_EQ(row[1], "05/02/2024");
    EXPECT_EQ(row[7], QString::fromUtf8("Forlì"));
    // The VAT number keeps its leading zero only because the cell is read as text.
    EXPECT_EQ(row[9], "02118450408");
    EXPECT_EQ(row[12], "100,00");
    EXPECT_EQ(row[16], QString::fromUtf8("Sì"));
}

TEST_F(ExpRicevuteTest, HeadingsAndWidthsOfTheGridAndOfTheFile)
{
    const QStringList intestazioni = {"N.", "Ricevuta n.", "Data emissione", "Riferimenti"};
    for (int c = 0; c < intestazioni.size(); ++c)
        EXPECT_EQ(frm->grdRecords->horizontalHeaderItem(c)->text(), intestazioni[c]);
    // The grid has 18 columns against the file's 17; the extra one is the leading "N." row
    // counter.
    EXPECT_EQ(frm->grdRecords->columnCount(), 18);
    EXPECT_EQ(frm->grdRecords->columnWidth(TfrmExpRicevute::colNumRic), 150);
    EXPECT_EQ(output::IntestazioniXlsRicevute()[0].width, 180);
    EXPECT_EQ(frm->grdRecords->rowHeight(0), 21);
}

TEST_F(ExpRicevuteTest, UnreadableArchiveLoadsSilentlyAndRefusesTheExport)
{
    // A folder with the archive's name cannot be opened as a file.
    QDir(folder.Path("")).mkdir("2024.ric");  // cannot be opened as a file
    folder.Write("Archivio_Ricevute.xls", "old");
    frm->FormShow();
    EXPECT_TRUE(host.messages.empty());  // loading says nothing
    // Loading stays silent and falls back to ten blank rows.
    EXPECT_EQ(frm->grdRecords->rowCount(), 10);

    // The export is refused before any question is asked, and the old spreadsheet is left as it
    // was.
    frm->cmdEsportaClick();
    EXPECT_TRUE(host.questions.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_EQ(folder.Read("Archivio_Ricevute.xls"), QByteArray("old"));
}

TEST_F(ExpRicevuteTest, ExportThatCannotWriteShowsTheExportMessage)
{
    frm->FormShow();
    // A folder in place of the output file makes the write fail after the single question has been
    // answered yes.
    QDir(folder.Path("")).mkdir("Archivio_Ricevute.xls");
    host.answers = {true};
    frm->cmdEsportaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kEsportazioneNonRiuscita);
    EXPECT_EQ(host.questions.size(), 1u);
}

TEST_F(ExpRicevuteTest, OpenerShowsAFreshModalWindowThatLoadsTheArchive)
{
    folder.Write("2024.ric", Record({{0, "1"}}, false) + Record({{0, "2"}}, true) + Record({{0, "3"}}, false));
    int righe = -1;
    host.onModal = [&](QDialog& d) {
        // Showing the dialog runs its show handler, which fills the grid; three records give 3
        // rows.
        d.show();  // the show handler loads the grid
        righe = static_cast<TfrmExpRicevute&>(d).grdRecords->rowCount();
        return 0;
    };
    output::ApriEsportaRicevute(ricevute.get());
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{"TfrmExpRicevute"});
    EXPECT_EQ(righe, 3);
}

TEST_F(ExpRicevuteTest, HintsAndHelp)
{
    // Moving over the export button puts its hint in the info panel, and moving over the form
    // clears it.
    frm->cmdEsportaMouseMove();
    EXPECT_EQ(frm->panInfo->text(), "Esporta l'archivio in formato Microsoft Excel.");
    frm->FormMouseMove();
    EXPECT_EQ(frm->panInfo->text(), "");
    QString titolo;
    host.onModal = [&](QDialog& d) {
        titolo = static_cast<TfrmGuida&>(d).lblTitolo->text();
        return 0;
    };
    // The help button opens the guide window with this area's title.
    frm->cmdGuidaClick();
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{"TfrmGuida"});
    EXPECT_EQ(titolo, "Esportazione archivio ricevute in Microsoft Excel.");
}

}  // namespace
