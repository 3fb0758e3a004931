#pragma once
// "Trova articoli in magazzino": up to ten criteria over "Magazzino.pro",
// the matching items as a sorted list of item lines, find-next, print, and
// a double click that brings the chosen item back into the item card.
// Opened by the card as a fresh modal window with the caller tag
// "magazzino".

#include "platform/elenco_finestra.h"
#include "warehouse/pannellocriteri.h"

class QLabel;

class TfrmTrovaMagazzino : public TfrmElenco {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget* owner = nullptr);

    // The key of the last find-next, emptied each time the window is shown.
    static QString UltimaChiave;

    // --- criteria panel ---
    QWidget* panAvvio;
    platform::TEdit* txtCodice;
    platform::TEdit* txtTipologia;
    platform::TEdit* txtMarca;
    platform::TEdit* txtModello;
    platform::TEdit* txtDescrizione;
    platform::TEdit* txtAccessori;
    platform::TEdit* txtFornitore;
    platform::TEdit* txtDocumento;
    platform::TEdit* txtCollocazione;
    platform::TEdit* txtNote;
    platform::TButton* btnCerca;
    platform::TButton* btnAnnulla;
    QLabel* lblAttendere;
    QLabel* lblConta;   // hidden: number of filled criteria
    QLabel* lblMemory;  // hidden: caller tag

    // --- list panel (besides the shared components) ---
    platform::TButton* btnChiudi;
    QLabel* lblTrovate;

    void FormShow();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void FormClose() override;

    warehouse::CriteriRicerca Criteri() const { return m_criteri.Criteri(); }

protected:
    void Richiama(int posizione, const QString& riga) override;
    void showEvent(QShowEvent* e) override;

private:
    warehouse::PannelloCriteri m_criteri;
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
