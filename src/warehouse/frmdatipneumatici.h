#pragma once
// "Altre informazioni": the item card's four extra fields (height, width,
// length, expiry), which the card keeps in hidden labels. "Applica e
// chiudi" writes them back into the card; the archive changes only when
// the card is saved.

#include "platform/widgets.h"

#include <QDialog>
#include <array>

class QLabel;

class TfrmDatiPneumatici : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget* owner = nullptr);

    QLabel* lblIstruzioni;
    platform::TEdit* txtConsumo;
    platform::TEdit* txtAderenza;
    platform::TEdit* txtRumore;
    platform::TEdit* txtOnde;
    platform::THighlight* effConsumo;
    platform::THighlight* effAderenza;
    platform::THighlight* effRumore;
    platform::THighlight* effOnde;
    platform::TButton* btnApplica;
    platform::TButton* btnAnnulla;

    void FormCreate();
    void FormShow();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::array<platform::TEdit*, 4> m_edit{};
};

extern TfrmDatiPneumatici* frmDatiPneumatici;

namespace warehouse {
// The card's "Altre informazioni": a fresh dialog owned by `owner` with the
// card's four extra fields, shown modally and freed.
void ApriDatiPneumaticiScheda(QWidget* owner);
}  // namespace warehouse
