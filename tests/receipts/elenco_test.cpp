// The receipt list rules without windows: the receipt list line, the
// search criteria and the unpaid selection over real archive files.

#include "common/elenco.h"
#include "common/recordfile.h"
#include "common/textutils.h"
#include "qt_print.h"
#include "receipts/elencoricevute.h"
#include "test_folder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace receipts;

namespace {

// Checks the receipt-list rules without any window: the fixed-width line built from a receipt,
// whether criteria match and how many are filled, and the search and unpaid selections with their
// positions counting from 1. It also checks whether a position still gives a certain line. Scheda
// fills only the fields the line shows. ScriviArchivio writes raw encoded records back to back, so
// a test can also plant altered bytes. Posizioni reduces a result to its positions for comparison.
TSchedaRicevuta Scheda(const QString& num, const QString& data, const QString& cliente, const QString& cf = {},
                       const QString& acconti = {}, const QString& tassa = {}, const QString& tot = {})
{
    TSchedaRicevuta s;
    s[cNumRic] = num;
    s[cData] = data;
    s[cCliente] = cliente;
    s[cCodFiscCliente] = cf;
    s[cAcconti] = acconti;
    s[cTassa] = tassa;
    s[cTotCorrispettivi] = tot;
    return s;
}

void ScriviArchivio(const QString& percorso, const std::vector<QByteArray>& record)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray& r : record)
        f.write(r);
}

// Keeps only the positions, in result order, so the file order the functions return can be
// compared directly.
std::vector<int> Posizioni(const std::vector<elenco::RigaElenco>& righe)
{
    std::vector<int> p;
    for (const auto& r : righe)
        p.push_back(r.posizione);
    return p;
}

}  // namespace

// ------------------------------------------------------------ receipt line

TEST(RigaRicevuta, ColumnsArePaddedCutAndAligned)
{
    struct Caso {
        TSchedaRicevuta scheda;
        QString attesa;
    };
    // The date column is 10 wide. "01/02/2014xx" loses "xx", and " 1/2/2014" is trimmed to 8
    // characters and then padded with 2 blanks. Amounts are cut to 8, so "123456,7890" becomes
    // "123456,7", but the total is never cut.
    const Caso casi[] = {
        // Every column padded; the last amount is not.
        {Scheda("7", "01/02/2014", "Mario Rossi", "RSSMRA80A01H501U", "10,00", "2,00", "100,00"),
         QStringLiteral("Ric. n. 7             Data: 01/02/2014  Mario Rossi                     C.F. "
                        "RSSMRA80A01H501U  Acconti: € 10,00     Bollo: 2,00      Totale: € 100,00")},
        // A short date is followed by blanks; texts are trimmed first.
        {Scheda("  12/2014 ", " 1/2/2014", "  Bianchi  ", "", "", "", " 5,50 "),
         QStringLiteral("Ric. n. 12/2014       Data: 1/2/2014    Bianchi                         C.F. "
                        "                  Acconti: €           Bollo:           Totale: € 5,50")},
        // Longer texts lose their end: number 12, customer 30, code 16, amounts 8.
        {Scheda("1234567890123456", "01/02/2014xx", "Ferramenta Rossi e Figli Società Srl", "RSSMRA80A01H501UXYZ",
                "123456,7890", "99999,9999", "1234567,8901"),
         QStringLiteral("Ric. n. 123456789012  Data: 01/02/2014  Ferramenta Rossi e Figli Socie  C.F. "
                        "RSSMRA80A01H501U  Acconti: € 123456,7  Bollo: 99999,99  Totale: € 1234567,8901")},
    };
    for (const Caso& c : casi) {
        const QString riga = RigaRicevuta(c.scheda);
        EXPECT_EQ(riga, c.attesa);
        // The euro sign is one character: the last amount always starts at 144.
        EXPECT_EQ(riga.mid(131, 12), QStringLiteral("  Totale: € "));
        EXPECT_EQ(riga.mid(143), common::Trim(c.scheda[cTotCorrispettivi]));
    }
}

// ------------------------------------------------------------ search

TEST(RicevutaCorrisponde, EveryFilledCriterionMustMatch)
{
    TSchedaRicevuta ferramenta = Scheda("1", "02/01/2024", "Ferramenta Rossi");
    ferramenta[cCittaCliente] = QStringLiteral("Roma");
    TSchedaRicevuta srl = Scheda("2", "03/01/2024", "ROSSI SRL");
    srl[cCittaCliente] = QStringLiteral("Milano");
    srl[cNote] = QStringLiteral("consegna   urgente");

    // Builds criteria by field index. From the matches below, 0 is the number, 2 the customer, 3
    // the city and 9 the notes.
    auto criteri = [](std::initializer_list<std::pair<int, const char*>> v) {
        CriteriRicerca c;
        for (auto [i, t] : v)
            c[i] = QString::fromUtf8(t);
        return c;
    };
    struct Caso {
        CriteriRicerca criteri;
        bool ferramenta, srl;
        int compilati;
    };
    // A customer key matches when it appears anywhere in the field, ignoring case. "rossi" hits
    // both customers, while "rossi " fails "Ferramenta Rossi", which ends right after "Rossi".
    const Caso casi[] = {
        {criteri({}), true, true, 0},
        {criteri({{2, "rossi"}}), true, true, 1},
        {criteri({{2, "rossi "}}), false, true, 1},            // the blank is part of the key
        {criteri({{2, "rossi"}, {3, "MILANO"}}), false, true, 2},
        {criteri({{2, "rossi"}, {3, "napoli"}}), false, false, 2},
        {criteri({{2, "   "}}), true, true, 0},                // blanks only: not a criterion
        // A blanks-only criterion cannot make up for a filled one that fails,
        // even where its field holds that run of blanks.
        {criteri({{2, "bianchi"}, {9, "   "}}), false, false, 1},
        {criteri({{0, "1"}}), true, false, 1},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(RicevutaCorrisponde(ferramenta, c.criteri), c.ferramenta);
        EXPECT_EQ(RicevutaCorrisponde(srl, c.criteri), c.srl);
        // Only criteria with something other than blanks are counted: "   " counts 0.
        EXPECT_EQ(CriteriCompilati(c.criteri), c.compilati);
    }
}

