/*
 * Reads and writes the program's settings file through IniFile: the issuer's ten values under one
 * section and the two numbering rules under another. Every function opens its own IniFile on the
 * path from PercorsoImpostazioni, so nothing is cached between calls and each write is saved at
 * once by UpdateFile. Reads rewrite the file afterwards but ignore a failed rewrite; writes let
 * IniError reach the caller. Values are trimmed when written, not when read.
 */
#include "receipts/impostazioni.h"

#include "common/textutils.h"
#include "platform/inifile.h"
#include "platform/paths.h"

namespace receipts {
namespace {

const QString kSezioneDitta = QStringLiteral("Ditta Emittente");
const QString kSezioneNumerazione = QStringLiteral("Numerazione Ricevute");
const QString kInizio = QStringLiteral("Inizio");
const QString kAnnoSolare = QStringLiteral("Indicazione Anno Solare");

// Rewriting after a read is what creates the file on first use; a folder that can't be written
// must not turn a successful read into an error.
void RiscriviDopoLettura(platform::IniFile& ini)
{
    try {
        ini.UpdateFile();
    } catch (const platform::IniError&) {
        // Only values were read: the file on disk still holds them.
    }
}

}  // namespace

QString PercorsoImpostazioni()
{
    return platform::ProgramFolder() + QStringLiteral("Talvero.ini");
}

const std::array<QString, kChiaviDitta>& ChiaviDitta()
{
    // Built once on first call; index i pairs with DatiDitta[i], so reordering these keys pairs
    // each stored value with a different issuer control.
    static const std::array<QString, kChiaviDitta> chiavi = {
        QStringLiteral("Nome"),           QStringLiteral("Indirizzo"),
        QStringLiteral("CAP"),            QStringLiteral("Comune"),
        QStringLiteral("Provincia"),      QStringLiteral("Partita IVA"),
        QStringLiteral("Codice Fiscale"), QStringLiteral("Campo Libero 1"),
        QStringLiteral("Campo Libero 2"), QStringLiteral("Tassa"),
    };
    return chiavi;
}

DatiDitta LeggiDitta()
{
    platform::IniFile ini(PercorsoImpostazioni());
    DatiDitta d;
    for (int i = 0; i < kChiaviDitta; ++i)
        d[i] = ini.ReadString(kSezioneDitta, ChiaviDitta()[i], QString());
    RiscriviDopoLettura(ini);
    return d;
}

RegoleNumerazione LeggiNumerazione()
{
    platform::IniFile ini(PercorsoImpostazioni());
    RegoleNumerazione r;
    r.inizio = ini.ReadString(kSezioneNumerazione, kInizio, QString());
    r.annoSolare = ini.ReadString(kSezioneNumerazione, kAnnoSolare, QString());
    RiscriviDopoLettura(ini);
    return r;
}

void ScriviDitta(const DatiDitta& dati)
{
    platform::IniFile ini(PercorsoImpostazioni());
    for (int i = 0; i < kChiaviDitta; ++i)
        ini.WriteString(kSezioneDitta, ChiaviDitta()[i], common::Trim(dati[i]));
    ini.UpdateFile();
}

void ScriviNumerazione(const QString& inizio, bool annoSolare)
{
    platform::IniFile ini(PercorsoImpostazioni());
    ini.WriteString(kSezioneNumerazione, kInizio, common::Trim(inizio));
    // Stored as "Sì" or "No"; NumeroProposto appends the year only for "Sì" after trimming.
    ini.WriteString(kSezioneNumerazione, kAnnoSolare,
                    annoSolare ? QStringLiteral("Sì") : QStringLiteral("No"));
    ini.UpdateFile();
}

QString MsgImpostazioniIlleggibili()
{
    return QStringLiteral("Attenzione: il sistema non permette di leggere il file delle impostazioni \"") +
           PercorsoImpostazioni() + QStringLiteral("\".");
}

QString MsgImpostazioniNonScritte()
{
    return QStringLiteral("Attenzione: il sistema non permette di salvare il file delle impostazioni \"") +
           PercorsoImpostazioni() +
           QStringLiteral("\".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString MsgInizioNonValido(const QString& inizio)
{
    // Trimmed, so the message shows the value without the blanks InizioNumerazione also drops.
    return QStringLiteral("Attenzione: il numero di inizio della numerazione delle ricevute (\"") +
           common::Trim(inizio) +
           QStringLiteral("\") indicato nelle impostazioni non è un numero intero.\n\r\n\r"
                          "Correggerlo con la funzione di impostazione della numerazione.");
}

}  // namespace receipts
