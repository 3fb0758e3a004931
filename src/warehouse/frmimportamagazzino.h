#pragma once
// "Importa articoli da magazzino", the product picker of the receipt form:
// up to ten criteria over "Magazzino.pro", the matching items as a sorted
// list, the chosen item's code, description and stock, and the copy of the
// item's description and price into one item line of the receipt, with or
// without taking a quantity off its stock. Opened by the receipt form's
// import button of line NN as a fresh modal window with the caller tag
// "ric_art_NN".
//
// The chosen item is the item of the current line, however the line was
// chosen (a click, the keyboard, find-next); both import buttons act on it,
// reading it again at that moment. The update is exact and all or nothing:
// the receipt line is filled only after the archive was written, and a
// refusal or a failure leaves the archive and the receipt as they were and
// the picker open. Should the item's old record not even go back in place
// after a failed write, the warning says that the archive may not have been
// updated correctly, and the receipt line still stays empty.

#include "warehouse/pannellocriteri.h"
#include "warehouse/schedamagazzino.h"

class QLabel;

class TfrmImportaMagazzino : public TfrmTrova {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget* owner = nullptr);

    static QString UltimaChiave;
    // "ric_art_" and the line number in two digits.
    static QString Tag(int riga);

    // --- criteria panel: txtN, effN and their handlers ---
#define TALVERO_CRITERIO_MAGAZZINO(N) TALVERO_TROVA_CRITERIO(warehouse, N)
    TALVERO_CRITERI_MAGAZZINO(TALVERO_CRITERIO_MAGAZZINO)
#undef TALVERO_CRITERIO_MAGAZZINO

    // --- list panel (besides the shared components) ---
    QLabel* lblCodice;
    QLabel* lblDescrizione;
    QLabel* lblGiacenza;
    QLabel* lblCosto;      // hidden
    QLabel* lblValore;     // hidden
    QLabel* lblPosizione;  // hidden: the chosen item's position, "0" for none
    platform::TEdit* txtQuant;
    platform::THighlight* effQuant;
    platform::TButton* btnValore;  // hidden
    platform::TButton* btnAggiorna;
    platform::TButton* btnNonAggiornare;

    // Shows the item of the current line.
    void lstRecordsClick();
    void btnValoreClick();
    void btnAggiornaClick();
    void btnNonAggiornareClick();
    void txtQuantKeyDown(int& key, QChar& ch);
    void txtQuantExit();

    warehouse::CriteriRicerca Criteri() const { return CriteriCome<warehouse::CriteriRicerca>(); }

protected:
    std::vector<elenco::RigaElenco> Cerca() override;
    // A new list has no chosen item yet.
    void RigheMostrate() override;

private:
    // The receipt line the caller tag names (1 to 30), 0 for none.
    int RigaRicevuta() const;
    // Checks made before anything is written: an item chosen, a receipt line
    // to fill. False after telling the user.
    bool PuoImportare(int& riga, int& posizione, QString& testo);
    // False after telling the user when the item's price cannot go into
    // the receipt's amount field as it is.
    bool PrezzoAmmesso(const warehouse::TSchedaMagazzino& s);
    void MostraArticolo(const warehouse::TSchedaMagazzino& s, int posizione);
    void NessunArticolo();
    void CompilaRicevuta(int riga, const warehouse::TSchedaMagazzino& s);
};

extern TfrmImportaMagazzino* frmImportaMagazzino;

namespace warehouse {
// The receipt form's import button of line `riga`: a fresh picker owned by
// `owner`, tagged "ric_art_NN", shown modally and freed.
void ApriImportaMagazzinoRiga(QWidget* owner, int riga);
}  // namespace warehouse