TEST(CercaRicevute, ListsMatchesWithTheirPositionsInFileOrder)
{
    TestFolder folder;
    const QString percorso = folder.Path(QStringLiteral("2024.ric"));
    TSchedaRicevuta a = Scheda("2", "02/01/2024", "Rossi", "", "", "", "10,00");
    TSchedaRicevuta b = Scheda("10", "03/01/2024", "Bianchi", "", "", "", "20,00");
    TSchedaRicevuta c = Scheda("3", "04/01/2024", "rossi", "", "", "", "30,00");
    c[cNote] = QStringLiteral("Pagata in contanti");
    ScriviArchivio(percorso, {a.Encode(), b.Encode(), c.Encode()});

    // With no criteria every record is listed in file order, so "10" stays second; sorting happens
    // only in the window.
    const auto tutte = CercaRicevute(percorso, CriteriRicerca{});
    EXPECT_EQ(Posizioni(tutte), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tutte[1].testo,
              QStringLiteral("Ric. n. 10            Data: 03/01/2024  Bianchi                         C.F. "
                             "                  Acconti: €           Bollo:           Totale: € 20,00"));

    CriteriRicerca criteri;
    criteri[2] = QStringLiteral("ROSSI");
    EXPECT_EQ(Posizioni(CercaRicevute(percorso, criteri)), (std::vector<int>{1, 3}));
    // Filled criteria must all match: "ROSSI" keeps 1 and 3, and "contanti" in the notes then
    // keeps only 3.
    criteri[9] = QStringLiteral("contanti");
    EXPECT_EQ(Posizioni(CercaRicevute(percorso, criteri)), (std::vector<int>{3}));

    // A missing archive is created empty and lists nothing.
    EXPECT_TRUE(CercaRicevute(folder.Path(QStringLiteral("2023.ric")), CriteriRicerca{}).empty());
    EXPECT_TRUE(folder.Exists(QStringLiteral("2023.ric")));
    // An archive that cannot be opened is a failure, not an empty list.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("2022.ric"))));
    // An archive that exists but cannot be opened throws instead of returning an empty list.
    EXPECT_THROW(CercaRicevute(folder.Path(QStringLiteral("2022.ric")), CriteriRicerca{}), common::ArchiveError);
}

// ------------------------------------------------------------ unpaid

TEST(RicevuteNonSaldate, OnlyFlagsReadingNoInFileOrder)
{
    TestFolder folder;
    const QString percorso = folder.Path(QStringLiteral("2024.ric"));
    // Overwrites the paid field inside the encoded record, to plant flag bytes that encoding a
    // receipt would not produce.
    auto conFlag = [](const TSchedaRicevuta& s, const QByteArray& flag) {
        QByteArray r = s.Encode();
        common::WriteFieldBytes(r, kCampoSaldata, flag);
        return r;
    };
    TSchedaRicevuta s1 = Scheda("1", "01/01/2024", "Uno");
    TSchedaRicevuta s2 = Scheda("2", "01/01/2024", "Due");
    s2.Saldata = true;
    TSchedaRicevuta s3 = Scheda("3", "01/01/2024", "Tre");
    TSchedaRicevuta s4 = Scheda("4", "01/01/2024", "Quattro");
    TSchedaRicevuta s5 = Scheda("5", "01/01/2024", "Cinque");
    ScriviArchivio(percorso, {s1.Encode(), s2.Encode(), conFlag(s3, QByteArray()), conFlag(s4, "Xx"), s5.Encode()});

    const auto righe = RicevuteNonSaldate(percorso);
    // Record 2 is paid, and records 3 and 4 carry an empty and an unrecognised flag. Only 1 and 5,
    // whose flags read as unpaid, are listed.
    EXPECT_EQ(Posizioni(righe), (std::vector<int>{1, 5}));
    EXPECT_EQ(righe[1].testo,
              QStringLiteral("Ric. n. 5             Data: 01/01/2024  Cinque                          C.F. "
                             "                  Acconti: €           Bollo:           Totale: € "));
}

TEST(RicevutaDellaRiga, OnlyTheRecordThatStillGivesTheLine)
{
    TestFolder folder;
    const QString percorso = folder.Path(QStringLiteral("2024.ric"));
    const TSchedaRicevuta a = Scheda("1", "01/01/2024", "Uno");
    const TSchedaRicevuta b = Scheda("1", "01/01/2024", "Uno");
    // Two identical records give the same line, so either position confirms it.
    ScriviArchivio(percorso, {a.Encode(), b.Encode()});
    const QString riga = RigaRicevuta(a);
    EXPECT_TRUE(RicevutaDellaRiga(percorso, 1, riga));
    // Two leading blanks before the line do not stop the match.
    EXPECT_TRUE(RicevutaDellaRiga(percorso, 2, QStringLiteral("  ") + riga));
    // Position 3 is past the last record, so nothing gives the line.
    EXPECT_FALSE(RicevutaDellaRiga(percorso, 3, riga));
    // A line built from another number no longer matches the record at position 1.
    EXPECT_FALSE(RicevutaDellaRiga(percorso, 1, RigaRicevuta(Scheda("2", "01/01/2024", "Uno"))));
}
