/*
 * Implements the user-interface text rules: substring cuts with 1-based positions, case changes
 * and blank trimming that touch only ASCII codes, number parsing and formatting with a comma as
 * decimal separator, the completion of amounts and whole numbers when an edit is left, and
 * dd/mm/yyyy dates. ParseNumber, NormalizzaImporto and NormalizzaIntero all check the text with
 * Decimale::Leggi first, so they accept and refuse the same texts. Trim is used by most of the
 * other helpers. ParseDate reads Today() when the year is missing or short, so its result depends
 * on the clock.
 */
#include "common/textutils.h"

#include "common/clock.h"
#include "common/decimale.h"

#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace common {

QString LeftStr(const QString& text, int count)
{
    if (count <= 0)
        return QString();
    return text.left(count);
}

QString RightStr(const QString& text, int count)
{
    if (count <= 0)
        return QString();
    if (count > text.size())
        count = int(text.size());
    return text.right(count);
}

QString MidStr(const QString& text, int start, int count)
{
    if (count <= 0)
        return QString();
    // A start before 1 is moved to the first character, so MidStr("abc", 0, 2) gives "ab"; start -
    // 1 then turns the 1-based position into Qt's 0-based index.
    if (start < 1)
        start = 1;
    if (start > text.size())
        return QString();
    return text.mid(start - 1, count);
}

bool IsStrANumber(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString Trim(const QString& text)
{
    qsizetype b = 0, e = text.size();
    // Only codes 0 to 32 count as blanks, so a non-breaking space (160) at either end is kept.
    while (b < e && text[b].unicode() <= 32)
        ++b;
    while (e > b && text[e - 1].unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}

QString UpperCase(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

double Rounder(double value, int digits)
{
    double factor = 1.0;
    // For digits <= 0 the loop does not run, the factor stays 1 and the value is rounded to a
    // whole number.
    for (int i = 0; i < digits; ++i)
        factor *= 10.0;
    // The scaled value is brought back to 15 significant digits before the
    // half is added, so 1,005 x 100 = 100,49999999999999 counts as 100,5.
    const double scaled = value * factor;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", scaled);
    const double snapped = std::strtod(buf, nullptr);
    return std::floor(snapped + 0.5) / factor;
}

std::optional<double> ParseNumber(const QString& input)
{
    // The grammar and the range are those of the exact decimal type: a text
    // whose value it cannot hold ("1E40", "1E308") is no number.
    if (!Decimale::Leggi(input))
        return std::nullopt;
    // The text has already passed Decimale's grammar, so the only change strtod needs is the comma
    // turned into a dot.
    QByteArray plain = Trim(input).toLatin1();
    plain.replace(',', '.');
    return std::strtod(plain.constData(), nullptr);
}

QString FormatNumber(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    // The runtime's words for what is no number (never read back as one).
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // 15 significant digits as d.dddddddddddddd and a decimal exponent
    char buf[64];
    // "%.14E" prints one digit before the point and 14 after it. For 1234.5 this is
    // "1.23450000000000E+03": the digits shrink to "12345", the exponent is 3, and the last return
    // gives "1234,5".
    std::snprintf(buf, sizeof buf, "%.14E", value);
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'E');
    const int exponent = s.mid(e + 1).toInt();
    const bool negative = s.startsWith(u'-');
    QString digits = s.left(e);
    digits.remove(u'-');
    digits.remove(u'.');
    // Trailing zeros of the mantissa go, but at least one digit stays.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent < -5) {
        QString mant = digits.left(1);
        if (digits.size() > 1)
            mant += u',' + digits.mid(1);
        return sign + mant + u'E' + (exponent < 0 ? u'-' : u'+') + QString::number(std::abs(exponent));
    }
    if (exponent < 0)
        return sign + QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    if (digits.size() <= exponent + 1)
        return sign + digits + QString(exponent + 1 - digits.size(), u'0');
    return sign + digits.left(exponent + 1) + u',' + digits.mid(exponent + 1);
}

QString NormalizzaDecimali(const QString& input)
{
    QString text = input;
    // With no comma the text gets ",00" as it stands, without trimming. The branches below work on
    // the trimmed text and test its shape in order: only a comma, a leading comma, a trailing
    // comma, one decimal digit.
    if (!text.contains(u','))
        return text + QStringLiteral(",00");
    const QString t = Trim(text);
    if (t == QStringLiteral(","))
        return QStringLiteral("0,00");
    if (t.startsWith(u','))
        return QStringLiteral("0") + t;
    if (t.endsWith(u','))
        return t + QStringLiteral("00");
    // One digit after the comma gets a zero: "12,5" becomes "12,50". Two or more decimals return
    // the untrimmed input unchanged.
    if (t.size() >= 2 && t[t.size() - 2] == u',')
        return t + QStringLiteral("0");
    return text;
}

QString NormalizzaImporto(const QString& text, const QString& emptyDefault, int digits)
{
    if (Trim(text).isEmpty())
        return emptyDefault;
    // Rounded straight from the typed digits, so no intermediate value
    // moves a half; a text that is no number, or too large to be held
    // exactly, gives "0,00" (never an exponent or "INF" as an amount).
    const auto v = Decimale::Leggi(text) ? Decimale::Leggi(text, digits) : std::nullopt;
    if (!v)
        return QStringLiteral("0,00");
    return NormalizzaDecimali(v->Testo());
}

QString NormalizzaIntero(const QString& text, const QString& fallback)
{
    if (Trim(text).isEmpty())
        return fallback;
    const auto v = Decimale::Leggi(text) ? Decimale::Leggi(text, 0) : std::nullopt;
    if (!v)
        return fallback;
    const QString r = v->Testo();
    const QString t = Trim(r);
    // A result whose trimmed text is only a comma, or starts or ends with one, counts as no whole
    // number and gives the fallback.
    if (t == QStringLiteral(",") || t.startsWith(u',') || t.endsWith(u','))
        return fallback;
    return r;
}

std::optional<QDate> ParseDate(const QString& input)
{
    const QString text = Trim(input);
    const QStringList parts = text.split(u'/');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    for (const QString& p : parts)
        if (p.isEmpty() || p.size() > 4 || !IsStrANumber(p))
            return std::nullopt;
    const int day = parts[0].toInt();
    const int month = parts[1].toInt();
    const int thisYear = Today().year();
    int year = thisYear;
    if (parts.size() == 3) {
        year = parts[2].toInt();
        // Example with a current year of 2040: the base is 1990, "95" gives 1995, and "20" first
        // gives 1920, which is below the base, so it becomes 2020. A year of three or four digits
        // is taken as typed.
        if (parts[2].size() <= 2) {
            // century window: the 100 years starting 50 years back
            const int base = thisYear - 50;
            year += (base / 100) * 100;
            if (year < base)
                year += 100;
        }
    }
    if (year < 1)
        return std::nullopt;
    const QDate d(year, month, day);
    // QDate rejects impossible days and months, such as "31/2", so they yield nothing.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool IsDate(const QString& text)
{
    return ParseDate(text).has_value();
}

QString FormatDate(const QDate& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

}  // namespace common
