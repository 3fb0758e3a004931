#pragma once
// Puts this area's windows into the opener slots of the customer card
// (customers/aperture.h: search, instalments list, export) and of the
// receipt form (receipts/aperture.h: the customer search that fills the
// receipt's customer). The program's start-up calls it once, after
// creating the windows.

namespace customers {

void RegistraAperture();

}  // namespace customers
