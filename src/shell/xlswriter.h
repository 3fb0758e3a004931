#pragma once
// The spreadsheet files the three exports write: an HTML table with Office
// spreadsheet namespaces and a worksheet-options block, in Windows-1252,
// saved under an ".xls" name. Spreadsheet programs open it as a worksheet
// whose cells are all text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace shell {

struct XlsColumn {
    QString heading;
    int width;
};

// The whole file: head, bold header row, one table row per row of cells
// (each row holds one cell per column; missing cells are empty). Cell texts
// are trimmed; "&", "<", ">" and '"' become entities and a character
// without a Windows-1252 code a numeric character reference, so no cell
// can break the table or lose a character.
QByteArray BuildXls(const QString& sheetName, const std::vector<XlsColumn>& columns,
                    const std::vector<QStringList>& rows);

// Writes the file at `path` through a temporary file that replaces it only
// when complete; throws std::runtime_error on failure (the old file stays).
void WriteXls(const QString& path, const QString& sheetName, const std::vector<XlsColumn>& columns,
              const std::vector<QStringList>& rows);

// The export command shared by the three export windows: asks for
// confirmation, writes the file in the program folder, reports a failure
// with the export-failure message, and offers to open the written file.
// Returns true when the file was written.
bool EsportaXls(const QString& fileName, const QString& sheetName,
                const std::vector<XlsColumn>& columns, const std::vector<QStringList>& rows);

}  // namespace shell
