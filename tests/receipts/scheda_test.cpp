// The receipt record layout and the year archive: every field at its
// offset, the paid flag's fixed bytes, trimming, cutting, and appending or
// rewriting without touching any other byte.

#include "receipts/schedaricevuta.h"
#include "test_folder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace receipts;

namespace {

struct Atteso {
    const char* nome;
    int offset;
    int capacita;
};

// The layout as documented for hand-made archives.
const Atteso kLayout[] = {
    {"NumRic", 0, 30},          {"Data", 31, 20},           {"Ditta", 52, 50},
    {"ViaDitta", 103, 50},      {"CapDitta", 154, 12},      {"CittaDitta", 167, 50},
    {"ProvDitta", 218, 2},      {"IvaDitta", 221, 30},      {"CodFiscDitta", 252, 30},
    {"Libero01", 283, 50},      {"Libero02", 334, 50},      {"Cliente", 385, 50},
    {"ViaCliente", 436, 50},    {"CapCliente", 487, 12},    {"CittaCliente", 500, 50},
    {"ProvCliente", 551, 2},    {"IvaCliente", 554, 30},    {"CodFiscCliente", 585, 30},
    {"Riferimenti", 616, 50},   {"Pagamento", 667, 50},     {"Banca", 718, 50},
    {"Note", 769, 250},         {"Desc01", 1020, 55},       {"Desc02", 1076, 55},
    {"Desc18", 1972, 55},       {"Desc30", 2644, 55},       {"Prezzo01", 2700, 10},
    {"Prezzo02", 2711, 10},     {"Prezzo18", 2887, 10},     {"Prezzo30", 3019, 10},
    {"TotCorrispettivi", 3030, 10}, {"Acconti", 3041, 10},  {"Tassa", 3052, 10},
    {"Totale", 3063, 10},
};

int IndiceDi(const QString& nome)
{
    for (int i = 0; i < kNumCampi; ++i)
        if (CampiRicevuta()[i].nome == nome)
            return i;
    return -1;
}

// A record built byte by byte, independently of the encoder.
QByteArray RecordAMano(std::initializer_list<std::pair<int, QByteArray>> campi, QByteArray saldata)
{
    QByteArray r(kDimScheda, '\0');
    for (const auto& [offset, testo] : campi) {
        r[offset] = char(testo.size());
        r.replace(offset + 1, testo.size(), testo);
    }
    r.replace(3074, 3, saldata);
    return r;
}

}  // namespace

TEST(SchedaRicevuta, EveryFieldLiesAtItsOffsetWithZeroesAfterItsText)
{
    ASSERT_EQ(CampiRicevuta().size(), 86u);
    const auto& ultimo = CampiRicevuta()[kNumCampi - 1].campo;
    EXPECT_EQ(ultimo.offset + ultimo.size() + 3, kDimScheda);

    for (const Atteso& a : kLayout) {
        SCOPED_TRACE(a.nome);
        const int i = IndiceDi(QString::fromLatin1(a.nome));
        ASSERT_GE(i, 0);
        EXPECT_EQ(CampiRicevuta()[i].campo.offset, a.offset);
        EXPECT_EQ(CampiRicevuta()[i].campo.capacity, a.capacita);

        TSchedaRicevuta s;
        s[i] = QStringLiteral("X7");
        const QByteArray rec = s.Encode();
        ASSERT_EQ(rec.size(), kDimScheda);
        EXPECT_EQ(rec, RecordAMano({{a.offset, "X7"}}, SaldataNo()));
    }
}

TEST(SchedaRicevuta, ItemLinesFormTwoBlocksOfThirty)
{
    for (int k = 1; k <= kRighe; ++k) {
        EXPECT_EQ(CampiRicevuta()[CampoDesc(k)].campo.offset, 1020 + 56 * (k - 1));
        EXPECT_EQ(CampiRicevuta()[CampoPrezzo(k)].campo.offset, 2700 + 11 * (k - 1));
        EXPECT_EQ(CampiRicevuta()[CampoDesc(k)].nome, QStringLiteral("Desc%1").arg(k, 2, 10, QChar(u'0')));
        EXPECT_EQ(CampiRicevuta()[CampoPrezzo(k)].nome, QStringLiteral("Prezzo%1").arg(k, 2, 10, QChar(u'0')));
    }
}

