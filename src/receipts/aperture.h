#pragma once
// The windows of other areas that the receipt form opens: the print,
// preview and PDF dialogs, the export and the three summaries of the output
// area, the customer search and the product picker. Those areas sit above
// the receipts area, so the receipt form cannot create their windows itself:
// the program's start-up puts an opener in each slot. Every opener creates a
// fresh window owned by `owner`, shows it modally and frees it. The receipt
// form does nothing for a slot left empty.

#include <QString>
#include <functional>

class QWidget;

namespace receipts {

using Apertura = std::function<void(QWidget* owner)>;
// Openers that pass the open year (the receipt form's lblAnno, trimmed).
using AperturaAnno = std::function<void(QWidget* owner, const QString& anno)>;
// Openers for one item line (1 to 30).
using AperturaRiga = std::function<void(QWidget* owner, int riga)>;

// Print, preview and PDF of the receipt shown.
extern Apertura ApriStampaRicevuta;
extern Apertura ApriAnteprimaRicevuta;
extern Apertura ApriPDFRicevuta;
// Export of the open year's archive.
extern Apertura ApriEsportaRicevute;
// Monthly and quarterly summaries (the year goes into their lblAnno) and
// the yearly summary (which reads the year from the receipt form).
extern AperturaAnno ApriRiepMensile;
extern AperturaAnno ApriRiepTrimestrale;
extern Apertura ApriRiepAnnuale;
// The customer search with the caller tag "ricevute": the chosen customer
// fills the receipt's customer fields.
extern Apertura ApriTrovaClienti;
// The product picker with the caller tag "ric_art_" and the two-digit line:
// the chosen item fills that line's description and amount.
extern AperturaRiga ApriImportaMagazzino;

}  // namespace receipts
