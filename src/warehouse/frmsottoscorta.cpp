/*
 * Builds the under-stock list over the item archive and hands a chosen line back to the item card.
 * The list is built in the constructor, with rows from ArticoliSottoscorta; choosing a row goes
 * through RichiamaArticolo.
 */
#include "warehouse/frmsottoscorta.h"

#include "platform/dialogs.h"
#include "warehouse/elencomagazzino.h"
#include "warehouse/frmtrovamagazzino.h"

using namespace platform;
using namespace warehouse;

TfrmSottoscorta* frmSottoscorta = nullptr;
QString TfrmSottoscorta::UltimaChiave;

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner, Origine origine)
    : TfrmElencoImmediato(owner, UltimaChiave, Richiamo(QStringLiteral("Materiali in esaurimento"), true, 1500),
                          QStringLiteral(" Materiali in esaurimento"), origine == Origine::Utente)
{
    FormCreate();
}

std::vector<elenco::RigaElenco> TfrmSottoscorta::Elenca()
{
    return ArticoliSottoscorta(PercorsoMagazzino());
}

void TfrmSottoscorta::Richiama(int posizione, const QString& riga)
{
    RichiamaArticolo(posizione, riga);
}

namespace warehouse {

void ApriSottoscortaScheda(QWidget* owner)
{
    // The window lives on the stack, so it is freed when ShowModal returns.
    TfrmSottoscorta dlg(owner, TfrmSottoscorta::Origine::Utente);
    ShowModal(dlg);
}

}  // namespace warehouse
