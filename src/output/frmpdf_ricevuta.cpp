/*
 * Makes the PDF dialog with eight instruction lines, an uncoloured receipt number and the PDF
 * picture, and sets the document properties of its exporter. Crea PDF writes the receipt to
 * Ricevuta.pdf in the program's folder, warns if that fails, and otherwise offers to open the
 * file.
 */
#include "output/frmpdf_ricevuta.h"

#include "output/decorazioni.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "shell/misc.h"

TfrmPDF_Ricevuta* frmPDF_Ricevuta = nullptr;

TfrmPDF_Ricevuta::TfrmPDF_Ricevuta(QWidget* parent)
    : TDialogoRicevuta(parent, QStringLiteral(" Esportazione ricevuta corrente in PDF"),
                       QStringLiteral("Esporta in PDF"), 20,
                       {QStringLiteral("Questa operazione provvederà a"),
                        QStringLiteral("esportare in formato PDF il documento"),
                        QStringLiteral("con i dati immessi nei campi di testo."),
                        QStringLiteral("Premere il pulsante Crea PDF"), QStringLiteral("per esportare il documento in"),
                        QStringLiteral("un file PDF oppure fare clic su"),
                        QStringLiteral("Annulla se si desidera annullare"), QStringLiteral("l'operazione.")},
                       QStringLiteral("Crea PDF"), false)
{
    lblInfo01 = m_istruzioni[0];
    lblInfo02 = m_istruzioni[1];
    lblInfo03 = m_istruzioni[2];
    Label1 = m_istruzioni[3];
    Label2 = m_istruzioni[4];
    Label3 = m_istruzioni[5];
    Label4 = m_istruzioni[6];
    Label5 = m_istruzioni[7];
    imgLogo02 = output::ImmaginePDF(this);
    pdfEsporta.info.title = QStringLiteral("Ricevuta");
    pdfEsporta.info.subject = QStringLiteral("Fattura");
    pdfEsporta.info.author = QStringLiteral("Talvero");
    pdfEsporta.info.creator = QStringLiteral("Talvero");
}

void TfrmPDF_Ricevuta::btnStampaClick()
{
    // The file name is fixed, so every export targets the same path in the program's folder.
    const QString percorso = platform::ProgramFolder() + QStringLiteral("Ricevuta.pdf");
    RiempiEPrepara();
    pdfEsporta.FileName = percorso;
    // On failure the warning names the file and the dialog stays open, so the user can try again.
    if (!pdfEsporta.Export(*repDuplice)) {
        platform::MessageDlg(platform::MsgKind::Warning, platform::PdfExportFailureText(QStringLiteral("Ricevuta.pdf")));
        return;
    }
    // After No the file stays written and the dialog stays open.
    if (!platform::Question(output::DomandaApriPDF()))
        return;
    // The path is wrapped in double quotes so that a folder containing spaces is handed over as
    // one piece.
    TMisc::Open(u'"' + percorso + u'"');
    close();
}

namespace output {

void ApriPDFRicevuta(QWidget* owner)
{
    TfrmPDF_Ricevuta dlg(owner);
    platform::ShowModal(dlg);
}

QString DomandaApriPDF()
{
    // The pair of line breaks leaves an empty line between the message and the question.
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
}

}  // namespace output
