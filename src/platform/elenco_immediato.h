#pragma once
// The list window whose list is built while the window is created (no
// criteria to fill in first): the list panel over the whole window, with
// "Stampa" and "Chiudi" under the list. A list that cannot read its
// archive opens empty, after the archive-failure message when the window
// reports it.
//
// A window derived from it states only its title, its settings, the lines
// it lists (Elenca) and what a reload does, and calls FormCreate once it is
// made.

#include "platform/elenco_finestra.h"

#include <QSize>
#include <vector>

class TfrmElencoImmediato : public TfrmElenco {
    Q_OBJECT
public:
    platform::TButton* btnChiudi;

    // Builds the list.
    void FormCreate();
    void btnChiudiClick();

    // True when the last build could not read the archive.
    bool LetturaFallita() const { return m_letturaFallita; }

protected:
    // `segnala`: an archive that cannot be read is reported.
    TfrmElencoImmediato(QWidget* owner, QString& ultimaChiave, const Impostazioni& impostazioni,
                        const QString& titolo, bool segnala, QSize dimensioni = QSize(1000, 640));

    // The lines of the list. Throws common::ArchiveError when the archive
    // cannot be read.
    virtual std::vector<elenco::RigaElenco> Elenca() = 0;

private:
    bool m_segnala;
    bool m_letturaFallita = false;
};
