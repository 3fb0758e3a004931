#pragma once
// The totals of a receipt ("CALCOLA >>", also run by every save): the sum of
// the 30 line amounts, the stamp duty rounded to the cent and the amount
// due = sum + stamp duty - deposits, computed from the unrounded values.

#include <QString>
#include <array>

namespace receipts {

struct Totali {
    bool ok = true;           // false when an amount is not a number
    QString acconti;          // the deposits ("0,00" when empty, else as typed)
    QString totCorrispettivi; // sum of the lines, two decimals
    QString tassa;            // stamp duty, two decimals
    QString totale;           // amount due, two decimals
};

// Exact decimal sums (common::Decimale). When a line amount, the deposits
// or the stamp duty is not a number, or a total is too large to be held,
// both totals read "0,00"; the stamp duty keeps its text unless it is
// itself the bad one (then it reads "0,00").
Totali CalcolaTotali(const std::array<QString, 30>& prezzi, const QString& acconti,
                     const QString& tassa);

// A computed or typed amount brought to two decimals: rounded half up and
// completed ("100" -> "100,00", "-1,2" -> "-1,20"); empty gives "0,00".
QString ImportoDueDecimali(const QString& testo);

// The exit rule of the receipt's amount edits: line amounts stay empty when
// left empty, the deposits and the stamp duty become "0,00"; otherwise four
// decimals at most, completed to at least two; not a number gives "0,00".
QString NormalizzaPrezzo(const QString& testo);
QString NormalizzaAccontoOTassa(const QString& testo);

}  // namespace receipts
