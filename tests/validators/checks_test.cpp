#include "validators/checks.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace validators;

namespace {

struct Caso {
    const char* text;
    bool expected;
};

}  // namespace

TEST(CheckPIVA, Table)
{
    const Caso casi[] = {
        {"12345678903", true},    // textbook example
        {"00743110157", true},    // a real company's number
        {"01234560405", true},
        {"00000000000", true},
        {"98765432103", true},
        {"12345678904", false},   // wrong check digit
        {"12345678930", false},   // two digits swapped
        {"1234567890", false},    // too short
        {"123456789031", false},  // too long, even though its first 11 are valid
        {"", false},
        {"1234567890A", false},   // letter as check digit
        {"12345 78903", false},   // blank inside
        {"ABCDEFGHIJK", false},
        {"１２３４５６７８９０３", false},  // full-width digits are not digits
    };
    for (const auto& c : casi)
        EXPECT_EQ(CheckPIVA(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(UfficiIva, LookupByCode)
{
    EXPECT_EQ(UfficiIva.size(), 104u);
    EXPECT_EQ(UfficioIva("001"), "Torino");
    EXPECT_EQ(UfficioIva("040"), QString::fromUtf8("Forlì"));
    EXPECT_EQ(UfficioIva("096"), "Monza (Milano 2)");
    EXPECT_EQ(UfficioIva("102"), "Napoli 2");
    // 120 and 121 repeat the names of 101 and 102.
    EXPECT_EQ(UfficioIva("101"), "Bologna 2");
    EXPECT_EQ(UfficioIva("120"), "Bologna 2");
    EXPECT_EQ(UfficioIva("121"), "Napoli 2");
    // Codes outside the table have no name.
    for (const char* code : {"000", "103", "119", "122", "999", "1", ""})
        EXPECT_TRUE(UfficioIva(code).isEmpty()) << code;
    // Every code is three digits and appears once.
    QStringList codes;
    for (const auto& r : UfficiIva) {
        EXPECT_EQ(qstrlen(r.codice), 3u);
        codes << r.codice;
    }
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), 104);
}

TEST(CheckCF, Table)
{
    const Caso casi[] = {
        {"RSSMRA85T10A562S", true},
        {"BNCGVN80A01H501J", true},
        {"RSSMRA85T10A562T", false},  // wrong check letter
        {"RSSMRA85T10A562", false},   // 15 characters
        {"RSSMRA85T10A562SX", false}, // 17 characters
        {"", false},
        // Only the check letter is verified: digits where letters belong pass.
        {"123456789012345A", true},
        // Signs from ":" to "@" count 0 at either kind of position.
        {"RSSMRA85T10A56:N", true},
        {"RSSMRA85T1:A562R", true},
        {"RSSMRA85T10A56@N", true},
        // Characters outside "0".."Z" make the code wrong.
        {"rssmra85t10a562s", false},   // not upper-cased
        {"RSSMRA85T10A562s", false},
        {"RSSMRA 5T10A562S", false},   // blank inside
        {"RSSMRÀ85T10A562S", false},   // accented letter
        {"RSSMRA85T10A562[", false},   // just above "Z"
        {"RSSMRA85T10A562/", false},   // just below "0"
        {"RSSMRA85T10A5~2S", false},
        {"RSSMRA85T10A562\xE2\x82\xAC", false},  // euro sign
    };
    for (const auto& c : casi)
        EXPECT_EQ(CheckCF(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CodFiscIsPartitaIva, DigitsOnlyGoToTheVatCheck)
{
    EXPECT_TRUE(CodFiscIsPartitaIva("12345678903"));
    EXPECT_TRUE(CodFiscIsPartitaIva("  12345678903 "));  // judged trimmed
    EXPECT_TRUE(CodFiscIsPartitaIva("7"));
    EXPECT_FALSE(CodFiscIsPartitaIva(""));
    EXPECT_FALSE(CodFiscIsPartitaIva("   "));
    EXPECT_FALSE(CodFiscIsPartitaIva("RSSMRA85T10A562S"));
    EXPECT_FALSE(CodFiscIsPartitaIva("123456 78903"));
    EXPECT_FALSE(CodFiscIsPartitaIva("1234567890X"));
}

TEST(Vc, Table)
{
    const struct {
        const char* text;
        int expected;
    } casi[] = {
        {"4111111111111111", 2},          // Visa
        {"5555555555554444", 3},          // MasterCard
        {"6011111111111117", 4},          // Discover
        {"378282246310005", 1},           // American Express
        {"30569309025904", 1},            // Diner's Club
        {"3530111333300000", 1},          // JCB
        {"4111111111111112", 0},          // wrong check digit
        {"4111111111111121", 0},          // two digits swapped
        {"2223000048400011", 0},          // valid, first digit 2: not valid here
        {"7111111111111114", 5},          // valid, first digit outside 3..6
        {"9111111111111110", 7},
        {"", 0},
        {"   ", 0},
        {"----", 0},
        // Separators are skipped wherever they stand.
        {"4111 1111 1111 1111", 2},
        {"4111-1111-1111-1111", 2},
        {"4111   1111   1111   1111", 2},  // last digits beyond the 20th character
        {"4111   1111   1111   1112", 0},
        {"  4111111111111111", 2},
        {"0", -2},                        // a lone 0 passes the rule, first digit 0
        {"5", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Vc(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TipoCarta, FromTheFirstTwoDigits)
{
    const struct {
        const char* text;
        const char* brand;
    } casi[] = {
        {"30569309025904", "Diner's Club / Carte Blanche"},
        {"36000000000008", "Diner's Club / Carte Blanche"},
        {"38000000000006", "Diner's Club / Carte Blanche"},
        {"34", "American Express"},
        {"378282246310005", "American Express"},
        {"3 78282246310005", "American Express"},  // a separator does not hide the brand
        {"3-530111333300000", "JCB"},
        {"31", "JCB"},
        {"33", "JCB"},
        {"4111111111111111", "Visa"},
        {"5555555555554444", "MasterCard"},
        {"6011111111111117", "Discover"},
        {"3200000000000002", ""},  // no brand for 32 and 39
        {"3900000000000005", ""},
        {"3", ""},
        {"2223000048400011", ""},
        {"", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TipoCarta(QString::fromUtf8(c.text)), QString::fromUtf8(c.brand)) << c.text;
}

TEST(ChangeAlpha, LettersBecomeTwoDigitNumbers)
{
    EXPECT_EQ(ChangeAlpha("AZ09"), "103509");
    EXPECT_EQ(ChangeAlpha("IT00"), "182900");
    EXPECT_EQ(ChangeAlpha("XAX"), "331033");  // every occurrence
    EXPECT_EQ(ChangeAlpha("a-b"), "a-b");     // only upper-case letters
    EXPECT_EQ(ChangeAlpha(""), "");
}

TEST(CalculateDigits, RemainderOfTheNumericForm)
{
    // Digits only: the whole number after moving the first four characters
    // to the end, modulo 97, also across several pieces and zero remainders.
    EXPECT_EQ(CalculateDigits("123456789012345678901234567890"), 20);
    EXPECT_EQ(CalculateDigits("0000000000000000001"), 9);
    EXPECT_EQ(CalculateDigits("98765432109876543210"), 11);
    EXPECT_EQ(CalculateDigits("IT60X0542811101000000123456"), 1);
    EXPECT_EQ(CalculateDigits("it60x0542811101000000123456"), 1);
    EXPECT_EQ(CalculateDigits("IBANIT60X0542811101000000123456"), 1);  // leading "IBAN" dropped
    EXPECT_EQ(CalculateDigits("DE89370400440532013000"), 1);
    // A character that is neither a letter nor a digit makes it 0.
    EXPECT_EQ(CalculateDigits("IT60-0542811101000000123456"), 0);
    EXPECT_EQ(CalculateDigits("IT60X054281110100000012345+"), 0);
    EXPECT_EQ(CalculateDigits(QString::fromUtf8("IT60È0542811101000000123456")), 0);
    EXPECT_EQ(CalculateDigits("IT60 X0542811101000000123456"), 0);
    EXPECT_EQ(CalculateDigits(""), 0);
}

TEST(CheckIBAN, Table)
{
    const Caso casi[] = {
        {"IT60X0542811101000000123456", true},
        {"it60x0542811101000000123456", true},
        {"IT60 X054 2811 1010 0000 0123 456", true},  // blanks removed
        {"DE89370400440532013000", true},              // any length
        {"IT61X0542811101000000123456", false},        // wrong check digits
        {"IT60X0542811101000000123465", false},        // two characters swapped
        {"TI60X0542811101000000123456", false},
        {"IT60X054281110100000012345", false},         // one character short
        {"IT60X0542811101000000123456/", false},
        {"IT60-X0542811101000000123456", false},
        // "IBAN" inside an account number is part of it.
        {"IT73X0542811101IBAN00123456", true},
        {"IBAN IT60 X054 2811 1010 0000 0123 456", true},
        {"", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CheckIBAN(QString::fromUtf8(c.text)), c.expected) << c.text;
}
