/*
 * Links the receipt lists to the open receipt form. The archive path is read from the form's
 * hidden file label, and a receipt found again in a list is reloaded into the form through
 * CaricaScheda.
 */
#include "receipts/elencoricevute_finestre.h"

#include "common/textutils.h"
#include "receipts/elencoricevute.h"
#include "receipts/frmricevute.h"

#include <QLabel>

namespace receipts {

QString ArchivioAperto()
{
    return frmRicevute ? common::Trim(frmRicevute->lblFile->text()) : QString();
}

void RichiamaRicevuta(int posizione, const QString& riga,
                      const std::function<bool(const TSchedaRicevuta&)>& condizione)
{
    if (!frmRicevute)
        return;
    const std::optional<TSchedaRicevuta> s = RicevutaDellaRiga(ArchivioAperto(), posizione, riga);
    // The form is left unchanged when the line no longer matches the archive or when the condition
    // rejects the receipt.
    if (s && (!condizione || condizione(*s)))
        frmRicevute->CaricaScheda(*s, posizione);
}

}  // namespace receipts
