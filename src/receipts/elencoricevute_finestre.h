#pragma once
// What the receipt list windows (search and unpaid list) share besides the
// list window itself: the archive they read is the one open on the receipt
// form, and a reloaded receipt goes back into the receipt form.

#include "receipts/schedaricevuta.h"

#include <QString>
#include <functional>

namespace receipts {

// The path of the open year's archive, from the receipt form's hidden
// label (empty when there is no receipt form).
QString ArchivioAperto();

// Loads the receipt at `posizione` (1-based) of the open archive into the
// receipt form, with its position, when that receipt still gives the line
// `riga` and `condizione` (when given) accepts it. Failures to open or read
// the archive throw common::ArchiveError and leave the receipt form as it
// was.
void RichiamaRicevuta(int posizione, const QString& riga,
                      const std::function<bool(const TSchedaRicevuta&)>& condizione = {});

}  // namespace receipts
