// The customer record against its published layout, and the archive's
// append, rewrite and partial-record behaviour on "Clienti.pro".

#include "common/cp1252.h"
#include "customers/schedacliente.h"
#include "test_folder.h"

#include <gtest/gtest.h>

using namespace customers;

namespace {

// The expected name, byte offset and total size of one record field; the size counts a leading
// length byte plus the room for text.
struct Atteso {
    const char* nome;
    int offset;
    int dimensione;
};

// Field by field, as the file format gives them.
const Atteso kLayout[kNumCampi] = {
    {"Cognome", 0, 51},        {"Nome", 51, 51},          {"CodFisc", 102, 17},
    {"Sesso", 119, 2},         {"DataNasc", 121, 11},     {"ComuneNasc", 132, 51},
    {"ProvNasc", 183, 3},      {"Iva", 186, 12},          {"Indirizzo", 198, 51},
    {"Cap", 249, 6},           {"ComuneRes", 255, 51},    {"ProvRes", 306, 3},
    {"Stato", 309, 51},        {"Familiari", 360, 251},   {"Recapito", 611, 51},
    {"TelCasa", 662, 51},      {"TelCel", 713, 51},       {"TelUff", 764, 51},
    {"Fax", 815, 51},          {"Email", 866, 51},        {"Qualifiche", 917, 251},
    {"Professione", 1168, 51}, {"Iban", 1219, 28},        {"Intestatario", 1247, 51},
    {"Banca", 1298, 51},       {"Carta", 1349, 51},       {"ScadeCarta", 1400, 11},
    {"Prodotti", 1411, 251},   {"Pagamento", 1662, 121},  {"Note", 1783, 251},
    {"TipoDoc", 2034, 51},     {"NumDoc", 2085, 51},      {"EnteRil", 2136, 51},
    {"DataRil", 2187, 11},     {"DataSca", 2198, 11},     {"Codice", 2209, 31},
    {"Categoria", 2240, 51},   {"Zona", 2291, 51},        {"Acquisto", 2342, 51},
    {"Decorrenza", 2393, 11},  {"Scadenza", 2404, 11},    {"Preavviso", 2415, 4},
    {"Totale", 2419, 16},      {"Frazionamento", 2435, 51}, {"Rata", 2486, 51},
    {"File01", 2537, 251},     {"File02", 2788, 251},     {"File03", 3039, 251},
    {"Desc01", 3290, 251},     {"Desc02", 3541, 251},     {"Desc03", 3792, 251},
};

// Each field begins where the previous one ends, so a single wrong size would shift every offset
// after it.
TEST(SchedaCliente, FieldTableMatchesTheFileLayout)
{
    const auto& campi = CampiCliente();
    for (int i = 0; i < kNumCampi; ++i) {
        SCOPED_TRACE(kLayout[i].nome);
        EXPECT_EQ(campi[i].nome, QString::fromLatin1(kLayout[i].nome));
        EXPECT_EQ(campi[i].campo.offset, kLayout[i].offset);
        EXPECT_EQ(campi[i].campo.size(), kLayout[i].dimensione);
    }
    // The last field, Desc03, starts at 3792 and is 251 bytes long, so it ends at 4043, the full
    // record size.
    EXPECT_EQ(campi[kNumCampi - 1].campo.offset + campi[kNumCampi - 1].campo.size(), 4043);
    EXPECT_EQ(TSchedaCliente::kDimensione, 4043);
    // With cDesc03 at index 50 the record holds 51 fields, and Rata sits at index 44.
    EXPECT_EQ(cRata, 44);
    EXPECT_EQ(cDesc03, 50);
}

TEST(SchedaCliente, EncodesEachFieldAtItsOffsetInWindows1252)
{
    TSchedaCliente s;
    // Each field gets text like "  è7 ", which is stored trimmed as "è7", with è taking one
    // Windows-1252 byte.
    for (int i = 0; i < kNumCampi; ++i)
        s[i] = QStringLiteral("  è%1 ").arg(i);  // blanks trimmed, è is one byte
    const QByteArray rec = s.Encode();
    ASSERT_EQ(rec.size(), 4043);
    for (int i = 0; i < kNumCampi; ++i) {
        SCOPED_TRACE(kLayout[i].nome);
        const QByteArray atteso = "\xE8" + QByteArray::number(i);
        const int o = kLayout[i].offset;
        // A field stores at most its size minus one bytes of text, after the length byte at its
        // offset.
        const int cap = kLayout[i].dimensione - 1;
        const QByteArray cut = atteso.left(cap);
        // For example, Sesso has size 2 and so a cap of 1: "\xE8" plus "1" is cut to "\xE8", and
        // its length byte is 1.
        EXPECT_EQ(int(quint8(rec[o])), cut.size());
        EXPECT_EQ(rec.mid(o + 1, cut.size()), cut);
    }
    // Sesso holds one character: "è0".."è50" keep only "è".
    EXPECT_EQ(TSchedaCliente::Decode(rec)[cSesso], QStringLiteral("è"));
    // Note is index 29 with 250 bytes of room, so "è29" survives whole.
    EXPECT_EQ(TSchedaCliente::Decode(rec)[cNote], QStringLiteral("è29"));
}

TEST(SchedaCliente, TextsLongerThanTheirFieldAreCutAndBlanksNeverStored)
{
    TSchedaCliente s;
    // Cognome has 50 bytes of text room, so 60 letters come back as 50; Rata and File01 are cut
    // the same way to 50 and 250.
    s[cCognome] = QString(60, u'R');
    s[cRata] = QString(55, u'9');
    s[cFile01] = QString(300, u'p');
    s[cNome] = QStringLiteral("    ");
    const TSchedaCliente r = TSchedaCliente::Decode(s.Encode());
    EXPECT_EQ(r[cCognome], QString(50, u'R'));
    EXPECT_EQ(r[cRata], QString(50, u'9'));
    EXPECT_EQ(r[cFile01], QString(250, u'p'));
    // A field holding only blanks decodes to an empty string.
    EXPECT_EQ(r[cNome], QString());
}

TEST(SchedaCliente, PartialDecodeFillsOnlyTheAskedFields)
{
    TSchedaCliente s;
    for (int i = 0; i < kNumCampi; ++i)
        s[i] = QStringLiteral("v%1").arg(i);
    const int chiesti[] = {cCognome, cScadenza, cPreavviso};
    // DecodeCampi takes a list of field indices; each field not listed stays an empty string even
    // though the record holds text for it.
    const TSchedaCliente r = TSchedaCliente::DecodeCampi(s.Encode(), chiesti);
    for (int i = 0; i < kNumCampi; ++i) {
        const bool chiesto = i == cCognome || i == cScadenza || i == cPreavviso;
        EXPECT_EQ(r[i], chiesto ? s[i] : QString()) << i;
    }
}

TEST(ArchivioClienti, PathIsTheProgramFolderAndClientiPro)
{
    TestFolder folder;
    // The archive path is Clienti.pro inside the folder that TestFolder provides.
    EXPECT_EQ(PercorsoArchivio(), folder.Path(QStringLiteral("Clienti.pro")));
}

TEST(ArchivioClienti, PartialRecordAtTheEndIsIgnoredAndOverwrittenByTheNextAppend)
{
    TestFolder folder;
    TSchedaCliente a, b;
    a[cCognome] = QStringLiteral("Rossi");
    b[cCognome] = QStringLiteral("Bianchi");
    // Three whole records followed by 100 bytes that cannot form a fourth record.
    QByteArray file = a.Encode() + a.Encode() + a.Encode() + QByteArray(100, 'z');
    folder.Write(QStringLiteral("Clienti.pro"), file);

    ArchivioClienti archivio(PercorsoArchivio());
    archivio.Open();
    // Only whole records count: (3 × 4043 + 100) / 4043 is 3.
    EXPECT_EQ(archivio.Count(), 3);
    // Aggiungi returns the new count and writes the record right after the third one, so it lands
    // over the trailing 100 bytes.
    EXPECT_EQ(archivio.Aggiungi(b), 4);
    archivio.Close();
    const QByteArray dopo = folder.Read(QStringLiteral("Clienti.pro"));
    // The file ends exactly at four records (16172 bytes): the new 4043-byte record fully covers
    // the 100 stray bytes.
    ASSERT_EQ(dopo.size(), 4 * 4043);
    EXPECT_EQ(dopo.left(3 * 4043), file.left(3 * 4043));
    EXPECT_EQ(dopo.mid(3 * 4043), b.Encode());
}

}  // namespace
