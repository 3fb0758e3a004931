/*
 * Builds the monthly summary window by handing the period-summary base its caption, list label,
 * panel prompt, the monthly summary kind and this class's shared last-find key. It also opens that
 * window for the receipt form as a modal dialog that lives on the stack.
 */
#include "output/frmriepmensile.h"

#include "common/textutils.h"
#include "platform/dialogs.h"

#include <QLabel>

TfrmRiepMensile* frmRiepMensile = nullptr;
QString TfrmRiepMensile::UltimaChiave;

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner)
    : TfrmRiepPeriodo(owner, UltimaChiave, output::TipoRiepilogo::Mensile,
                      QStringLiteral(" Talvero - Riepilogo mensile ricevute emesse"),
                      QStringLiteral("Ricevute emesse nel mese."),
                      QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."))
{
}

namespace output {

void ApriRiepMensile(QWidget* owner, const QString& anno)
{
    // A local dialog: it is freed when ShowModal returns, and the global frmRiepMensile is not set
    // here.
    TfrmRiepMensile dlg(owner);
    dlg.lblAnno->setText(common::Trim(anno));
    platform::ShowModal(dlg);
}

}  // namespace output
