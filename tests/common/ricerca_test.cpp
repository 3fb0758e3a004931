// The list work shared by the three areas, over a tiny record of three
// text fields: which criteria count as filled, the rule that every filled
// criterion must occur in its own field, the search and the scan of an
// archive into lines with positions, and the reload of the record a line
// stands for after the archive has changed.

#include "common/ricerca.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <vector>

using namespace elenco;

namespace {

enum { cNome, cCitta, cNota };
struct CampoPersona {
    common::TextField campo;
};
// Three fields of 8 characters: 27 bytes.
const std::array<CampoPersona, 3> kTabellaPersona = {{{{0, 8}}, {{9, 8}}, {{18, 8}}}};

struct Persona {
    static constexpr int kDimensione = 27;
    std::array<QString, 3> campi;

    QString& operator[](int c) { return campi[c]; }
    const QString& operator[](int c) const { return campi[c]; }

    QByteArray Encode() const
    {
        QByteArray r(kDimensione, '\0');
        common::ScriviTesti(r, kTabellaPersona, campi);
        return r;
    }
    static Persona Decode(const QByteArray& byte)
    {
        Persona p;
        common::LeggiTesti(byte, kTabellaPersona, p.campi);
        return p;
    }
    static Persona DecodeCampi(const QByteArray& byte, std::span<const int> campi)
    {
        Persona p;
        common::LeggiTesti(byte, kTabellaPersona, campi, p.campi);
        return p;
    }
};
static_assert(common::SchedaParziale<Persona>);

Persona P(const QString& nome, const QString& citta, const QString& nota = QString())
{
    return Persona{{nome, citta, nota}};
}

// The line shows the name only: the searched fields are decoded for the
// search, not for the line.
QString Riga(const Persona& p)
{
    return QStringLiteral("Nome: ") + p[cNome];
}
constexpr std::array<int, 1> kCampiRiga = {cNome};

// Two criteria: the name and the town.
constexpr std::array<int, 2> kCampiCriteri = {cNome, cCitta};
using Criteri = std::array<QString, 2>;

class RicercaArchivio : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath("persone.pro"); }
    void Scrivi(const std::vector<Persona>& persone) const
    {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const Persona& p : persone)
            f.write(p.Encode());
    }
    std::vector<std::pair<QString, int>> Cerca(const Criteri& criteri) const
    {
        std::vector<std::pair<QString, int>> righe;
        for (const RigaElenco& r : CercaNellArchivio<Persona>(Path(), criteri, kCampiCriteri, kCampiRiga, Riga))
            righe.emplace_back(r.testo, r.posizione);
        return righe;
    }
};

}  // namespace

TEST(Criteri, AFilledCriterionHoldsSomethingBesidesBlanks)
{
    const struct {
        QString testo;
        bool compilato;
    } casi[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral(" \t "), false},  // every code up to the blank is a blank
        {QStringLiteral("a"), true},
        {QStringLiteral("  a  "), true},
        {QStringLiteral("."), true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CriterioCompilato(c.testo), c.compilato) << c.testo.toStdString();

    EXPECT_EQ(CriteriCompilati(std::array<QString, 4>{"", "  ", " x", "y"}), 2);
    EXPECT_EQ(CriteriCompilati(std::array<QString, 3>{}), 0);
}

TEST(Criteri, ARecordMatchesWhenEveryFilledCriterionOccursInItsOwnField)
{
    const Persona rossi = P("Rossi", "Roma");
    const Persona bianchi = P("Bianchi", "Milano");
    const Persona conBlank = P("De Rosa", "Bari");
    const struct {
        const char* nome;
        Criteri criteri;
        bool rossi, bianchi, deRosa;
    } casi[] = {
        {"no criterion: everything", {"", "   "}, true, true, true},
        {"one criterion, any case", {"ROS", ""}, true, false, true},
        {"a contiguous run", {"rsi", ""}, false, false, false},
        {"both filled: both must match", {"ross", "mil"}, false, false, false},
        {"both filled and matching", {"ross", "rom"}, true, false, false},
        {"each criterion in its own field", {"", "rossi"}, false, false, false},
        {"blanks of a criterion are kept", {"e r", ""}, false, false, true},
        {"a leading blank is kept too", {" rosa", ""}, false, false, true},
        {"a blank-only criterion is no criterion", {"  ", "bari"}, false, false, true},
    };
    for (const auto& c : casi) {
        const CriteriAttivi attivi = Attivi(c.criteri, kCampiCriteri);
        EXPECT_EQ(Corrisponde(rossi, attivi), c.rossi) << c.nome;
        EXPECT_EQ(Corrisponde(bianchi, attivi), c.bianchi) << c.nome;
        EXPECT_EQ(Corrisponde(conBlank, c.criteri, kCampiCriteri), c.deRosa) << c.nome;
    }
}

