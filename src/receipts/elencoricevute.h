#pragma once
// The receipt list line and the selections of the receipt lists: the
// receipt search by up to ten criteria and the unpaid receipts. Plain
// archive work, no widgets; the summaries of the output area use the same
// line.

#include "common/elenco.h"
#include "receipts/schedaricevuta.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace receipts {

// The fields the receipt list line is made of.
constexpr std::array<int, 7> kCampiRiga = {cNumRic, cData, cCliente, cCodFiscCliente,
                                           cAcconti, cTassa, cTotCorrispettivi};

// The fixed-width line that stands for a receipt: "Ric. n. " and the
// number in 12 columns, "  Data: " and the date in 10, two blanks and the
// customer in 30, "  C.F. " and the fiscal code in 16, "  Acconti: € " and
// the deposits in 8, "  Bollo: " and the stamp duty in 8, "  Totale: € "
// and the sum of the line amounts as it stands. The first 143 characters
// are always the same width, so the columns line up.
QString RigaRicevuta(const TSchedaRicevuta& scheda);

// --- receipt search ---

// The ten criteria of the search, in the order of the search window, and
// the record field each one is matched against.
constexpr int kNumCriteri = 10;
constexpr std::array<int, kNumCriteri> kCampiCriteri = {cNumRic,         cData,        cCliente, cCittaCliente,
                                                        cIvaCliente,     cCodFiscCliente, cPagamento, cBanca,
                                                        cRiferimenti,    cNote};
using CriteriRicerca = std::array<QString, kNumCriteri>;

// A criterion is filled when it holds something besides blanks.
bool CriterioCompilato(const QString& criterio);
int CriteriCompilati(const CriteriRicerca& criteri);
// True when every filled criterion, as typed (blanks kept) and compared
// without the case of the letters A to Z, occurs as a contiguous run in its
// field. With no filled criterion every receipt matches.
bool RicevutaCorrisponde(const TSchedaRicevuta& scheda, const CriteriRicerca& criteri);

// The lines of the receipts of the archive at `percorso` that match, in
// file order, each with its position. The archive is created empty when
// missing; any failure to open or read it throws common::ArchiveError.
std::vector<elenco::RigaElenco> CercaRicevute(const QString& percorso, const CriteriRicerca& criteri);

// --- unpaid receipts ---

// A receipt is unpaid when its paid flag reads "No".
bool RicevutaNonSaldata(const TSchedaRicevuta& scheda);
// The lines of the unpaid receipts, in file order, each with its position;
// failures throw common::ArchiveError.
std::vector<elenco::RigaElenco> RicevuteNonSaldate(const QString& percorso);

// --- reload ---

// The receipt at `posizione` (1-based) of the archive, when it still gives
// the line `riga` (compared without blanks at both ends); nothing when the
// archive no longer holds that receipt there. Failures throw
// common::ArchiveError.
std::optional<TSchedaRicevuta> RicevutaDellaRiga(const QString& percorso, int posizione, const QString& riga);

}  // namespace receipts
