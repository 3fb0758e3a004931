#include "customers/schedacliente.h"

#include "platform/paths.h"

namespace customers {

// The lists read the archive field by field.
static_assert(common::SchedaParziale<TSchedaCliente>);

namespace {

std::array<DescrizioneCampo, kNumCampi> CostruisciCampi()
{
    // Name and capacity of every field in record order; the offsets follow
    // from the sizes (capacity + 1 for the length byte).
    std::array<DescrizioneCampo, kNumCampi> campi;
    int i = 0, offset = 0;
    auto metti = [&](const char* nome, int capacita) {
        campi[i++] = DescrizioneCampo{QString::fromLatin1(nome), common::TextField{offset, capacita}};
        offset += capacita + 1;
    };
#define TALVERO_METTI(N, C) metti(#N, C);
    TALVERO_CAMPI_CLIENTE(TALVERO_METTI)
#undef TALVERO_METTI
    return campi;
}

}  // namespace

const std::array<DescrizioneCampo, kNumCampi>& CampiCliente()
{
    static const std::array<DescrizioneCampo, kNumCampi> campi = CostruisciCampi();
    return campi;
}

QByteArray TSchedaCliente::Encode() const
{
    QByteArray rec(kDimScheda, '\0');
    common::ScriviTesti(rec, CampiCliente(), campi);
    return rec;
}

TSchedaCliente TSchedaCliente::Decode(const QByteArray& bytes)
{
    TSchedaCliente s;
    common::LeggiTesti(bytes, CampiCliente(), s.campi);
    return s;
}

TSchedaCliente TSchedaCliente::DecodeCampi(const QByteArray& bytes, std::span<const int> campi)
{
    TSchedaCliente s;
    common::LeggiTesti(bytes, CampiCliente(), campi, s.campi);
    return s;
}

QString PercorsoArchivio()
{
    return platform::ProgramFolder() + QStringLiteral("Clienti.pro");
}

}  // namespace customers
