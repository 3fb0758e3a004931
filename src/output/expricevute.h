#pragma once
// The receipts export: which columns of a year's receipts go into the
// spreadsheet "Archivio_Ricevute.xls", with their grid and file headings,
// and the reading of the archive into grid rows.

#include "output/xlswriter.h"
#include "receipts/schedaricevuta.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace output {

QString FileXlsRicevute();    // "Archivio_Ricevute.xls"
QString FoglioXlsRicevute();  // "Archivio Ricevute"

// One exported column of the receipts grid (the grid's first column, the
// running number, is never exported).
struct ColonnaRicevute {
    QString intestazione;  // heading in the grid and in the file
    int larghezzaGriglia;  // width in the grid
    int larghezzaFile;     // width written in the file's header cell
    bool solaLettura;      // false: the user may change the cell before exporting
    int campo;             // the record field shown, or -1 for the paid flag
};

// The 17 exported columns, in grid order.
const std::array<ColonnaRicevute, 17>& ColonneRicevute();
// The file's header cells.
std::vector<XlsColumn> IntestazioniXlsRicevute();

// The 17 cells of one receipt: the trimmed texts of its fields, the paid
// flag as stored ("Sì" or "No").
QStringList CelleRicevuta(const receipts::TSchedaRicevuta& scheda);

// Every receipt of the archive at `percorso` (created empty when missing),
// in file order. Throws common::ArchiveError when the archive cannot be
// opened or any record cannot be read: a grid is never half loaded.
std::vector<QStringList> LeggiRicevute(const QString& percorso);

}  // namespace output
