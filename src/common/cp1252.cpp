/*
 * Converts between QString and Windows-1252 bytes using one table for codes 0x80-0x9F; every other
 * byte maps to the code point of the same number. Encoding searches that table for each character
 * and writes '?' when none matches, and FitsCp1252 runs the same search.
 */
#include "common/cp1252.h"

namespace common {
namespace {

// Codes 0x80-0x9F; 0 marks the five unassigned codes, decoded as the C1
// control of the same number.
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int Encode(char16_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point, so U+00E8 becomes 0xE8.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c || (kHigh[i] == 0 && c == 0x80 + i))
            return 0x80 + i;
    return -1;
}

}  // namespace

QByteArray ToCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A surrogate pair counts as one character, so it yields one '?' rather than two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one character outside the BMP, one replacement
        const int b = Encode(c);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

QString FromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            out.append(QChar(kHigh[b - 0x80]));
        else
            out.append(QChar(char16_t(b)));
    }
    return out;
}

bool FitsCp1252(const QString& text)
{
    for (QChar c : text)
        if (Encode(c.unicode()) < 0)
            return false;
    return true;
}

}  // namespace common
