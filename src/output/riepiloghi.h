#pragma once
// The period summaries of a year's receipts archive: the receipts of one
// month, one quarter or the whole year, each as its receipt list line in
// file order, and four totals (takings, deposits, stamp duty, amounts
// due). Plain archive work, no widgets.

#include "common/decimale.h"
#include "common/elenco.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace output {

enum class TipoRiepilogo { Mensile, Trimestrale, Annuale };

// The choices of the period list: the twelve months ("GENNAIO"...) or the
// four quarters ("GENNAIO, FEBBRAIO, MARZO"...); none for the year.
QStringList VociPeriodo(TipoRiepilogo tipo);

// The period a month part of a date falls in, in small letters: "03" gives
// "marzo" (monthly) or "gennaio, febbraio, marzo" (quarterly); any other
// month part is returned as it is and matches no period.
QString PeriodoDelMese(TipoRiepilogo tipo, const QString& mese);

// The period label: "Ricevute emesse nel mese di marzo 2024", "Ricevute
// emesse nel trimestre di gennaio, febbraio, marzo 2024", "Ricevute emesse
// nell'anno 2024". `scelta` is the chosen item of the period list.
QString TitoloRiepilogo(TipoRiepilogo tipo, const QString& scelta, const QString& anno);

struct TotaliRiepilogo {
    common::Decimale corrispettivi;  // sum of the line amounts
    common::Decimale acconti;
    common::Decimale bollo;
    common::Decimale saldato;        // amounts due
};

struct Riepilogo {
    std::vector<elenco::RigaElenco> righe;
    TotaliRiepilogo totali;
};

// Builds the summary of the archive at `percorso` (created empty when
// missing): every receipt whose date ("dd/mm/yyyy": month at characters 4
// and 5, year at 7 to 10) falls in the chosen period of year `anno`.
// A receipt with an empty date, or whose takings, deposits, stamp duty or
// amount due is not a number, is left out of the list and of the totals;
// an empty amount counts as 0. The totals are exact decimal sums; a receipt
// that would carry one beyond what it can hold is left out likewise. A
// failure to open or read the archive throws common::ArchiveError, so no
// partial summary is ever returned.
Riepilogo CalcolaRiepilogo(const QString& percorso, TipoRiepilogo tipo, const QString& scelta,
                           const QString& anno);

// A total as the window shows it: rounded half up to four decimals, at
// least two decimals, after "€ " ("€ 120,50", "€ 2,2346").
QString TestoTotale(const common::Decimale& totale);

// The count sentence of the summaries.
QString FraseRiepilogo(int numero);

// The printed memo of a summary: the list's lines, a line of 26 hyphens and
// the four totals, each after its 24-character caption.
QStringList RigheStampaRiepilogo(const QStringList& righe, const std::array<QString, 4>& totali);

}  // namespace output
