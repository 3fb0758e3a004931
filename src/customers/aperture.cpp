/*
 * Holds the three opener slots of the customer card, all empty until start-up fills them.
 */
#include "customers/aperture.h"

namespace customers {

Apertura ApriTrovaClienti;
Apertura ApriDaRinnovare;
Apertura ApriExpClienti;

}  // namespace customers
