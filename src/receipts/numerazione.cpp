/*
 * Turns the stored start text into a number and proposes the next receipt number from it.
 */
#include "receipts/numerazione.h"

#include "common/textutils.h"

namespace receipts {

// Blank text means 1; " -5 " gives -5; a lone sign or nineteen digits give nullopt.
std::optional<qint64> InizioNumerazione(const QString& testo)
{
    const QString t = common::Trim(testo);
    if (t.isEmpty())
        return 1;
    QString cifre = t;
    bool negativo = false;
    if (cifre.startsWith(u'+') || cifre.startsWith(u'-')) {
        negativo = cifre.startsWith(u'-');
        cifre.remove(0, 1);
    }
    // Up to eighteen digits: the sum with the record count stays far from
    // any overflow.
    if (cifre.isEmpty() || cifre.size() > 18 || !common::IsStrANumber(cifre))
        return std::nullopt;
    const qint64 v = cifre.toLongLong();
    return negativo ? -v : v;
}

QString NumeroProposto(qint64 inizio, int conteggio, const QString& annoSolare, const QDate& oggi)
{
    // Example: inizio 1 and conteggio 4 give "5"; with "Sì" and a date in 2016, "5/2016".
    const QString n = QString::number(inizio + conteggio);
    if (common::Trim(annoSolare) == QStringLiteral("Sì"))
        return n + u'/' + QStringLiteral("%1").arg(oggi.year(), 4, 10, QChar(u'0'));
    return n;
}

}  // namespace receipts
