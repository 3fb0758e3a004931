#pragma once
// The number "Nuovo" proposes: the first number of the settings plus the
// receipts already in the year's archive, optionally followed by "/" and
// the current year.

#include <QDate>
#include <QString>
#include <optional>

namespace receipts {

// The first number as the settings hold it: empty (after trimming) counts
// as 1; otherwise a whole number (optional sign, digits only). Nothing when
// the text is not a whole number.
std::optional<qint64> InizioNumerazione(const QString& inizio);

// `inizio` + `conteggio`; when `annoSolare` (trimmed) is exactly "Sì",
// followed by "/" and the four-digit year of `oggi`.
QString NumeroProposto(qint64 inizio, int conteggio, const QString& annoSolare, const QDate& oggi);

}  // namespace receipts
