// The warehouse record "Magazzino.pro": its 32 fields at their offsets, in
// record order (which is not the card's order), the bytes it writes and
// reads back, and the archive over it.

#include "common/recordfile.h"
#include "test_folder.h"
#include "warehouse/schedamagazzino.h"

#include <gtest/gtest.h>

using namespace warehouse;

// Each field takes one length byte plus its capacity, so the next offset is offset + capacity + 1:
// Codice at 0 with 30 gives Tipologia at 31, and PercIva at 2189 with 2 gives Prezzo_con_Iva at
// 2192.
TEST(SchedaMagazzino, FieldsLieAtTheirOffsetsInRecordOrder)
{
    // field, control, offset, capacity - written out from the file format,
    // not computed, so a field moved or resized shows here.
    const struct {
        const char* nome;
        const char* controllo;
        int offset;
        int capacita;
    } attesi[] = {
        {"Codice", "txtCodice", 0, 30},
        {"Tipologia", "txtTipologia", 31, 250},
        {"Marca", "txtMarca", 282, 250},
        {"Modello", "txtModello", 533, 250},
        {"Accessori", "txtAccessori", 784, 250},
        {"Descrizione", "txtDescrizione", 1035, 250},
        {"Fornitore", "txtFornitore", 1286, 250},
        {"Recapiti", "txtRecapiti", 1537, 50},
        {"Data", "txtData", 1588, 50},
        {"Costo", "txtCosto", 1639, 15},
        {"Valore", "txtValore", 1655, 15},
        {"Documento", "txtDocumento", 1671, 250},
        {"Ordine", "txtOrdine", 1922, 250},
        {"Prezzo", "txtPrezzo", 2173, 15},
        {"PercIva", "txtPercIva", 2189, 2},
        {"Prezzo_con_Iva", "txtPrezzo_con_Iva", 2192, 15},
        {"Collocazione", "txtCollocazione", 2208, 250},
        {"Giacenza", "txtGiacenza", 2459, 15},
        {"Sottoscorta", "txtSottoscorta", 2475, 15},
        {"Consumo", "memConsumo", 2491, 30},
        {"Aderenza", "memAderenza", 2522, 30},
        {"Rumore", "memRumore", 2553, 30},
        {"Onde", "memOnde", 2584, 30},
        {"Note", "txtNote", 2615, 250},
        {"File01", "lblFile01", 2866, 250},
        {"File02", "lblFile02", 3117, 250},
        {"File03", "lblFile03", 3368, 250},
        {"Desc01", "lblDesc01", 3619, 250},
        {"Desc02", "lblDesc02", 3870, 250},
        {"Desc03", "lblDesc03", 4121, 250},
        {"Cartella", "lblCartella", 4372, 250},
        {"CartellaDesc", "lblCartellaDesc", 4623, 250},
    };
    // A field added to or removed from the record without a row here stops the build rather than
    // leaving rows unchecked.
    static_assert(std::size(attesi) == kNumCampiMagazzino);
    const auto& campi = CampiMagazzino();
    for (int i = 0; i < kNumCampiMagazzino; ++i) {
        // Any failed expectation in this round is labelled with the field's name.
        SCOPED_TRACE(attesi[i].nome);
        EXPECT_EQ(campi[i].nome, QString::fromLatin1(attesi[i].nome));
        EXPECT_EQ(campi[i].controllo, QString::fromLatin1(attesi[i].controllo));
        EXPECT_EQ(campi[i].campo.offset, attesi[i].offset);
        EXPECT_EQ(campi[i].campo.capacity, attesi[i].capacita);
    }
    // the enum names the same places
    EXPECT_EQ(campi[cPrezzo_con_Iva].campo.offset, 2192);
    EXPECT_EQ(campi[cGiacenza].campo.offset, 2459);
    // The last field ends at 4623 + 1 + 250 = 4874, and 0x130A is 4874, so the record size equals
    // the end of its last field with no padding.
    EXPECT_EQ(campi[cCartellaDesc].campo.offset + 251, 4874);
    EXPECT_EQ(TSchedaMagazzino::kDimensione, 0x130A);
}

