/*
 * The yearly summary window: a TfrmRiepilogo of the yearly type with its own find-next key. When
 * it has an owner, it builds the summary during construction from the year on the receipt form.
 */
#include "output/frmriepannuale.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "receipts/frmricevute.h"

#include <QLabel>

TfrmRiepAnnuale* frmRiepAnnuale = nullptr;
QString TfrmRiepAnnuale::UltimaChiave;

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner)
    : TfrmRiepilogo(owner, UltimaChiave, output::TipoRiepilogo::Annuale,
                    QStringLiteral(" Talvero - Riepilogo annuale ricevute emesse"),
                    QStringLiteral("Ricevute emesse nell'anno solare."))
{
    // Only an owned window reads the archive; the instance made with no owner stays empty.
    if (owner)
        FormCreate();
}

void TfrmRiepAnnuale::FormCreate()
{
    const QString anno = frmRicevute ? common::Trim(frmRicevute->lblAnno->text()) : QString();
    // The yearly summary needs no month or quarter, so the choice is empty; with no receipt form
    // the year is empty too.
    CostruisciRiepilogo(QString(), anno);
    txtTrova->setFocus();
}

namespace output {

void ApriRiepAnnuale(QWidget* owner)
{
    TfrmRiepAnnuale dlg(owner);
    platform::ShowModal(dlg);
}

}  // namespace output
