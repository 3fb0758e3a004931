// The item card's number rules in exact decimals: exit rules, the three
// calculators and the number checks of "Salva".

#include "warehouse/calcoli.h"

#include <gtest/gtest.h>

using namespace warehouse;

namespace {

// One row of a calculator table: the two input texts and the expected result text. For a failing
// row it also holds the field the failure must blame and whether the failure comes only from the
// number being too large. In successful rows the last two fields keep their defaults and are never
// read.
struct Caso {
    const char* a;
    const char* b;
    const char* atteso;  // nullptr: the calculation fails
    int campoErrato = -1;
    bool troppoGrande = false;
};

// Checks one calculator outcome against a row. With an expected text, the result must be present
// and equal to it. Otherwise the result must be absent, and both the blamed field and the
// too-large flag must match, so a nullptr row that names no field expects campoErrato to be -1.
void Verifica(const Esito& e, const Caso& c)
{
    // The rows run in one loop, so each failure is tagged with its two inputs to show which row it
    // came from.
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    if (c.atteso) {
        ASSERT_TRUE(e.testo.has_value());
        EXPECT_EQ(*e.testo, QString::fromUtf8(c.atteso));
    } else {
        EXPECT_FALSE(e.testo.has_value()) << qPrintable(*e.testo);
        EXPECT_EQ(e.campoErrato, c.campoErrato);
        EXPECT_EQ(e.troppoGrande, c.troppoGrande);
    }
}

}  // namespace

