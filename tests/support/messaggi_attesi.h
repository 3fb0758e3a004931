#pragma once
// Messages that many windows show, spelled out character by character, so
// that a test compares what the user reads with the text itself and not
// with the routine that builds it.

#include <QString>

// An archive that cannot be opened, read or written.
inline const QString kArchivioInaccessibile = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A card whose save failed and whose archive could not be brought back to
// what it held before.
inline const QString kSchedaForseDanneggiata = QStringLiteral(
    "Attenzione: non è stato possibile salvare la scheda né riportare l'archivio allo stato precedente: la scheda "
    "memorizzata in archivio potrebbe essere danneggiata.\n\r\n\rQuando sarà di nuovo possibile scrivere nella "
    "cartella di installazione del programma, salvare ancora la scheda per memorizzarla per intero.");

// A spreadsheet export that cannot write its file.
inline const QString kEsportazioneNonRiuscita = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");
