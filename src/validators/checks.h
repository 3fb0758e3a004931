#pragma once
// The identifier checks: Italian VAT number (with the table of the VAT
// offices that issue them), Italian fiscal code, credit card number (Luhn
// rule and brand) and IBAN (ISO 7064 MOD 97-10). Plain functions, no
// windows: the check dialogs call them and show the verdict.

#include <QString>
#include <array>

namespace validators {

// ---- VAT number ("partita IVA") ------------------------------------------

// One row of the table of VAT offices: three-digit code and office name.
struct UfficioIvaRiga {
    const char* codice;
    const char* nome;  // UTF-8
};

// The VAT offices, keyed by digits 8 to 10 of a VAT number.
extern const std::array<UfficioIvaRiga, 104> UfficiIva;

// Name of the office with the given three-character code; empty when the
// code is not in the table.
QString UfficioIva(const QString& codice);

// True when `text` is exactly eleven digits 0-9 whose last digit is the
// check digit of the first ten.
bool CheckPIVA(const QString& text);

// ---- Fiscal code ("codice fiscale") ---------------------------------------

// True when `text` is sixteen characters from "0" to "Z" (digits, upper-case
// letters and the seven signs between them) whose last one is the check
// letter of the first fifteen. Any other character (a blank, a lower-case or
// accented letter, punctuation) makes the code wrong. Only the check letter
// is verified, not the structure of the code.
bool CheckCF(const QString& text);

// The fiscal-code buttons send a code made of digits only to the VAT number
// check: true when the trimmed text is not empty and holds nothing but
// digits 0-9. An empty text goes to the fiscal-code check.
bool CodFiscIsPartitaIva(const QString& text);

// ---- Credit card ------------------------------------------------------------

// The digits 0-9 of a card number, in order; blanks, dashes and any other
// character are skipped wherever they stand.
QString CifreCarta(const QString& text);

// Luhn check over every digit of `text`: 0 when the number is not valid (or
// holds no digit); for a valid number, its first digit minus 2, so 1, 2, 3
// and 4 stand for first digits 3, 4, 5 and 6 (other first digits give values
// outside 1 to 4).
int Vc(const QString& text);

// The brand of a card number from its first two digits (separators do not
// count): "Diner's Club / Carte Blanche", "American Express", "JCB", "Visa",
// "MasterCard" or "Discover"; empty when no brand matches.
QString TipoCarta(const QString& text);

// ---- IBAN -------------------------------------------------------------------

// Every letter A-Z replaced by its two-digit number (A = 10 ... Z = 35).
QString ChangeAlpha(const QString& text);

// Remainder modulo 97 of the IBAN's numeric form (upper-cased, a leading
// "IBAN" removed, the first four characters moved to the end, letters turned
// into numbers); 0 when a character other than a letter A-Z or a digit is
// left.
int CalculateDigits(const QString& text);

// True when the text, without its blanks, is an IBAN whose remainder is 1.
bool CheckIBAN(const QString& text);

}  // namespace validators
