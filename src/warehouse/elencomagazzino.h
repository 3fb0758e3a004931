#pragma once
// The warehouse lists without their windows: the item list line shared by
// the item search and the under-stock list, the picker's line, the search
// by up to ten criteria, the under-stock selection, the reload of a listed
// item and the picker's stock update. Plain archive work over
// "Magazzino.pro"; every failure to open, read or write it throws
// common::ArchiveError.

#include "common/decimale.h"
#include "common/elenco.h"
#include "warehouse/schedamagazzino.h"

#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace warehouse {

// The item line: the code in 30 columns, two blanks, brand, one blank and
// model in 40, "  Costo: " and the cost in 12, "  Giacenza: " and the stock
// in 12, "  Note: " and the whole note.
QString RigaArticolo(const TSchedaMagazzino& scheda);
// The picker's line: the code in 30 columns, two blanks, the description
// in 45, "  Prezzo: " and the price without VAT in 15, "  Giacenza: " and
// the whole stock.
QString RigaImportazione(const TSchedaMagazzino& scheda);

// The fields each line is made of.
inline constexpr int kCampiRigaArticolo[] = {cCodice, cMarca, cModello, cCosto, cGiacenza, cNote};
inline constexpr int kCampiRigaImportazione[] = {cCodice, cDescrizione, cPrezzo, cGiacenza};

// --- search ---

// The ten criteria of the item search and of the picker, in the order of
// their windows, and the record field each one is matched against.
constexpr int kNumCriteri = 10;
constexpr std::array<int, kNumCriteri> kCampiCriteri = {cCodice,    cTipologia, cMarca,     cModello,
                                                        cDescrizione, cAccessori, cFornitore, cDocumento,
                                                        cCollocazione, cNote};
using CriteriRicerca = std::array<QString, kNumCriteri>;

// A criterion is filled when it holds something besides blanks; a blank
// criterion is no criterion at all.
int CriteriCompilati(const CriteriRicerca& criteri);
// True when every filled criterion, as typed (blanks kept) and compared
// without the case of the letters A to Z, occurs in its field. With no
// filled criterion every item matches.
bool ArticoloCorrisponde(const TSchedaMagazzino& scheda, const CriteriRicerca& criteri);

enum class TipoRiga { Articolo, Importazione };
QString Riga(TipoRiga tipo, const TSchedaMagazzino& scheda);

// The lines of the matching items of the archive at `percorso` (created
// empty when missing), in file order, each with its position.
std::vector<elenco::RigaElenco> CercaArticoli(const QString& percorso, const CriteriRicerca& criteri,
                                              TipoRiga tipo = TipoRiga::Articolo);

// --- under-stock list ---

// Whether an item is at or under its minimum: an empty stock or minimum
// counts as 0; nothing when either is not a number.
std::optional<bool> SottoScorta(const QString& giacenza, const QString& sottoscorta);
// The item lines of the items at or under their minimum, in file order.
// A record that cannot be read or whose stock or minimum is not a number is
// passed over and the following ones are examined; only an archive that
// cannot be opened throws.
std::vector<elenco::RigaElenco> ArticoliSottoscorta(const QString& percorso);

// --- reload ---

// The whole item at `posizione` (1-based) when it still gives the line
// `riga` (compared without blanks at both ends); nothing when the archive
// no longer holds that item there.
std::optional<TSchedaMagazzino> ArticoloDellaRiga(const QString& percorso, int posizione, const QString& riga,
                                                  TipoRiga tipo);

// --- the picker's stock update ---

// Why an update was refused; the archive is then untouched.
enum class RifiutoScarico {
    QuantitaMancante,    // the quantity is empty
    QuantitaNonValida,   // not a number, or below zero
    ArticoloCambiato,    // the item at the position no longer gives the chosen line
    GiacenzaNonValida,   // the stored stock is not a number
    CostoNonValido,      // the stored cost is not a number
    QuantitaEccessiva,   // more than the stock
    NonRegistrabile,     // the new stock does not fit its field
    ValoreNonRegistrabile,  // the new value does not fit its field
};
QString MessaggioRifiuto(RifiutoScarico rifiuto);

// The warning when an update failed and the item's old record could not be
// put back either: the archive may not hold what it held before.
QString MessaggioArchivioIncerto();

struct Scarico {
    TSchedaMagazzino scheda;  // the item as read, with its new stock and value
    QString giacenza;         // new stock: stock - quantity, exact, in number text
    QString valore;           // cost x new stock, rounded to cents ("12,50")
};

// The new stock and value of an item for a quantity taken off its stock,
// in exact decimals; the refusal when they cannot be computed or held.
// An empty cost counts as 0,00 and an empty stock as 0.
std::variant<Scarico, RifiutoScarico> CalcolaScarico(const TSchedaMagazzino& scheda, const QString& quantita);

// Reads the item at `posizione` again, checks that it still gives the
// picker line `riga`, computes the update from its stock as stored now and
// rewrites only its stock and value fields in place (every other byte of
// the archive stays as it was). Returns the item with its new stock and
// value, or the refusal (nothing written). The rewrite is all or nothing:
// when writing the record, syncing it or closing the archive fails, the
// item's old bytes are put back and ArchiveError is thrown, or
// ArchiveRestoreError when even they cannot be put back.
std::variant<Scarico, RifiutoScarico> ScaricaGiacenza(const QString& percorso, int posizione, const QString& riga,
                                                      const QString& quantita);

// The quantity edit's exit rule: empty stays empty; a number is rounded
// half up to four decimals and written in the general form ("2,5", "007"
// -> "7"); anything else becomes "0".
QString RegolaQuantitaScarico(const QString& testo);

}  // namespace warehouse
