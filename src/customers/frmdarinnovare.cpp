/*
 * Fills the instalments window from the customer archive as of today and sends a chosen line back
 * to the customer card.
 */
#include "customers/frmdarinnovare.h"

#include "common/clock.h"
#include "customers/elencoclienti.h"
#include "customers/frmanagrafica.h"
#include "platform/dialogs.h"

using namespace platform;
using namespace customers;

TfrmDaRinnovare* frmDaRinnovare = nullptr;
QString TfrmDaRinnovare::UltimaChiave;

TfrmDaRinnovare::TfrmDaRinnovare(QWidget* owner, bool segnala)
    : TfrmElencoImmediato(owner, UltimaChiave,
                          Richiamo(QStringLiteral("Riepilogo rate in scadenza o scadute"), true, 1500),
                          QStringLiteral(" Riepilogo rate in scadenza o scadute"), segnala)
{
    // Called after the base class is constructed with the shared find-next key and the caption;
    // segnala is passed on to decide whether an unreadable archive is reported.
    FormCreate();
}

std::vector<elenco::RigaElenco> TfrmDaRinnovare::Elenca()
{
    return RateInScadenza(PercorsoArchivio(), common::Today());
}

void TfrmDaRinnovare::Richiama(int posizione, const QString& riga)
{
    // The whole record is read and checked before the card is touched.
    const std::optional<TSchedaCliente> s = ClienteDellaRiga(PercorsoArchivio(), posizione, riga, RigaRata);
    // A record that fails to read or does not match the line leaves the card unchanged, and so
    // does a missing customer card.
    if (s && frmAnagrafica)
        frmAnagrafica->CaricaScheda(*s, posizione);
}

namespace customers {

void ApriElencoRate(QWidget* owner)
{
    // The window is a local object, so it is freed when the modal call returns, and segnala true
    // reports an archive it cannot read.
    TfrmDaRinnovare dlg(owner, true);
    ShowModal(dlg);
}

}  // namespace customers
