#pragma once
// "Materiali in esaurimento": the items whose stock has fallen to or below
// their minimum, as item lines sorted by code, with find-next, print and a
// double click that brings an item back into the item card. The list is
// built when the window is created: also at start-up, where the window is
// never shown and an archive that cannot be read is passed over in
// silence; the item card opens a fresh one, which reports it.

#include "platform/elenco_immediato.h"

class TfrmSottoscorta : public TfrmElencoImmediato {
    Q_OBJECT
public:
    // Who builds the list: the program's start-up (silent) or the user.
    enum class Origine { Avvio, Utente };

    explicit TfrmSottoscorta(QWidget* owner = nullptr, Origine origine = Origine::Avvio);

    static QString UltimaChiave;

protected:
    // The list over "Magazzino.pro".
    std::vector<elenco::RigaElenco> Elenca() override;
    void Richiama(int posizione, const QString& riga) override;
};

extern TfrmSottoscorta* frmSottoscorta;

namespace warehouse {
// The card's under-stock command: a fresh list owned by `owner`, shown
// modally and freed.
void ApriSottoscortaScheda(QWidget* owner);
}  // namespace warehouse
