// The receipt as the receipt form shows it, read control by control
// through the form's global instance.

#include "output/ricevuta_report.h"
#include "receipts/frmricevute.h"

#include <QLabel>
#include <QLineEdit>

namespace output {
namespace {

// The displayed text of an edit (also the combo edits) or of a label.
QString Testo(const QLineEdit* edit)
{
    return edit ? edit->text() : QString();
}

QString Testo(const QLabel* label)
{
    return label ? label->text() : QString();
}

}  // namespace

RicevutaStampa RicevutaDaForm()
{
    RicevutaStampa r;
    if (!frmRicevute)
        return r;
    const TfrmRicevute& f = *frmRicevute;
    r.NumRic = Testo(f.txtNumRic);
    r.Data = Testo(f.txtData);
    r.Cliente = Testo(f.txtCliente);
    r.ViaCliente = Testo(f.txtViaCliente);
    r.CapCliente = Testo(f.txtCapCliente);
    r.CittaCliente = Testo(f.txtCittaCliente);
    r.ProvCliente = Testo(f.txtProvCliente);
    r.CodFiscCliente = Testo(f.txtCodFiscCliente);
    r.IvaCliente = Testo(f.txtIvaCliente);
    r.Riferimenti = Testo(f.txtRiferimenti);
    r.Pagamento = Testo(f.txtPagamento);
    r.Banca = Testo(f.txtBanca);
    r.Ditta = Testo(f.txtDitta);
    r.ViaDitta = Testo(f.txtViaDitta);
    r.CapDitta = Testo(f.txtCapDitta);
    r.CittaDitta = Testo(f.txtCittaDitta);
    r.ProvDitta = Testo(f.txtProvDitta);
    r.CodFiscDitta = Testo(f.txtCodFiscDitta);
    r.IvaDitta = Testo(f.txtIvaDitta);
    r.Libero01 = Testo(f.txtLibero01);
    r.Libero02 = Testo(f.txtLibero02);
    r.Note = Testo(f.txtNote);
    for (int k = 1; k <= kRigheRicevuta; ++k) {
        r.Desc[size_t(k - 1)] = Testo(f.Desc(k));
        r.Prezzo[size_t(k - 1)] = Testo(f.Prezzo(k));
    }
    r.TotCorrispettivi = Testo(f.txtTotCorrispettivi);
    r.Acconti = Testo(f.txtAcconti);
    r.Tassa = Testo(f.txtTassa);
    r.Totale = Testo(f.txtTotale);
    return r;
}

}  // namespace output
