/*
 * Defines the opener slots the receipt form calls; each stays empty until start-up assigns it.
 */
#include "receipts/aperture.h"

namespace receipts {

Apertura ApriStampaRicevuta;
Apertura ApriAnteprimaRicevuta;
Apertura ApriPDFRicevuta;
Apertura ApriEsportaRicevute;
AperturaAnno ApriRiepMensile;
AperturaAnno ApriRiepTrimestrale;
Apertura ApriRiepAnnuale;
Apertura ApriTrovaClienti;
AperturaRiga ApriImportaMagazzino;

}  // namespace receipts
