/*
 * Builds the quarterly summary window by handing the period-summary base its caption, list label,
 * panel prompt, the quarterly summary kind and this class's shared last-find key. It also opens
 * that window for the receipt form as a modal dialog that lives on the stack.
 */
#include "output/frmrieptrimestrale.h"

#include "common/textutils.h"
#include "platform/dialogs.h"

#include <QLabel>

TfrmRiepTrimestrale* frmRiepTrimestrale = nullptr;
QString TfrmRiepTrimestrale::UltimaChiave;

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner)
    : TfrmRiepPeriodo(owner, UltimaChiave, output::TipoRiepilogo::Trimestrale,
                      QStringLiteral(" Talvero - Riepilogo trimestrale ricevute emesse"),
                      QStringLiteral("Ricevute emesse nel trimestre."),
                      QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."))
{
}

namespace output {

void ApriRiepTrimestrale(QWidget* owner, const QString& anno)
{
    // A local dialog: it is freed when ShowModal returns, and the global frmTrimestrale stays
    // untouched here.
    TfrmRiepTrimestrale dlg(owner);
    dlg.lblAnno->setText(common::Trim(anno));
    platform::ShowModal(dlg);
}

}  // namespace output
