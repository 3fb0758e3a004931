/*
 * Sets up the receipt-print dialog on the shared receipt-dialog base, with seven instruction lines
 * and a Stampa button. Pressing Stampa fills the two-copy report, prints it and closes the dialog.
 * ApriStampaRicevuta shows a local instance modally.
 */
#include "output/frmstamparicevuta.h"

#include "output/decorazioni.h"
#include "platform/dialogs.h"

TfrmStampaRicevuta* frmStampaRicevuta = nullptr;

TfrmStampaRicevuta::TfrmStampaRicevuta(QWidget* parent)
    : TDialogoRicevuta(parent, QStringLiteral(" Stampa ricevuta corrente"), QStringLiteral("Stampa ricevuta corrente"),
                       16,
                       {QStringLiteral("Questa operazione provvederà a"),
                        QStringLiteral("stampare la ricevuta corrente su carta"),
                        QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
                        QStringLiteral("dare avvio alla stampa oppure"), QStringLiteral("premere Annulla per annullare"),
                        QStringLiteral("l'operazione.")},
                       QStringLiteral("Stampa"), true)
{
    // The base builds one label per instruction line, in the order given; these fields only alias
    // them, so indices 0 to 6 rely on the seven lines passed above.
    lblInfo01 = m_istruzioni[0];
    lblInfo02 = m_istruzioni[1];
    lblInfo03 = m_istruzioni[2];
    lblInfo04 = m_istruzioni[3];
    lblInfo05 = m_istruzioni[4];
    lblInfo06 = m_istruzioni[5];
    lblInfo07 = m_istruzioni[6];
    imgLogo01 = output::ImmagineLogoProgramma(this);
    imgStampante = output::ImmagineStampante(this);
}

void TfrmStampaRicevuta::btnStampaClick()
{
    RiempiEPrepara();
    repDuplice->Print(this);
    close();
}

namespace output {

void ApriStampaRicevuta(QWidget* owner)
{
    TfrmStampaRicevuta dlg(owner);
    platform::ShowModal(dlg);
}

}  // namespace output
