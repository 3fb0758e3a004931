#pragma once
// The warehouse record: 4874 bytes, 32 length-prefixed Windows-1252 text
// fields, one record per product or service, back to back in
// "Magazzino.pro". An item is addressed only by its position in the file.
//
// The fields lie in the record in their own order, which is not the order
// the item card shows them in: the table below is the record's.

#include "common/archivio.h"
#include "common/recordfile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <span>

namespace warehouse {

constexpr int kDimSchedaMagazzino = 4874;
constexpr int kNumCampiMagazzino = 32;

// Index of each field, in record order.
enum Campo : int {
    cCodice = 0,
    cTipologia,
    cMarca,
    cModello,
    cAccessori,
    cDescrizione,
    cFornitore,
    cRecapiti,
    cData,
    cCosto,
    cValore,
    cDocumento,
    cOrdine,
    cPrezzo,
    cPercIva,
    cPrezzo_con_Iva,
    cCollocazione,
    cGiacenza,
    cSottoscorta,
    cConsumo,     // extra field "Altezza"
    cAderenza,    // extra field "Larghezza"
    cRumore,      // extra field "Lunghezza"
    cOnde,        // extra field "Scadenza"
    cNote,
    cFile01,
    cFile02,
    cFile03,
    cDesc01,
    cDesc02,
    cDesc03,
    cCartella,      // reserved, always empty when written by the card
    cCartellaDesc,  // reserved, always empty when written by the card
};

struct DescrizioneCampoMagazzino {
    QString nome;             // "Codice", "Prezzo_con_Iva", "File01"...
    QString controllo;        // the card's control: "txtCodice", "memConsumo", "lblFile01"...
    common::TextField campo;  // offset and capacity in the record
};

// The 32 fields in record order.
const std::array<DescrizioneCampoMagazzino, kNumCampiMagazzino>& CampiMagazzino();

struct TSchedaMagazzino {
    static constexpr int kDimensione = kDimSchedaMagazzino;

    std::array<QString, kNumCampiMagazzino> campi;

    QString& operator[](int campo) { return campi[campo]; }
    const QString& operator[](int campo) const { return campi[campo]; }

    // The 4874 bytes: every text trimmed, converted and cut to its
    // capacity, unused bytes zero.
    QByteArray Encode() const;
    // Every field decoded from Windows-1252 and trimmed.
    static TSchedaMagazzino Decode(const QByteArray& bytes);
    // Only the fields `campi` (Campo indexes); the others stay empty. The
    // lists read thousands of records and show a handful of fields each.
    static TSchedaMagazzino DecodeCampi(const QByteArray& bytes, std::span<const int> campi);
};

// The program's folder followed by "Magazzino.pro".
QString PercorsoMagazzino();

// "Magazzino.pro" opened for one handler (open-or-create, 1-based
// positions, every failure a common::ArchiveError).
using ArchivioMagazzino = common::Archivio<TSchedaMagazzino>;

}  // namespace warehouse