// Leading and trailing spaces are dropped before encoding ("  ART-01  " is stored as length 6).
// The length byte counts characters after conversion to Windows-1252, where ü is 0xFC and € is
// 0x80.
TEST(SchedaMagazzino, EncodeWritesLengthByteAndWindows1252TextAtTheOffsets)
{
    TSchedaMagazzino s;
    s[cCodice] = QStringLiteral("  ART-01  ");
    s[cMarca] = QStringLiteral("Müller & Söhne");
    s[cPrezzo] = QStringLiteral("13,75");
    s[cPercIva] = QStringLiteral("22");
    s[cGiacenza] = QStringLiteral("-3");
    s[cNote] = QStringLiteral("prezzo in €");
    // Because the text is cut to the 250-byte capacity, the length byte reads 250 and not 300.
    s[cDesc03] = QString(300, u'x');  // cut to 250
    const QByteArray r = s.Encode();
    ASSERT_EQ(r.size(), 4874);
    EXPECT_EQ(r.mid(0, 7), QByteArray("\x06" "ART-01"));
    EXPECT_EQ(r.mid(282, 15), QByteArray("\x0EM\xFCller & S\xF6hne"));
    EXPECT_EQ(r.mid(2173, 6), QByteArray("\x05" "13,75"));
    EXPECT_EQ(r.mid(2189, 3), QByteArray("\x02" "22"));
    EXPECT_EQ(r.mid(2459, 3), QByteArray("\x02-3"));
    EXPECT_EQ(r.mid(2615, 12), QByteArray("\x0Bprezzo in \x80"));
    EXPECT_EQ(quint8(r[4121]), 250);
    EXPECT_EQ(r.mid(4122, 250), QByteArray(250, 'x'));
    EXPECT_EQ(quint8(r[4372]), 0);  // reserved, empty

    // Reading back gives the trimmed code and the original accented text, and Desc03 stays at its
    // cut length of 250.
    const TSchedaMagazzino d = TSchedaMagazzino::Decode(r);
    EXPECT_EQ(d[cCodice], QStringLiteral("ART-01"));
    EXPECT_EQ(d[cMarca], QStringLiteral("Müller & Söhne"));
    EXPECT_EQ(d[cNote], QStringLiteral("prezzo in €"));
    EXPECT_EQ(d[cGiacenza], QStringLiteral("-3"));
    EXPECT_EQ(d[cDesc03], QString(250, u'x'));
}

// Every field gets a distinct value "v0" to "v31", so a field decoded by mistake would show up as
// non-empty.
TEST(SchedaMagazzino, PartialDecodeReadsOnlyTheAskedFields)
{
    TSchedaMagazzino s;
    for (int c = 0; c < kNumCampiMagazzino; ++c)
        s[c] = QStringLiteral("v%1").arg(c);
    const int campi[] = {cCodice, cGiacenza, cSottoscorta};
    // Only the three listed fields are read; all other fields must come back as empty strings.
    const TSchedaMagazzino d = TSchedaMagazzino::DecodeCampi(s.Encode(), campi);
    for (int c = 0; c < kNumCampiMagazzino; ++c) {
        const bool chiesto = c == cCodice || c == cGiacenza || c == cSottoscorta;
        EXPECT_EQ(d[c], chiesto ? s[c] : QString()) << c;
    }
}

// The count uses whole records only, so 3 × 4874 + 100 bytes counts as 3. Aggiungi returns the new
// record's position, counted from 1.
TEST(ArchivioMagazzino, PathCountAppendAndAPartialTailOverwritten)
{
    TestFolder folder;
    // The archive path resolves to Magazzino.pro inside the test's own folder.
    EXPECT_EQ(PercorsoMagazzino(), folder.Path(QStringLiteral("Magazzino.pro")));
    TSchedaMagazzino a;
    a[cCodice] = QStringLiteral("A");
    // three records and 100 stray bytes: three records, the tail is ignored
    folder.Write(QStringLiteral("Magazzino.pro"), a.Encode() + a.Encode() + a.Encode() + QByteArray(100, '\x7F'));
    ArchivioMagazzino archivio(PercorsoMagazzino());
    archivio.Open();
    EXPECT_EQ(archivio.Count(), 3);
    TSchedaMagazzino b;
    b[cCodice] = QStringLiteral("B");
    // The append starts at 3 × 4874, directly after the last whole record and on top of the stray
    // tail.
    EXPECT_EQ(archivio.Aggiungi(b), 4);
    archivio.Close();
    const QByteArray bytes = folder.Read(QStringLiteral("Magazzino.pro"));
    // The file is exactly four records long because the 100 stray bytes lie within the new
    // 4874-byte record and are fully overwritten, with nothing left after it.
    ASSERT_EQ(bytes.size(), 4 * 4874);
    EXPECT_EQ(bytes.mid(3 * 4874, 2), QByteArray("\x01" "B"));
}
