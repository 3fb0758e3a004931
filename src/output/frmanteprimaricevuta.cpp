/*
 * Makes the preview dialog from the shared receipt dialog, with seven instruction lines and a
 * coloured receipt number. It gives the seven instruction labels their form names and adds the
 * program logo and the printer at the left. The action fills the report, shows the preview and
 * closes.
 */
#include "output/frmanteprimaricevuta.h"

#include "output/decorazioni.h"
#include "platform/dialogs.h"

TfrmAnteprimaRicevuta* frmAnteprimaRicevuta = nullptr;

TfrmAnteprimaRicevuta::TfrmAnteprimaRicevuta(QWidget* parent)
    : TDialogoRicevuta(parent, QStringLiteral(" Anteprima di stampa ricevuta corrente"),
                       QStringLiteral("Anteprima di stampa"), 16,
                       {QStringLiteral("Questa operazione consente di"),
                        QStringLiteral("visualizzare in anteprima i dati che"), QStringLiteral("appariranno in stampa."),
                        QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
                        QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")},
                       QStringLiteral("Mostra anteprima"), true)
{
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

void TfrmAnteprimaRicevuta::btnStampaClick()
{
    RiempiEPrepara();
    // The dialog closes only after Preview returns, so the user goes from the preview straight
    // back to the receipt form.
    repDuplice->Preview(this);
    close();
}

namespace output {

void ApriAnteprimaRicevuta(QWidget* owner)
{
    // The dialog lives on the stack: ShowModal runs it and it is destroyed when this function
    // returns. The global frmAnteprimaRicevuta is not set by this path.
    TfrmAnteprimaRicevuta dlg(owner);
    platform::ShowModal(dlg);
}

}  // namespace output
