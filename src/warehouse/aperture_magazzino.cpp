/*
 * Fills the item card's opener slots with the warehouse windows' own open functions, plus the
 * receipt form's import slot. Until it runs, each slot is an empty std::function.
 */
#include "warehouse/aperture_magazzino.h"

#include "receipts/aperture.h"
#include "warehouse/aperture.h"
#include "warehouse/frmdatipneumatici.h"
#include "warehouse/frmexpmagazzino.h"
#include "warehouse/frmgiacenza.h"
#include "warehouse/frmimportamagazzino.h"
#include "warehouse/frmsottoscorta.h"
#include "warehouse/frmtrovamagazzino.h"

namespace warehouse {

void RegistraAperture()
{
    ApriTrovaMagazzino = ApriTrovaMagazzinoScheda;
    ApriSottoscorta = ApriSottoscortaScheda;
    ApriExpMagazzino = ApriExpMagazzinoScheda;
    ApriGiacenza = ApriGiacenzaScheda;
    ApriDatiPneumatici = ApriDatiPneumaticiScheda;
    // The one slot outside this namespace: the receipt's import buttons get the product picker
    // from here.
    receipts::ApriImportaMagazzino = ApriImportaMagazzinoRiga;
}

}  // namespace warehouse
