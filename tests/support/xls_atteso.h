#pragma once
// The bytes an export file is expected to hold, spelled out by hand rather
// than made by the writer under test: the head with the sheet's name, the
// bold heading row, one row of text cells, and the closing.

#include <QByteArray>
#include <utility>
#include <vector>

inline QByteArray XlsTesta(const QByteArray& foglio)
{
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:"
           "excel\" xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\""
           "text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets>"
           "<x:ExcelWorksheet><x:Name>" +
           foglio +
           "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
           "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False"
           "</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
           "</xml><![endif]--></head><body><table x:str>";
}

// Headings and their widths, in Windows-1252.
inline QByteArray XlsIntestazione(const std::vector<std::pair<QByteArray, int>>& celle)
{
    QByteArray r = "<tr>";
    for (const auto& [testo, larghezza] : celle)
        r += "<td style=\"text-align: left; font-weight: bold;\" sdnum=\"1040;0;@\" width=" +
             QByteArray::number(larghezza) + ">" + testo + "</td>";
    return r + "</tr>";
}

inline QByteArray XlsRiga(const std::vector<QByteArray>& celle)
{
    QByteArray r = "<tr>";
    for (const auto& c : celle)
        r += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + c + "</td>";
    return r + "</tr>";
}

inline const QByteArray kXlsCoda = "</table></body></html>";
