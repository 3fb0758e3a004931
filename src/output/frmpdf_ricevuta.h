#pragma once
// "Esportazione ricevuta corrente in PDF": writes the two-copy page of the
// receipt shown on the receipt form to "Ricevuta.pdf" in the program's
// folder and offers to open it.

#include "output/dialogoricevuta.h"

class TfrmPDF_Ricevuta : public TDialogoRicevuta {
    Q_OBJECT
public:
    explicit TfrmPDF_Ricevuta(QWidget* parent = nullptr);

    QLabel *lblInfo01, *lblInfo02, *lblInfo03;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLabel* imgLogo02;
    platform::PdfExport pdfEsporta;

    // Fills and prepares the report and writes the file. When the file was
    // written, asks whether to open it: unless the answer is No it is
    // opened and the dialog closes; after No the dialog stays open. When it
    // could not be written, a warning is shown and nothing is asked.
    void btnStampaClick() override;
};

extern TfrmPDF_Ricevuta* frmPDF_Ricevuta;

namespace output {
// The receipt form's PDF command.
void ApriPDFRicevuta(QWidget* owner);
// The question asked after the export.
QString DomandaApriPDF();
}  // namespace output
