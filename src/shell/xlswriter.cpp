/*
 * Builds the export file as one byte string and saves it. Cell turns each text into escaped
 * Windows-1252 bytes, BuildXls wraps the cells in the HTML document with Office markup, WriteXls
 * saves the bytes through platform::WriteFileAtomically, and EsportaXls puts the dialogs around
 * that. Nothing is written unless the user confirms first. A failed write becomes
 * std::runtime_error in WriteXls and the export-failure message in EsportaXls.
 */
#include "shell/xlswriter.h"

#include "common/cp1252.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "shell/misc.h"

#include <stdexcept>

namespace shell {
namespace {

// Trims first, so blanks at either end never reach the file; the four markup characters are
// replaced before anything else, which is why their cases skip the encoding below.
QByteArray Cell(const QString& text)
{
    QByteArray out;
    const QString t = common::Trim(text);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        switch (c.unicode()) {
        case u'&': out += "&amp;"; continue;
        case u'<': out += "&lt;"; continue;
        case u'>': out += "&gt;"; continue;
        case u'"': out += "&quot;"; continue;
        default: break;
        }
        // A surrogate pair is one character beyond the 16-bit range, so it becomes a single
        // reference with its full code point and both units are consumed: U+1F600 gives
        // "&#128512;". A lone surrogate goes on to the checks below.
        if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            out += "&#" + QByteArray::number(QChar::surrogateToUcs4(c, t[i + 1])) + ';';
            ++i;
        } else if (!common::FitsCp1252(QString(c))) {
            // A character with no Windows-1252 byte becomes a decimal reference, e.g. "Ω" (U+03A9)
            // gives "&#937;".
            out += "&#" + QByteArray::number(c.unicode()) + ';';
        } else {
            out += common::ToCp1252(QString(c));
        }
    }
    return out;
}

// Every cell is text. Excel reads that from the table's "x:str";
// LibreOffice ignores it and reads the cell's own number format instead:
// "sdnum" gives the text format "@" (language 1040, Italian), so a VAT
// number such as "02118450408" keeps its leading zero there too.
constexpr char kTextCell[] = " sdnum=\"1040;0;@\"";

}  // namespace

QByteArray BuildXls(const QString& sheetName, const std::vector<XlsColumn>& columns,
                    const std::vector<QStringList>& rows)
{
    QByteArray out;
    out += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
           " xmlns=\"http://www.w3.org/TR/REC-html40\">";
    // The declared charset has to match the bytes Cell produces, or accented letters would be read
    // as other characters.
    out += "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    out += "<!--[if gte mso 9]><xml>";
    out += "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
    out += "<x:Name>" + Cell(sheetName) + "</x:Name>";
    out += "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>";
    out += "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>";
    out += "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>";
    out += "</xml><![endif]-->";
    out += "</head><body><table x:str>";
    out += "<tr>";
    // Only the header cells carry the column width; the data cells below take it from their
    // column.
    for (const auto& c : columns)
        out += "<td style=\"text-align: left; font-weight: bold;\"" + QByteArray(kTextCell) + " width=" +
               QByteArray::number(c.width) + ">" + Cell(c.heading) + "</td>";
    out += "</tr>";
    for (const auto& row : rows) {
        out += "<tr>";
        // The columns drive the loop, not the row: a short row gets empty cells and cells beyond
        // the last column are dropped.
        for (size_t i = 0; i < columns.size(); ++i)
            out += "<td style=\"text-align: left;\"" + QByteArray(kTextCell) + ">" +
                   Cell(qsizetype(i) < row.size() ? row[i] : QString()) + "</td>";
        out += "</tr>";
    }
    out += "</table></body></html>";
    return out;
}

void WriteXls(const QString& path, const QString& sheetName, const std::vector<XlsColumn>& columns,
              const std::vector<QStringList>& rows)
{
    if (!platform::WriteFileAtomically(path, BuildXls(sheetName, columns, rows)))
        throw std::runtime_error(("cannot write " + path).toStdString());
}

bool EsportaXls(const QString& fileName, const QString& sheetName,
                const std::vector<XlsColumn>& columns, const std::vector<QStringList>& rows)
{
    if (!platform::Question(QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a "
                                           "seconda del numero di schede presenti in archivio.\r\n\r\n"
                                           "Si vuole esportare i dati adesso?")))
        return false;
    // The file always goes into the program folder; fileName is appended directly to the folder
    // path.
    const QString path = platform::ProgramFolder() + fileName;
    try {
        WriteXls(path, sheetName, columns, rows);
    } catch (const std::exception&) {
        platform::ShowMessage(platform::ExportFailureText());
        return false;
    }
    if (platform::Question(QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                          "Si vuole aprire il file di Excel?")))
        TMisc::Open(u'"' + path + u'"');
    return true;
}

}  // namespace shell
