#pragma once
// The customer search: up to ten criteria over "Clienti.pro", the matching
// customers as a sorted list of customer lines, find-next, print, and a
// double click that hands the chosen customer to the window that asked:
// the customer card (caller tag "clienti") shows the whole record, the
// receipt form (caller tag "ricevute") gets its nine customer fields.
// Each opener makes a fresh modal window (ApriTrovaClienti,
// ApriTrovaClientiRicevute).

#include "customers/elencoclienti.h"
#include "platform/trova_finestra.h"

// The criteria, in the order of the window and of Return.
#define TALVERO_CRITERI_CLIENTI(X) \
    X(Cognome) X(Nome) X(Codice) X(Categoria) X(CodFisc) X(Iva) X(Zona) X(Prodotti) X(Acquisto) X(Note)

class TfrmTrovaClienti : public TfrmTrova {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* owner = nullptr);

    // The key of the last find-next, shared by every customer search and
    // emptied each time one is shown.
    static QString UltimaChiave;

    // --- criteria panel: txtN, effN and their handlers ---
#define TALVERO_CRITERIO_CLIENTI(N) TALVERO_TROVA_CRITERIO(customers, N)
    TALVERO_CRITERI_CLIENTI(TALVERO_CRITERIO_CLIENTI)
#undef TALVERO_CRITERIO_CLIENTI

    // The ten criteria as typed, in the order of the window.
    customers::CriteriRicerca Criteri() const { return CriteriCome<customers::CriteriRicerca>(); }

protected:
    std::vector<elenco::RigaElenco> Cerca() override;
    void Richiama(int posizione, const QString& riga) override;
};

extern TfrmTrovaClienti* frmTrovaClienti;

namespace customers {
// The customer card's search: a fresh search window owned by `owner`,
// tagged "clienti", shown modally and freed.
void ApriTrovaClientiAnagrafica(QWidget* owner);
// The receipt form's "Importa cliente": the same, tagged "ricevute".
void ApriTrovaClientiRicevute(QWidget* owner);
}  // namespace customers
