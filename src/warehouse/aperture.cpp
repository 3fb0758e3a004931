/*
 * Defines the five opener slots, each an empty std::function until warehouse::RegistraAperture
 * assigns it.
 */
#include "warehouse/aperture.h"

namespace warehouse {

AperturaMagazzino ApriTrovaMagazzino;
AperturaMagazzino ApriSottoscorta;
AperturaMagazzino ApriExpMagazzino;
AperturaGiacenza ApriGiacenza;
AperturaMagazzino ApriDatiPneumatici;

}  // namespace warehouse
