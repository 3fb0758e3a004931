#include "receipts/frmsospese.h"

#include "platform/dialogs.h"
#include "receipts/elencoricevute.h"
#include "receipts/elencoricevute_finestre.h"

using namespace platform;
using namespace receipts;

TfrmSospese* frmSospese = nullptr;
QString TfrmSospese::UltimaChiave;

TfrmSospese::TfrmSospese(QWidget* owner)
    : TfrmElencoImmediato(owner, UltimaChiave, Richiamo(QStringLiteral("Riepilogo ricevute non saldate"), false),
                          QStringLiteral(" Riepilogo ricevute non saldate"), true)
{
    // Only a window that has an owner builds its list.
    if (owner)
        FormCreate();
}

std::vector<elenco::RigaElenco> TfrmSospese::Elenca()
{
    return RicevuteNonSaldate(ArchivioAperto());
}

void TfrmSospese::Richiama(int posizione, const QString& riga)
{
    // The line leads to its own record; a receipt that has been paid since
    // the list was built is not loaded.
    RichiamaRicevuta(posizione, riga, RicevutaNonSaldata);
}

namespace receipts {

void ApriSospese(QWidget* owner)
{
    TfrmSospese dlg(owner);
    ShowModal(dlg);
}

}  // namespace receipts
