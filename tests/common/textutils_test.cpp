/*
 * Pins down the shared text helpers with table-driven cases: clamped substring slicing, the
 * digit-only check, trimming and casing limited to control codes and ASCII letters, decimal
 * half-up rounding, parsing and printing of numbers written with a comma, the exit rules of amount
 * and whole-number edits, and slash-separated dates. Each row pairs an input with its expected
 * output, and the failure message carries the input, so a broken row names itself. ParseNumber,
 * FormatNumber and NormalizzaImporto are checked against one another: text that the exit rule
 * writes must read back as a number. The date cases fix today through SetToday first, and clear it
 * at the end.
 */
#include "common/clock.h"
#include "common/textutils.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace common;

// A count past the end is clamped to the string's length, and a start past the end gives an empty
// string. MidStr counts its start from 1: "abcdef" from 2 for 3 gives "bcd", and from 5 for 9
// gives "ef".
TEST(SubstringHelpers, CountsAndPositionsAreClamped)
{
    EXPECT_EQ(LeftStr("abcdef", 3), "abc");
    EXPECT_EQ(LeftStr("ab", 5), "ab");
    EXPECT_EQ(LeftStr("ab", 0), "");
    EXPECT_EQ(RightStr("abcdef", 2), "ef");
    EXPECT_EQ(RightStr("ab", 9), "ab");
    EXPECT_EQ(MidStr("abcdef", 2, 3), "bcd");
    EXPECT_EQ(MidStr("abcdef", 5, 9), "ef");
    EXPECT_EQ(MidStr("abc", 7, 1), "");
}

// The empty string passes. Only the ASCII digits 0 to 9 qualify, so a blank, a letter, a comma or
// non-ASCII digits each make the answer false.
TEST(IsStrANumber, DigitsOnlyAndEmptyIsTrue)
{
    EXPECT_TRUE(IsStrANumber(""));
    EXPECT_TRUE(IsStrANumber("0123456789"));
    EXPECT_FALSE(IsStrANumber("12a"));
    EXPECT_FALSE(IsStrANumber(" 12"));
    EXPECT_FALSE(IsStrANumber("1,2"));
    EXPECT_FALSE(IsStrANumber(QString::fromUtf8("١٢")));  // non-ASCII digits
}

// Tab, CR, LF, blanks and code 1 are trimmed, but the no-break space U+00A0 is not. Case changes
// touch only a to z and A to Z, so "città è" upper-cases to "CITTà è" and "CITTÀ" lower-cases to
// "cittÀ".
TEST(TrimAndCase, ControlCodesTrimmedAsciiOnlyCased)
{
    EXPECT_EQ(Trim(QString("\t\r\n  ab c \x01 ")), "ab c");
    EXPECT_EQ(Trim(QString::fromUtf8("\u00A0x\u00A0")), QString::fromUtf8("\u00A0x\u00A0"));
    EXPECT_EQ(UpperCase(QString::fromUtf8("città è")), QString::fromUtf8("CITTà è"));
    EXPECT_EQ(LowerCase(QString::fromUtf8("CITTÀ")), QString::fromUtf8("cittÀ"));
}

// Rounding works on the decimal value, not the binary one: 1.005 is held in binary just under
// 1.005, yet it gives 1.01. Ties go toward positive infinity: 0.5 gives 1 and -2.5 gives -2, and
// -1.005 gives -1.00. A carry can ripple through every digit, as 99.99995 at four digits becoming
// 100 shows. With -1 digits the expected 1234568 is the whole-number result.
TEST(Rounder, HalfUpWithoutBinaryErrors)
{
    struct Case {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {1.005, 2, 1.01},   {0.285, 2, 0.29},     {2.675, 2, 2.68},  {1.004999, 2, 1.0},
        {12.34565, 4, 12.3457}, {12.34564, 4, 12.3456}, {0.5, 0, 1.0}, {2.4999, 0, 2.0},
        {-5, 4, -5},        {-3, 0, -3},          {-1.005, 2, -1.0}, {-2.5, 0, -2.0},
        {99.99995, 4, 100.0}, {1234567.891, -1, 1234568.0}, {0, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Rounder(c.value, c.digits), c.expected) << c.value << " digits " << c.digits;
}

// A comma is the only decimal mark. A sign, leading zeros, outer blanks and an E exponent are
// accepted. A point, an inner blank, a second comma, a bare comma or sign, a dangling E, or
// decimals after the exponent each give no value. Size sets a limit too: 1E20 still parses, but
// from 1E33 up, and INF, give nothing, while an underflow such as 1E-400 reads as 0.
TEST(ParseNumber, CommaDecimalsOnly)
{
    struct Case {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"12", 12.0},     {" 12,5 ", 12.5}, {",5", 0.5},       {"12,", 12.0},   {"-3,25", -3.25},
        {"+7", 7.0},      {"1E3", 1000.0},  {"1,5e-2", 0.015}, {"0012", 12.0},  {"", std::nullopt},
        {",", std::nullopt}, {"1,2,3", std::nullopt}, {"12.5", std::nullopt}, {"1 000", std::nullopt},
        {"abc", std::nullopt}, {"1E", std::nullopt}, {"-", std::nullopt},
        // a value no exact decimal holds is no number either
        {"1E12", 1e12}, {"-9223372036854,775807", -9223372036854.775807}, {"1E-400", 0.0},
        {"1E13", 1e13}, {"999999999999999", 999999999999999.0}, {"99999999999999,", 99999999999999.0},
        {"1E20", 1e20}, {"1E33", std::nullopt}, {"1E40", std::nullopt},
        {"1E308", std::nullopt}, {"1E400", std::nullopt}, {"1E+20,00", std::nullopt}, {"INF", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto v = ParseNumber(QString::fromLatin1(c.text));
        // Checking presence first with ASSERT stops the row before the dereference below can touch
        // an empty optional.
        ASSERT_EQ(v.has_value(), c.expected.has_value()) << c.text;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.expected) << c.text;
        }
    }
}

