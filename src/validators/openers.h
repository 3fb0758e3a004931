#pragma once
// Opening the check dialogs from the receipt form and the customer card:
// each call creates a fresh dialog owned by `owner`, puts the trimmed text
// of the caller's field into its input, shows it modally and frees it.
// Nothing comes back: the dialog shows its verdict itself.

#include <QString>

class QWidget;

namespace validators {

// VAT number check (the VAT buttons, also with an empty text).
void ApriPartitaIva(QWidget* owner, const QString& text);
// Fiscal-code buttons: a text made of digits only goes to the VAT number
// check (see CodFiscIsPartitaIva), anything else, the empty text included,
// to the fiscal-code check.
void ApriCodFisc(QWidget* owner, const QString& text);
// Credit card check.
void ApriCarta(QWidget* owner, const QString& text);
// IBAN check.
void ApriIban(QWidget* owner, const QString& text);

}  // namespace validators
