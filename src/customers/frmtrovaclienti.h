#pragma once
// The customer search: up to ten criteria over "Clienti.pro", the matching
// customers as a sorted list of customer lines, find-next, print, and a
// double click that hands the chosen customer to the window that asked:
// the customer card (caller tag "clienti") shows the whole record, the
// receipt form (caller tag "ricevute") gets its nine customer fields.
// Each opener makes a fresh modal window (ApriTrovaClienti,
// ApriTrovaClientiRicevute).

#include "customers/elencoclienti.h"
#include "platform/elenco_finestra.h"

#include <array>

class QLabel;

// The criteria, in the order of the window and of Return.
#define TALVERO_CRITERI_CLIENTI(X) \
    X(Cognome) X(Nome) X(Codice) X(Categoria) X(CodFisc) X(Iva) X(Zona) X(Prodotti) X(Acquisto) X(Note)

class TfrmTrovaClienti : public TfrmElenco {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* owner = nullptr);

    // The key of the last find-next, shared by every customer search and
    // emptied each time one is shown.
    static QString UltimaChiave;

    // --- criteria panel ---
    QWidget* panAvvio;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLabel* lblRigo06;
#define TALVERO_CRITERIO_MEMBRI(N) \
    platform::TEdit* txt##N;       \
    platform::THighlight* eff##N;
    TALVERO_CRITERI_CLIENTI(TALVERO_CRITERIO_MEMBRI)
#undef TALVERO_CRITERIO_MEMBRI
    platform::TButton* btnCerca;
    platform::TButton* btnAnnulla;
    QLabel* lblAttendere;
    QLabel* lblConta;   // hidden: number of filled criteria
    QLabel* lblMemory;  // hidden: caller tag

    // --- list panel (besides the shared components) ---
    platform::TButton* btnChiudi;
    QLabel* lblTrovate;

    // --- handlers ---
    void FormShow();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void FormClose() override;
#define TALVERO_CRITERIO_HANDLERS(N)                                          \
    void txt##N##Enter() { CriterioEnter(customers::c##N); }                  \
    void txt##N##Exit() { CriterioExit(customers::c##N); }                    \
    void txt##N##KeyDown(int& key, QChar& ch) { CriterioKeyDown(customers::c##N, key, ch); }
    TALVERO_CRITERI_CLIENTI(TALVERO_CRITERIO_HANDLERS)
#undef TALVERO_CRITERIO_HANDLERS

    // The ten criteria as typed, in the order of the window.
    customers::CriteriRicerca Criteri() const;

protected:
    void Richiama(int posizione, const QString& riga) override;
    void showEvent(QShowEvent* e) override;

private:
    int IndiceCriterio(int campo) const;
    void CriterioEnter(int campo);
    void CriterioExit(int campo);
    void CriterioKeyDown(int campo, int& key, QChar& ch);

    std::array<platform::TEdit*, customers::kNumCriteri> m_criteri{};
    std::array<platform::THighlight*, customers::kNumCriteri> m_eff{};
};

extern TfrmTrovaClienti* frmTrovaClienti;

namespace customers {
// The customer card's search: a fresh search window owned by `owner`,
// tagged "clienti", shown modally and freed.
void ApriTrovaClientiAnagrafica(QWidget* owner);
// The receipt form's "Importa cliente": the same, tagged "ricevute".
void ApriTrovaClientiRicevute(QWidget* owner);
}  // namespace customers
