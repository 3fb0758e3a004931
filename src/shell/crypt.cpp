/*
 * Scrambles text into upper-case hex and back with a 16-bit running key. Each output byte is the
 * plain byte XOR the key's high byte, and the key then moves on from the scrambled byte. Both
 * directions therefore feed NextKey the same values and stay in step from kInitialKey.
 */
#include "shell/crypt.h"

#include <vector>

namespace {

constexpr quint16 kInitialKey = 0xE4C1;
constexpr quint32 kMultiplier = 0x91E3;
constexpr quint32 kIncrement = 0xB75D;

// The key arithmetic is modulo 65536. It is done in unsigned 32-bit values:
// 16-bit operands would be promoted to int, and the product (up to
// 0xFFFF * 0x91E3) does not fit a signed int.
quint16 NextKey(quint16 key, quint8 scrambled)
{
    // Example for a first character 'A' (0x41): the key starts at 0xE4C1, 0x41 XOR 0xE4 gives
    // 0xA5, written "A5", and 0xA5 + 0xE4C1 = 0xE566 is the sum multiplied here.
    const quint32 sum = (quint32{scrambled} + quint32{key}) & 0xFFFFu;
    return static_cast<quint16>((sum * kMultiplier + kIncrement) & 0xFFFFu);
}

// Returns the value 0-15 of a hex digit in either case, or -1 for any other character.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

}  // namespace

QString TCrypt::Encripta(const QString& text)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 2);
    quint16 key = kInitialKey;
    for (const QChar ch : text) {
        const quint8 p = static_cast<quint8>(ch.unicode() & 0xFF);
        const quint8 c = static_cast<quint8>(p ^ (key >> 8));
        out += QLatin1Char(digits[c >> 4]);
        out += QLatin1Char(digits[c & 0x0F]);
        key = NextKey(key, c);
    }
    return out;
}

QString TCrypt::Desencripta(const QString& text)
{
    const qsizetype pairs = text.size() / 2;
    std::vector<quint8> scrambled;
    scrambled.reserve(static_cast<size_t>(pairs));
    for (qsizetype i = 0; i < pairs; ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw ConversionError(("'" + text.mid(2 * i, 2) + "' is not a valid hexadecimal value").toStdString());
        scrambled.push_back(static_cast<quint8>(hi * 16 + lo));
    }
    QString out;
    out.reserve(pairs);
    quint16 key = kInitialKey;
    for (const quint8 c : scrambled) {
        // This is the XOR of two 8-bit values, so each decoded character has a code from 0 to 255.
        out += QChar(static_cast<char16_t>(c ^ (key >> 8)));
        key = NextKey(key, c);
    }
    return out;
}
