/*
 * Defines the layout of the warehouse record and converts whole records to and from their fields.
 * CostruisciCampi turns a table of names, control names and capacities into offsets.
 * CampiMagazzino computes that table once and caches it. Encode, Decode and DecodeCampi all pass
 * it to the shared common text routines, so they agree on every offset.
 */
#include "warehouse/schedamagazzino.h"

#include "platform/paths.h"

namespace warehouse {
namespace {

std::array<DescrizioneCampoMagazzino, kNumCampiMagazzino> CostruisciCampi()
{
    // Name, control and capacity of every field in record order; the
    // offsets follow from the sizes (capacity + 1 for the length byte).
    struct Voce {
        const char* nome;
        const char* controllo;
        int capacita;
    };
    // Entries must follow the Campo enum order, because a field's index is its position here and
    // every later offset shifts with each capacity.
    static const Voce voci[kNumCampiMagazzino] = {
        {"Codice", "txtCodice", 30},
        {"Tipologia", "txtTipologia", 250},
        {"Marca", "txtMarca", 250},
        {"Modello", "txtModello", 250},
        {"Accessori", "txtAccessori", 250},
        {"Descrizione", "txtDescrizione", 250},
        {"Fornitore", "txtFornitore", 250},
        {"Recapiti", "txtRecapiti", 50},
        {"Data", "txtData", 50},
        {"Costo", "txtCosto", 15},
        {"Valore", "txtValore", 15},
        {"Documento", "txtDocumento", 250},
        {"Ordine", "txtOrdine", 250},
        {"Prezzo", "txtPrezzo", 15},
        {"PercIva", "txtPercIva", 2},
        {"Prezzo_con_Iva", "txtPrezzo_con_Iva", 15},
        {"Collocazione", "txtCollocazione", 250},
        {"Giacenza", "txtGiacenza", 15},
        {"Sottoscorta", "txtSottoscorta", 15},
        {"Consumo", "memConsumo", 30},
        {"Aderenza", "memAderenza", 30},
        {"Rumore", "memRumore", 30},
        {"Onde", "memOnde", 30},
        {"Note", "txtNote", 250},
        {"File01", "lblFile01", 250},
        {"File02", "lblFile02", 250},
        {"File03", "lblFile03", 250},
        {"Desc01", "lblDesc01", 250},
        {"Desc02", "lblDesc02", 250},
        {"Desc03", "lblDesc03", 250},
        {"Cartella", "lblCartella", 250},
        {"CartellaDesc", "lblCartellaDesc", 250},
    };
    std::array<DescrizioneCampoMagazzino, kNumCampiMagazzino> campi;
    int offset = 0;
    for (int i = 0; i < kNumCampiMagazzino; ++i) {
        campi[i] = DescrizioneCampoMagazzino{QString::fromLatin1(voci[i].nome), QString::fromLatin1(voci[i].controllo),
                                             common::TextField{offset, voci[i].capacita}};
        // Codice sits at 0, Tipologia at 31 and Marca at 282. The 32 capacities sum to 4842, so
        // the final offset is 4874, exactly kDimSchedaMagazzino.
        offset += voci[i].capacita + 1;
    }
    return campi;
}

}  // namespace

const std::array<DescrizioneCampoMagazzino, kNumCampiMagazzino>& CampiMagazzino()
{
    // Built once, on the first call; C++ makes the initialisation of this local static
    // thread-safe.
    static const std::array<DescrizioneCampoMagazzino, kNumCampiMagazzino> campi = CostruisciCampi();
    return campi;
}

QByteArray TSchedaMagazzino::Encode() const
{
    // Starts zero-filled, so the bytes past each written text stay zero.
    QByteArray rec(kDimSchedaMagazzino, '\0');
    common::ScriviTesti(rec, CampiMagazzino(), campi);
    return rec;
}

TSchedaMagazzino TSchedaMagazzino::Decode(const QByteArray& bytes)
{
    TSchedaMagazzino s;
    common::LeggiTesti(bytes, CampiMagazzino(), s.campi);
    return s;
}

TSchedaMagazzino TSchedaMagazzino::DecodeCampi(const QByteArray& bytes, std::span<const int> campi)
{
    TSchedaMagazzino s;
    common::LeggiTesti(bytes, CampiMagazzino(), campi, s.campi);
    return s;
}

QString PercorsoMagazzino()
{
    // The two parts are joined as they are, with no separator added here.
    return platform::ProgramFolder() + QStringLiteral("Magazzino.pro");
}

}  // namespace warehouse
