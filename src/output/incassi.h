#pragma once
// The takings of one calendar year, month by month, as the chart of
// monthly takings shows them: for each month the sum of the receipts'
// "Tot. corrispettivi" dated in that month of that year, rounded to whole
// euros.

#include <QString>
#include <array>

namespace output {

// The month (1 to 12) a receipt dated `data` counts in when the chart shows
// year `anno`, or 0 when it does not count: the date must read dd/mm/yyyy
// in its month and year positions, with a month from "01" to "12" and the
// year `anno`. Records of other years and dates of any other shape are
// left out.
int MeseIncasso(const QString& data, const QString& anno);

struct IncassiAnno {
    // The twelve sums as the chart's month memories hold them, January
    // first: "0" for a month without receipts, otherwise the sum as text.
    std::array<QString, 12> somme;
    // The twelve values shown, rounded half up to whole euros.
    std::array<double, 12> valori{};
    // Receipts of the year whose total is not a number (or would carry the
    // month's exact sum beyond what it can hold): left out of the sums
    // instead of spoiling the whole chart.
    int scartate = 0;
};

// Reads the archive at `percorso` (created empty when missing) and sums
// its receipts of year `anno`. Throws common::ArchiveError when the
// archive cannot be opened or read.
IncassiAnno LeggiIncassi(const QString& percorso, const QString& anno);

// The number of copies the copies question asks for: an empty answer or
// one that is not all digits means one copy; 0 means none; more than the
// print dialog can take (999) is cut to that.
int CopieDaStampare(const QString& risposta);
constexpr int kMaxCopie = 999;

}  // namespace output
