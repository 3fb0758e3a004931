#pragma once
// Puts the warehouse windows into the opener slots of the item card
// (warehouse/aperture.h) and the product picker into the receipt form's
// import buttons (receipts/aperture.h). The program's start-up calls it
// once, after creating the windows.

namespace warehouse {

void RegistraAperture();

}  // namespace warehouse
