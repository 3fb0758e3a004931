#pragma once
// Text helpers shared by every window: substring helpers, the number and
// date text rules of the user interface (comma decimals, dd/mm/yyyy dates)
// and the amount/integer completion rules applied when an edit is left.

#include <QDate>
#include <QString>
#include <optional>

namespace common {

// First `count` characters (all of them when the text is shorter).
QString LeftStr(const QString& text, int count);
// Last `count` characters, count cut to the length of the text.
QString RightStr(const QString& text, int count);
// `count` characters from the 1-based position `start`.
QString MidStr(const QString& text, int start, int count);

// True when every character is a decimal digit 0-9 (also for the empty text).
bool IsStrANumber(const QString& text);

// Removes leading and trailing characters with codes 0 to 32.
QString Trim(const QString& text);
// Changes only the ASCII letters; accented letters keep their case.
QString UpperCase(const QString& text);
QString LowerCase(const QString& text);

// Half-up rounding to `digits` decimals; digits <= 0 rounds to a whole
// number. A decimal half always rounds up (1,005 -> 1,01), whatever error
// the binary representation of the value carries.
double Rounder(double value, int digits);

// Number text with a comma as decimal separator: optional blanks, sign,
// digits with at most one comma, optional exponent. Nothing else, and no
// value that common::Decimale cannot hold (beyond about 1,7 x 10^32):
// "1E40" and "1E308" are no numbers.
std::optional<double> ParseNumber(const QString& text);
// Shortest general form: up to 15 significant digits, comma separator,
// no thousands separator, no trailing zeros; an exponent only for values
// of 1E15 and above or below 1E-5; "INF", "-INF" and "NAN" for what is no
// number.
QString FormatNumber(double value);

// Completion rule of amount texts: "12" -> "12,00", "," -> "0,00",
// ",5" -> "0,5"... applied in the order the amount edits use.
QString NormalizzaDecimali(const QString& text);
// The exit rule of an amount edit: empty (after trimming) gives
// `emptyDefault`; otherwise the number is rounded half up to `digits`
// decimals (at most six) and completed; a text that is not a number
// (ParseNumber) gives "0,00".
QString NormalizzaImporto(const QString& text, const QString& emptyDefault, int digits = 4);
// Exit rule of whole-number edits: empty gives `fallback`; otherwise the
// number rounded to a whole; a text that is not a number gives `fallback`.
QString NormalizzaIntero(const QString& text, const QString& fallback);

// Dates: "d/m/yyyy" with "/" as the only separator; a one- or two-digit
// year falls in the century window around the current year and "d/m"
// alone means the current year. Returns nothing for an invalid date.
std::optional<QDate> ParseDate(const QString& text);
bool IsDate(const QString& text);
// "dd/mm/yyyy", zero-padded with a four-digit year.
QString FormatDate(const QDate& date);

}  // namespace common
