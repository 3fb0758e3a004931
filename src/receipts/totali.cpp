#include "receipts/totali.h"

#include "common/decimale.h"
#include "common/textutils.h"

#include <optional>

namespace receipts {
namespace {

using common::Decimale;

// The value of an amount field: 0 when empty, nothing when not a number.
std::optional<Decimale> Valore(const QString& testo)
{
    if (common::Trim(testo).isEmpty())
        return Decimale();
    return Decimale::Leggi(testo);
}

// A computed total as shown: rounded half up to the cent and completed.
QString DueDecimali(const Decimale& v)
{
    return common::NormalizzaDecimali(v.Testo(2));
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
    std::optional<Decimale> s = Decimale();
    for (const QString& p : prezzi) {
        const auto v = Valore(p);
        if (!v)
            ok = false;
        else
            s = s + *v;
    }
    const auto a = Valore(r.acconti);
    const auto t = Valore(tassa);
    // Totals too large to be held are treated like an amount that is no
    // number.
    const auto dovuto = (s + t) - a;
    if (!ok || !a || !t || !s || !dovuto) {
        r.ok = false;
        r.totCorrispettivi = QStringLiteral("0,00");
        r.totale = QStringLiteral("0,00");
        if (!t)
            r.tassa = QStringLiteral("0,00");
        return r;
    }
    // Exact sums; the amount due takes the stamp duty with all its decimals.
    r.totCorrispettivi = DueDecimali(*s);
    r.tassa = ImportoDueDecimali(tassa);
    r.totale = DueDecimali(*dovuto);
    return r;
}

}  // namespace receipts
