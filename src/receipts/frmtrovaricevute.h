#pragma once
// The receipt search: up to ten criteria over the open year's archive, the
// matching receipts as a sorted list of receipt lines, find-next, print,
// and a double click that brings the chosen receipt back into the receipt
// form. Opened by the receipt form as a fresh modal window with the caller
// tag "ricevute" (ApriTrovaRicevute).

#include "platform/trova_finestra.h"
#include "receipts/elencoricevute.h"

// The criteria, in the order of the window and of Return.
#define TALVERO_CRITERI(X) \
    X(NumRic) X(Data) X(Cliente) X(CittaCliente) X(IvaCliente) X(CodFiscCliente) X(Pagamento) X(Banca) X(Riferimenti) X(Note)

class TfrmTrovaRicevute : public TfrmTrova {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget* owner = nullptr);

    // The key of the last find-next, shared by every search window and
    // emptied each time one is shown.
    static QString UltimaChiave;

    // --- criteria panel: txtN, effN and their handlers ---
#define TALVERO_CRITERIO_RICEVUTE(N) TALVERO_TROVA_CRITERIO(receipts, N)
    TALVERO_CRITERI(TALVERO_CRITERIO_RICEVUTE)
#undef TALVERO_CRITERIO_RICEVUTE

    void FormCreate();

    // The ten criteria as typed, in the order of the window.
    receipts::CriteriRicerca Criteri() const { return CriteriCome<receipts::CriteriRicerca>(); }

protected:
    std::vector<elenco::RigaElenco> Cerca() override;
    void Richiama(int posizione, const QString& riga) override;
};

extern TfrmTrovaRicevute* frmTrovaRicevute;

namespace receipts {
// The receipt form's search command: a fresh search window owned by
// `owner`, tagged "ricevute", shown modally and freed.
void ApriTrovaRicevute(QWidget* owner);
}  // namespace receipts