// Price plus rate percent, rounded to two decimals with halves going up: 13,75 × 1,22 = 16,775
// gives 16,78, and 8,20 × 1,22 = 10,004 gives 10,00. A text that is not a number blames its own
// field, and a result past what can be held also sets the too-large flag.
TEST(PrezzoConIva, NetToGrossRoundsDecimalHalvesUp)
{
    const Caso casi[] = {
        {"100,00", "22", "122,00"},
        {"13,75", "22", "16,78"},      // 16,775 exactly: the half goes up
        {"0,1", "10", "0,11"},
        {"12,3456", "", "12,35"},      // empty rate counts as 0
        {"", "22", "0,00"},            // empty price counts as 0
        {"8,20", "22", "10,00"},       // 10,004
        {"1,005", "0", "1,01"},
        {"-5", "22", "-6,10"},
        {"9999999999,99", "22", "12199999999,99"},
        {"90000000000", "22", "109800000000,00"},  // no intermediate larger than the result
        {"1e3", "22", "1220,00"},      // exponent forms read as numbers
        {"12,,3", "22", nullptr, cPrezzo},
        {"abc", "22", nullptr, cPrezzo},
        {"10", "2x", nullptr, cPercIva},
        {"9000000000000", "99", "17910000000000,00"},
        {"999999999999999", "22", "1219999999999998,78"},      // a full field: exact
        {"999999999999999", "99", "1989999999999998,01"},
        {"1E32", "99", nullptr, cPrezzo, true},  // the result does not fit
    };
    // Each row passes the net price first and the rate second.
    for (const Caso& c : casi)
        Verifica(PrezzoConIva(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c);
}

// The net price is the gross divided by 1 + rate/100, rounded only at the end: 10 / 1,22 =
// 8,1967... gives 8,20, and 1,2261 / 1,22 = 1,005 gives 1,01. A rate of -100 is refused as a bad
// rate instead of dividing by zero.
TEST(PrezzoNetto, GrossToNetRoundsOnce)
{
    const Caso casi[] = {
        {"10,00", "22", "8,20"},   // 8,196...
        {"10,01", "22", "8,20"},
        {"1,2261", "22", "1,01"},  // 1,005 exactly
        {"122", "22", "100,00"},
        {"109800000000", "22", "90000000000,00"},
        {"5", "", "5,00"},
        {"", "22", "0,00"},
        {"1,1,1", "22", nullptr, cPrezzo_con_Iva},
        {"10", "x", nullptr, cPercIva},
        {"10", "-100", nullptr, cPercIva},  // no rate makes the divisor zero
    };
    // Each row passes the gross price first and the rate second.
    for (const Caso& c : casi)
        Verifica(PrezzoNetto(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c);
}

// Cost times stock, with only the product rounded to two decimals: 3,3333 × 2,5 = 8,33325 gives
// 8,33. The square of 999999999999999 keeps its last digit, while 1E20 × 1E20 is refused as too
// large and blames the cost.
TEST(Valore, CostTimesStockInExactDecimals)
{
    const Caso casi[] = {
        {"2,50", "4", "10,00"},
        {"1,005", "1", "1,01"},
        {"0,1", "3", "0,30"},            // no binary error: 0,30 and not 0,29
        {"3,3333", "2,5", "8,33"},       // a fractional stock stays fractional
        {"19,99", "-3", "-59,97"},
        {"", "", "0,00"},
        {"1,2,3", "4", nullptr, cCosto},
        {"2", "4a", nullptr, cGiacenza},
        {"9000000000000", "9000000000000", "81000000000000000000000000,00"},
        {"0,0001", "100000000000000", "10000000000,00"},
        {"999999999999999", "999999999999999", "999999999999998000000000000001,00"},
        {"-0,0005", "999999999999999", "-500000000000,00"},
        {"1E20", "1E20", nullptr, cCosto, true},
    };
    // Each row passes the cost first and the stock second; a bad text blames the field it was
    // passed in.
    for (const Caso& c : casi)
        Verifica(Valore(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c);
}

// What each field's text becomes when the cursor leaves it. Amounts get at least two and at most
// four decimals, rounded half up, so 1,23456 becomes 1,2346. The rate becomes a whole number, so
// 2,5 becomes 3. Stock and minimum keep their fraction but lose trailing and leading zeros. Text
// that cannot be read becomes the field's zero.
TEST(RegoleUscita, AmountsRateAndQuantities)
{
    const struct {
        int campo;
        const char* testo;
        const char* atteso;
    } casi[] = {
        {cCosto, "", "0,00"},
        {cCosto, "12,3", "12,30"},
        {cCosto, "7", "7,00"},
        {cCosto, "1,23456", "1,2346"},
        {cCosto, "1,00005", "1,0001"},
        {cCosto, ",5", "0,50"},
        {cCosto, "1,2,3", "0,00"},
        {cPrezzo, "1e2", "100,00"},   // never an exponent in what is stored
        {cPercIva, "", "0"},
        {cPercIva, "22", "22"},
        {cPercIva, "2,5", "3"},
        {cPercIva, "x", "0"},
        {cGiacenza, "", "0"},
        {cGiacenza, "007", "7"},
        {cGiacenza, "-3", "-3"},
        {cGiacenza, "2,5", "2,5"},     // a fractional stock is never rounded
        {cGiacenza, "2,50", "2,5"},
        {cSottoscorta, "0,25", "0,25"},
        {cSottoscorta, "a", "0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RegolaCampo(c.campo, QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso))
            << c.campo << " " << c.testo;
}

// ControllaTesti reports the first field whose text is not a number or is too large, walking the
// card in field order. ControllaLunghezze then checks each text against the number of characters
// the archive keeps for that field.
TEST(ControlliSalva, NumberTextsInCardOrderThenLengths)
{
    TSchedaMagazzino s;
    s[cGiacenza] = QStringLiteral("3");
    s[cCosto] = QStringLiteral("1,2,3");
    s[cPrezzo] = QStringLiteral("abc");
    auto e = ControllaTesti(s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->campo, cCosto);  // before the price: card order
    EXPECT_EQ(e->messaggio, QStringLiteral("Attenzione: il campo \"Costo\" non contiene un numero valido.\r\n\r\n"
                                           "Per poter salvare la scheda è necessario correggere il valore."));

    // Clearing the cost moves the first error onto the price, since an empty text is not an error.
    s[cCosto] = QStringLiteral("");
    s[cPrezzo] = QStringLiteral("1E40");  // a number beyond what is held
    e = ControllaTesti(s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->campo, cPrezzo);
    EXPECT_EQ(e->messaggio, QStringLiteral("Attenzione: il numero del campo \"Prezzo\" è troppo grande.\r\n\r\n"
                                           "Per poter salvare la scheda è necessario ridurre il valore."));

    // With every number readable, ControllaTesti reports nothing.
    s[cPrezzo] = QStringLiteral("1");
    EXPECT_FALSE(ControllaTesti(s));

    s[cValore] = QStringLiteral("1234567890123,45");  // 16 characters
    e = ControllaLunghezze(s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->campo, cValore);
    EXPECT_EQ(e->messaggio, QStringLiteral("Attenzione: il numero 1234567890123,45 del campo \"Valore (costo x "
                                           "giacenza)\" supera i 15 caratteri che l'archivio può contenere.\r\n\r\n"
                                           "Per poter salvare la scheda è necessario ridurre il valore."));
    // Fifteen characters fit, so the next field over its limit, the rate, is the one reported.
    s[cValore] = QStringLiteral("123456789012,45");
    s[cPercIva] = QStringLiteral("100");  // the rate holds two characters
    e = ControllaLunghezze(s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->campo, cPercIva);
    EXPECT_EQ(e->messaggio, QStringLiteral("Attenzione: il numero 100 del campo \"Perc. IVA\" supera i 2 caratteri "
                                           "che l'archivio può contenere.\r\n\r\n"
                                           "Per poter salvare la scheda è necessario ridurre il valore."));
}

// The texts the three buttons show; MsgValore picks its wording from the field that the failed
// Esito blames, cost or stock.
TEST(MessaggiCalcolo, TheCardsTexts)
{
    EXPECT_EQ(MsgCalcola(), QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e "
                                           "l'aliquota IVA prima di premere il pulsante Calcola."));
    EXPECT_EQ(MsgScorpora(), QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA "
                                            "inclusa e l'aliquota IVA prima di premere il pulsante Scorpora."));
    Esito costo;
    costo.campoErrato = cCosto;
    Esito giacenza;
    giacenza.campoErrato = cGiacenza;
    EXPECT_EQ(MsgValore(costo), QStringLiteral("Attenzione: il costo indicato non è un numero valido.\r\n\r\n"
                                               "Inserire correttamente il costo e la giacenza prima di premere il "
                                               "pulsante Calcola valore."));
    EXPECT_EQ(MsgValore(giacenza), QStringLiteral("Attenzione: la giacenza indicata non è un numero valido.\r\n\r\n"
                                                  "Inserire correttamente il costo e la giacenza prima di premere il "
                                                  "pulsante Calcola valore."));
}
