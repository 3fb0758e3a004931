#pragma once
// "Anteprima di stampa ricevuta corrente": shows the two-copy page of the
// receipt shown on the receipt form in the modal preview window.

#include "output/dialogoricevuta.h"

class TfrmAnteprimaRicevuta : public TDialogoRicevuta {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRicevuta(QWidget* parent = nullptr);

    QLabel *lblInfo01, *lblInfo02, *lblInfo03, *lblInfo04, *lblInfo05, *lblInfo06, *lblInfo07;
    QLabel *imgLogo01, *imgStampante;

    // Fills and prepares the report, shows the preview and, once the
    // preview is closed, closes the dialog.
    void btnStampaClick() override;
};

extern TfrmAnteprimaRicevuta* frmAnteprimaRicevuta;

namespace output {
// The receipt form's preview command.
void ApriAnteprimaRicevuta(QWidget* owner);
}  // namespace output
