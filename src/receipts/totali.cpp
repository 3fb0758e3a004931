#include "receipts/totali.h"

#include "common/textutils.h"

#include <optional>

namespace receipts {
namespace {

// The value of an amount field: 0 when empty, nothing when not a number.
std::optional<double> Valore(const QString& testo)
{
    if (common::Trim(testo).isEmpty())
        return 0.0;
    return common::ParseNumber(testo);
}

}  // namespace

QString ImportoDueDecimali(const QString& testo)
{
    if (common::Trim(testo).isEmpty())
        return QStringLiteral("0,00");
    return common::NormalizzaImporto(testo, QStringLiteral("0,00"), 2);
}

QString NormalizzaPrezzo(const QString& testo)
{
    return common::NormalizzaImporto(testo, QString(), 4);
}

QString NormalizzaAccontoOTassa(const QString& testo)
{
    return common::NormalizzaImporto(testo, QStringLiteral("0,00"), 4);
}

Totali CalcolaTotali(const std::array<QString, 30>& prezzi, const QString& acconti,
                     const QString& tassa)
{
    Totali r;
    r.acconti = common::Trim(acconti).isEmpty() ? QStringLiteral("0,00") : acconti;
    r.tassa = tassa;

    bool ok = true;
    double s = 0.0;
    for (const QString& p : prezzi) {
        const auto v = Valore(p);
        if (!v)
            ok = false;
        else
            s += *v;
    }
    const auto a = Valore(r.acconti);
    const auto t = Valore(tassa);
    if (!ok || !a || !t) {
        r.ok = false;
        r.totCorrispettivi = QStringLiteral("0,00");
        r.totale = QStringLiteral("0,00");
        if (!t)
            r.tassa = QStringLiteral("0,00");
        return r;
    }
    // The totals go through their text, as they are shown, before rounding.
    r.totCorrispettivi = ImportoDueDecimali(common::FormatNumber(s));
    r.tassa = ImportoDueDecimali(tassa);
    r.totale = ImportoDueDecimali(common::FormatNumber((s + *t) - *a));
    return r;
}

}  // namespace receipts
