// The warehouse lists without their windows: the two line layouts, the
// search criteria, the under-stock selection and the picker's exact stock
// update, checked on records built at their literal offsets.

#include "common/recordfile.h"
#include "test_folder.h"
#include "warehouse/elencomagazzino.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>

using namespace warehouse;

namespace {

// Literal offsets of the fields these tests use.
constexpr int oCodice = 0, oMarca = 282, oModello = 533, oDescrizione = 1035, oCosto = 1639, oValore = 1655,
              oPrezzo = 2173, oGiacenza = 2459, oSottoscorta = 2475, oNote = 2491 + 4 * 31;

// Builds one 4874-byte archive record of zero bytes. Each field is written at its offset as a
// length byte followed by the text, so the record keeps its size and any untouched field reads as
// empty. The length byte can hold only texts of up to 255 bytes.
QByteArray Record(const std::map<int, QByteArray>& campi)
{
    QByteArray r(4874, '\0');
    for (const auto& [offset, testo] : campi) {
        r[offset] = char(testo.size());
        r.replace(offset + 1, testo.size(), testo);
    }
    return r;
}

// Pads with blanks to exactly n characters and cuts a longer text, so Pad("abc", 2) is "ab".
QString Pad(const QString& s, int n)
{
    return (s + QString(n, u' ')).left(n);
}

TEST(RigheMagazzino, ItemLineAndPickerLine)
{
    const TSchedaMagazzino s = TSchedaMagazzino::Decode(Record({{oCodice, " A-01 "},
                                                                {oMarca, "Pirelli"},
                                                                {oModello, "P Zero"},
                                                                {oCosto, "50,00"},
                                                                {oGiacenza, "2,5"},
                                                                {oNote, "nota lunga"},
                                                                {oDescrizione, "Pneumatico"},
                                                                {oPrezzo, "80,00"}}));
    // The item line has the trimmed code in 30 columns, two blanks, brand and model in 40, cost in
    // 12, stock in 12, then the whole note. The picker line has the code in 30, the description in
    // 45, the price in 15 and the stock unpadded.
    EXPECT_EQ(RigaArticolo(s), Pad("A-01", 30) + "  " + Pad("Pirelli P Zero", 40) + "  Costo: " +
                                   Pad("50,00", 12) + "  Giacenza: " + Pad("2,5", 12) + "  Note: nota lunga");
    EXPECT_EQ(RigaImportazione(s),
              Pad("A-01", 30) + "  " + Pad("Pneumatico", 45) + "  Prezzo: " + Pad("80,00", 15) + "  Giacenza: 2,5");

    // brand and model beyond 40 columns are cut; the whole note stays
    TSchedaMagazzino lungo = s;
    lungo[cMarca] = QString(30, u'M');
    lungo[cModello] = QString(30, u'X');
    // Columns 32 to 71 hold brand and model: 30 M, one blank and the first 9 of the 30 X fill
    // exactly 40 columns.
    EXPECT_EQ(RigaArticolo(lungo).mid(32, 40), QString(30, u'M') + " " + QString(9, u'X'));
}

// Brand, one blank, model: a missing brand keeps the leading blank, a
// missing model leaves the brand and its blank; the column is padded, never
// trimmed, and the line is the same whether read from the archive or not.
TEST(RigheMagazzino, BrandAndModelColumnKeepsItsBlank)
{
    // Brand and model as stored bytes, together with the 40-column text expected for them.
    struct Caso {
        QByteArray marca, modello;
        QString colonna;
    };
    const Caso casi[] = {
        {"Pirelli", "P Zero", Pad("Pirelli P Zero", 40)},
        {"", "P Zero", Pad(" P Zero", 40)},
        {"Pirelli", "", Pad("Pirelli ", 40)},
        {"", "", QString(40, u' ')},
        {"   ", "  P Zero ", Pad(" P Zero", 40)},
        {" Pirelli  ", "   ", Pad("Pirelli", 40)},
        {"", QByteArray(45, 'X'), " " + QString(39, u'X')},
    };
    for (const Caso& c : casi) {
        const TSchedaMagazzino s =
            TSchedaMagazzino::Decode(Record({{oCodice, "A-01"}, {oMarca, c.marca}, {oModello, c.modello},
                                             {oCosto, "1,00"}, {oGiacenza, "3"}}));
        const QString riga = RigaArticolo(s);
        // The first 32 columns are the padded code and two blanks; from column 72 come cost, stock
        // and an empty note.
        EXPECT_EQ(riga.left(32), Pad("A-01", 30) + "  ") << c.marca.constData() << "|" << c.modello.constData();
        EXPECT_EQ(riga.mid(32, 40).toStdString(), c.colonna.toStdString())
            << c.marca.constData() << "|" << c.modello.constData();
        EXPECT_EQ(riga.mid(72), "  Costo: " + Pad("1,00", 12) + "  Giacenza: " + Pad("3", 12) + "  Note: ");
    }

    // the search lists the same lines and each leads back to its own item
    TestFolder folder;
    // The archive holds one record per row in the same order, so each result's 1-based position
    // indexes back into casi.
    QByteArray archivio;
    for (const Caso& c : casi)
        archivio += Record({{oCodice, "A-01"}, {oMarca, c.marca}, {oModello, c.modello}});
    folder.Write("Magazzino.pro", archivio);
    // Empty criteria list every record.
    const auto righe = CercaArticoli(PercorsoMagazzino(), {});
    ASSERT_EQ(righe.size(), std::size(casi));
    for (const auto& r : righe) {
        const Caso& c = casi[r.posizione - 1];
        EXPECT_EQ(r.testo.mid(32, 40).toStdString(), c.colonna.toStdString()) << r.posizione;
        // ArticoloDellaRiga reads the record at the given position together with its line text.
        // The model it returns compares equal to the stored Latin-1 bytes trimmed.
        const auto scheda = ArticoloDellaRiga(PercorsoMagazzino(), r.posizione, r.testo, TipoRiga::Articolo);
        ASSERT_TRUE(scheda) << r.posizione;
        EXPECT_EQ((*scheda)[cModello], QString::fromLatin1(c.modello).trimmed()) << r.posizione;
    }
}

TEST(RigheMagazzino, SearchCriteria)
{
    TSchedaMagazzino s;
    s[cCodice] = "ABC-1";
    s[cMarca] = "Bosch";
    s[cDescrizione] = "Trapano a percussione";
    s[cNote] = "Scaffale  3";

    struct Caso {
        const char* nome;
        std::map<int, QString> criteri;  // index into kCampiCriteri
        bool trovato;
    };
    // A record matches when every non-blank criterion is found as a run of characters in its own
    // field, with the case of A to Z ignored and typed blanks kept. Index 2 is checked against the
    // brand; index 3 is not.
    const Caso casi[] = {
        {"no criteria: every item", {}, true},
        {"blank criteria are no criteria", {{0, "   "}, {2, "\t"}}, true},
        {"case of A to Z ignored", {{2, "BOSCH"}}, true},
        {"a run inside the field", {{4, "a perc"}}, true},
        {"typed blanks are kept", {{9, "e  3"}}, true},
        {"typed blanks are kept, one blank is not two", {{9, "e 3"}}, false},
        {"every filled criterion must match", {{2, "bosch"}, {0, "xyz"}}, false},
        {"blank beside a filled one", {{2, "bosch"}, {0, "  "}}, true},
        {"criterion in another field", {{3, "bosch"}}, false},
    };
    for (const Caso& c : casi) {
        CriteriRicerca criteri;
        for (const auto& [i, t] : c.criteri)
            criteri[i] = t;
        EXPECT_EQ(ArticoloCorrisponde(s, criteri), c.trovato) << c.nome;
    }
    // CriteriCompilati counts only non-blank criteria: " a " and "x" count and the two blanks do
    // not, giving 2.
    CriteriRicerca due;
    due[0] = " a ";
    due[1] = "  ";
    due[2] = "x";
    EXPECT_EQ(CriteriCompilati(due), 2);
}

TEST(RigheMagazzino, SearchCreatesAMissingArchiveAndKeepsPositions)
{
    TestFolder folder;
    // With no archive, the search returns nothing and leaves an archive file behind.
    EXPECT_TRUE(CercaArticoli(PercorsoMagazzino(), {}).empty());
    EXPECT_TRUE(folder.Exists("Magazzino.pro"));

    // Positions are places in the file, not places among the results. B at 1 does not match, so A
    // and C keep positions 2 and 3. "X" matches "x" because case is ignored.
    folder.Write("Magazzino.pro", Record({{oCodice, "B"}}) + Record({{oCodice, "A"}, {oMarca, "x"}}) +
                                      Record({{oCodice, "C"}, {oMarca, "x"}}));
    CriteriRicerca marca;
    marca[2] = "X";
    const auto righe = CercaArticoli(PercorsoMagazzino(), marca);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].posizione, 2);
    EXPECT_EQ(righe[1].posizione, 3);
}

