// Numbering, totals, the save checks, the year chooser's rule and the
// settings file.

#include "platform/inifile.h"
#include "qt_print.h"
#include "receipts/guidaricevute.h"
#include "receipts/controlli.h"
#include "receipts/impostazioni.h"
#include "receipts/numerazione.h"
#include "receipts/totali.h"
#include "test_folder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace receipts;

TEST(Numerazione, FirstNumberPlusCountWithOptionalYear)
{
    // Each case gives the typed first number, the count of receipts already issued, the "Anno
    // Solare" setting and the number expected.
    struct Caso {
        const char* inizio;
        int conteggio;
        QString solare;
        const char* atteso;
    };
    const QDate oggi(2025, 6, 1);
    // The proposal is first number plus count, and an empty first number counts as 1: "" with 4
    // gives 5, and "100" with 12 gives 112. Only "Sì", after trimming, appends the year of oggi,
    // so it becomes "112/2025". Leading zeros are dropped, as "00012" gives 12.
    const Caso casi[] = {
        {"", 0, QString(), "1"},
        {"", 4, QStringLiteral("No"), "5"},
        {"100", 12, QStringLiteral("Sì"), "112/2025"},
        {" 100 ", 12, QStringLiteral(" Sì "), "112/2025"},
        {"1", 7, QStringLiteral("sì"), "8"},          // only "Sì" exactly
        {"1", 7, QStringLiteral("ANNO"), "8"},
        {"00012", 0, QStringLiteral("Sì"), "12/2025"},
        {"0", 0, QString(), "0"},
        // a whole number of ten or more digits is still a whole number
        {"1000000000", 5, QString(), "1000000005"},
        {"123456789012", 0, QStringLiteral("Sì"), "123456789012/2025"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.inizio);
        const auto inizio = InizioNumerazione(QString::fromLatin1(c.inizio));
        ASSERT_TRUE(inizio.has_value());
        EXPECT_EQ(NumeroProposto(*inizio, c.conteggio, c.solare, oggi), QString::fromLatin1(c.atteso));
    }
    // Letters, a decimal comma, an inner space and a lone minus are refused, and so is a start of
    // nineteen digits, while twelve digits pass.
    for (const char* bad : {"abc", "12,5", "1 2", "-", "1234567890123456789"})
        EXPECT_FALSE(InizioNumerazione(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Totali, SumStampDutyAndAmountDue)
{
    struct Caso {
        // Each pair is a line number from 1 to 30 and the amount typed on that line.
        std::vector<std::pair<int, const char*>> righe;  // line, amount
        const char* acconti;
        const char* tassa;
        const char* somma;
        const char* accontiDopo;
        const char* tassaDopo;
        const char* totale;
    };
    // The amount due is sum plus stamp duty minus advances. In the first case that is 10,5 + 0,25
    // = 10,75, plus a duty of 2 shown as "2,00", giving 12,75. In the fifth case 8,77 - 10,00
    // gives -1,23. Typed advances come back as typed ("0" stays "0"), and empty advances become
    // "0,00". The stamp duty is always rewritten with two decimals, so "0,005" becomes "0,01".
    const Caso casi[] = {
        {{{1, "10,5"}, {2, "0,25"}}, "", "2", "10,75", "0,00", "2,00", "12,75"},
        {{}, "1,00", "2,00", "0,00", "1,00", "2,00", "1,00"},
        {{{1, "1,2345"}}, "0,00", "0,00", "1,23", "0,00", "0,00", "1,23"},
        {{{3, "100"}}, "0,00", "", "100,00", "0,00", "0,00", "100,00"},
        {{{1, "8,77"}}, "10,00", "", "8,77", "10,00", "0,00", "-1,23"},
        // the amount due takes the stamp duty with all its typed decimals
        {{{1, "10"}}, "0", "1,9951", "10,00", "0", "2,00", "12,00"},
        {{{30, "0,005"}}, "", "0,00", "0,01", "0,00", "0,00", "0,01"},
        {{{1, "1,1"}, {2, "2,2"}}, "", "0,00", "3,30", "0,00", "0,00", "3,30"},
        // exact decimal sums: no binary error moves a half
        {{{1, "1,005"}}, "", "0,00", "1,01", "0,00", "0,00", "1,01"},
        {{{1, "0,1"}, {2, "0,2"}, {3, "0,005"}}, "", "0,00", "0,31", "0,00", "0,00", "0,31"},
        {{{1, "1,015"}}, "2,03", "0,00", "1,02", "2,03", "0,00", "-1,01"},
        {{{1, "2,675"}}, "0", "0,005", "2,68", "0", "0,01", "2,68"},
        {{{1, "1e3"}, {2, "9999999999"}}, "", "", "10000000999,00", "0,00", "0,00", "10000000999,00"},
    };
    for (const Caso& c : casi) {
        std::array<QString, 30> prezzi;
        for (const auto& [riga, v] : c.righe)
            prezzi[riga - 1] = QString::fromLatin1(v);
        const Totali t = CalcolaTotali(prezzi, QString::fromLatin1(c.acconti), QString::fromLatin1(c.tassa));
        SCOPED_TRACE(c.somma);
        EXPECT_TRUE(t.ok);
        EXPECT_EQ(t.totCorrispettivi, QString::fromLatin1(c.somma));
        EXPECT_EQ(t.acconti, QString::fromLatin1(c.accontiDopo));
        EXPECT_EQ(t.tassa, QString::fromLatin1(c.tassaDopo));
        EXPECT_EQ(t.totale, QString::fromLatin1(c.totale));
    }
}

// A bad line amount zeroes the sum and the amount due and sets the advances to "0,00". The typed
// duty "2" is kept as typed, not reformatted as it is when ok.
TEST(Totali, ABadAmountZeroesTheTotalsButNotAGoodStampDuty)
{
    std::array<QString, 30> prezzi;
    prezzi[4] = QStringLiteral("abc");
    Totali t = CalcolaTotali(prezzi, QString(), QStringLiteral("2"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.totCorrispettivi, QStringLiteral("0,00"));
    EXPECT_EQ(t.totale, QStringLiteral("0,00"));
    EXPECT_EQ(t.tassa, QStringLiteral("2"));
    EXPECT_EQ(t.acconti, QStringLiteral("0,00"));

    prezzi[4].clear();
    // Malformed advances fail the same way, and the valid duty is still kept as typed.
    t = CalcolaTotali(prezzi, QStringLiteral("1,,2"), QStringLiteral("2"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.tassa, QStringLiteral("2"));
    // a stamp duty that is itself no number is replaced
    t = CalcolaTotali(prezzi, QString(), QStringLiteral("x"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.tassa, QStringLiteral("0,00"));
    // an amount no exact decimal holds is no number
    t = CalcolaTotali(prezzi, QString(), QStringLiteral("1E40"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.totale, QStringLiteral("0,00"));
    EXPECT_EQ(t.tassa, QStringLiteral("0,00"));
}

TEST(Totali, TotalsTooLargeToHoldAreReportedNotWrapped)
{
    std::array<QString, 30> prezzi;
    // This single line is large yet still held, and it is shown with two decimals.
    prezzi[0] = QStringLiteral("170141183460469231731687303715884");
    Totali t = CalcolaTotali(prezzi, QString(), QString());
    EXPECT_TRUE(t.ok);
    EXPECT_EQ(t.totCorrispettivi, QStringLiteral("170141183460469231731687303715884,00"));
    // each line holds, their sum does not
    prezzi[1] = QStringLiteral("1");
    t = CalcolaTotali(prezzi, QString(), QStringLiteral("2"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.totCorrispettivi, QStringLiteral("0,00"));
    EXPECT_EQ(t.totale, QStringLiteral("0,00"));
    EXPECT_EQ(t.tassa, QStringLiteral("2"));
    // the sum holds, the amount due does not
    prezzi[1].clear();
    // Here the sum fits, but adding a duty of 1 does not.
    t = CalcolaTotali(prezzi, QString(), QStringLiteral("1"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.totale, QStringLiteral("0,00"));
    t = CalcolaTotali(prezzi, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_FALSE(t.ok);  // (s + t) is computed first, as the form does
}

TEST(Totali, AmountExitRule)
{
    // Amounts are shown with at least two and at most four decimals, rounded at the fourth:
    // "12,34567" gives "12,3457", and "9,99995" rounds up to 10 and is shown as "10,00". Blank
    // text stays blank and malformed text becomes "0,00". Exponents are expanded ("1e3" gives
    // "1000,00"), but "1E40" and "1E308" become "0,00" while "1E20" is written out in full.
    const std::pair<const char*, const char*> prezzi[] = {
        {"12", "12,00"},       {"12,5", "12,50"}, {"12,34567", "12,3457"}, {"0012", "12,00"},
        {"9,99995", "10,00"},  {",", "0,00"},     {"1,,2", "0,00"},        {"", ""},
        {"   ", ""},           {",5", "0,50"},    {"5,", "5,00"},          {"9999999999", "9999999999,00"},
        {"1E40", "0,00"},      {"1E308", "0,00"}, {"1e3", "1000,00"},      {"1,00005", "1,0001"},
        {"1E20", "100000000000000000000,00"},
    };
    for (const auto& [in, out] : prezzi)
        EXPECT_EQ(NormalizzaPrezzo(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    // Unlike a line amount, an empty advance or duty becomes "0,00" rather than staying blank.
    EXPECT_EQ(NormalizzaAccontoOTassa(QString()), QStringLiteral("0,00"));
    EXPECT_EQ(NormalizzaAccontoOTassa(QStringLiteral("2")), QStringLiteral("2,00"));
    EXPECT_EQ(NormalizzaAccontoOTassa(QStringLiteral("x")), QStringLiteral("0,00"));
}

namespace {

// The card passes every check, so each case below spoils only the fields it names and expects the
// first failure it causes.
TSchedaRicevuta Completa()
{
    TSchedaRicevuta s;
    s[cCliente] = QStringLiteral("Rossi Mario");
    s[cNumRic] = QStringLiteral("1");
    s[cData] = QStringLiteral("05/03/2025");
    s[cPrezzo01] = QStringLiteral("10,00");
    s[cTotCorrispettivi] = QStringLiteral("10,00");
    s[cAcconti] = QStringLiteral("0,00");
    s[cTassa] = QStringLiteral("0,00");
    s[cTotale] = QStringLiteral("10,00");
    return s;
}

}  // namespace

TEST(ControllaScheda, ChecksRunInOrderAndStopAtTheFirst)
{
    EXPECT_FALSE(ControllaScheda(Completa()).has_value());

    struct Caso {
        std::function<void(TSchedaRicevuta&)> guasta;
        int campo;
        QString messaggio;
    };
    // With client, number and date all blank, only the client is reported, so the order is client,
    // number, date. A number of only spaces counts as blank, and an impossible day or a
    // dash-separated date fails as a date. A bad amount is reported even when the client is also
    // blank, and the 10-character limit applies to the amount as shown: "9999999999,00" has 13
    // characters and "12345678,00" has 11.
    const Caso casi[] = {
        {[](TSchedaRicevuta& s) { s[cCliente] = s[cNumRic] = s[cData] = QString(); }, cCliente,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.")},
        {[](TSchedaRicevuta& s) { s[cNumRic] = QStringLiteral("  "); s[cData] = QString(); }, cNumRic,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta.")},
        {[](TSchedaRicevuta& s) { s[cData] = QString(); }, cData,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.")},
        {[](TSchedaRicevuta& s) { s[cData] = QStringLiteral("31/02/2025"); }, cData,
         QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                        "necessario indicare una data valida nel formato gg/mm/anno.")},
        {[](TSchedaRicevuta& s) { s[cData] = QStringLiteral("5-3-2025"); }, cData,
         QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                        "necessario indicare una data valida nel formato gg/mm/anno.")},
        // amounts come before everything else
        {[](TSchedaRicevuta& s) { s[cCliente] = QString(); s[cPrezzo01 + 6] = QStringLiteral("1E+20,00"); },
         cPrezzo01 + 6,
         QStringLiteral("Attenzione: il campo \"Importo della riga 7\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {[](TSchedaRicevuta& s) { s[cTassa] = QStringLiteral("due"); }, cTassa,
         QStringLiteral("Attenzione: il campo \"Imposta di bollo\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        // a value no exact decimal holds is no amount, short as its text may be
        {[](TSchedaRicevuta& s) { s[cAcconti] = QStringLiteral("1E40"); }, cAcconti,
         QStringLiteral("Attenzione: il campo \"Acconti\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {[](TSchedaRicevuta& s) { s[cPrezzo01 + 29] = QStringLiteral("1E308"); }, cPrezzo01 + 29,
         QStringLiteral("Attenzione: il campo \"Importo della riga 30\" non contiene un importo valido.\n\r\n\r"
                        "Per poter salvare la scheda è necessario correggere l'importo.")},
        {[](TSchedaRicevuta& s) { s[cCliente] = QString(); s[cPrezzo01] = QStringLiteral("9999999999,00"); },
         cPrezzo01,
         QStringLiteral("Attenzione: l'importo 9999999999,00 del campo \"Importo della riga 1\" supera i 10 "
                        "caratteri che l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è "
                        "necessario ridurre gli importi.")},
        {[](TSchedaRicevuta& s) { s[cTotale] = QStringLiteral("12345678,00"); }, cTotale,
         QStringLiteral("Attenzione: l'importo 12345678,00 del campo \"TOTALE\" supera i 10 caratteri che "
                        "l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è necessario ridurre "
                        "gli importi.")},
    };
    for (const Caso& c : casi) {
        TSchedaRicevuta s = Completa();
        c.guasta(s);
        const auto e = ControllaScheda(s);
        ASSERT_TRUE(e.has_value()) << c.messaggio.toStdString();
        EXPECT_EQ(e->campo, c.campo);
        EXPECT_EQ(e->messaggio, c.messaggio);
    }
}

TEST(ControllaScheda, DatesInAnyAcceptedShapePass)
{
    // Dates may drop leading zeros, use a two-digit year or leave the year out, and 29 February
    // passes in a leap year.
    for (const char* d : {"5/3/2025", "05/03/25", "29/02/2024", "5/3"}) {
        TSchedaRicevuta s = Completa();
        s[cData] = QString::fromLatin1(d);
        EXPECT_FALSE(ControllaScheda(s).has_value()) << d;
    }
}

TEST(AnnoValido, OnlyFourAsciiDigits)
{
    // Only exactly four ASCII digits pass. Padding, five digits, path text, the empty string and
    // digits from other scripts are all refused.
    for (const char* ok : {"2024", "1999", "0000"})
        EXPECT_TRUE(AnnoValido(QString::fromLatin1(ok))) << ok;
    for (const QString& ko : {QStringLiteral("202"), QStringLiteral("20245"), QStringLiteral(" 202"),
                              QStringLiteral("2024 "), QStringLiteral("20a4"), QStringLiteral("../x"),
                              QStringLiteral("２０２４"), QStringLiteral("٢٠٢٤"), QString()})
        EXPECT_FALSE(AnnoValido(ko)) << ko.toStdString();
}

// Reading a missing file gives empty values for every key and also creates the settings file.
TEST(Impostazioni, MissingFileReadsEmptyAndIsCreated)
{
    TestFolder folder;
    const DatiDitta d = LeggiDitta();
    for (const QString& v : d)
        EXPECT_TRUE(v.isEmpty());
    EXPECT_TRUE(folder.Exists(QStringLiteral("Talvero.ini")));
    const RegoleNumerazione r = LeggiNumerazione();
    EXPECT_TRUE(r.inizio.isEmpty());
    EXPECT_TRUE(r.annoSolare.isEmpty());
}

TEST(Impostazioni, IssuerAndNumberingRoundTrip)
{
    TestFolder folder;
    DatiDitta d;
    for (int i = 0; i < kChiaviDitta; ++i)
        d[i] = QStringLiteral("  valore %1 àè ").arg(i);
    ScriviDitta(d);
    ScriviNumerazione(QStringLiteral(" 250 "), true);
    const DatiDitta letti = LeggiDitta();
    for (int i = 0; i < kChiaviDitta; ++i)
        EXPECT_EQ(letti[i], QStringLiteral("valore %1 àè").arg(i));
    RegoleNumerazione r = LeggiNumerazione();
    EXPECT_EQ(r.inizio, QStringLiteral("250"));
    EXPECT_EQ(r.annoSolare, QStringLiteral("Sì"));
    // Writing false stores "No", and rewriting the numbering does not touch the issuer section.
    ScriviNumerazione(QStringLiteral("1"), false);
    EXPECT_EQ(LeggiNumerazione().annoSolare, QStringLiteral("No"));
    // the issuer section was left alone by the numbering
    EXPECT_EQ(LeggiDitta()[0], QStringLiteral("valore 0 àè"));
}

TEST(Impostazioni, HandMadeWindows1252FileIsRead)
{
    TestFolder folder;
    // The file is written as single-byte bytes rather than UTF-8, yet the accented letters must
    // still be read correctly.
    folder.Write(QStringLiteral("Talvero.ini"),
                 QByteArray("[Ditta Emittente]\r\nNome=Caff\xE8 Roma\r\nPartita IVA=01234567890\r\n"
                            "Tassa=2,00\r\n[Numerazione Ricevute]\r\nInizio=100\r\n"
                            "Indicazione Anno Solare=S\xEC\r\n"));
    const DatiDitta d = LeggiDitta();
    EXPECT_EQ(d[0], QStringLiteral("Caffè Roma"));
    // Index 5 is "Partita IVA" and index 9 is "Tassa", following the key order checked below.
    EXPECT_EQ(d[5], QStringLiteral("01234567890"));
    EXPECT_EQ(d[9], QStringLiteral("2,00"));
    EXPECT_EQ(LeggiNumerazione().annoSolare, QStringLiteral("Sì"));
    EXPECT_EQ(LeggiNumerazione().inizio, QStringLiteral("100"));
}

TEST(Impostazioni, KeysAreThoseOfTheSettingsFile)
{
    TestFolder folder;
    DatiDitta d;
    for (int i = 0; i < kChiaviDitta; ++i)
        d[i] = QString::number(i);
    ScriviDitta(d);
    ScriviNumerazione(QStringLiteral("5"), true);
    // The file is read directly, with "?" as the default, so a key saved under any other name
    // would fail rather than read as empty.
    platform::IniFile ini(folder.Path(QStringLiteral("Talvero.ini")));
    // The position in this list is the DatiDitta index for each key.
    const char* chiavi[] = {"Nome", "Indirizzo", "CAP", "Comune", "Provincia", "Partita IVA",
                            "Codice Fiscale", "Campo Libero 1", "Campo Libero 2", "Tassa"};
    for (int i = 0; i < kChiaviDitta; ++i)
        EXPECT_EQ(ini.ReadString(QStringLiteral("Ditta Emittente"), QString::fromLatin1(chiavi[i]), QStringLiteral("?")),
                  QString::number(i));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"), QString()), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Indicazione Anno Solare"), QString()),
              QStringLiteral("Sì"));
}

TEST(GuidaRicevute, TwelveParagraphsJoinedByBlankLines)
{
    const QString testo = TestoGuidaRicevute();
    EXPECT_EQ(TitoloGuidaRicevute(), QStringLiteral("Emissione ricevute."));
    // Splitting on the CRLF blank line gives twelve parts, so the paragraphs are joined only
    // between each other and not at the ends, which the next two checks confirm.
    EXPECT_EQ(testo.split(QStringLiteral("\r\n\r\n")).size(), 12);
    EXPECT_FALSE(testo.startsWith(u'\r'));
    EXPECT_FALSE(testo.endsWith(u'\n'));
    EXPECT_TRUE(testo.contains(QStringLiteral("Talvero")));
    EXPECT_TRUE(testo.contains(QStringLiteral("77,47")));
}
