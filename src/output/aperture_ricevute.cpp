/*
 * Assigns each opener slot that receipts/aperture.h declares the matching function of this area:
 * print, preview, PDF, export and the monthly, quarterly and yearly summaries. Until this runs,
 * the receipt form's commands do not reach these windows.
 */
#include "output/aperture_ricevute.h"

#include "output/frmanteprimaricevuta.h"
#include "output/frmexpricevute.h"
#include "output/frmpdf_ricevuta.h"
#include "output/frmriepannuale.h"
#include "output/frmriepmensile.h"
#include "output/frmrieptrimestrale.h"
#include "output/frmstamparicevuta.h"
#include "receipts/aperture.h"

namespace output {

void RegistraAperture()
{
    receipts::ApriStampaRicevuta = ApriStampaRicevuta;
    receipts::ApriAnteprimaRicevuta = ApriAnteprimaRicevuta;
    receipts::ApriPDFRicevuta = ApriPDFRicevuta;
    receipts::ApriEsportaRicevute = ApriEsportaRicevute;
    receipts::ApriRiepMensile = ApriRiepMensile;
    receipts::ApriRiepTrimestrale = ApriRiepTrimestrale;
    receipts::ApriRiepAnnuale = ApriRiepAnnuale;
}

}  // namespace output
