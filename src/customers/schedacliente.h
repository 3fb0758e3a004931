#pragma once
// The customer record: 4043 bytes, 51 length-prefixed Windows-1252 text
// fields, back to back in "Clienti.pro" in the program's folder. A customer
// is addressed only by its position in the file.

#include "common/archivio.h"
#include "common/recordfile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <span>

namespace customers {

constexpr int kDimScheda = 4043;
constexpr int kNumCampi = 51;

// Index of each field, in record order. The card's control of a field is
// "txt" + its name ("lbl" + its name for the six attachment fields).
#define TALVERO_CAMPI_CLIENTE(X)                                                                 \
    X(Cognome, 50) X(Nome, 50) X(CodFisc, 16) X(Sesso, 1) X(DataNasc, 10) X(ComuneNasc, 50)      \
    X(ProvNasc, 2) X(Iva, 11) X(Indirizzo, 50) X(Cap, 5) X(ComuneRes, 50) X(ProvRes, 2)          \
    X(Stato, 50) X(Familiari, 250) X(Recapito, 50) X(TelCasa, 50) X(TelCel, 50) X(TelUff, 50)     \
    X(Fax, 50) X(Email, 50) X(Qualifiche, 250) X(Professione, 50) X(Iban, 27)                    \
    X(Intestatario, 50) X(Banca, 50) X(Carta, 50) X(ScadeCarta, 10) X(Prodotti, 250)             \
    X(Pagamento, 120) X(Note, 250) X(TipoDoc, 50) X(NumDoc, 50) X(EnteRil, 50) X(DataRil, 10)    \
    X(DataSca, 10) X(Codice, 30) X(Categoria, 50) X(Zona, 50) X(Acquisto, 50) X(Decorrenza, 10)  \
    X(Scadenza, 10) X(Preavviso, 3) X(Totale, 15) X(Frazionamento, 50) X(Rata, 50)               \
    X(File01, 250) X(File02, 250) X(File03, 250) X(Desc01, 250) X(Desc02, 250) X(Desc03, 250)

enum Campo : int {
#define TALVERO_ENUM(N, C) c##N,
    TALVERO_CAMPI_CLIENTE(TALVERO_ENUM)
#undef TALVERO_ENUM
};

// The 45 fields the card shows in edits (the six attachment fields after
// them are hidden labels).
constexpr int kNumEdit = 45;

struct DescrizioneCampo {
    QString nome;             // "Cognome", "File01"...
    common::TextField campo;  // offset and capacity in the record
};

// The 51 fields in record order.
const std::array<DescrizioneCampo, kNumCampi>& CampiCliente();

struct TSchedaCliente {
    static constexpr int kDimensione = kDimScheda;

    std::array<QString, kNumCampi> campi;

    QString& operator[](int campo) { return campi[campo]; }
    const QString& operator[](int campo) const { return campi[campo]; }

    // The 4043 bytes: every text trimmed, converted and cut to its
    // capacity, unused bytes zero.
    QByteArray Encode() const;
    // Reads a record: texts decoded and trimmed.
    static TSchedaCliente Decode(const QByteArray& bytes);
    // Decodes only the fields `campi` (the others stay empty): the lists
    // read every record and show a handful of fields each.
    static TSchedaCliente DecodeCampi(const QByteArray& bytes, std::span<const int> campi);
};

// The program's folder + "Clienti.pro".
QString PercorsoArchivio();

// The customer archive opened for one handler (see common::Archivio).
using ArchivioClienti = common::Archivio<TSchedaCliente>;

}  // namespace customers
