#pragma once
// "Esporta archivio ricevute in Microsoft Excel": the receipts of the year
// open on the receipt form, one grid row per receipt, exported to the
// spreadsheet "Archivio_Ricevute.xls" in the program's folder. Some columns
// can be edited in the grid: the change goes into the file, never into the
// archive. The window is the shared export window.

#include "shell/frmesportaarchivio.h"

class TfrmExpRicevute : public shell::TfrmEsportaArchivio {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget* parent = nullptr);

    // Columns of grdRecords, in grid order.
    enum Colonna {
        colNum = 0,
        colNumRic,
        colData,
        colRiferimenti,
        colPagamento,
        colBanca,
        colCliente,
        colViaCliente,
        colCittaCliente,
        colProvCliente,
        colIvaCliente,
        colCodFiscCliente,
        colNote,
        colTotCorrispettivi,
        colAcconti,
        colTassa,
        colTotale,
        colSaldata,
    };
};

extern TfrmExpRicevute* frmExpRicevute;

namespace output {
// The receipt form's export command: a fresh window owned by `owner`, shown
// modally, freed.
void ApriEsportaRicevute(QWidget* owner);
}  // namespace output
