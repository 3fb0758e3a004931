#pragma once
// Exact decimal numbers for money and stock: a whole number of millionths
// held in 128 bits, so 0,1 + 0,2 is 0,3 and 1,005 rounds to 1,01 without any
// binary error. The range holds every number of up to 32 whole digits (the
// largest value, 170141183460469231731687303715884,105727, is about
// 1,7 x 10^32): every number a field of the program can be typed with and
// every result computed from such numbers, a product of two 15-digit
// amounts, the sum of any number of receipt lines. Products and quotients are worked out in 256 bits and
// rounded once. Every operation whose result does not fit says so (an
// empty optional); nothing ever wraps around.
//
// The text form is the program's number text: a comma as decimal separator,
// optional sign and exponent ("12", "-3,25", ",5", "1,5e-2"). Rounding
// follows the program's rule: half up towards plus infinity, the largest
// whole number not greater than value x 10^digits + 0,5 (1,005 -> 1,01,
// -1,005 -> -1,00, -2,5 -> -2).

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace common {

class Decimale {
public:
    // Decimals held; every value is a whole number of 10^-kCifre.
    static constexpr int kCifre = 6;
    static constexpr std::int64_t kScala = 1'000'000;

    constexpr Decimale() = default;
    // A whole number (every int fits).
    constexpr explicit Decimale(int intero) : m_unita(Intero(intero) * kScala) {}

    // The largest value held, 170141183460469231731687303715884,105727
    // (2^127 - 1 millionths); the smallest is its opposite.
    static constexpr Decimale Massimo() { return Decimale(Unita{Intero((~static_cast<unsigned __int128>(0)) >> 1)}); }

    // The number a text holds, under the number text rules (blanks around it
    // allowed; sign, digits with at most one comma, optional exponent;
    // nothing else), rounded half up to `cifre` decimals (at most kCifre; 0 or
    // less gives a whole number). Nothing when the text is not a number or
    // its value does not fit ("1E40", "1E308"): such a text is no number.
    static std::optional<Decimale> Leggi(const QString& testo, int cifre = kCifre);

    // Rounded half up to `cifre` decimals (0 or less: a whole number; kCifre
    // or more: unchanged). Nothing when the rounded value does not fit.
    std::optional<Decimale> Arrotonda(int cifre) const;

    // Number text in the general form: comma decimals, no thousands
    // separator, no trailing zeros, no exponent ("12", "12,5", "-0,000001"),
    // after rounding half up to at most `cifreMassime` decimals.
    QString Testo(int cifreMassime = kCifre) const;
    // Number text with exactly `cifre` decimals (0 to kCifre), rounded half
    // up: 16,775 gives "16,78" with 2, 7 gives "7,00".
    QString TestoDecimali(int cifre) const;

    // The nearest double, for charts and other places that plot a value.
    double InDouble() const;

    // Exact product and quotient rounded once, half up, to `cifre` decimals
    // (at most kCifre). Nothing when the result does not fit, and for a
    // division by zero.
    static std::optional<Decimale> Prodotto(Decimale a, Decimale b, int cifre = kCifre);
    static std::optional<Decimale> Quoziente(Decimale a, Decimale b, int cifre = kCifre);

    bool IsZero() const { return m_unita == 0; }
    bool IsNegative() const { return m_unita < 0; }
    constexpr Decimale operator-() const { return Decimale(Unita{-m_unita}); }

    friend constexpr bool operator==(Decimale, Decimale) = default;
    friend constexpr std::strong_ordering operator<=>(Decimale, Decimale) = default;

private:
    using Intero = __int128;
    struct Unita {
        Intero n;
    };
    constexpr explicit Decimale(Unita u) : m_unita(u.n) {}
    // Nothing when `unita` is outside -Massimo ... Massimo.
    static std::optional<Decimale> DaUnita(Intero unita);

    friend std::optional<Decimale> operator+(Decimale a, Decimale b);
    friend std::optional<Decimale> operator-(Decimale a, Decimale b);

    Intero m_unita = 0;  // the value x 10^kCifre
};

// Sum, difference, product (rounded half up to kCifre decimals) and
// quotient (likewise, nothing when dividing by zero); nothing when the
// result does not fit.
std::optional<Decimale> operator+(Decimale a, Decimale b);
std::optional<Decimale> operator-(Decimale a, Decimale b);
std::optional<Decimale> operator*(Decimale a, Decimale b);
std::optional<Decimale> operator/(Decimale a, Decimale b);

// The same on results that may already be missing, so that expressions
// chain: (s + t) - a is empty as soon as any step did not fit.
std::optional<Decimale> operator+(const std::optional<Decimale>& a, const std::optional<Decimale>& b);
std::optional<Decimale> operator-(const std::optional<Decimale>& a, const std::optional<Decimale>& b);
std::optional<Decimale> operator*(const std::optional<Decimale>& a, const std::optional<Decimale>& b);
std::optional<Decimale> operator/(const std::optional<Decimale>& a, const std::optional<Decimale>& b);

}  // namespace common
