/*
 * Builds the receipt record's field table and converts a TSchedaRicevuta to and from its
 * fixed-size bytes. CampiRicevuta computes the 86 name, offset and capacity entries once. Encode,
 * Decode and DecodeCampi pass that table to the common text readers and writers, then handle the
 * paid flag themselves at its fixed place after the texts. PercorsoArchivio names the file those
 * records live in.
 */
#include "receipts/schedaricevuta.h"

#include "common/archivio.h"
#include "common/textutils.h"
#include "platform/paths.h"

namespace receipts {
namespace {

// The offsets run on with no gaps: NumRic at 0 with capacity 30 puts Data at 31, and Data's 20
// puts Ditta at 52. The 22 header fields take 1020 bytes, the 30 descriptions 30 × 56 = 1680, the
// 30 amounts 30 × 11 = 330 and the four totals 44. The texts therefore end at 3074, exactly where
// kCampoSaldata starts.
std::array<DescrizioneCampo, kNumCampi> CostruisciCampi()
{
    // Name and capacity of every field in record order; the offsets follow
    // from the sizes (capacity + 1 for the length byte).
    struct Voce {
        const char* nome;
        int capacita;
    };
    static const Voce testa[] = {
        {"NumRic", 30},       {"Data", 20},           {"Ditta", 50},          {"ViaDitta", 50},
        {"CapDitta", 12},     {"CittaDitta", 50},     {"ProvDitta", 2},       {"IvaDitta", 30},
        {"CodFiscDitta", 30}, {"Libero01", 50},       {"Libero02", 50},       {"Cliente", 50},
        {"ViaCliente", 50},   {"CapCliente", 12},     {"CittaCliente", 50},   {"ProvCliente", 2},
        {"IvaCliente", 30},   {"CodFiscCliente", 30}, {"Riferimenti", 50},    {"Pagamento", 50},
        {"Banca", 50},        {"Note", 250},
    };
    std::array<DescrizioneCampo, kNumCampi> campi;
    int i = 0, offset = 0;
    auto metti = [&](const QString& nome, int capacita) {
        campi[i++] = DescrizioneCampo{nome, common::TextField{offset, capacita}};
        offset += capacita + 1;
    };
    for (const Voce& v : testa)
        metti(QString::fromLatin1(v.nome), v.capacita);
    for (int k = 1; k <= kRighe; ++k)
        metti(QStringLiteral("Desc%1").arg(k, 2, 10, QChar(u'0')), 55);
    for (int k = 1; k <= kRighe; ++k)
        metti(QStringLiteral("Prezzo%1").arg(k, 2, 10, QChar(u'0')), 10);
    metti(QStringLiteral("TotCorrispettivi"), 10);
    metti(QStringLiteral("Acconti"), 10);
    metti(QStringLiteral("Tassa"), 10);
    metti(QStringLiteral("Totale"), 10);
    return campi;
}

}  // namespace

const std::array<DescrizioneCampo, kNumCampi>& CampiRicevuta()
{
    // A function-local static is initialised only once, on the first call, so every caller shares
    // one table.
    static const std::array<DescrizioneCampo, kNumCampi> campi = CostruisciCampi();
    return campi;
}

QByteArray SaldataSi()
{
    return QByteArray("\x02\x53\xEC", 3);
}

QByteArray SaldataNo()
{
    return QByteArray("\x02\x4E\x6F", 3);
}

QByteArray TSchedaRicevuta::Encode() const
{
    QByteArray rec(kDimScheda, '\0');
    common::ScriviTesti(rec, CampiRicevuta(), campi);
    const QByteArray flag = Saldata ? SaldataSi() : SaldataNo();
    // The flag overwrites bytes 3074 to 3076, the record's last three: capacity 2 plus the length
    // byte.
    for (int i = 0; i < flag.size(); ++i)
        rec[kCampoSaldata.offset + i] = flag[i];
    return rec;
}

TSchedaRicevuta TSchedaRicevuta::Decode(const QByteArray& bytes)
{
    TSchedaRicevuta s;
    common::LeggiTesti(bytes, CampiRicevuta(), s.campi);
    s.SaldataLetta = common::ReadField(bytes, kCampoSaldata);
    s.Saldata = s.SaldataLetta == QStringLiteral("Sì");
    return s;
}

TSchedaRicevuta TSchedaRicevuta::DecodeCampi(const QByteArray& bytes, std::span<const int> campi)
{
    TSchedaRicevuta s;
    common::LeggiTesti(bytes, CampiRicevuta(), campi, s.campi);
    s.SaldataLetta = common::ReadField(bytes, kCampoSaldata);
    s.Saldata = s.SaldataLetta == QStringLiteral("Sì");
    return s;
}

QString PercorsoArchivio(const QString& anno)
{
    // No separator is inserted between folder and year. Trimming means a year typed with
    // surrounding spaces gives the same file as without them.
    return platform::ProgramFolder() + common::Trim(anno) + QStringLiteral(".ric");
}

}  // namespace receipts
