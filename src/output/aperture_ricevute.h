#pragma once
// Puts this area's windows into the receipt form's opener slots
// (receipts/aperture.h): print, preview, PDF, export and the three
// summaries. The program's start-up calls it once, after creating the
// windows.

namespace output {

void RegistraAperture();

}  // namespace output
