#pragma once
// "Esporta archivio prodotti e servizi in Microsoft Excel": every item of
// "Magazzino.pro", one grid row per item, exported to "Magazzino.xls" in
// the program's folder on the shared export window. The minimum stock and
// the attachments are neither shown nor exported.

#include "shell/frmesportaarchivio.h"

#include <QStringList>
#include <vector>

class TfrmExpMagazzino : public shell::TfrmEsportaArchivio {
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget* owner = nullptr);

    // Columns of grdRecords, in grid order.
    enum Colonna {
        colNum = 0,
        colCodice,
        colTipologia,
        colMarca,
        colModello,
        colDescrizione,
        colAccessori,
        colFornitore,
        colRecapiti,
        colData,
        colDocumento,
        colOrdine,
        colGiacenza,
        colCosto,
        colValore,
        colPrezzo,
        colPercIva,
        colPrezzo_con_Iva,
        colCollocazione,
        colConsumo,
        colAderenza,
        colRumore,
        colOnde,
        colNote,
    };
};

extern TfrmExpMagazzino* frmExpMagazzino;

namespace warehouse {
// The export's description: caption, the 23 columns, file, sheet, help.
shell::Esportazione EsportazioneMagazzino();
// The 23 cells of every item of the archive at `percorso` (created empty
// when missing), in file order; failures throw common::ArchiveError.
std::vector<QStringList> LeggiMagazzino(const QString& percorso);
// The card's export command: a fresh window owned by `owner`, shown
// modally, freed.
void ApriExpMagazzinoScheda(QWidget* owner);
}  // namespace warehouse
