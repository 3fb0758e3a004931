/*
 * Fills the customer card's three opener slots and the receipt form's customer search slot with
 * this area's openers. Until this runs, those slots do nothing.
 */
#include "customers/aperture_clienti.h"

#include "customers/aperture.h"
#include "customers/frmdarinnovare.h"
#include "customers/frmexpclienti.h"
#include "customers/frmtrovaclienti.h"
#include "receipts/aperture.h"

namespace customers {

void RegistraAperture()
{
    customers::ApriTrovaClienti = ApriTrovaClientiAnagrafica;
    customers::ApriDaRinnovare = ApriElencoRate;
    customers::ApriExpClienti = ApriEsportaClienti;
    receipts::ApriTrovaClienti = ApriTrovaClientiRicevute;
}

}  // namespace customers
