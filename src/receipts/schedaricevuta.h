#pragma once
// The receipt record: 3077 bytes, 86 length-prefixed Windows-1252 text
// fields followed by the paid flag. One record per receipt, back to back in
// the year's archive "<year>.ric"; a receipt is addressed only by its
// position in the file.

#include "common/archivio.h"
#include "common/recordfile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <span>

namespace receipts {

constexpr int kDimScheda = 3077;
constexpr int kNumCampi = 86;
constexpr int kRighe = 30;

// Index of each text field, in record order. The item lines form two
// blocks of 30: all descriptions, then all amounts.
enum Campo : int {
    cNumRic = 0,
    cData,
    cDitta,
    cViaDitta,
    cCapDitta,
    cCittaDitta,
    cProvDitta,
    cIvaDitta,
    cCodFiscDitta,
    cLibero01,
    cLibero02,
    cCliente,
    cViaCliente,
    cCapCliente,
    cCittaCliente,
    cProvCliente,
    cIvaCliente,
    cCodFiscCliente,
    cRiferimenti,
    cPagamento,
    cBanca,
    cNote,
    cDesc01 = 22,      // cDesc01 + k - 1 for line k
    cPrezzo01 = 52,    // cPrezzo01 + k - 1 for line k
    cTotCorrispettivi = 82,
    cAcconti,
    cTassa,
    cTotale,
};

inline int CampoDesc(int riga) { return cDesc01 + riga - 1; }
inline int CampoPrezzo(int riga) { return cPrezzo01 + riga - 1; }

struct DescrizioneCampo {
    QString nome;             // "NumRic", "Desc07", "Prezzo30"...: the control is "txt" + nome
    common::TextField campo;  // offset and capacity in the record
};

// The 86 text fields in record order.
const std::array<DescrizioneCampo, kNumCampi>& CampiRicevuta();
// The paid flag: always one of the two fixed byte strings below.
constexpr common::TextField kCampoSaldata{3074, 2};
// "Sì" and "No" as stored (length byte included).
QByteArray SaldataSi();
QByteArray SaldataNo();

struct TSchedaRicevuta {
    static constexpr int kDimensione = kDimScheda;

    std::array<QString, kNumCampi> campi;
    bool Saldata = false;
    // The paid flag as read, decoded and trimmed ("Sì", "No" or whatever a
    // damaged record holds); only decoding fills it.
    QString SaldataLetta;

    QString& operator[](int campo) { return campi[campo]; }
    const QString& operator[](int campo) const { return campi[campo]; }

    // The 3077 bytes: every text trimmed, converted and cut to its capacity,
    // unused bytes zero; the paid flag from Saldata.
    QByteArray Encode() const;
    // Reads a record: texts decoded and trimmed; Saldata is true only when
    // the flag reads "Sì" (anything else counts as not paid).
    static TSchedaRicevuta Decode(const QByteArray& bytes);
    // Decodes only the text fields `campi` (Campo indexes; the others stay
    // empty) and always the paid flag: the lists read thousands of records
    // and need a handful of fields each.
    static TSchedaRicevuta DecodeCampi(const QByteArray& bytes, std::span<const int> campi);
};

// The archive of one year: the program's folder, the year and ".ric".
QString PercorsoArchivio(const QString& anno);

// A year's archive opened for one handler: Open() creates a missing file
// empty and never empties an existing one; Leggi, Riscrivi and Aggiungi take
// and give 1-based positions, as shown on the receipt form; every failure
// throws common::ArchiveError.
using ArchivioRicevute = common::Archivio<TSchedaRicevuta>;

}  // namespace receipts
