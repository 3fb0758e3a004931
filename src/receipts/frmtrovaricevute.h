#pragma once
// The receipt search: up to ten criteria over the open year's archive, the
// matching receipts as a sorted list of receipt lines, find-next, print,
// and a double click that brings the chosen receipt back into the receipt
// form. Opened by the receipt form as a fresh modal window with the caller
// tag "ricevute" (ApriTrovaRicevute).

#include "platform/elenco_finestra.h"
#include "receipts/elencoricevute.h"

#include <array>

class QLabel;

// The criteria, in the order of the window and of Return.
#define TALVERO_CRITERI(X) \
    X(NumRic) X(Data) X(Cliente) X(CittaCliente) X(IvaCliente) X(CodFiscCliente) X(Pagamento) X(Banca) X(Riferimenti) X(Note)

class TfrmTrovaRicevute : public TfrmElenco {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget* owner = nullptr);

    // The key of the last find-next, shared by every search window and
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
    TALVERO_CRITERI(TALVERO_CRITERIO_MEMBRI)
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
    void FormCreate();
    void FormShow();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void FormClose() override;
#define TALVERO_CRITERIO_HANDLERS(N)                                    \
    void txt##N##Enter() { CriterioEnter(receipts::c##N); }             \
    void txt##N##Exit() { CriterioExit(receipts::c##N); }               \
    void txt##N##KeyDown(int& key, QChar& ch) { CriterioKeyDown(receipts::c##N, key, ch); }
    TALVERO_CRITERI(TALVERO_CRITERIO_HANDLERS)
#undef TALVERO_CRITERIO_HANDLERS

    // The ten criteria as typed, in the order of the window.
    receipts::CriteriRicerca Criteri() const;

protected:
    void Richiama(int posizione, const QString& riga) override;
    void showEvent(QShowEvent* e) override;

private:
    int IndiceCriterio(int campo) const;
    void CriterioEnter(int campo);
    void CriterioExit(int campo);
    void CriterioKeyDown(int campo, int& key, QChar& ch);

    std::array<platform::TEdit*, receipts::kNumCriteri> m_criteri{};
    std::array<platform::THighlight*, receipts::kNumCriteri> m_eff{};
};

extern TfrmTrovaRicevute* frmTrovaRicevute;

namespace receipts {
// The receipt form's search command: a fresh search window owned by
// `owner`, tagged "ricevute", shown modally and freed.
void ApriTrovaRicevute(QWidget* owner);
}  // namespace receipts
