#pragma once
// The customer lists: the customer search by up to ten criteria, the list
// of instalments due or overdue, their fixed-width lines, the reload of the
// record a line stands for, and the nine receipt fields a chosen customer
// fills. Plain archive work, no widgets.

#include "common/elenco.h"
#include "customers/schedacliente.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace customers {

// --- lines ---

// The customer line: surname and name in 28 columns, "  C.F. " and the
// fiscal code in 16, "  Zona: " and the area in 24, "  Tel. " and the
// preferred contact in 14, "  Note: " and the notes as they stand.
QString RigaCliente(const TSchedaCliente& scheda);
// The fields the customer line is made of.
constexpr std::array<int, 6> kCampiRigaCliente = {cCognome, cNome, cCodFisc, cZona, cRecapito, cNote};

// The instalment line: surname and name in 30 columns, "  Tel. " and the
// preferred contact in 12, "  Scad. " and the due date in 10,
// "  Rata: € " and the instalment in 15, "  Acquisto: " and the purchase as
// it stands.
QString RigaRata(const TSchedaCliente& scheda);
// The fields the instalment line and its rule read.
constexpr std::array<int, 7> kCampiRigaRata = {cCognome, cNome, cRecapito, cScadenza, cRata, cAcquisto, cPreavviso};

// --- customer search ---

// The ten criteria, in the order of the search window, and the record
// field each one is matched against.
constexpr int kNumCriteri = 10;
constexpr std::array<int, kNumCriteri> kCampiCriteri = {cCognome, cNome,  cCodice,   cCategoria, cCodFisc,
                                                        cIva,     cZona,  cProdotti, cAcquisto,  cNote};
using CriteriRicerca = std::array<QString, kNumCriteri>;

// A criterion is filled when it holds something besides blanks.
bool CriterioCompilato(const QString& criterio);
int CriteriCompilati(const CriteriRicerca& criteri);
// True when every filled criterion, as typed (blanks kept) and compared
// without the case of the letters A to Z, occurs as a contiguous run in its
// field. With no filled criterion every customer matches.
bool ClienteCorrisponde(const TSchedaCliente& scheda, const CriteriRicerca& criteri);

// The lines of the matching customers of the archive at `percorso`, in
// file order, each with its position. The archive is created empty when
// missing; a failure to open or read it throws common::ArchiveError.
std::vector<elenco::RigaElenco> CercaClienti(const QString& percorso, const CriteriRicerca& criteri);

// --- instalments due ---

// Whether the customer's next instalment is due by `oggi`: the due date
// less the notice (whole days) is not after today. Nothing when the due
// date is not a date or the notice not a whole number of days (digits
// only), so the caller can pass over the record.
std::optional<bool> RataInScadenza(const TSchedaCliente& scheda, const QDate& oggi);

// The lines of the customers whose instalment is due, in file order, each
// with its position; records whose due date or notice cannot be read are
// passed over. A failure to open or read the archive throws
// common::ArchiveError.
std::vector<elenco::RigaElenco> RateInScadenza(const QString& percorso, const QDate& oggi);

// --- reload ---

// The whole customer at `posizione` (1-based) of the archive, when the
// line `compone` makes of it is still `riga` (compared without blanks at
// both ends); nothing when the archive no longer holds that customer
// there. Failures throw common::ArchiveError.
std::optional<TSchedaCliente> ClienteDellaRiga(const QString& percorso, int posizione, const QString& riga,
                                               QString (*compone)(const TSchedaCliente&));

// --- the receipt's customer ---

// The nine receipt fields a customer fills, in this order: customer
// (surname, one blank, name), street, postcode, town, province, fiscal
// code, VAT number, bank, payment terms.
constexpr int kNumCampiRicevuta = 9;
const std::array<int, kNumCampiRicevuta>& CampiRicevutaCliente();
// Their texts for `scheda`, each trimmed and cut to the capacity of its
// receipt field (then trimmed again), so that the receipt form shows,
// prints and stores the same text.
std::array<QString, kNumCampiRicevuta> TestiRicevuta(const TSchedaCliente& scheda);

}  // namespace customers
