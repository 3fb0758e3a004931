#pragma once
// "Stampa ricevuta corrente": prints the two-copy page of the receipt shown
// on the receipt form, through the print dialog.

#include "output/dialogoricevuta.h"

class TfrmStampaRicevuta : public TDialogoRicevuta {
    Q_OBJECT
public:
    explicit TfrmStampaRicevuta(QWidget* parent = nullptr);

    QLabel *lblInfo01, *lblInfo02, *lblInfo03, *lblInfo04, *lblInfo05, *lblInfo06, *lblInfo07;
    QLabel *imgLogo01, *imgStampante;

    // Fills and prepares the report, prints it (a cancelled print dialog
    // prints nothing) and closes the dialog.
    void btnStampaClick() override;
};

extern TfrmStampaRicevuta* frmStampaRicevuta;

namespace output {
// The receipt form's print command: a fresh dialog owned by `owner`, shown modally, freed.
void ApriStampaRicevuta(QWidget* owner);
}  // namespace output
