#pragma once
// "Talvero.ini" in the program's folder: the issuer's data and the stamp
// duty proposed on every receipt ([Ditta Emittente]) and the numbering
// rules ([Numerazione Ricevute]). Every access loads the whole file and
// writes it back whole, so the first use creates an empty settings file.

#include <QString>
#include <array>

namespace receipts {

QString PercorsoImpostazioni();

// The ten keys of [Ditta Emittente], in the order of the receipt form's
// issuer controls: Nome, Indirizzo, CAP, Comune, Provincia, Partita IVA,
// Codice Fiscale, Campo Libero 1, Campo Libero 2, Tassa.
constexpr int kChiaviDitta = 10;
const std::array<QString, kChiaviDitta>& ChiaviDitta();
using DatiDitta = std::array<QString, kChiaviDitta>;

struct RegoleNumerazione {
    QString inizio;      // "Inizio" as stored (empty when absent)
    QString annoSolare;  // "Indicazione Anno Solare" as stored
};

// Reading throws platform::IniError when an existing file cannot be read.
// The file is written back after reading; a failure of that write loses
// nothing and is ignored.
DatiDitta LeggiDitta();
RegoleNumerazione LeggiNumerazione();
// Writing throws platform::IniError when the file cannot be written.
void ScriviDitta(const DatiDitta& dati);
void ScriviNumerazione(const QString& inizio, bool annoSolare);

// Messages about the settings file.
QString MsgImpostazioniIlleggibili();
QString MsgImpostazioniNonScritte();
QString MsgInizioNonValido(const QString& inizio);

}  // namespace receipts
