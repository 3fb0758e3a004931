#pragma once
// "Esporta archivio clienti in Microsoft Excel": every customer of
// "Clienti.pro", one grid row each, exported to the spreadsheet
// "Clienti.xls" in the program's folder on the shared export window. Some
// columns can be edited in the grid: the change goes into the file, never
// into the archive.

#include "customers/schedacliente.h"
#include "shell/frmesportaarchivio.h"

#include <QStringList>
#include <vector>

class TfrmExpClienti : public shell::TfrmEsportaArchivio {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);

    // Columns of grdRecords, in grid order.
    enum Colonna {
        colNum = 0,
        colDipendente,
        colCodFisc,
        colDataNasc,
        colComuneNasc,
        colIva,
        colIndirizzo,
        colComuneRes,
        colRecapito,
        colTelCasa,
        colTelCel,
        colEmail,
        colProfessione,
        colIban,
        colIntestatario,
        colPagamento,
        colProdotti,
        colTipoDoc,
        colNumDoc,
        colEnteRil,
        colDataRil,
        colDataSca,
        colCodice,
        colCategoria,
        colZona,
        colNote,
    };
};

extern TfrmExpClienti* frmExpClienti;

namespace customers {

QString FileXlsClienti();    // "Clienti.xls"
QString FoglioXlsClienti();  // "Riepilogo Clienti"
// The export window's description: columns, file, sheet, help, reading.
shell::Esportazione EsportazioneClienti();
// The 25 exported cells of one customer, in grid order.
QStringList CelleCliente(const TSchedaCliente& scheda);
// Every customer of the archive at `percorso` (created empty when
// missing), in file order; throws common::ArchiveError when the archive or
// a record cannot be read.
std::vector<QStringList> LeggiClienti(const QString& percorso);

// The customer card's export command: a fresh window owned by `owner`,
// shown modally, freed.
void ApriEsportaClienti(QWidget* owner);

}  // namespace customers
