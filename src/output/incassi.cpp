#include "output/incassi.h"

#include "common/archivio.h"
#include "common/decimale.h"
#include "common/textutils.h"
#include "receipts/schedaricevuta.h"

namespace output {

using common::MidStr;
using common::Trim;

namespace {

// A month's sum with one more receipt's takings: nothing when they are not
// a number, or when the sum, or the sum rounded to the euro, would grow
// beyond what an exact decimal holds.
std::optional<common::Decimale> SommaMese(const common::Decimale& somma, const QString& totale)
{
    const auto nuova = somma + common::Decimale::Leggi(Trim(totale));
    if (!nuova || !nuova->Arrotonda(0))
        return std::nullopt;
    return nuova;
}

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
    std::array<common::Decimale, 12> somme{};
    r.somme.fill(QStringLiteral("0"));

    common::ScorriArchivio<receipts::TSchedaRicevuta>(percorso, [&](const QByteArray& record, int) {
        const receipts::TSchedaRicevuta s = receipts::TSchedaRicevuta::DecodeCampi(record, kCampiIncasso);
        const int mese = MeseIncasso(s[receipts::cData], anno);
        if (mese == 0)
            return;
        const auto somma = SommaMese(somme[mese - 1], s[receipts::cTotCorrispettivi]);
        if (!somma) {
            ++r.scartate;
            return;
        }
        somme[mese - 1] = *somma;
        r.somme[mese - 1] = somma->Testo();
    });

    // The value shown is the month's exact sum rounded half up to the euro.
    for (int i = 0; i < 12; ++i)
        r.valori[i] = somme[i].Arrotonda(0)->InDouble();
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