TEST(SchedaRicevuta, PaidFlagIsOneOfTwoFixedByteStrings)
{
    TSchedaRicevuta s;
    s.Saldata = true;
    EXPECT_EQ(s.Encode().mid(3074, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_TRUE(TSchedaRicevuta::Decode(s.Encode()).Saldata);
    s.Saldata = false;
    EXPECT_EQ(s.Encode().mid(3074, 3), QByteArray("\x02\x4E\x6F", 3));
    EXPECT_FALSE(TSchedaRicevuta::Decode(s.Encode()).Saldata);
}

TEST(SchedaRicevuta, AFlagThatIsNeitherYesNorNoReadsAsNotPaid)
{
    for (const QByteArray& flag : {QByteArray("\x00\x00\x00", 3), QByteArray("\x02Si", 3),
                                   QByteArray("\x01\xEC\x00", 3), QByteArray("\x02\xFF\xFF", 3)}) {
        const TSchedaRicevuta s = TSchedaRicevuta::Decode(RecordAMano({}, flag));
        EXPECT_FALSE(s.Saldata);
    }
    // blanks around "Sì" are trimmed away
    EXPECT_TRUE(TSchedaRicevuta::Decode(RecordAMano({}, QByteArray("\x02\x53\xEC", 3))).Saldata);
}

TEST(SchedaRicevuta, TextsAreTrimmedCutAndStoredInWindows1252)
{
    TSchedaRicevuta s;
    s[cCliente] = QString(60, u'A');
    s[cCittaCliente] = QStringLiteral("   Forlì  ");
    s[cNote] = QStringLiteral("prezzo 5€ \u4E2D");
    const QByteArray rec = s.Encode();
    EXPECT_EQ(quint8(rec[385]), 50);
    EXPECT_EQ(rec.mid(386, 50), QByteArray(50, 'A'));
    EXPECT_EQ(rec.mid(500, 7), QByteArray("\x05" "Forl\xEC" "\0", 7));
    EXPECT_EQ(rec.mid(769, 12), QByteArray("\x0Bprezzo 5\x80 ?", 12));

    const TSchedaRicevuta r = TSchedaRicevuta::Decode(rec);
    EXPECT_EQ(r[cCliente], QString(50, u'A'));
    EXPECT_EQ(r[cCittaCliente], QStringLiteral("Forlì"));
    EXPECT_EQ(r[cNote], QStringLiteral("prezzo 5€ ?"));
}

TEST(SchedaRicevuta, ReadingIgnoresTheBytesAfterTheTextAndTrims)
{
    QByteArray rec = RecordAMano({{0, " 7 "}, {31, "05/03/2025"}}, SaldataSi());
    rec[0 + 1 + 3] = 'Z';  // garbage after the text of NumRic
    const TSchedaRicevuta s = TSchedaRicevuta::Decode(rec);
    EXPECT_EQ(s[cNumRic], QStringLiteral("7"));
    EXPECT_EQ(s[cData], QStringLiteral("05/03/2025"));
}

TEST(ArchivioRicevute, MissingFileIsCreatedEmptyAndNamedByTheYear)
{
    TestFolder folder;
    EXPECT_EQ(PercorsoArchivio(QStringLiteral("2024")), folder.Path(QStringLiteral("2024.ric")));
    ArchivioRicevute a(PercorsoArchivio(QStringLiteral("2024")));
    a.Open();
    EXPECT_EQ(a.Count(), 0);
    a.Close();
    EXPECT_TRUE(folder.Exists(QStringLiteral("2024.ric")));
    EXPECT_EQ(folder.Read(QStringLiteral("2024.ric")).size(), 0);
}

TEST(ArchivioRicevute, AppendGrowsByOneRecordAndRewriteTouchesOnlyItsRecord)
{
    TestFolder folder;
    const QString path = folder.Path(QStringLiteral("2025.ric"));
    ArchivioRicevute a(path);
    a.Open();
    for (int i = 1; i <= 3; ++i) {
        TSchedaRicevuta s;
        s[cNumRic] = QString::number(i);
        EXPECT_EQ(a.Aggiungi(s), i);
    }
    a.Close();
    const QByteArray prima = folder.Read(QStringLiteral("2025.ric"));
    ASSERT_EQ(prima.size(), 9231);

    TSchedaRicevuta nuova;
    nuova[cNumRic] = QStringLiteral("2bis");
    nuova.Saldata = true;
    a.Open();
    a.Riscrivi(2, nuova);
    EXPECT_EQ(a.Leggi(2)[cNumRic], QStringLiteral("2bis"));
    a.Close();
    const QByteArray dopo = folder.Read(QStringLiteral("2025.ric"));
    ASSERT_EQ(dopo.size(), 9231);
    EXPECT_EQ(dopo.left(3077), prima.left(3077));
    EXPECT_EQ(dopo.mid(3077, 3077), nuova.Encode());
    EXPECT_EQ(dopo.mid(6154), prima.mid(6154));
}

TEST(ArchivioRicevute, RewritingAPositionTheArchiveDoesNotHoldWritesNothing)
{
    TestFolder folder;
    const QString path = folder.Path(QStringLiteral("2025.ric"));
    ArchivioRicevute a(path);
    a.Open();
    a.Aggiungi(TSchedaRicevuta());
    a.Aggiungi(TSchedaRicevuta());
    // positions 3 (just past the end), 9 and 0 are not receipts of the file
    for (int p : {3, 9, 0})
        EXPECT_THROW(a.Riscrivi(p, TSchedaRicevuta()), common::ArchiveError);
    EXPECT_THROW(a.Leggi(3), common::ArchiveError);
    a.Close();
    EXPECT_EQ(folder.Read(QStringLiteral("2025.ric")).size(), 2 * 3077);
}

TEST(ArchivioRicevute, ARemainderAfterTheLastRecordIsIgnored)
{
    TestFolder folder;
    TSchedaRicevuta s;
    s[cCliente] = QStringLiteral("Rossi");
    folder.Write(QStringLiteral("2023.ric"), s.Encode() + QByteArray(100, 'x'));
    ArchivioRicevute a(folder.Path(QStringLiteral("2023.ric")));
    a.Open();
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.Leggi(1)[cCliente], QStringLiteral("Rossi"));
    a.Close();
}

TEST(ArchivioRicevute, ListsDecodeOnlyTheFieldsTheyAskForAndAlwaysThePaidFlag)
{
    static_assert(common::SchedaParziale<TSchedaRicevuta>);
    TSchedaRicevuta s;
    s[cNumRic] = QStringLiteral("7");
    s[cCliente] = QStringLiteral("Rossi");
    // Hands the 3 bytes at 3074 to the paid flag without changing the scrambled key at 219; 3074
    // is also where the Totale field ends (3063 + 1 + 10).
    s[cTotale] = QStringLiteral("12,50");
    s.Saldata = true;
    const std::array<int, 2> campi = {cCliente, cTotale};
    const TSchedaRicevuta letta = TSchedaRicevuta::DecodeCampi(s.Encode(), campi);
    EXPECT_EQ(letta[cCliente], QStringLiteral("Rossi"));
    EXPECT_EQ(letta[cTotale], QStringLiteral("12,50"));
    EXPECT_TRUE(letta[cNumRic].isEmpty());
    EXPECT_TRUE(letta.Saldata);
    EXPECT_EQ(letta.SaldataLetta, QStringLiteral("Sì"));
}
