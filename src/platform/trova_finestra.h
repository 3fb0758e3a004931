#pragma once
// The search window every archive search is built on: it opens on the
// criteria panel `panAvvio` (instructions, one labelled edit per criterion
// with its yellow highlight, Return moving to the next criterion and from
// the last back to the first, the "please wait" line, "Chiudi" and
// "Cerca", the hidden labels of the count and the caller tag) and, once
// "Cerca" has built the lines, swaps it for the list panel `panContainer`
// with the count of the lines found, "Stampa" and "Chiudi".
//
// A window derived from it states only what is its own: its criteria and
// their captions, where they sit, its title and count sentence, the search
// that makes its lines from the criteria (Cerca) and what a reload does.

#include "platform/elenco_finestra.h"

#include <QSize>
#include <vector>

class QLabel;
class QVBoxLayout;

// The members and handlers of criterion N of a search window whose field
// numbers are NS::cN: the edit txtN, its highlight effN (both made by the
// base, which is built before them), and txtNEnter, txtNExit, txtNKeyDown.
#define TALVERO_TROVA_CRITERIO(NS, N)                                               \
    platform::TEdit* txt##N = Edit(NS::c##N);                                       \
    platform::THighlight* eff##N = Eff(NS::c##N);                                   \
    void txt##N##Enter() { CriterioEnter(NS::c##N); }                               \
    void txt##N##Exit() { CriterioExit(NS::c##N); }                                 \
    void txt##N##KeyDown(int& key, QChar& ch) { CriterioKeyDown(NS::c##N, key, ch); }

class TfrmTrova : public TfrmElenco {
    Q_OBJECT
public:
    // One criterion: the record field it looks in, its caption, the name
    // of its edit (none when empty) and its typing limit (none when 0).
    struct Criterio {
        int campo;
        QString etichetta;
        QString nome = {};
        int limite = 0;
    };

    // What a search window states for itself.
    struct ImpostazioniTrova {
        QString titolo;                 // window title
        QSize dimensioni{1000, 640};    // fixed window size
        std::vector<Criterio> criteri;  // in the order of the window and of Return
        int xEtichette = 40;            // left edge of the captions
        int xCampi = 300;               // left edge of the edits (which end 100 pixels from the right)
        int yPulsanti = 0;              // top of "Cerca" and its row (0: under the last criterion)
        QString conteggio;              // count sentence, "%1" is the number of lines
        // The window lays out the foot of the list panel itself (the count
        // label and "Chiudi" are made, not placed).
        bool piedeProprio = false;
    };

    // --- criteria panel ---
    QWidget* panAvvio;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLabel* lblRigo06;
    platform::TButton* btnCerca;
    platform::TButton* btnAnnulla;
    QLabel* lblAttendere;
    QLabel* lblConta;   // hidden: number of filled criteria
    QLabel* lblMemory;  // hidden: caller tag

    // --- list panel (besides the shared list components) ---
    QLabel* lblTrovate;
    platform::TButton* btnChiudi;

    // --- handlers ---
    // Empties the find key and puts the focus on the first criterion.
    void FormShow();
    // Shows the "please wait" line while the search runs.
    void btnCercaMouseDown();
    // Builds the lines from the criteria and shows the list panel; an
    // archive that cannot be read is reported and the criteria stay.
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void FormClose() override;

    // The highlight and Return of the criterion of field `campo`.
    void CriterioEnter(int campo);
    void CriterioExit(int campo);
    void CriterioKeyDown(int campo, int& key, QChar& ch);

    // The edit and highlight of field `campo`.
    platform::TEdit* Edit(int campo) const;
    platform::THighlight* Eff(int campo) const;
    // The criteria as typed, in the order of the window.
    QStringList TestiCriteri() const;
    template <class Criteri>
    Criteri CriteriCome() const
    {
        Criteri c{};
        const QStringList testi = TestiCriteri();
        for (std::size_t i = 0; i < c.size() && i < std::size_t(testi.size()); ++i)
            c[i] = testi[qsizetype(i)];
        return c;
    }

protected:
    TfrmTrova(QWidget* owner, QString& ultimaChiave, const Impostazioni& impostazioni,
              const ImpostazioniTrova& trova);

    // The lines of the records the criteria find. Throws
    // common::ArchiveError when the archive cannot be read.
    virtual std::vector<elenco::RigaElenco> Cerca() = 0;
    // Called once the lines found are in the list.
    virtual void RigheMostrate() {}

    // The list panel's layout (for a window that lays out its own foot).
    QVBoxLayout* LayoutContainer() const { return m_layoutContainer; }

    void showEvent(QShowEvent* e) override;

private:
    int IndiceCriterio(int campo) const;

    std::vector<int> m_campi;
    std::vector<platform::TEdit*> m_edit;
    std::vector<platform::THighlight*> m_eff;
    QVBoxLayout* m_layoutContainer = nullptr;
};
