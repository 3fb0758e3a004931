#include "common/decimale.h"

#include <charconv>
#include <string>

namespace common {
namespace {

using Largo = __int128;

constexpr Largo kMassimo = INT64_MAX;

Largo Potenza10(int n)
{
    Largo p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Division rounded towards minus infinity (C++ rounds towards zero).
Largo DividiInBasso(Largo n, Largo d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Largo q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

int CifreValide(int cifre)
{
    return cifre < 0 ? 0 : cifre > Decimale::kCifre ? Decimale::kCifre : cifre;
}

// `unita` millionths rounded half up to `cifre` decimals, as a whole number
// of 10^-cifre.
Largo Arrotondato(std::int64_t unita, int cifre)
{
    const Largo d = Potenza10(Decimale::kCifre - cifre);
    if (d == 1)
        return unita;
    return DividiInBasso(Largo(unita) + d / 2, d);
}

// The digits of a magnitude that is a whole number of 10^-cifre, with a
// comma before the last `cifre` of them.
QString TestoDi(Largo n, int cifre)
{
    const bool negativo = n < 0;
    unsigned __int128 m = negativo ? (unsigned __int128)(-n) : (unsigned __int128)n;
    std::string cifreTesto;
    do {
        cifreTesto.insert(cifreTesto.begin(), char('0' + int(m % 10)));
        m /= 10;
    } while (m != 0);
    if (cifre > 0) {
        if (int(cifreTesto.size()) <= cifre)
            cifreTesto.insert(0, std::size_t(cifre + 1 - int(cifreTesto.size())), '0');
        cifreTesto.insert(cifreTesto.size() - std::size_t(cifre), 1, ',');
    }
    if (negativo)
        cifreTesto.insert(cifreTesto.begin(), '-');
    return QString::fromLatin1(cifreTesto.data(), qsizetype(cifreTesto.size()));
}

bool Cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool Vuoto(QChar c)
{
    return c.unicode() <= 32;
}

}  // namespace

std::optional<Decimale> Decimale::DaUnita(Largo unita)
{
    if (unita > kMassimo || unita < -kMassimo)
        return std::nullopt;
    return Decimale(Unita{std::int64_t(unita)});
}

std::optional<Decimale> Decimale::Leggi(const QString& input, int cifre)
{
    cifre = CifreValide(cifre);
    // Blanks around the number are allowed (characters 0 to 32).
    qsizetype i = 0, fine = input.size();
    while (i < fine && Vuoto(input[i]))
        ++i;
    while (fine > i && Vuoto(input[fine - 1]))
        --fine;
    if (i == fine)
        return std::nullopt;

    bool negativo = false;
    if (input[i] == u'+' || input[i] == u'-')
        negativo = input[i++] == u'-';
    // The mantissa's digits without leading zeros, and how many of them
    // stand after the comma.
    std::string cifreMantissa;
    long long dopoVirgola = 0;
    int contate = 0;
    auto leggiCifre = [&](bool decimali) {
        while (i < fine && Cifra(input[i])) {
            const char c = char(input[i++].unicode());
            ++contate;
            if (decimali)
                ++dopoVirgola;
            // Leading zeros add nothing (after the comma they still count
            // as decimals).
            if (c != '0' || !cifreMantissa.empty())
                cifreMantissa += c;
        }
    };
    leggiCifre(false);
    if (i < fine && input[i] == u',') {
        ++i;
        leggiCifre(true);
    }
    if (contate == 0)
        return std::nullopt;
    long long esponente = 0;
    if (i < fine && (input[i] == u'e' || input[i] == u'E')) {
        ++i;
        bool esponenteNegativo = false;
        if (i < fine && (input[i] == u'+' || input[i] == u'-'))
            esponenteNegativo = input[i++] == u'-';
        int cifreEsponente = 0;
        while (i < fine && Cifra(input[i])) {
            // An exponent this large already puts any value out of range
            // (or, negative, at zero): stop growing it.
            if (esponente < 1'000'000'000)
                esponente = esponente * 10 + (input[i].unicode() - u'0');
            ++i;
            ++cifreEsponente;
        }
        if (cifreEsponente == 0)
            return std::nullopt;
        if (esponenteNegativo)
            esponente = -esponente;
    }
    if (i != fine)
        return std::nullopt;
    if (cifreMantissa.empty())
        return Decimale();

    // value = mantissa x 10^(esponente - dopoVirgola); the result is that
    // value x 10^cifre rounded half up to a whole number.
    const long long spostamento = esponente - dopoVirgola + cifre;
    const long long numeroCifre = (long long)cifreMantissa.size();
    Largo intero = 0;
    if (spostamento >= 0) {
        // More than 19 digits is beyond any value held.
        if (numeroCifre + spostamento > 19)
            return std::nullopt;
        for (char c : cifreMantissa)
            intero = intero * 10 + (c - '0');
        intero *= Potenza10(int(spostamento));
    } else {
        const long long tenute = numeroCifre + spostamento;  // digits before the cut
        if (tenute > 19)
            return std::nullopt;
        for (long long k = 0; k < tenute; ++k)
            intero = intero * 10 + (cifreMantissa[std::size_t(k)] - '0');
        // The part cut off against one half: its first digit decides,
        // unless it is a 5 (then any further digit that is not 0 makes it
        // more than a half).
        const int prima = tenute >= 0 ? cifreMantissa[std::size_t(tenute)] - '0' : 0;
        bool oltre = false;
        if (prima == 5)
            for (long long k = tenute + 1; k < numeroCifre; ++k)
                if (cifreMantissa[std::size_t(k)] != '0')
                    oltre = true;
        // Half up towards plus infinity: a positive half goes up, a
        // negative half goes towards zero.
        const bool suPositivo = prima > 5 || (prima == 5 && (oltre || !negativo));
        if (suPositivo)
            ++intero;
    }
    intero *= Potenza10(kCifre - cifre);
    return DaUnita(negativo ? -intero : intero);
}

std::optional<Decimale> Decimale::Arrotonda(int cifre) const
{
    cifre = CifreValide(cifre);
    return DaUnita(Arrotondato(m_unita, cifre) * Potenza10(kCifre - cifre));
}

QString Decimale::Testo(int cifreMassime) const
{
    int cifre = CifreValide(cifreMassime);
    Largo n = Arrotondato(m_unita, cifre);
    while (cifre > 0 && n % 10 == 0) {
        n /= 10;
        --cifre;
    }
    return TestoDi(n, cifre);
}

QString Decimale::TestoDecimali(int cifre) const
{
    cifre = CifreValide(cifre);
    return TestoDi(Arrotondato(m_unita, cifre), cifre);
}

double Decimale::InDouble() const
{
    // Read back from the exact text, so the double is the nearest one.
    std::string testo = Testo().toStdString();
    for (char& c : testo)
        if (c == ',')
            c = '.';
    double v = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), v);
    return v;
}

std::optional<Decimale> Decimale::Prodotto(Decimale a, Decimale b, int cifre)
{
    cifre = CifreValide(cifre);
    // a x b in 10^-12 units, brought to 10^-cifre with one rounding
    const Largo d = Potenza10(2 * kCifre - cifre);
    const Largo r = DividiInBasso(Largo(a.m_unita) * b.m_unita + d / 2, d);
    return DaUnita(r * Potenza10(kCifre - cifre));
}

std::optional<Decimale> Decimale::Quoziente(Decimale a, Decimale b, int cifre)
{
    if (b.m_unita == 0)
        return std::nullopt;
    cifre = CifreValide(cifre);
    // floor(a / b x 10^cifre + 1/2) = floor((2 a 10^cifre + b) / 2 b)
    Largo n = Largo(a.m_unita) * Potenza10(cifre) * 2;
    Largo d = Largo(b.m_unita) * 2;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Largo r = DividiInBasso(n + d / 2, d);
    return DaUnita(r * Potenza10(kCifre - cifre));
}

std::optional<Decimale> operator+(Decimale a, Decimale b)
{
    return Decimale::DaUnita(Largo(a.m_unita) + b.m_unita);
}

std::optional<Decimale> operator-(Decimale a, Decimale b)
{
    return Decimale::DaUnita(Largo(a.m_unita) - b.m_unita);
}

std::optional<Decimale> operator*(Decimale a, Decimale b)
{
    return Decimale::Prodotto(a, b);
}

std::optional<Decimale> operator/(Decimale a, Decimale b)
{
    return Decimale::Quoziente(a, b);
}

std::optional<Decimale> operator+(const std::optional<Decimale>& a, const std::optional<Decimale>& b)
{
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

std::optional<Decimale> operator-(const std::optional<Decimale>& a, const std::optional<Decimale>& b)
{
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

std::optional<Decimale> operator*(const std::optional<Decimale>& a, const std::optional<Decimale>& b)
{
    if (!a || !b)
        return std::nullopt;
    return *a * *b;
}

std::optional<Decimale> operator/(const std::optional<Decimale>& a, const std::optional<Decimale>& b)
{
    if (!a || !b)
        return std::nullopt;
    return *a / *b;
}

}  // namespace common
