#pragma once
// The windows the item card opens beside itself: the item search, the
// under-stock list, the warehouse export, the stock dialog and the
// extra-data dialog. Each opener creates a fresh window owned by `owner`
// (the item card), shows it modally and frees it; what the window changes
// on the card it writes into the card's controls itself. The card does
// nothing for a slot left empty.

#include <functional>

class QWidget;

namespace warehouse {

using AperturaMagazzino = std::function<void(QWidget* owner)>;
// The stock dialog: `aggiungi` true for "+", false for "-".
using AperturaGiacenza = std::function<void(QWidget* owner, bool aggiungi)>;

// The item search with the caller tag "magazzino".
extern AperturaMagazzino ApriTrovaMagazzino;
// The list of items under their minimum stock.
extern AperturaMagazzino ApriSottoscorta;
// The export of the archive to "Magazzino.xls".
extern AperturaMagazzino ApriExpMagazzino;
// The stock dialog, to add to or subtract from the card's stock.
extern AperturaGiacenza ApriGiacenza;
// The four extra fields of the card.
extern AperturaMagazzino ApriDatiPneumatici;

}  // namespace warehouse
