#pragma once
// "Trova articoli in magazzino": up to ten criteria over "Magazzino.pro",
// the matching items as a sorted list of item lines, find-next, print, and
// a double click that brings the chosen item back into the item card.
// Opened by the card as a fresh modal window with the caller tag
// "magazzino".

#include "warehouse/pannellocriteri.h"

class TfrmTrovaMagazzino : public TfrmTrova {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget* owner = nullptr);

    // The key of the last find-next, emptied each time the window is shown.
    static QString UltimaChiave;

    // --- criteria panel: txtN, effN and their handlers ---
#define TALVERO_CRITERIO_MAGAZZINO(N) TALVERO_TROVA_CRITERIO(warehouse, N)
    TALVERO_CRITERI_MAGAZZINO(TALVERO_CRITERIO_MAGAZZINO)
#undef TALVERO_CRITERIO_MAGAZZINO

    warehouse::CriteriRicerca Criteri() const { return CriteriCome<warehouse::CriteriRicerca>(); }

protected:
    std::vector<elenco::RigaElenco> Cerca() override;
    void Richiama(int posizione, const QString& riga) override;
};

extern TfrmTrovaMagazzino* frmTrovaMagazzino;

namespace warehouse {
// Loads the item at `posizione` into the item card when it still gives the
// item line `riga`; otherwise the card keeps what it shows. Failures to
// read the archive throw common::ArchiveError and leave the card as it was.
void RichiamaArticolo(int posizione, const QString& riga);
// The card's search command: a fresh search window owned by `owner`,
// tagged "magazzino", shown modally and freed.
void ApriTrovaMagazzinoScheda(QWidget* owner);
}  // namespace warehouse
