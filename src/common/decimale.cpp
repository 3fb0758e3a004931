#include "common/decimale.h"

#include <charconv>
#include <string>

namespace common {
namespace {

using Largo = __int128;
using Naturale = unsigned __int128;

constexpr Largo kMassimo = Largo(~Naturale(0) >> 1);

Naturale Potenza10(int n)
{
    Naturale p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// v x m + a, false when it does not fit in 128 bits.
bool MoltiplicaAggiungi(Naturale& v, Naturale m, Naturale a)
{
    return !__builtin_mul_overflow(v, m, &v) && !__builtin_add_overflow(v, a, &v);
}

// An unsigned whole number of 256 bits: products of two values held and
// the numerators of quotients, before they are rounded back.
struct Doppio {
    Naturale alto = 0, basso = 0;
};

Doppio Prodotto128(Naturale a, Naturale b)
{
    const Naturale m64 = ~std::uint64_t(0);
    const Naturale a0 = a & m64, a1 = a >> 64, b0 = b & m64, b1 = b >> 64;
    const Naturale p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // the middle column, with its carry into the high half
    const Naturale medio = (p00 >> 64) + (p01 & m64) + (p10 & m64);
    Doppio r;
    r.basso = (medio << 64) | (p00 & m64);
    r.alto = p11 + (p01 >> 64) + (p10 >> 64) + (medio >> 64);
    return r;
}

Doppio Somma(Doppio a, Doppio b)
{
    Doppio r;
    r.basso = a.basso + b.basso;
    r.alto = a.alto + b.alto + (r.basso < a.basso ? 1 : 0);
    return r;
}

Doppio Differenza(Doppio a, Doppio b)  // a >= b
{
    Doppio r;
    r.basso = a.basso - b.basso;
    r.alto = a.alto - b.alto - (a.basso < b.basso ? 1 : 0);
    return r;
}

bool Minore(Doppio a, Doppio b)
{
    return a.alto != b.alto ? a.alto < b.alto : a.basso < b.basso;
}

Doppio Doppio128(Naturale n)
{
    return Doppio{0, n};
}

// a / d rounded towards zero (d not 0), by shifting and subtracting.
Doppio Quoto(Doppio a, Doppio d)
{
    Doppio q, resto;
    for (int bit = 255; bit >= 0; --bit) {
        resto.alto = (resto.alto << 1) | (resto.basso >> 127);
        resto.basso <<= 1;
        const Naturale parte = bit >= 128 ? a.alto : a.basso;
        resto.basso |= (parte >> (bit % 128)) & 1;
        if (!Minore(resto, d)) {
            resto = Differenza(resto, d);
            if (bit >= 128)
                q.alto |= Naturale(1) << (bit - 128);
            else
                q.basso |= Naturale(1) << bit;
        }
    }
    return q;
}

// floor((m + h) / d), with m negated first when `negativo` (0 <= h < d):
// the one rounding of a product or a quotient. Nothing when the result is
// beyond the range.
std::optional<Largo> DivisoArrotondato(bool negativo, Doppio m, Naturale d, Naturale h)
{
    const Doppio dd = Doppio128(d), hh = Doppio128(h);
    Doppio q;
    if (!negativo) {
        q = Quoto(Somma(m, hh), dd);
    } else {
        // -m + h >= 0 only when m <= h, and then it is below d: the result is 0
        if (!Minore(hh, m))
            return Largo(0);
        // floor((h - m) / d) = -ceil((m - h) / d)
        q = Quoto(Somma(Differenza(m, hh), Doppio128(d - 1)), dd);
    }
    if (q.alto != 0 || q.basso > Naturale(kMassimo))
        return std::nullopt;
    return negativo ? -Largo(q.basso) : Largo(q.basso);
}

Naturale Modulo(Largo n)
{
    return n < 0 ? Naturale(-n) : Naturale(n);
}

// The whole number of 10^-cifre of a result in those units, brought back
// to millionths; nothing when it does not fit.
std::optional<Largo> InUnita(Largo n, int cifre)
{
    Largo r = 0;
    if (__builtin_mul_overflow(n, Largo(Potenza10(Decimale::kCifre - cifre)), &r))
        return std::nullopt;
    return r;
}

int CifreValide(int cifre)
{
    return cifre < 0 ? 0 : cifre > Decimale::kCifre ? Decimale::kCifre : cifre;
}

// `unita` millionths rounded half up to `cifre` decimals, as a whole number
// of 10^-cifre: floor(unita / d + 1/2), worked out without leaving the
// range.
Largo Arrotondato(Largo unita, int cifre)
{
    const Largo d = Largo(Potenza10(Decimale::kCifre - cifre));
    if (d == 1)
        return unita;
    // the quotient rounded towards minus infinity and its remainder
    // 0 <= resto < d (C++ rounds towards zero)
    Largo q = unita / d, resto = unita % d;
    if (resto < 0) {
        resto += d;
        --q;
    }
    return resto >= d / 2 ? q + 1 : q;
}

// The digits of a magnitude that is a whole number of 10^-cifre, with a
// comma before the last `cifre` of them.
QString TestoDi(Largo n, int cifre)
{
    const bool negativo = n < 0;
    Naturale m = Modulo(n);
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
    return Decimale(Unita{unita});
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
    // value x 10^cifre rounded half up to a whole number. No value held has
    // more than 39 digits in millionths.
    constexpr long long kCifreMassime = 39;
    const long long spostamento = esponente - dopoVirgola + cifre;
    const long long numeroCifre = (long long)cifreMantissa.size();
    Naturale intero = 0;
    if (spostamento >= 0) {
        if (numeroCifre + spostamento > kCifreMassime)
            return std::nullopt;
        for (char c : cifreMantissa)
            if (!MoltiplicaAggiungi(intero, 10, Naturale(c - '0')))
                return std::nullopt;
        if (!MoltiplicaAggiungi(intero, Potenza10(int(spostamento)), 0))
            return std::nullopt;
    } else {
        const long long tenute = numeroCifre + spostamento;  // digits before the cut
        if (tenute > kCifreMassime)
            return std::nullopt;
        for (long long k = 0; k < tenute; ++k)
            if (!MoltiplicaAggiungi(intero, 10, Naturale(cifreMantissa[std::size_t(k)] - '0')))
                return std::nullopt;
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
        if (suPositivo && !MoltiplicaAggiungi(intero, 1, 1))
            return std::nullopt;
    }
    if (!MoltiplicaAggiungi(intero, Potenza10(kCifre - cifre), 0) || intero > Naturale(kMassimo))
        return std::nullopt;
    return DaUnita(negativo ? -Largo(intero) : Largo(intero));
}

std::optional<Decimale> Decimale::Arrotonda(int cifre) const
{
    cifre = CifreValide(cifre);
    const auto r = InUnita(Arrotondato(m_unita, cifre), cifre);
    return r ? DaUnita(*r) : std::nullopt;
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
    // a x b in 10^-12 units (256 bits), brought to 10^-cifre with one
    // rounding: floor(a b / d + 1/2)
    const Naturale d = Potenza10(2 * kCifre - cifre);
    const bool negativo = (a.m_unita < 0) != (b.m_unita < 0);
    const auto r = DivisoArrotondato(negativo, Prodotto128(Modulo(a.m_unita), Modulo(b.m_unita)), d, d / 2);
    const auto u = r ? InUnita(*r, cifre) : std::nullopt;
    return u ? DaUnita(*u) : std::nullopt;
}

std::optional<Decimale> Decimale::Quoziente(Decimale a, Decimale b, int cifre)
{
    if (b.m_unita == 0)
        return std::nullopt;
    cifre = CifreValide(cifre);
    // floor(a / b x 10^cifre + 1/2) = floor((2 |a| 10^cifre +- |b|) / 2 |b|),
    // the numerator in 256 bits (2 |b| still fits in 128 unsigned ones)
    const bool negativo = (a.m_unita < 0) != (b.m_unita < 0);
    const Naturale mb = Modulo(b.m_unita);
    const auto r = DivisoArrotondato(negativo, Prodotto128(Modulo(a.m_unita), Potenza10(cifre) * 2), mb * 2, mb);
    const auto u = r ? InUnita(*r, cifre) : std::nullopt;
    return u ? DaUnita(*u) : std::nullopt;
}

std::optional<Decimale> operator+(Decimale a, Decimale b)
{
    Largo r = 0;
    if (__builtin_add_overflow(a.m_unita, b.m_unita, &r))
        return std::nullopt;
    return Decimale::DaUnita(r);
}

std::optional<Decimale> operator-(Decimale a, Decimale b)
{
    Largo r = 0;
    if (__builtin_sub_overflow(a.m_unita, b.m_unita, &r))
        return std::nullopt;
    return Decimale::DaUnita(r);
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
