#pragma once
// The scrambling of the access password: a 16-bit key stream fed back by
// every scrambled byte, each byte written as two upper-case hex digits.

#include <QString>
#include <stdexcept>

class TCrypt {
public:
    // A stored value holding a pair that is not a hexadecimal number.
    class ConversionError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Two upper-case hex digits per character; only the low 8 bits of each
    // character code are scrambled.
    static QString Encripta(const QString& text);
    // The plain text of a scrambled value; a last unpaired digit is ignored,
    // lower-case digits are accepted. Throws ConversionError on a pair that
    // is not hexadecimal, before anything is decoded.
    static QString Desencripta(const QString& text);
};