// Whole values of up to 15 digits print plainly, and larger ones switch to an exponent with its
// sign: 1e20 prints as 1E+20 and 1.5e15 as 1,5E+15. Small values stay in fixed form down to
// 0,00001, while 1E-6 turns to an exponent. Binary noise is dropped, so 0.1 + 0.2 prints 0,3.
// Infinities and NaN print as INF, -INF and NAN.
TEST(FormatNumber, ShortestGeneralFormWithComma)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {12, "12"},           {12.5, "12,5"},        {0.1 + 0.2, "0,3"},      {-3.25, "-3,25"},
        {1234567890, "1234567890"}, {12.3457, "12,3457"}, {0.0001, "0,0001"}, {0, "0"},
        {1e20, "1E+20"},      {123456789012345.0, "123456789012345"},
        {0.00005, "0,00005"}, {-0.00012, "-0,00012"}, {0.000001, "1E-6"}, {1.5e15, "1,5E+15"},
        {100, "100"},         {0.5, "0,5"},          {-1234.5678, "-1234,5678"}, {1e-5, "0,00001"},
        {HUGE_VAL, "INF"},    {-HUGE_VAL, "-INF"},   {std::nan(""), "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value), QString::fromLatin1(c.text)) << c.value;
    // what is no number is never read back as one
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e40, 1.5e35})
        EXPECT_FALSE(ParseNumber(FormatNumber(v)).has_value()) << v;
}

// The second column is what an empty or blank edit becomes; any other unreadable text becomes
// 0,00. Values round to four decimals and are padded to at least two: 12,34567 gives 12,3457, and
// 9,99999 gives 10,00. A value that rounds to zero loses its sign, so -0,00004 gives 0,00. 1,5e-2
// keeps its three decimals as 0,015. Pasted exponents the parser refuses, 1E33 and up, count as
// text and give 0,00.
TEST(AmountRules, ExitRuleOfAmountEdits)
{
    struct Case {
        const char* typed;
        const char* emptyDefault;
        const char* expected;
    } cases[] = {
        {"12", "", "12,00"},         {"12,5", "", "12,50"},        {"12,34567", "", "12,3457"},
        {"0012", "", "12,00"},       {"9,99999", "", "10,00"},     {",", "", "0,00"},
        {"1,2,3", "", "0,00"},       {"", "", ""},                 {"   ", "", ""},
        {"", "0,00", "0,00"},        {",5", "", "0,50"},           {"5,", "", "5,00"},
        {"1234567890", "", "1234567890,00"}, {"12,3", "0,00", "12,30"}, {"abc", "", "0,00"},
        {"1e5", "", "100000,00"},    {"1,5e-2", "", "0,015"},      {"1E-7", "", "0,00"},
        {"-0,00004", "", "0,00"},    {"-2,00005", "", "-2,00"},    {"2,00005", "", "2,0001"},
        {"1,00004999999", "", "1,00"}, {"9223372036854", "", "9223372036854,00"},
        // a full 15-character field is a number, with or without its comma
        {"123456789012345", "", "123456789012345,00"}, {"99999999999999,", "", "99999999999999,00"},
        {"1234567890123,5", "", "1234567890123,50"}, {"9999999999,99995", "", "10000000000,00"},
        // values no exact decimal holds: treated as text that is no number
        {"1E308", "", "0,00"},       {"1E40", "0,00", "0,00"},     {"1E33", "", "0,00"},
        {"1E400", "", "0,00"},       {"-1E40", "", "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizzaImporto(c.typed, c.emptyDefault), QString::fromLatin1(c.expected)) << c.typed;
}

// The rounding passed as the third argument is tried at 0, 2 and 4. At each one, every pasted
// text, however extreme, must leave a plain comma number without an exponent that ParseNumber
// reads back. The messages carry both the input and the output, so the failing pair can be seen at
// once.
TEST(AmountRules, ExitRuleWritesOnlyNumbersOrTheEmptyDefault)
{
    // Whatever is pasted, the text the exit rule leaves reads back as the
    // number it shows, at every rounding the program uses.
    const char* const pasted[] = {"1E308", "1E40", "1E20", "1E15", "1E13", "1E12", "-1E12", "9,99995E12",
                                  "1E-7", "-1E-7", "1E-400", "123456789,123456789", "INF", "1e+3",
                                  "0,00005", "-0,00005", "9223372036854,775807", "-9223372036854,775807"};
    for (int digits : {0, 2, 4}) {
        for (const char* p : pasted) {
            const QString out = NormalizzaImporto(QString::fromLatin1(p), QString(), digits);
            const auto letto = ParseNumber(out);
            ASSERT_TRUE(letto.has_value()) << p << " -> " << out.toStdString();
            EXPECT_FALSE(out.contains(u'E') || out.contains(u'e')) << p << " -> " << out.toStdString();
            EXPECT_TRUE(out.contains(u',')) << p;
        }
    }
}

// Pads the decimals to two and gives a missing whole part a 0, as ",75" becoming "0,75" shows. A
// lone comma, even with blanks around it, becomes 0,00. Decimals longer than two are kept as
// typed.
TEST(AmountRules, CompletionRuleInItsOrder)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"12", "12,00"}, {",", "0,00"}, {" , ", "0,00"}, {",75", "0,75"}, {"3,", "3,00"},
        {"3,5", "3,50"}, {"3,55", "3,55"}, {"3,5555", "3,5555"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizzaDecimali(c.text), QString::fromLatin1(c.expected)) << c.text;
}

