#pragma once
// The instalments due or overdue: every customer whose next instalment
// falls due within its notice or has already fallen due, one instalment
// line each, sorted, with find-next, print and a double click that brings
// the customer back into the customer card. The list is built while the
// window is created: the customer card's command opens a fresh one
// (ApriElencoRate), which reports an archive it cannot read; the instance
// made at start-up builds it silently (creating "Clienti.pro" when missing).

#include "platform/elenco_finestra.h"

class TfrmDaRinnovare : public TfrmElenco {
    Q_OBJECT
public:
    // `segnala`: an archive that cannot be read is reported with the
    // archive-failure message (the window then opens empty).
    explicit TfrmDaRinnovare(QWidget* owner = nullptr, bool segnala = false);

    // The key of the last find-next, shared by every instalments list and
    // emptied each time one builds its list.
    static QString UltimaChiave;

    platform::TButton* btnChiudi;

    // Builds the list over "Clienti.pro" as of today.
    void FormCreate();
    void btnChiudiClick();

    // True when the last build could not read the archive.
    bool LetturaFallita() const { return m_letturaFallita; }

protected:
    void Richiama(int posizione, const QString& riga) override;

private:
    bool m_segnala;
    bool m_letturaFallita = false;
};

extern TfrmDaRinnovare* frmDaRinnovare;

namespace customers {
// The customer card's instalments command: a fresh list owned by `owner`,
// shown modally and freed.
void ApriElencoRate(QWidget* owner);
}  // namespace customers
