#pragma once
// The instalments due or overdue: every customer whose next instalment
// falls due within its notice or has already fallen due, one instalment
// line each, sorted, with find-next, print and a double click that brings
// the customer back into the customer card. The list is built while the
// window is created: the customer card's command opens a fresh one
// (ApriElencoRate), which reports an archive it cannot read; the instance
// made at start-up builds it silently (creating "Clienti.pro" when missing).

#include "platform/elenco_immediato.h"

class TfrmDaRinnovare : public TfrmElencoImmediato {
    Q_OBJECT
public:
    // `segnala`: an archive that cannot be read is reported with the
    // archive-failure message (the window then opens empty).
    explicit TfrmDaRinnovare(QWidget* owner = nullptr, bool segnala = false);

    // The key of the last find-next, shared by every instalments list and
    // emptied each time one builds its list.
    static QString UltimaChiave;

protected:
    // The list over "Clienti.pro" as of today.
    std::vector<elenco::RigaElenco> Elenca() override;
    void Richiama(int posizione, const QString& riga) override;
};

extern TfrmDaRinnovare* frmDaRinnovare;

namespace customers {
// The customer card's instalments command: a fresh list owned by `owner`,
// shown modally and freed.
void ApriElencoRate(QWidget* owner);
}  // namespace customers
