#pragma once
// The windows the customer card opens that live next to it in later
// stages: the customer search, the instalments due list and the customers
// export. The program's start-up puts an opener in each slot; every opener
// creates a fresh window owned by `owner`, shows it modally and frees it.
// The card does nothing for a slot left empty.

#include <functional>

class QWidget;

namespace customers {

using Apertura = std::function<void(QWidget* owner)>;

// The customer search with the caller tag "clienti": the chosen customer
// is shown on the card.
extern Apertura ApriTrovaClienti;
// The list of instalments due or overdue.
extern Apertura ApriDaRinnovare;
// The export of the customer archive.
extern Apertura ApriExpClienti;

}  // namespace customers
