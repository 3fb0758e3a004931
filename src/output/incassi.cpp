#include "output/incassi.h"

#include "common/archivio.h"
#include "common/textutils.h"
#include "receipts/schedaricevuta.h"

namespace output {

using common::MidStr;
using common::Trim;

namespace {

// The chart needs only the date and the sum of the line amounts.
constexpr std::array<int, 2> kCampiIncasso = {receipts::cData, receipts::cTotCorrispettivi};

}  // namespace

int MeseIncasso(const QString& data, const QString& anno)
{
    // A short or damaged date is padded so that the month and year positions
    // always exist; they then hold blanks and the date is left out.
    const QString d = Trim(data) + QString(10, u' ');
    const QString mese = Trim(MidStr(d, 4, 2));
    const QString annoData = Trim(MidStr(d, 7, 4));
    if (annoData != Trim(anno) || mese.size() != 2 || !common::IsStrANumber(mese))
        return 0;
    const int m = mese.toInt();
    return m >= 1 && m <= 12 ? m : 0;
}

IncassiAnno LeggiIncassi(const QString& percorso, const QString& anno)
{
    IncassiAnno r;
    std::array<double, 12> somme{};
    r.somme.fill(QStringLiteral("0"));

    common::ScorriArchivio<receipts::TSchedaRicevuta>(percorso, [&](const QByteArray& record, int) {
        const receipts::TSchedaRicevuta s = receipts::TSchedaRicevuta::DecodeCampi(record, kCampiIncasso);
        const int mese = MeseIncasso(s[receipts::cData], anno);
        if (mese == 0)
            return;
        const std::optional<double> totale = common::ParseNumber(Trim(s[receipts::cTotCorrispettivi]));
        if (!totale) {
            ++r.scartate;
            return;
        }
        somme[mese - 1] += *totale;
        r.somme[mese - 1] = common::FormatNumber(somme[mese - 1]);
    });

    // The value shown is the month's text rounded to the euro, so that a
    // sum like 12,49999999999999 read back as 12,5 shows as 13.
    for (int i = 0; i < 12; ++i)
        r.valori[i] = common::Rounder(common::ParseNumber(r.somme[i]).value_or(0.0), 0);
    return r;
}

int CopieDaStampare(const QString& risposta)
{
    const QString t = Trim(risposta);
    if (t.isEmpty() || !common::IsStrANumber(t))
        return 1;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n > kMaxCopie)
        return kMaxCopie;
    return int(n);
}

}  // namespace output