// An item is under stock when its stock is at most its minimum, compared exactly, with an empty
// text counting as 0: 2,5 against 2 is not under stock, while 2 against 2,5 is. A text that is not
// a number gives no answer at all.
TEST(Sottoscorta, StockAgainstMinimum)
{
    struct Caso {
        const char* giacenza;
        const char* minimo;
        std::optional<bool> atteso;
    };
    const Caso casi[] = {
        {"3", "5", true},   {"5", "5", true},       {"6", "5", false},   {"0", "0", true},
        {"-2", "0", true},  {"2,5", "2", false},    {"2", "2,5", true},  {"", "", true},
        {"", "3", true},    {"4", "", false},       {"-1", "", true},    {"abc", "3", std::nullopt},
        {"3", "1,2,3", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(SottoScorta(c.giacenza, c.minimo), c.atteso) << c.giacenza << " / " << c.minimo;
}

TEST(Sottoscorta, AnUnreadableRecordIsPassedOverAndTheRestExamined)
{
    TestFolder folder;
    // Y's stock is not a number, so Y is passed over. X, with empty stock and minimum, counts as 0
    // against 0. W has 9 against 2, and V has 2 against 2. The trailing 100 bytes are not a whole
    // record and yield nothing, leaving Z, X and V at positions 1, 3 and 5.
    folder.Write("Magazzino.pro", Record({{oCodice, "Z"}, {oGiacenza, "1"}, {oSottoscorta, "2"}}) +
                                      Record({{oCodice, "Y"}, {oGiacenza, "dieci"}, {oSottoscorta, "2"}}) +
                                      Record({{oCodice, "X"}}) +  // never given stock or minimum
                                      Record({{oCodice, "W"}, {oGiacenza, "9"}, {oSottoscorta, "2"}}) +
                                      Record({{oCodice, "V"}, {oGiacenza, "2"}, {oSottoscorta, "2"}}) +
                                      QByteArray(100, 'x'));  // a partial record at the end
    const auto righe = ArticoliSottoscorta(PercorsoMagazzino());
    ASSERT_EQ(righe.size(), 3u);
    // The line starts with the code, padded with blanks.
    EXPECT_TRUE(righe[0].testo.startsWith("Z "));
    EXPECT_EQ(righe[0].posizione, 1);
    EXPECT_EQ(righe[1].posizione, 3);
    EXPECT_EQ(righe[2].posizione, 5);
}

TEST(Sottoscorta, AnArchiveThatCannotBeOpenedThrows)
{
    TestFolder folder;
    // A folder with the archive's name makes the archive impossible to open, and the under-stock
    // scan throws ArchiveError instead of returning a list.
    QDir(folder.Path("")).mkdir("Magazzino.pro");
    EXPECT_THROW(ArticoliSottoscorta(PercorsoMagazzino()), common::ArchiveError);
}

// CalcolaScarico takes the quantity off the stock and computes the new value as cost times new
// stock, rounded to two decimals: 5 − 2,5 = 2,5 and 2,5 × 5 = 12,50. An empty or blank quantity
// counts as missing. A negative or unreadable quantity is not valid. A quantity above the stock is
// excessive, and a negative stock refuses even 0.
TEST(Scarico, ExactNewStockAndValue)
{
    struct Caso {
        const char* giacenza;
        const char* costo;
        const char* quantita;
        const char* nuova;   // nullptr: refused
        const char* valore;
        std::optional<RifiutoScarico> rifiuto;
    };
    // Limits traced: 1000000000 − 0,000001 = 999999999,999999, which is 16 characters, so it is
    // refused. "99999," reads as 99999, and with cost 1 the value 999999999900000,00 is too long
    // to store.
    const Caso casi[] = {
        {"5", "5", "2", "3", "15,00", {}},
        {"5", "5", "2,5", "2,5", "12,50", {}},
        {"5", "5", "5", "0", "0,00", {}},
        {"5", "5", "0", "5", "25,00", {}},
        {"0,3", "10", "0,1", "0,2", "2,00", {}},           // exact: no binary error
        {"3", "0,335", "0", "3", "1,01", {}},              // 1,005 rounds half up
        {"2", "", "1", "1", "0,00", {}},                  // empty cost counts as 0
        {"", "5", "0", "0", "0,00", {}},                  // empty stock counts as 0
        {"5", "5", "", nullptr, nullptr, RifiutoScarico::QuantitaMancante},
        {"5", "5", "  ", nullptr, nullptr, RifiutoScarico::QuantitaMancante},
        {"5", "5", "a", nullptr, nullptr, RifiutoScarico::QuantitaNonValida},
        {"5", "5", "-1", nullptr, nullptr, RifiutoScarico::QuantitaNonValida},
        {"5", "5", "5,5", nullptr, nullptr, RifiutoScarico::QuantitaEccessiva},
        {"-3", "5", "0", nullptr, nullptr, RifiutoScarico::QuantitaEccessiva},
        {"dieci", "5", "1", nullptr, nullptr, RifiutoScarico::GiacenzaNonValida},
        {"5", "cinque", "1", nullptr, nullptr, RifiutoScarico::CostoNonValido},
        // value 99999999999,99 x 100 needs 16 characters: refused, never cut
        {"100", "999999999999,99", "0", nullptr, nullptr, RifiutoScarico::ValoreNonRegistrabile},
        // a new stock of more than 15 characters: refused, never cut
        {"0,000001", "0", "0", "0,000001", "0,00", {}},
        {"1000000000", "0", "0,000001", nullptr, nullptr, RifiutoScarico::NonRegistrabile},
        // a full stock field and a full quantity field: exact
        {"999999999999999", "0,0001", "999999", "999999999000000", "99999999900,00", {}},
        {"999999999999999", "0", "99999,", "999999999900000", "0,00", {}},
        {"999999999999999", "1", "99999,", nullptr, nullptr, RifiutoScarico::ValoreNonRegistrabile},
        {"100000000000000", "0", "0,0001", nullptr, nullptr, RifiutoScarico::NonRegistrabile},
        {"-99999999999999", "0", "0", nullptr, nullptr, RifiutoScarico::QuantitaEccessiva},
    };
    // Each row fills only stock and cost on an otherwise empty card.
    for (const Caso& c : casi) {
        TSchedaMagazzino s;
        s[cGiacenza] = c.giacenza;
        s[cCosto] = c.costo;
        const auto esito = CalcolaScarico(s, c.quantita);
        const std::string nome = std::string(c.giacenza) + " - " + c.quantita + " x " + c.costo;
        if (c.rifiuto) {
            ASSERT_TRUE(std::holds_alternative<RifiutoScarico>(esito)) << nome;
            EXPECT_EQ(std::get<RifiutoScarico>(esito), *c.rifiuto) << nome;
            // Every refusal has a message that starts with the same warning word.
            EXPECT_TRUE(MessaggioRifiuto(*c.rifiuto).startsWith("Attenzione: ")) << nome;
        } else {
            ASSERT_TRUE(std::holds_alternative<Scarico>(esito)) << nome;
            EXPECT_EQ(std::get<Scarico>(esito).giacenza, c.nuova) << nome;
            EXPECT_EQ(std::get<Scarico>(esito).valore, c.valore) << nome;
        }
    }
    EXPECT_EQ(MessaggioRifiuto(RifiutoScarico::NonRegistrabile),
              QStringLiteral("Attenzione: la nuova giacenza dell'articolo supera i 15 caratteri che il campo "
                             "\"Giacenza\" della scheda può contenere.\n\r\n\rIndicare una quantità diversa "
                             "oppure utilizzare il pulsante per importare l'articolo senza aggiornare la giacenza."));
    EXPECT_EQ(MessaggioRifiuto(RifiutoScarico::ValoreNonRegistrabile),
              QStringLiteral("Attenzione: il nuovo valore dell'articolo supera i 15 caratteri che il campo "
                             "\"Valore (costo x giacenza)\" della scheda può contenere.\n\r\n\rIndicare una "
                             "quantità diversa oppure utilizzare il pulsante per importare l'articolo senza "
                             "aggiornare la giacenza."));
    EXPECT_EQ(MessaggioRifiuto(RifiutoScarico::QuantitaEccessiva),
              QStringLiteral("Attenzione: la quantità da scaricare non può essere superiore alla giacenza in "
                             "magazzino.\n\r\n\rIndicare una quantità inferiore oppure utilizzare il pulsante per "
                             "importare l'articolo senza aggiornare la giacenza."));
}

TEST(Scarico, RewritesOnlyTheStockAndValueOfThatRecord)
{
    TestFolder folder;
    QByteArray primo = Record({{oCodice, "A"}, {oGiacenza, "9"}, {oCosto, "1"}});
    QByteArray secondo = Record({{oCodice, "B"},
                                 {oDescrizione, " Vite "},  // blanks kept in the file
                                 {oPrezzo, "2,00"},
                                 {oCosto, "5"},
                                 {oGiacenza, "5"},
                                 {oValore, "25,00"}});
    // bytes after the texts that carry no meaning stay as they are
    secondo[oGiacenza + 10] = 'z';
    secondo[oDescrizione + 200] = 'q';
    folder.Write("Magazzino.pro", primo + secondo);
    const TSchedaMagazzino letto = TSchedaMagazzino::Decode(secondo);

    // Position 2, with the line built from that same record and quantity 2,5, gives new stock 2,5
    // and value 5 × 2,5 = 12,50.
    const auto esito = ScaricaGiacenza(PercorsoMagazzino(), 2, RigaImportazione(letto), "2,5");
    ASSERT_TRUE(std::holds_alternative<Scarico>(esito));
    QByteArray atteso = primo + secondo;
    // Each rewritten field is 16 bytes: a length byte, the text, then zeros. So the 'z' placed
    // inside the stock field is expected cleared, while the 'q' in the description and the whole
    // first record stay.
    QByteArray campoGiacenza(16, '\0');
    campoGiacenza[0] = 3;
    campoGiacenza.replace(1, 3, "2,5");
    QByteArray campoValore(16, '\0');
    campoValore[0] = 5;
    campoValore.replace(1, 5, "12,50");
    // The second record starts 4874 bytes into the file.
    atteso.replace(4874 + oGiacenza, 16, campoGiacenza);
    atteso.replace(4874 + oValore, 16, campoValore);
    EXPECT_EQ(folder.Read("Magazzino.pro"), atteso);
}

TEST(Scarico, RefusalsAndAChangedItemWriteNothing)
{
    TestFolder folder;
    const QByteArray bytes = Record({{oCodice, "A"}, {oGiacenza, "5"}, {oCosto, "5"}}) +
                             Record({{oCodice, "B"}, {oGiacenza, "1"}, {oCosto, "5"}});
    folder.Write("Magazzino.pro", bytes);
    // rigaB is built from B's stored record, so it matches what lies at position 2.
    const TSchedaMagazzino b = TSchedaMagazzino::Decode(bytes.mid(4874));
    const QString rigaB = RigaImportazione(b);

    // Turns an outcome into its refusal, or nullopt after a success, so one EXPECT_EQ can compare
    // it.
    auto rifiuto = [](const std::variant<Scarico, RifiutoScarico>& e) {
        return std::holds_alternative<RifiutoScarico>(e) ? std::optional(std::get<RifiutoScarico>(e))
                                                         : std::nullopt;
    };
    // B holds stock 1, so a quantity of 2 is excessive.
    EXPECT_EQ(rifiuto(ScaricaGiacenza(PercorsoMagazzino(), 2, rigaB, "2")), RifiutoScarico::QuantitaEccessiva);
    EXPECT_EQ(rifiuto(ScaricaGiacenza(PercorsoMagazzino(), 2, rigaB, "")), RifiutoScarico::QuantitaMancante);
    // the line of B at A's position, and a position past the end
    EXPECT_EQ(rifiuto(ScaricaGiacenza(PercorsoMagazzino(), 1, rigaB, "1")), RifiutoScarico::ArticoloCambiato);
    EXPECT_EQ(rifiuto(ScaricaGiacenza(PercorsoMagazzino(), 3, rigaB, "1")), RifiutoScarico::ArticoloCambiato);
    // None of the four refusals changed the file.
    EXPECT_EQ(folder.Read("Magazzino.pro"), bytes);
}

// The picker's quantity text when leaving the field: empty stays empty, and a lone comma or 1,,2
// becomes 0. A number loses its leading zeros and is rounded half up to four decimals.
TEST(Scarico, QuantityExitRule)
{
    const std::pair<const char*, const char*> casi[] = {
        {"", ""}, {"2,5", "2,5"}, {"007", "7"}, {",", "0"}, {"1,23456", "1,2346"}, {"1,,2", "0"}};
    for (const auto& [dentro, fuori] : casi)
        EXPECT_EQ(RegolaQuantitaScarico(dentro), fuori) << dentro;
}

}  // namespace