TEST(Criteri, OnlyTheLettersAToZIgnoreTheirCase)
{
    const Persona p = P("NICOLÒ", "");
    EXPECT_TRUE(Corrisponde(p, Criteri{"nicolÒ", ""}, kCampiCriteri));
    EXPECT_FALSE(Corrisponde(p, Criteri{"nicolò", ""}, kCampiCriteri));
}

TEST_F(RicercaArchivio, TheSearchGivesTheMatchingLinesInFileOrderWithTheirPositions)
{
    EXPECT_TRUE(Cerca({"", ""}).empty());  // a missing archive is created empty
    EXPECT_TRUE(QFile::exists(Path()));

    Scrivi({P("Rossi", "Roma"), P("Bianchi", "Milano"), P("Rossi", "Milano"), P("Verdi", "Roma")});
    using V = std::vector<std::pair<QString, int>>;
    EXPECT_EQ(Cerca({"", ""}), (V{{"Nome: Rossi", 1}, {"Nome: Bianchi", 2}, {"Nome: Rossi", 3}, {"Nome: Verdi", 4}}));
    // the town is not on the line, yet it is read for the search
    EXPECT_EQ(Cerca({"", "milano"}), (V{{"Nome: Bianchi", 2}, {"Nome: Rossi", 3}}));
    EXPECT_EQ(Cerca({"ROSSI", "MILANO"}), (V{{"Nome: Rossi", 3}}));
    EXPECT_TRUE(Cerca({"rossi", "napoli"}).empty());
}

TEST_F(RicercaArchivio, TheScanKeepsTheRecordsItIsToldWithTheirPositions)
{
    Scrivi({P("Rossi", "Roma", "sì"), P("Bianchi", "Milano", "no"), P("Verdi", "Roma", "sì")});
    const int campi[] = {cNome, cNota};
    const std::vector<RigaElenco> righe = RigheArchivio<Persona>(
        Path(), campi, [](const Persona& p) { return p[cNota] == QStringLiteral("sì"); },
        [](const Persona& p) { return p[cNome] + u'/' + p[cCitta]; });
    ASSERT_EQ(righe.size(), 2u);
    // only the fields asked for are decoded: the town stays empty
    EXPECT_EQ(righe[0].testo, QStringLiteral("Rossi/"));
    EXPECT_EQ(righe[0].posizione, 1);
    EXPECT_EQ(righe[1].testo, QStringLiteral("Verdi/"));
    EXPECT_EQ(righe[1].posizione, 3);
}

TEST_F(RicercaArchivio, TheReloadGivesTheRecordOnlyWhileItStillGivesTheLine)
{
    Scrivi({P("Rossi", "Roma", "uno"), P("Bianchi", "Milano", "due")});
    const QString riga = QStringLiteral("Nome: Bianchi");

    const std::optional<Persona> letta = SchedaDellaRiga<Persona>(Path(), 2, riga, Riga);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->campi, P("Bianchi", "Milano", "due").campi);  // the whole record
    // blanks at both ends of the line do not count
    EXPECT_TRUE(SchedaDellaRiga<Persona>(Path(), 2, QStringLiteral("  ") + riga + QStringLiteral("   "), Riga));
    // another record's line at that position, or a position not in the archive
    EXPECT_FALSE(SchedaDellaRiga<Persona>(Path(), 1, riga, Riga));
    for (int p : {0, -1, 3, 99})
        EXPECT_FALSE(SchedaDellaRiga<Persona>(Path(), p, riga, Riga)) << p;

    // the record at that position changed since the list was made: nothing
    Scrivi({P("Rossi", "Roma", "uno"), P("Bianca", "Milano", "due")});
    EXPECT_FALSE(SchedaDellaRiga<Persona>(Path(), 2, riga, Riga));
    // a change outside the line keeps the record and gives it as it is now
    Scrivi({P("Rossi", "Roma", "uno"), P("Bianchi", "Torino", "tre")});
    const std::optional<Persona> cambiata = SchedaDellaRiga<Persona>(Path(), 2, riga, Riga);
    ASSERT_TRUE(cambiata);
    EXPECT_EQ((*cambiata)[cCitta], QStringLiteral("Torino"));
}

TEST_F(RicercaArchivio, AnArchiveThatCannotBeOpenedThrows)
{
    ASSERT_TRUE(QDir().mkpath(Path()));  // a folder where the archive should be
    EXPECT_THROW(Cerca({"", ""}), common::ArchiveError);
    EXPECT_THROW(SchedaDellaRiga<Persona>(Path(), 1, QStringLiteral("x"), Riga), common::ArchiveError);
}
