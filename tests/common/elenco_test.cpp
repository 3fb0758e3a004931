// The rules every list shares, without windows: padded columns, the order
// of sorted lists and find-next with the remembered key.

#include "common/elenco.h"
#include "common/textutils.h"

#include <gtest/gtest.h>

namespace {

QStringList Testi(const std::vector<elenco::RigaElenco>& righe)
{
    QStringList t;
    for (const auto& r : righe)
        t << r.testo;
    return t;
}

}  // namespace

// ------------------------------------------------------------ columns

TEST(Colonna, PadsAndCuts)
{
    EXPECT_EQ(elenco::Colonna(QStringLiteral("10,00"), 8), QStringLiteral("10,00   "));
    EXPECT_EQ(elenco::Colonna(QStringLiteral("  ab  "), 3), QStringLiteral("ab "));
    EXPECT_EQ(elenco::Colonna(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(elenco::Colonna(QString(), 2), QStringLiteral("  "));
}

TEST(ColonnaUnita, JoinsTrimmedFieldsWithOneBlankAndPadsWithoutTrimming)
{
    struct Caso {
        const char* primo;
        const char* secondo;
        int larghezza;
        const char* atteso;
    };
    const Caso casi[] = {
        {"Rossi", "Mario", 14, "Rossi Mario   "},
        {"", "Mario", 8, " Mario  "},          // the blank of an empty first field stays
        {"Rossi", "", 8, "Rossi   "},
        {"", "", 3, "   "},
        {"  Rossi ", " Mario  ", 12, "Rossi Mario "},  // each field trimmed, inner blank single
        {"   ", "Mario", 7, " Mario "},          // a field of blanks is an empty field
        {"", "  Mario", 6, " Mario"},
        {"De Luca", "Anna Maria", 11, "De Luca Ann"},  // cut at the width
        {"", "Mario", 1, " "},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(elenco::ColonnaUnita(QString::fromUtf8(c.primo), QString::fromUtf8(c.secondo), c.larghezza)
                      .toStdString(),
                  c.atteso)
            << "[" << c.primo << "] [" << c.secondo << "]";
}

// ------------------------------------------------------------ sort order

TEST(OrdinaRighe, LettersIgnoreCaseOtherCharactersByCode)
{
    std::vector<elenco::RigaElenco> righe = {
        {QStringLiteral("Ric. n. 2"), 1},  {QStringLiteral("Ric. n. 10"), 2}, {QStringLiteral("b"), 3},
        {QStringLiteral("A"), 4},          {QStringLiteral("_x"), 5},         {QStringLiteral("Àb"), 6},
        {QStringLiteral("a"), 7},          {QStringLiteral("Z"), 8},          {QStringLiteral("ric. n. 1"), 9},
    };
    elenco::OrdinaRighe(righe);
    // Letters count as capitals, so "_" (95) comes after "Z" (90); "À" by
    // its code after everything ASCII. Equal lines keep file order.
    EXPECT_EQ(Testi(righe), QStringList({"A", "a", "b", "ric. n. 1", "Ric. n. 10", "Ric. n. 2", "Z", "_x", "Àb"}));
    EXPECT_EQ(righe[0].posizione, 4);
    EXPECT_EQ(righe[1].posizione, 7);
    EXPECT_TRUE(elenco::PrimaDi(QStringLiteral("abc"), QStringLiteral("ABD")));
    EXPECT_FALSE(elenco::PrimaDi(QStringLiteral("ABC"), QStringLiteral("abc")));
    EXPECT_TRUE(elenco::PrimaDi(QStringLiteral("ab"), QStringLiteral("AbC")));
}

// ------------------------------------------------------------ find-next

TEST(TrovaSuccessiva, WalksWrapsAndRestartsOnANewKey)
{
    const QStringList righe = {
        QStringLiteral("Mario Rossi"),      // 0
        QStringLiteral("Bianchi Carla"),    // 1
        QStringLiteral("ROSSI SRL"),        // 2
        QStringLiteral("Verdi àngelo"),     // 3
        QStringLiteral("Ferramenta Rossi"), // 4
    };
    struct Passo {
        int selezionata;  // before the click (-1: none)
        QString chiave;
        int attesa;
    };
    const Passo passi[] = {
        {-1, QStringLiteral("rossi"), 0},   // new key found on line 0 itself
        {0, QStringLiteral("rossi"), 2},    // same key: next one after the selection
        {2, QStringLiteral("ROSSI"), 4},    // case of A-Z ignored, key unchanged once lower-cased
        {4, QStringLiteral("rossi"), 0},    // wraps from the last line to the first
        {3, QStringLiteral("rossi"), 4},    // the user clicked line 3: continue after it
        {4, QStringLiteral("ross"), 0},     // one character less: a new search from line 0
        {3, QStringLiteral("rossi "), 2},   // trailing blank: only "ROSSI SRL"
        {2, QStringLiteral("rossi "), 2},   // the only match stays selected
        {1, QStringLiteral("Àngelo"), 1},   // accented capital does not find its small letter
        {3, QStringLiteral("àngelo"), 3},   // new key: searched from line 0 on
        {2, QString(), 2},                  // empty key finds nothing: selection kept
        {-1, QStringLiteral("nessuno"), 0}, // no match: the first line stays selected
        {1, QStringLiteral("carla"), 1},    // new key found on line 1 from line 0 onwards
    };
    QString ultima;
    for (const Passo& p : passi) {
        EXPECT_EQ(elenco::TrovaSuccessiva(righe, p.selezionata, p.chiave, ultima), p.attesa)
            << qPrintable(p.chiave) << " from " << p.selezionata;
        EXPECT_EQ(ultima, common::LowerCase(p.chiave));
    }
}

TEST(TrovaSuccessiva, NewKeyFoundInLineZeroSelectsItWhereverTheSelectionWas)
{
    const QStringList righe = {QStringLiteral("alfa"), QStringLiteral("beta"), QStringLiteral("alfa due")};
    QString ultima = QStringLiteral("beta");
    EXPECT_EQ(elenco::TrovaSuccessiva(righe, 2, QStringLiteral("alfa"), ultima), 0);
    EXPECT_EQ(elenco::TrovaSuccessiva(righe, 0, QStringLiteral("alfa"), ultima), 2);
    EXPECT_EQ(elenco::TrovaSuccessiva(righe, 2, QStringLiteral("alfa"), ultima), 0);
}
