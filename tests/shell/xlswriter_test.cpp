/*
 * Checks the spreadsheet export: BuildXls must produce exactly the HTML table that a spreadsheet
 * program opens, encoded in windows-1252 with escaped cell text. EsportaXls must ask first, write
 * into the program folder and offer to open the file. On a refusal or a failed write it must leave
 * the old file in place and show the export message. Each export test builds its own TestFolder
 * and RecordingHost, so the file lands in a temporary folder and the dialogs answer from the
 * host's script.
 */
#include "shell/xlswriter.h"
#include "platform/dialogs.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "test_folder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Foglio</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
    "</head><body><table x:str>";
// The widths come out as width attributes of the header cells, 180 and 250 in the expected bytes
// below.
const std::vector<XlsColumn> kCols = {{"Ricevuta n.", 180}, {QString::fromUtf8("Città"), 250}};
}  // namespace

TEST(XlsWriter, ExactBytesHeaderRowsAndWindows1252)
{
    // The padded " 7/2024 " comes out as 7/2024, and the empty second row still yields one empty
    // cell per column.
    const QByteArray bytes = BuildXls("Foglio", kCols, {{" 7/2024 ", QString::fromUtf8("Forlì")}, {}});
    const QByteArray td = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
    EXPECT_EQ(bytes, kHead +
                         "<tr><td style=\"text-align: left; font-weight: bold;\" sdnum=\"1040;0;@\" width=180>"
                         "Ricevuta n.</td>"
                         "<td style=\"text-align: left; font-weight: bold;\" sdnum=\"1040;0;@\" width=250>"
                         "Citt\xE0</td></tr>"
                         "<tr>" + td + "7/2024</td>" + td + "Forl\xEC</td></tr>"
                         "<tr>" + td + "</td>" + td + "</td></tr>"
                         "</table></body></html>");
}

TEST(XlsWriter, CellTextCannotBreakTheTableOrLoseCharacters)
{
    const QByteArray bytes =
        BuildXls("Foglio", {{"A", 1}}, {{QString::fromUtf8("R&D <b>\"x\"</b> 日€😀")}});
    // Markup characters become entities, characters that windows-1252 lacks become numeric
    // references, and € keeps its single code-page byte.
    EXPECT_TRUE(bytes.contains("R&amp;D &lt;b&gt;&quot;x&quot;&lt;/b&gt; &#26085;\x80&#128512;"));
}

TEST(XlsWriter, ExportAsksWritesAndOffersToOpen)
{
    TestFolder folder;
    RecordingHost host;
    // Both questions are answered Yes: the first lets the export go ahead and the second accepts
    // opening the file, which the host records instead of launching.
    host.answers = {true, true};
    EXPECT_TRUE(EsportaXls("Prova.xls", "Foglio", kCols, {{"1", "x"}}));
    EXPECT_TRUE(folder.Read("Prova.xls").startsWith(kHead));
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_TRUE(host.questions[1].startsWith("Le schede in archivio sono state esportate con successo.\r\n\r\n"));
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], folder.Path("Prova.xls"));
}

TEST(XlsWriter, NoToTheFirstQuestionLeavesTheOldFile)
{
    TestFolder folder;
    RecordingHost host;
    folder.Write("Prova.xls", "old");
    host.answers = {false};
    // A No returns false before anything is written, even with an empty row list.
    EXPECT_FALSE(EsportaXls("Prova.xls", "Foglio", kCols, {}));
    EXPECT_EQ(folder.Read("Prova.xls"), QByteArray("old"));
    EXPECT_TRUE(host.opened.empty());
}

TEST(XlsWriter, FailedWriteShowsTheExportMessageAndKeepsTheOldFile)
{
    TestFolder folder;
    RecordingHost host;
    host.answers = {true, true};
    // the file name is a folder: the write can never succeed
    QDir(folder.Path("")).mkdir("Prova.xls");
    EXPECT_FALSE(EsportaXls("Prova.xls", "Foglio", kCols, {}));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kEsportazioneNonRiuscita);
    EXPECT_EQ(host.questions.size(), 1u);  // no success question
    EXPECT_TRUE(host.opened.empty());
}
