#pragma once
// "Aggiornamento giacenza": adds a quantity to the item card's stock or
// takes one from it and writes the result into the card's stock field.
// The archive is not touched: the card's "Salva" stores the new stock. A
// stock that is not whole (2,5) is kept as it is, never rounded. A stock,
// quantity or total that cannot be computed, or that the card's stock
// field cannot hold, is named in a message and the dialog stays open: the
// card's stock never changes on a failed computation.

#include "platform/widgets.h"

#include <QDialog>

class QLabel;

class TfrmGiacenza : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* owner = nullptr);

    static QString TestoAggiungi();  // "Quantità da aggiungere:"
    static QString TestoSottrai();   // "Quantità da sottrarre:"
    // Sets the mode's caption (`aggiungi`: add) and the quantity's
    // accessible name with it.
    void ImpostaModo(bool aggiungi);

    // The messages of a computation that cannot be done.
    static QString MsgNonNumero(const QString& campo);  // "Giacenza attuale", "Quantità da ..."
    static QString MsgTotaleTroppoLungo(const QString& totale);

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

private:
    // Runs the total; false (after its message) when it cannot be done.
    bool CalcolaTotale();
    // The quantity edit is read by its caption, whichever the mode.
    void NomeQuantita();
};

extern TfrmGiacenza* frmGiacenza;

namespace warehouse {
// The card's "+" (`aggiungi`) and "-": a fresh dialog owned by `owner`
// over the card's stock, shown modally and freed.
void ApriGiacenzaScheda(QWidget* owner, bool aggiungi);
}  // namespace warehouse