// The second argument is the fallback for empty, blank or unreadable text and for values the
// parser refuses, such as 1E40 and 1E308. Halves round toward positive infinity: 7,5 gives 8, -7,5
// gives -7 and -7,51 gives -8. Leading zeros drop, and 1E20 is written out in full, all 21 digits.
TEST(IntegerRule, RoundsToWholeOrFallsBack)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", "1"}, {"  ", "1"}, {"7", "7"}, {"7,5", "8"}, {"7,49", "7"}, {"abc", "1"},
        {"0012", "12"}, {"-4", "-4"}, {",", "1"}, {"-7,5", "-7"}, {"-7,51", "-8"},
        {"1E12", "1000000000000"}, {"1E20", "100000000000000000000"}, {"1E308", "1"}, {"1E40", "1"},
        {"999999999999999", "999999999999999"}, {"-99999999999999", "-99999999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizzaIntero(c.text, "1"), QString::fromLatin1(c.expected)) << c.text;
}

TEST(Dates, SlashSeparatedDayMonthYear)
{
    // Today is fixed at 1 June 2024, so a date without a year takes 2024: "5/6" gives 5 June 2024.
    // Two-digit years map 24 to 2024 and 80 to 1980.
    SetToday(QDate(2024, 6, 1));
    struct Case {
        const char* text;
        QDate expected;
    } cases[] = {
        {"01/02/2024", QDate(2024, 2, 1)}, {"1/2/2024", QDate(2024, 2, 1)},
        {" 29/02/2024 ", QDate(2024, 2, 29)}, {"29/02/2023", QDate()},
        {"31/04/2024", QDate()}, {"1/2/24", QDate(2024, 2, 1)}, {"1/2/80", QDate(1980, 2, 1)},
        {"5/6", QDate(2024, 6, 5)}, {"01-02-2024", QDate()}, {"01.02.2024", QDate()},
        {"", QDate()}, {"1/2/3/4", QDate()}, {"aa/bb/cccc", QDate()}, {"0/1/2024", QDate()},
        {"1/13/2024", QDate()},
    };
    for (const auto& c : cases) {
        const auto d = ParseDate(QString::fromLatin1(c.text));
        EXPECT_EQ(d.has_value(), c.expected.isValid()) << c.text;
        if (d && c.expected.isValid()) {
            EXPECT_EQ(*d, c.expected) << c.text;
        }
        // IsDate must agree with ParseDate on every row, including the invalid days 29/02/2023 and
        // 31/04/2024 and separators other than the slash.
        EXPECT_EQ(IsDate(QString::fromLatin1(c.text)), c.expected.isValid()) << c.text;
    }
    // Clears the fixed day with an empty date, so it does not carry into later tests.
    SetToday(QDate());
}

TEST(Dates, AlwaysWrittenZeroPaddedWithSlashes)
{
    EXPECT_EQ(FormatDate(QDate(2024, 2, 1)), "01/02/2024");
    // Day and month are padded to two digits and the year to four, so year 987 is written as 0987.
    EXPECT_EQ(FormatDate(QDate(987, 12, 31)), "31/12/0987");
}
