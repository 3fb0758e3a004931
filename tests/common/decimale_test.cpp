// The exact decimal type of money and stock: reading the number text,
// writing it back, half-up rounding, the four operations, and the values
// that do not fit (reported, never wrapped).

#include "common/decimale.h"
#include "common/textutils.h"

#include <gtest/gtest.h>
#include <ostream>

using common::Decimale;

namespace common {
inline void PrintTo(const Decimale& d, std::ostream* os)
{
    *os << d.Testo().toStdString();
}
}  // namespace common

namespace {

// The value of a text known to be a number.
Decimale D(const char* testo)
{
    const auto d = Decimale::Leggi(QString::fromLatin1(testo));
    EXPECT_TRUE(d.has_value()) << testo;
    return d.value_or(Decimale());
}

// The text of a result, or "nessuno" when there is none.
QString T(const std::optional<Decimale>& d)
{
    return d ? d->Testo() : QStringLiteral("nessuno");
}

const char* const kMassimo = "170141183460469231731687303715884,105727";
const char* const kMinimo = "-170141183460469231731687303715884,105727";

}  // namespace

TEST(Decimale, ReadsTheNumberTextExactly)
{
    struct Caso {
        const char* testo;
        const char* valore;  // nullptr: not a number
    } casi[] = {
        {"12", "12"},        {" 12,5 ", "12,5"},     {",5", "0,5"},         {"12,", "12"},
        {"-3,25", "-3,25"},  {"+7", "7"},            {"1E3", "1000"},       {"1,5e-2", "0,015"},
        {"0012", "12"},      {"1e5", "100000"},      {"-0", "0"},           {"0,10", "0,1"},
        {"\t\r\n 1,5 \x01", "1,5"}, {"0,1", "0,1"},  {"000000000000000000000000001", "1"},
        {"12,000000000000000000000000000000", "12"}, {"0,000000000000000000000001e24", "1"},
        {"123456789012,123456", "123456789012,123456"}, {"1E-400", "0"}, {"0E999999999999999999", "0"},
        // more than six decimals: rounded half up to six
        {"0,0000005", "0,000001"}, {"0,00000049999", "0"}, {"-0,0000005", "0"},
        {"-0,00000050001", "-0,000001"}, {"1,23456789", "1,234568"},
        // the range: up to the largest value (33 whole digits, about 1,7 x 10^32;
        // not every number of 33 digits) and 6 decimals, no more
        {kMassimo, kMassimo}, {kMinimo, kMinimo},
        {"170141183460469231731687303715884,1057274", kMassimo}, {"1E32", "100000000000000000000000000000000"},
        {"170141183460469231731687303715884,105728", nullptr}, {"-170141183460469231731687303715884,105728", nullptr},
        {"170141183460469231731687303715884,1057275", nullptr}, {"999999999999999999999999999999999", nullptr},
        {"1E33", nullptr},   {"1E40", nullptr},      {"0,0000001E40", nullptr}, {"1E12", "1000000000000"},
        {"1E20", "100000000000000000000"}, {"1E308", nullptr}, {"1E400", nullptr}, {"1e999999999999999999", nullptr},
        // not number text at all
        {"", nullptr},       {"   ", nullptr},        {",", nullptr},        {"1,2,3", nullptr},
        {"12.5", nullptr},   {"1 000", nullptr},      {"abc", nullptr},      {"1E", nullptr},
        {"1e+", nullptr},    {"-", nullptr},          {"+-1", nullptr},      {",e5", nullptr},
        {"1E+20,00", nullptr}, {"INF", nullptr},      {"NAN", nullptr},      {"0x10", nullptr},
        {"1e2,5", nullptr},  {"12a", nullptr},
    };
    for (const Caso& c : casi) {
        const auto d = Decimale::Leggi(QString::fromLatin1(c.testo));
        EXPECT_EQ(T(d), c.valore ? QString::fromLatin1(c.valore) : QStringLiteral("nessuno")) << c.testo;
        // The program's number test agrees on every text.
        EXPECT_EQ(common::ParseNumber(QString::fromLatin1(c.testo)).has_value(), d.has_value()) << c.testo;
    }
    EXPECT_FALSE(Decimale::Leggi(QString::fromUtf8("١٢")).has_value());  // non-ASCII digits
    EXPECT_EQ(D(kMassimo), Decimale::Massimo());
}

