/*
 * Builds period summaries from a receipts archive. CalcolaRiepilogo walks every record, decodes
 * only the eight fields in kCampiRiepilogo, keeps a receipt when its date falls in the chosen
 * period and year, and adds its amounts through ConRicevuta. A receipt is listed only when all
 * four of its sums succeed. VociPeriodo, PeriodoDelMese and TitoloRiepilogo all build their period
 * texts from kMesi, so a period-list item, once trimmed and lowercased, compares equal to what
 * PeriodoDelMese returns for a matching month.
 */
#include "output/riepiloghi.h"

#include "common/archivio.h"
#include "common/decimale.h"
#include "common/textutils.h"
#include "receipts/elencoricevute.h"
#include "receipts/schedaricevuta.h"

#include <optional>

namespace output {
namespace {

const char* const kMesi[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                               "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// `m` must be 1 to 12; it is used as an index without a check.
QString NomeMese(int m)
{
    return QString::fromLatin1(kMesi[m - 1]);
}

// `t` must be 1 to 4; t = 2 gives months 4, 5 and 6, "aprile, maggio, giugno".
QString NomeTrimestre(int t)
{
    return NomeMese(3 * t - 2) + QStringLiteral(", ") + NomeMese(3 * t - 1) + QStringLiteral(", ") +
           NomeMese(3 * t);
}

// The value of an amount text; an empty text is 0, a text that is not a
// number gives nothing.
std::optional<common::Decimale> Importo(const QString& testo)
{
    const QString t = common::Trim(testo);
    if (t.isEmpty())
        return common::Decimale();
    return common::Decimale::Leggi(t);
}

// The four totals with one more receipt's amounts added; nothing when an
// amount is not a number or a total would grow beyond what it can hold
// (the receipt is then left out).
std::optional<TotaliRiepilogo> ConRicevuta(const TotaliRiepilogo& totali,
                                           const receipts::TSchedaRicevuta& s)
{
    using namespace receipts;
    // Each sum is checked below; one empty sum drops the whole receipt, so the list and all four
    // totals always cover the same receipts.
    const auto corrispettivi = totali.corrispettivi + Importo(s[cTotCorrispettivi]);
    const auto acconti = totali.acconti + Importo(s[cAcconti]);
    const auto bollo = totali.bollo + Importo(s[cTassa]);
    const auto saldato = totali.saldato + Importo(s[cTotale]);
    if (!corrispettivi || !acconti || !bollo || !saldato)
        return std::nullopt;
    return TotaliRiepilogo{*corrispettivi, *acconti, *bollo, *saldato};
}

constexpr std::array<int, 8> kCampiRiepilogo = {receipts::cNumRic,         receipts::cData,
                                                receipts::cCliente,        receipts::cCodFiscCliente,
                                                receipts::cAcconti,        receipts::cTassa,
                                                receipts::cTotCorrispettivi, receipts::cTotale};

}  // namespace

QStringList VociPeriodo(TipoRiepilogo tipo)
{
    QStringList voci;
    if (tipo == TipoRiepilogo::Mensile) {
        for (int m = 1; m <= 12; ++m)
            voci << common::UpperCase(NomeMese(m));
    } else if (tipo == TipoRiepilogo::Trimestrale) {
        for (int t = 1; t <= 4; ++t)
            voci << common::UpperCase(NomeTrimestre(t));
    }
    return voci;
}

QString PeriodoDelMese(TipoRiepilogo tipo, const QString& mese)
{
    static const QStringList numeri = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                       QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                       QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                       QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
    // indexOf gives -1 for anything but the exact two-digit texts "01" to "12" ("3" or " 3"
    // included), which makes m zero.
    const int m = int(numeri.indexOf(mese)) + 1;
    if (m == 0)
        return mese;
    if (tipo == TipoRiepilogo::Trimestrale)
        return NomeTrimestre((m + 2) / 3);
    return NomeMese(m);
}

QString TitoloRiepilogo(TipoRiepilogo tipo, const QString& scelta, const QString& anno)
{
    // Lowercasing turns an uppercase list item such as "MARZO" into the form used in the title;
    // for the year the period is ignored.
    const QString periodo = common::LowerCase(common::Trim(scelta));
    const QString a = common::Trim(anno);
    switch (tipo) {
    case TipoRiepilogo::Mensile:
        return QStringLiteral("Ricevute emesse nel mese di ") + periodo + u' ' + a;
    case TipoRiepilogo::Trimestrale:
        return QStringLiteral("Ricevute emesse nel trimestre di ") + periodo + u' ' + a;
    case TipoRiepilogo::Annuale:
        break;
    }
    return QStringLiteral("Ricevute emesse nell'anno ") + a;
}

Riepilogo CalcolaRiepilogo(const QString& percorso, TipoRiepilogo tipo, const QString& scelta,
                           const QString& anno)
{
    using namespace receipts;
    // Normalised the same way as in TitoloRiepilogo, so it can be compared with PeriodoDelMese's
    // lowercase output.
    const QString periodoScelto = common::LowerCase(common::Trim(scelta));
    const QString annoScelto = common::Trim(anno);

    Riepilogo r;
    common::ScorriArchivio<TSchedaRicevuta>(percorso, [&](const QByteArray& record, int posizione) {
        const TSchedaRicevuta s = TSchedaRicevuta::DecodeCampi(record, kCampiRiepilogo);
        const QString data = common::Trim(s[cData]);
        if (data.isEmpty())
            return;
        // The padding lets a short date still yield its month and year slices: a missing part
        // comes back as blanks, which trim to empty. With "15/03/2024" the month is "03" and the
        // year "2024".
        const QString testo = data + QString(10, u' ');
        const QString mese = common::Trim(common::MidStr(testo, 4, 2));
        const QString annoRic = common::Trim(common::MidStr(testo, 7, 4));
        // The yearly summary skips the period test and filters on the year alone.
        if (tipo != TipoRiepilogo::Annuale && PeriodoDelMese(tipo, mese) != periodoScelto)
            return;
        if (annoRic != annoScelto)
            return;
        const auto totali = ConRicevuta(r.totali, s);
        if (!totali)
            return;
        // The row and the new totals are stored together, after every check has passed;
        // `posizione` keeps the record's place in the archive.
        r.righe.push_back({RigaRicevuta(s), posizione});
        r.totali = *totali;
    });
    return r;
}

QString TestoTotale(const common::Decimale& totale)
{
    // Rounded half up to four decimals and completed to at least two.
    return QStringLiteral("€ ") + common::NormalizzaDecimali(totale.Testo(4));
}

QString FraseRiepilogo(int numero)
{
    return QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(numero);
}

QStringList RigheStampaRiepilogo(const QStringList& righe, const std::array<QString, 4>& totali)
{
    static const char* const didascalie[4] = {"TOT. CORRISPETTIVI:     ", "Tot. acconti:           ",
                                              "Tot. imposta di bollo:  ", "Totale saldato:         "};
    QStringList memo = righe;
    // This separator sits between the list lines and the totals block.
    memo << QString(26, u'-');
    for (int i = 0; i < 4; ++i)
        memo << QString::fromLatin1(didascalie[i]) + common::Trim(totali[i]);
    return memo;
}

}  // namespace output
