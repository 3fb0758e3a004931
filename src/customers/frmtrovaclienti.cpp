/*
 * Builds the customer search window over the archive and sends a chosen result to either the
 * customer card or the receipts form. The tag in lblMemory picks the target:
 * ApriTrovaClientiAnagrafica sets "clienti" and ApriTrovaClientiRicevute sets "ricevute" before
 * showing the window modally. Cerca reads the criteria from the window and searches the archive
 * with them. Richiama reads the whole record before it changes anything.
 */
#include "customers/frmtrovaclienti.h"

#include "common/textutils.h"
#include "customers/frmanagrafica.h"
#include "platform/dialogs.h"
#include "receipts/frmricevute.h"

#include <QLabel>

using namespace platform;
using namespace customers;

TfrmTrovaClienti* frmTrovaClienti = nullptr;
QString TfrmTrovaClienti::UltimaChiave;

namespace {

const QString kAnagrafica = QStringLiteral("clienti");
const QString kRicevute = QStringLiteral("ricevute");

TfrmTrova::ImpostazioniTrova ImpostazioniCriteri()
{
    // The labels follow kCampiCriteri order, so label i belongs to criterion i.
    static const char16_t* const etichette[kNumCriteri] = {
        u"Cognome:",     u"Nome:",        u"Codice cliente:",
        u"Categoria:",   u"Codice fiscale:", u"Partita IVA:",
        u"Zona di appartenenza:", u"Prodotti e servizi di interesse:",
        u"Acquisto rateale effettuato:", u"Note:",
    };
    TfrmTrova::ImpostazioniTrova t;
    t.titolo = QStringLiteral(" Trova clienti in archivio");
    for (int i = 0; i < kNumCriteri; ++i)
        t.criteri.push_back({kCampiCriteri[i], QString::fromUtf16(etichette[i]),
                             QStringLiteral("txt") + CampiCliente()[kCampiCriteri[i]].nome});
    t.xEtichette = 40;
    t.xCampi = 340;
    t.yPulsanti = 540;
    t.conteggio = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    return t;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner)
    : TfrmTrova(owner, UltimaChiave, Richiamo(QStringLiteral("Riepilogo clienti in archivio"), true),
                ImpostazioniCriteri())
{
}

std::vector<elenco::RigaElenco> TfrmTrovaClienti::Cerca()
{
    const CriteriRicerca criteri = Criteri();
    // lblConta gets the result of CriteriCompilati for these criteria before the search runs.
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    return CercaClienti(PercorsoArchivio(), criteri);
}

void TfrmTrovaClienti::Richiama(int posizione, const QString& riga)
{
    const QString tag = common::Trim(lblMemory->text());
    // Any other tag, including an empty one, makes a chosen line do nothing.
    if (tag != kAnagrafica && tag != kRicevute)
        return;
    // The whole record is read and checked before the target is touched, so
    // a failure leaves it as it was.
    const std::optional<TSchedaCliente> s = ClienteDellaRiga(PercorsoArchivio(), posizione, riga, RigaCliente);
    if (!s)
        return;
    if (tag == kAnagrafica) {
        if (frmAnagrafica)
            frmAnagrafica->CaricaScheda(*s, posizione);
        return;
    }
    if (!frmRicevute)
        return;
    const auto testi = TestiRicevuta(*s);
    // Only the receipt's customer fields are written, pairing TestiRicevuta's texts with
    // CampiRicevutaCliente by index.
    for (int i = 0; i < kNumCampiRicevuta; ++i)
        frmRicevute->SetTestoCampo(CampiRicevutaCliente()[i], testi[i]);
}

namespace customers {

namespace {

void ApriTrova(QWidget* owner, const QString& tag)
{
    TfrmTrovaClienti dlg(owner);
    // The tag is set before the modal call, so Richiama sees it for every pick.
    dlg.lblMemory->setText(tag);
    ShowModal(dlg);
}

}  // namespace

void ApriTrovaClientiAnagrafica(QWidget* owner)
{
    ApriTrova(owner, kAnagrafica);
}

void ApriTrovaClientiRicevute(QWidget* owner)
{
    ApriTrova(owner, kRicevute);
}

}  // namespace customers
