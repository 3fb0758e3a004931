// The typed archive of fixed records: 1-based positions, appending and
// rewriting in place without touching any other byte, the one scan over the
// records in file order, the partial record at the end of a file, and the
// partial decode a record type offers.

#include "common/archivio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <vector>

using namespace common;

namespace {

// A record of 9 bytes: a name of 5 characters and a code of 2.
struct Campo {
    TextField campo;
};
const std::array<Campo, 2> kTabella = {{{{0, 5}}, {{6, 2}}}};

struct Prova {
    static constexpr int kDimensione = 9;
    std::array<QString, 2> testi;

    QByteArray Encode() const
    {
        QByteArray r(kDimensione, '\0');
        for (int i = 0; i < 2; ++i)
            WriteField(r, kTabella[i].campo, testi[i]);
        return r;
    }
    static Prova Decode(const QByteArray& byte)
    {
        const int tutti[] = {0, 1};
        return DecodeCampi(byte, tutti);
    }
    static Prova DecodeCampi(const QByteArray& byte, std::span<const int> campi)
    {
        Prova p;
        LeggiTesti(byte, kTabella, campi, p.testi);
        return p;
    }
};
static_assert(SchedaParziale<Prova>);

Prova P(const QString& nome, const QString& codice = QString())
{
    return Prova{{nome, codice}};
}

class ArchivioTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath("prova.pro"); }
    QByteArray Bytes() const
    {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Scrivi(const QByteArray& bytes) const
    {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The records the scan hands over, with their positions.
    std::vector<std::pair<int, QByteArray>> Scansione() const
    {
        std::vector<std::pair<int, QByteArray>> visti;
        ScorriArchivio<Prova>(Path(), [&](const QByteArray& record, int posizione) {
            visti.emplace_back(posizione, record);
        });
        return visti;
    }
};

}  // namespace

TEST_F(ArchivioTest, AppendsAtTheEndAndRewritesOnlyItsOwnRecord)
{
    Archivio<Prova> a(QStringLiteral("  ") + Path() + QStringLiteral(" "));  // the path is trimmed
    a.Open();
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Aggiungi(P("uno", "A")), 1);
    EXPECT_EQ(a.Aggiungi(P("due", "B")), 2);
    EXPECT_EQ(a.Aggiungi(P("tre", "C")), 3);
    a.Close();
    const QByteArray prima = Bytes();
    ASSERT_EQ(prima.size(), 27);
    EXPECT_EQ(prima.mid(9, 9), QByteArray("\x03" "due\0\0\x01" "B\0", 9));

    a.Open();
    a.Riscrivi(2, P("DUE", "b"));
    EXPECT_EQ(a.Leggi(2).testi[0], QStringLiteral("DUE"));
    EXPECT_EQ(a.Leggi(3).testi[1], QStringLiteral("C"));
    a.Close();
    const QByteArray dopo = Bytes();
    ASSERT_EQ(dopo.size(), 27);
    EXPECT_EQ(dopo.left(9), prima.left(9));
    EXPECT_EQ(dopo.mid(9, 9), P("DUE", "b").Encode());
    EXPECT_EQ(dopo.mid(18), prima.mid(18));
}

TEST_F(ArchivioTest, APositionTheArchiveDoesNotHoldFailsAndWritesNothing)
{
    Archivio<Prova> a(Path());
    a.Open();
    a.Aggiungi(P("uno"));
    a.Aggiungi(P("due"));
    // 3 is just past the end: rewriting it must not turn into an append
    for (int p : {3, 4, 50, 0, -1}) {
        EXPECT_THROW(a.Riscrivi(p, P("x")), ArchiveError) << p;
        EXPECT_THROW(a.Leggi(p), ArchiveError) << p;
    }
    a.Close();
    EXPECT_EQ(Bytes(), P("uno").Encode() + P("due").Encode());
}

TEST_F(ArchivioTest, TheScanHandsEveryRecordInFileOrderWithItsPosition)
{
    EXPECT_TRUE(Scansione().empty());  // a missing archive is created empty
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(Bytes().size(), 0);

    Scrivi(P("uno").Encode() + P("due").Encode() + P("tre", "Z").Encode());
    const auto visti = Scansione();
    ASSERT_EQ(visti.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(visti[i].first, i + 1);
        EXPECT_EQ(visti[i].second, Bytes().mid(9 * i, 9));  // raw bytes as stored
    }
    // a list decodes only the fields its line shows
    const Prova parziale = Prova::DecodeCampi(visti[2].second, std::array<int, 1>{1});
    EXPECT_TRUE(parziale.testi[0].isEmpty());
    EXPECT_EQ(parziale.testi[1], QStringLiteral("Z"));
}

TEST_F(ArchivioTest, APartialRecordAtTheEndIsIgnoredAndOverwrittenByTheNextAppend)
{
    const QByteArray due = P("uno").Encode() + P("due").Encode();
    Scrivi(due + QByteArray(5, 'x'));
    EXPECT_EQ(Scansione().size(), 2u);

    Archivio<Prova> a(Path());
    a.Open();
    EXPECT_EQ(a.Count(), 2);
    EXPECT_THROW(a.Leggi(3), ArchiveError);
    EXPECT_THROW(a.Riscrivi(3, P("x")), ArchiveError);
    EXPECT_EQ(a.Aggiungi(P("tre")), 3);
    a.Close();
    EXPECT_EQ(Bytes(), due + P("tre").Encode());
}

TEST_F(ArchivioTest, AnArchiveThatCannotBeOpenedFailsBeforeAnyVisit)
{
    QDir(dir.path()).mkdir(QStringLiteral("prova.pro"));  // a folder, not a file
    int visite = 0;
    EXPECT_THROW(ScorriArchivio<Prova>(Path(), [&](const QByteArray&, int) { ++visite; }), ArchiveError);
    EXPECT_EQ(visite, 0);
    Archivio<Prova> a(Path());
    EXPECT_THROW(a.Open(), ArchiveError);
}
