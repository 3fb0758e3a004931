#pragma once
// "Aggiornamento giacenza": adds a quantity to the item card's stock or
// takes one from it and writes the result into the card's stock field.
// The archive is not touched: the card's "Salva" stores the new stock. A
// stock that is not whole (2,5) is kept as it is, never rounded.

#include "platform/widgets.h"

#include <QDialog>

class QLabel;

class TfrmGiacenza : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* owner = nullptr);

    static QString TestoAggiungi();  // "Quantità da aggiungere:"
    static QString TestoSottrai();   // "Quantità da sottrarre:"

    QLabel* lblGiacenza;
    platform::TEdit* txtGiacenza;
    QLabel* lblAggiunta;  // its text is the dialog's mode: add or take
    platform::TEdit* txtAggiunta;
    platform::TButton* btnTotale;
    platform::TEdit* txtTotale;
    platform::TButton* btnAggiorna;
    platform::TButton* btnChiudi;

    void FormCreate();
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();
    void txtGiacenzaKeyDown(int& key, QChar& ch);
    void txtAggiuntaKeyDown(int& key, QChar& ch);
    void txtGiacenzaExit();
    void txtAggiuntaExit();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TfrmGiacenza* frmGiacenza;

namespace warehouse {
// The card's "+" (`aggiungi`) and "-": a fresh dialog owned by `owner`
// over the card's stock, shown modally and freed.
void ApriGiacenzaScheda(QWidget* owner, bool aggiungi);
}  // namespace warehouse