TEST(Decimale, ReadsStraightToFewerDecimalsWithOneRounding)
{
    struct Caso {
        const char* testo;
        int cifre;
        const char* valore;
    } casi[] = {
        // rounded from the digits typed, not from an intermediate six-decimal value
        {"1,00004999999", 4, "1"},    {"1,00005", 4, "1,0001"},  {"-1,00005", 4, "-1"},
        {"12,34567", 4, "12,3457"},   {"9,99995", 4, "10"},      {"7,5", 0, "8"},
        {"-7,5", 0, "-7"},            {"7,49", -3, "7"},         {"2,675", 2, "2,68"},
        {"1,23456789", 9, "1,234568"},
        {"170141183460469231731687303715884,5", 0, nullptr},
        {"170141183460469231731687303715884,4", 0, "170141183460469231731687303715884"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(T(Decimale::Leggi(QString::fromLatin1(c.testo), c.cifre)),
                  c.valore ? QString::fromLatin1(c.valore) : QStringLiteral("nessuno"))
            << c.testo << " " << c.cifre;
}

TEST(Decimale, RoundsHalfUpLikeRounder)
{
    // Rounder's own cases, on exact decimals: the same results.
    struct Caso {
        const char* testo;
        int cifre;
        const char* atteso;
    } casi[] = {
        {"1,005", 2, "1,01"},       {"0,285", 2, "0,29"},       {"2,675", 2, "2,68"},   {"1,004999", 2, "1"},
        {"12,34565", 4, "12,3457"}, {"12,34564", 4, "12,3456"}, {"0,5", 0, "1"},        {"2,4999", 0, "2"},
        {"-5", 4, "-5"},            {"-3", 0, "-3"},            {"-1,005", 2, "-1"},    {"-2,5", 0, "-2"},
        {"99,99995", 4, "100"},     {"1234567,891", -1, "1234568"}, {"0", 2, "0"},
        // the other edges of a half
        {"2,5", 0, "3"},            {"-0,5", 0, "0"},           {"-0,500001", 0, "-1"}, {"-2,500001", 0, "-3"},
        {"0,499999", 0, "0"},       {"-1,015", 2, "-1,01"},     {"1,015", 2, "1,02"},   {"0,000005", 5, "0,00001"},
        {"-0,000005", 5, "0"},      {"1,234567", 6, "1,234567"}, {"1,234567", 8, "1,234567"},
    };
    for (const Caso& c : casi) {
        const Decimale v = D(c.testo);
        const auto r = v.Arrotonda(c.cifre);
        ASSERT_TRUE(r.has_value()) << c.testo;
        EXPECT_EQ(r->Testo(), QString::fromLatin1(c.atteso)) << c.testo << " " << c.cifre;
        EXPECT_DOUBLE_EQ(r->InDouble(), common::Rounder(*common::ParseNumber(c.testo), c.cifre))
            << c.testo << " " << c.cifre;
        // the text with at most that many decimals is the same rounding
        EXPECT_EQ(v.Testo(c.cifre), QString::fromLatin1(c.atteso)) << c.testo << " " << c.cifre;
    }
}

TEST(Decimale, RoundingThatWouldLeaveTheRangeIsReported)
{
    const Decimale massimo = Decimale::Massimo();
    // ...884,105727: up at two, three and five decimals, down at the others
    EXPECT_FALSE(massimo.Arrotonda(2).has_value());
    EXPECT_FALSE(massimo.Arrotonda(3).has_value());
    EXPECT_FALSE(massimo.Arrotonda(5).has_value());
    EXPECT_EQ(T(massimo.Arrotonda(4)), QStringLiteral("170141183460469231731687303715884,1057"));
    EXPECT_EQ(T(massimo.Arrotonda(6)), QString::fromLatin1(kMassimo));
    EXPECT_EQ(T(massimo.Arrotonda(-2)), QStringLiteral("170141183460469231731687303715884"));
    EXPECT_EQ(T((-massimo).Arrotonda(0)), QStringLiteral("-170141183460469231731687303715884"));
    EXPECT_FALSE((-massimo).Arrotonda(2).has_value());  // -...884,11 is past the end
    EXPECT_EQ(T(D("170141183460469231731687303715883,5").Arrotonda(0)), QStringLiteral("170141183460469231731687303715884"));
    EXPECT_EQ(T(D("-170141183460469231731687303715883,5").Arrotonda(0)), QStringLiteral("-170141183460469231731687303715883"));
    // The texts never fail: they are written from a wider value.
    EXPECT_EQ(massimo.Testo(0), QStringLiteral("170141183460469231731687303715884"));
    EXPECT_EQ(massimo.TestoDecimali(2), QStringLiteral("170141183460469231731687303715884,11"));
    EXPECT_EQ((-massimo).Testo(2), QStringLiteral("-170141183460469231731687303715884,11"));
    EXPECT_EQ(D("170141183460469231731687303715883,999999").Testo(2), QStringLiteral("170141183460469231731687303715884"));
}

TEST(Decimale, WritesGeneralAndFixedDecimalText)
{
    struct Caso {
        const char* testo;
        const char* generale;  // Testo()
        const char* quattro;   // Testo(4)
        const char* due;       // TestoDecimali(2)
        const char* nessuno;   // TestoDecimali(0)
    } casi[] = {
        {"16,775", "16,775", "16,775", "16,78", "17"},
        {"7", "7", "7", "7,00", "7"},
        {"12,30", "12,3", "12,3", "12,30", "12"},
        {"-1,23", "-1,23", "-1,23", "-1,23", "-1"},
        {"0,000001", "0,000001", "0", "0,00", "0"},
        {"-0,00005", "-0,00005", "0", "0,00", "0"},
        {"-0,00006", "-0,00006", "-0,0001", "0,00", "0"},
        {"-0,005", "-0,005", "-0,005", "0,00", "0"},
        {"-0,006", "-0,006", "-0,006", "-0,01", "0"},
        {"1234567890,12345", "1234567890,12345", "1234567890,1235", "1234567890,12", "1234567890"},
        {"0", "0", "0", "0,00", "0"},
        {"100", "100", "100", "100,00", "100"},
        {"99,995", "99,995", "99,995", "100,00", "100"},
    };
    for (const Caso& c : casi) {
        const Decimale v = D(c.testo);
        EXPECT_EQ(v.Testo(), QString::fromLatin1(c.generale)) << c.testo;
        EXPECT_EQ(v.Testo(4), QString::fromLatin1(c.quattro)) << c.testo;
        EXPECT_EQ(v.TestoDecimali(2), QString::fromLatin1(c.due)) << c.testo;
        EXPECT_EQ(v.TestoDecimali(0), QString::fromLatin1(c.nessuno)) << c.testo;
        // what is written reads back as the same value
        EXPECT_EQ(D(v.Testo().toLatin1().constData()), v) << c.testo;
    }
    EXPECT_EQ(D("1,5").TestoDecimali(6), QStringLiteral("1,500000"));
    EXPECT_EQ(D("1,5").TestoDecimali(9), QStringLiteral("1,500000"));
}

TEST(Decimale, FourOperationsExactOrReported)
{
    enum Op { Piu, Meno, Per, Diviso };
    struct Caso {
        const char* a;
        Op op;
        const char* b;
        const char* risultato;  // nullptr: does not fit
    } casi[] = {
        {"0,1", Piu, "0,2", "0,3"},          {"1,1", Piu, "2,2", "3,3"},        {"8,77", Meno, "10", "-1,23"},
        {"13,75", Per, "1,22", "16,775"},     {"1,2261", Diviso, "1,22", "1,005"}, {"1,005", Per, "1", "1,005"},
        {"2,5", Per, "4", "10"},              {"-2,5", Per, "-4", "10"},           {"-2,5", Per, "4", "-10"},
        {"10", Diviso, "4", "2,5"},           {"-10", Diviso, "4", "-2,5"},        {"10", Diviso, "-4", "-2,5"},
        // beyond six decimals: rounded half up to six, once
        {"1", Diviso, "3", "0,333333"},       {"2", Diviso, "3", "0,666667"},      {"-2", Diviso, "3", "-0,666667"},
        {"-1", Diviso, "3", "-0,333333"},     {"1", Diviso, "-3", "-0,333333"},    {"0,000001", Per, "0,5", "0,000001"},
        {"-0,000001", Per, "0,5", "0"},       {"0,000001", Diviso, "2", "0,000001"}, {"-0,000001", Diviso, "2", "0"},
        // the range, at both ends
        {kMassimo, Meno, kMassimo, "0"},      {kMassimo, Piu, "0", kMassimo},      {kMassimo, Piu, "0,000001", nullptr},
        {kMinimo, Meno, "0,000001", nullptr}, {kMinimo, Piu, kMinimo, nullptr}, {kMinimo, Meno, kMassimo, nullptr},
        {"1E32", Per, "1,7", "170000000000000000000000000000000"}, {"1E32", Per, "2", nullptr},
        {"1E16", Per, "1E16", "100000000000000000000000000000000"}, {"1E17", Per, "1E16", nullptr},
        {kMassimo, Per, "-1", kMinimo},       {kMinimo, Per, "-1", kMassimo},
        {kMassimo, Per, kMassimo, nullptr},   {kMassimo, Diviso, "0,5", nullptr},
        {kMassimo, Diviso, "2", "85070591730234615865843651857942,052864"},
        {"170141183460469231731687303715884", Diviso, "0,000001", nullptr},
        {"1", Diviso, "0", nullptr},          {"0", Diviso, "0", nullptr},         {"0", Diviso, "7", "0"},
    };
    for (const Caso& c : casi) {
        const Decimale a = D(c.a), b = D(c.b);
        std::optional<Decimale> r;
        switch (c.op) {
        case Piu: r = a + b; break;
        case Meno: r = a - b; break;
        case Per: r = a * b; break;
        case Diviso: r = a / b; break;
        }
        EXPECT_EQ(T(r), c.risultato ? QString::fromLatin1(c.risultato) : QStringLiteral("nessuno"))
            << c.a << " op " << int(c.op) << " " << c.b;
    }
}

TEST(Decimale, AMissingResultCarriesThroughAChain)
{
    const Decimale massimo = Decimale::Massimo();
    EXPECT_FALSE(((massimo + Decimale(1)) - Decimale(2)).has_value());
    EXPECT_FALSE((Decimale(1) / Decimale(0) * Decimale(0)).has_value());
    EXPECT_EQ(T((D("10,5") + D("0,25")) + Decimale(2) - Decimale(0)), QStringLiteral("12,75"));
    // a sum that went out of range stays out even if later terms would bring it back
    std::optional<Decimale> s = massimo;
    for (const char* v : {"1", "-1"})
        s = s + D(v);
    EXPECT_FALSE(s.has_value());
}

TEST(Decimale, ProductAndQuotientRoundedOnceToFewerDecimals)
{
    // floor(x * 10^n + 0,5) of the exact result, with no intermediate six-decimal step
    EXPECT_EQ(T(Decimale::Quoziente(Decimale(1), D("0,99502488"), 2)), QStringLiteral("1"));  // 1,00499999...
    EXPECT_EQ(T(Decimale::Quoziente(Decimale(1), D("0,995024"), 2)), QStringLiteral("1,01"));  // 1,0050005...
    EXPECT_EQ(T(Decimale::Prodotto(D("1,005"), Decimale(1), 2)), QStringLiteral("1,01"));
    EXPECT_EQ(T(Decimale::Prodotto(D("-1,005"), Decimale(1), 2)), QStringLiteral("-1"));
    EXPECT_EQ(T(Decimale::Prodotto(D("0,999999"), D("0,999999"), 4)), QStringLiteral("1"));
    EXPECT_EQ(T(Decimale::Prodotto(D("170141183460469231731687303715883,4"), Decimale(1), 0)),
              QStringLiteral("170141183460469231731687303715883"));
    EXPECT_EQ(T(Decimale::Prodotto(D("170141183460469231731687303715883,5"), Decimale(1), 0)),
              QStringLiteral("170141183460469231731687303715884"));
    EXPECT_FALSE(Decimale::Prodotto(Decimale::Massimo(), Decimale(1), 2).has_value());  // ...884,11
    EXPECT_FALSE(Decimale::Quoziente(-Decimale::Massimo(), Decimale(1), 2).has_value());
    EXPECT_EQ(T(Decimale::Prodotto(Decimale::Massimo(), Decimale(1), 0)), QStringLiteral("170141183460469231731687303715884"));
    EXPECT_FALSE(Decimale::Quoziente(Decimale(1), Decimale(), 2).has_value());
}

TEST(Decimale, WarehousePriceVatAndStockValue)
{
    // "Calcola": net price P at rate R gives P + P x R / 100, to the cent.
    // "Scorpora": price with VAT G at rate R gives G x 100 / (100 + R).
    // "Calcola valore": cost x stock, to the cent.
    const Decimale cento(100);
    auto calcola = [&](const char* p, int r) { return D(p) + D(p) * Decimale(r) / cento; };
    auto scorpora = [&](const char* g, int r) { return D(g) * cento / (cento + Decimale(r)); };
    auto valore = [&](const char* costo, const char* giacenza) { return D(costo) * D(giacenza); };
    struct Caso {
        std::optional<Decimale> risultato;
        const char* centesimi;
    } casi[] = {
        {calcola("13,75", 22), "16,78"},   // 16,775
        {calcola("100,00", 22), "122,00"},
        {calcola("12,3456", 0), "12,35"},
        {calcola("8,20", 22), "10,00"},    // 10,004
        {scorpora("1,2261", 22), "1,01"},  // 1,005 exactly
        {scorpora("10,00", 22), "8,20"},   // 8,196...
        {scorpora("10,01", 22), "8,20"},   // 8,2049...
        {scorpora("12,20", 22), "10,00"},
        {valore("1,005", "1"), "1,01"},
        {valore("2,50", "4"), "10,00"},
        {valore("0,0001", "-3"), "0,00"},
        {valore("99999", "9999999"), "999989900001,00"},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(c.risultato.has_value()) << c.centesimi;
        EXPECT_EQ(c.risultato->TestoDecimali(2), QString::fromLatin1(c.centesimi));
    }
}

TEST(Decimale, WideValuesOfFullFieldsAndTheirResults)
{
    // Every number a 15-character field can hold, and what the program
    // computes from such numbers: exact to the last digit, halves rounded
    // up, and only what leaves the range missing.
    enum Op { Leggi, Piu, Meno, Per, Diviso };
    struct Caso {
        const char* a;
        Op op;
        const char* b;  // Leggi: unused
        int cifre;      // decimals of the one rounding
        const char* risultato;  // nullptr: does not fit
    } casi[] = {
        // the texts of full fields, with and without a comma
        {"999999999999999", Leggi, "", 6, "999999999999999"},
        {"123456789012345", Leggi, "", 4, "123456789012345"},
        {"99999999999999,", Leggi, "", 4, "99999999999999"},
        {",99999999999999", Leggi, "", 4, "1"},
        {"1234567,8901234", Leggi, "", 4, "1234567,8901"},
        {"-99999999999999", Leggi, "", 0, "-99999999999999"},
        {"123456789012345678,5", Leggi, "", 0, "123456789012345679"},
        {"-123456789012345678,5", Leggi, "", 0, "-123456789012345678"},
        {"999999999999999,995", Leggi, "", 2, "1000000000000000"},
        {"-999999999999999,995", Leggi, "", 2, "-999999999999999,99"},
        // price with VAT: price x (100 + rate) / 100
        {"999999999999999", Per, "1,22", 2, "1219999999999998,78"},
        {"999999999999999", Per, "1,99", 2, "1989999999999998,01"},
        {"12345678901234,5", Per, "1,22", 2, "15061728259506,09"},
        // net price: price with VAT / ((100 + rate) / 100)
        {"1219999999999998,78", Diviso, "1,22", 2, "999999999999999"},
        {"999999999999999", Diviso, "1,99", 2, "502512562814069,85"},
        // value: cost x stock
        {"0,0001", Per, "100000000000000", 2, "10000000000"},
        {"99999999999999,", Per, "0,0001", 2, "10000000000"},
        {"999999999999999", Per, "999999999999999", 2, "999999999999998000000000000001"},
        {"-999999999999999", Per, "999999999999999", 2, "-999999999999998000000000000001"},
        {"0,0005", Per, "999999999999999", 2, "500000000000"},    // ...,9995: a half, up
        {"-0,0005", Per, "999999999999999", 2, "-500000000000"},  // ...,9995 below zero: past the half
        {"0,000005", Per, "999999999999999", 2, "5000000000"},     // ...,999995
        {"0,000004", Per, "999999999999999", 6, "3999999999,999996"},  // exact with six
        {"999999999999999", Diviso, "3", 6, "333333333333333"},
        {"-999999999999999", Diviso, "3", 6, "-333333333333333"},
        {"1", Diviso, "999999999999999", 6, "0"},
        {"999999999999999", Diviso, "0,000001", 6, "999999999999999000000"},
        // stock +- quantity
        {"999999999999999", Piu, "9999999999", 6, "1000009999999998"},
        {"-999999999999999", Meno, "9999999999", 6, "-1000009999999998"},
        {"-99999999999999", Meno, "999999", 6, "-100000000999998"},
        // beyond the range: nothing
        {"1E32", Per, "1E32", 2, nullptr},
        {"170141183460469231731687303715884", Per, "1,000001", 2, nullptr},
        {"170141183460469231731687303715884", Diviso, "0,5", 2, nullptr},
        {"170141183460469231731687303715884,1", Per, "1", 0, "170141183460469231731687303715884"},
        {"170141183460469231731687303715884,1", Per, "1", 1, "170141183460469231731687303715884,1"},
        {"170141183460469231731687303715884,10573", Leggi, "", 5, nullptr},
        {"170141183460469231731687303715884", Piu, "1", 6, nullptr},
        {"-170141183460469231731687303715884", Meno, "1", 6, nullptr},
    };
    for (const Caso& c : casi) {
        std::optional<Decimale> r;
        const QString testoA = QString::fromLatin1(c.a);
        switch (c.op) {
        case Leggi: r = Decimale::Leggi(testoA, c.cifre); break;
        case Piu: r = D(c.a) + D(c.b); break;
        case Meno: r = D(c.a) - D(c.b); break;
        case Per: r = Decimale::Prodotto(D(c.a), D(c.b), c.cifre); break;
        case Diviso: r = Decimale::Quoziente(D(c.a), D(c.b), c.cifre); break;
        }
        EXPECT_EQ(T(r), c.risultato ? QString::fromLatin1(c.risultato) : QStringLiteral("nessuno"))
            << c.a << " op " << int(c.op) << " " << c.b;
        if (r) {
            // what is written reads back as the same value
            EXPECT_EQ(Decimale::Leggi(r->Testo()), r) << c.a;
        }
    }
    // Thirty full receipt lines, the sum taken line by line.
    std::optional<Decimale> s = Decimale();
    for (int i = 0; i < 30; ++i)
        s = s + D("9999999999");
    EXPECT_EQ(T(s), QStringLiteral("299999999970"));
    // Every digit string a 15-character field can hold is a number.
    for (int cifre = 1; cifre <= 15; ++cifre)
        for (int virgola = -1; virgola <= cifre; ++virgola) {
            if (cifre + (virgola >= 0 ? 1 : 0) > 15)
                continue;
            QString testo(cifre, u'9');
            if (virgola >= 0)
                testo.insert(virgola, u',');
            EXPECT_TRUE(Decimale::Leggi(testo).has_value()) << qPrintable(testo);
            EXPECT_TRUE(common::ParseNumber(testo).has_value()) << qPrintable(testo);
        }
}

TEST(Decimale, ComparesByValueAndConvertsToTheNearestDouble)
{
    EXPECT_EQ(D("1,50"), D("1,5"));
    EXPECT_LT(D("-0,000001"), Decimale());
    EXPECT_GT(*(D("0,1") + D("0,2")), D("0,299999"));
    EXPECT_EQ(*(D("0,1") + D("0,2")), D("0,3"));
    EXPECT_TRUE(Decimale().IsZero());
    EXPECT_TRUE(D("-0,000001").IsNegative());
    EXPECT_FALSE(D("-0,0000001").IsNegative());
    EXPECT_EQ(-D("2,5"), D("-2,5"));
    EXPECT_EQ(Decimale(-7), D("-7"));
    EXPECT_EQ(D("0,1").InDouble(), 0.1);
    EXPECT_EQ(D("-3,25").InDouble(), -3.25);
    EXPECT_EQ(D("1234567,891").InDouble(), 1234567.891);
    EXPECT_EQ(Decimale::Massimo().InDouble(), 170141183460469231731687303715884.105727);
}
