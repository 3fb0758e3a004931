/*
 * Builds the receipts area's list lines and searches by passing receipt-specific pieces
 * (kCampiCriteri, kCampiRiga, RigaRicevuta) to the shared elenco routines. The same RigaRicevuta
 * formatter serves search results, the unpaid listing and the lookup of a chosen line's record.
 */
#include "receipts/elencoricevute.h"

#include "common/ricerca.h"
#include "common/textutils.h"

namespace receipts {

QString RigaRicevuta(const TSchedaRicevuta& s)
{
    using elenco::Colonna;
    // Every field but the closing total goes through Colonna with a fixed width argument, while
    // the total is only trimmed.
    QString r;
    r.reserve(160);
    r += QStringLiteral("Ric. n. ");
    r += Colonna(s[cNumRic], 12);
    r += QStringLiteral("  Data: ");
    r += Colonna(s[cData], 10);
    r += QStringLiteral("  ");
    r += Colonna(s[cCliente], 30);
    r += QStringLiteral("  C.F. ");
    r += Colonna(s[cCodFiscCliente], 16);
    r += QStringLiteral("  Acconti: € ");
    r += Colonna(s[cAcconti], 8);
    r += QStringLiteral("  Bollo: ");
    r += Colonna(s[cTassa], 8);
    r += QStringLiteral("  Totale: € ");
    r += common::Trim(s[cTotCorrispettivi]);
    return r;
}

bool CriterioCompilato(const QString& criterio)
{
    return elenco::CriterioCompilato(criterio);
}

int CriteriCompilati(const CriteriRicerca& criteri)
{
    return elenco::CriteriCompilati(criteri);
}

bool RicevutaCorrisponde(const TSchedaRicevuta& scheda, const CriteriRicerca& criteri)
{
    return elenco::Corrisponde(scheda, criteri, kCampiCriteri);
}

std::vector<elenco::RigaElenco> CercaRicevute(const QString& percorso, const CriteriRicerca& criteri)
{
    return elenco::CercaNellArchivio<TSchedaRicevuta>(percorso, criteri, kCampiCriteri, kCampiRiga, RigaRicevuta);
}

bool RicevutaNonSaldata(const TSchedaRicevuta& scheda)
{
    // A receipt is unpaid only when its stored flag, trimmed, is exactly "No". Any other value,
    // blank included, gives false.
    return common::Trim(scheda.SaldataLetta) == QStringLiteral("No");
}

std::vector<elenco::RigaElenco> RicevuteNonSaldate(const QString& percorso)
{
    return elenco::RigheArchivio<TSchedaRicevuta>(percorso, kCampiRiga, RicevutaNonSaldata, RigaRicevuta);
}

std::optional<TSchedaRicevuta> RicevutaDellaRiga(const QString& percorso, int posizione, const QString& riga)
{
    return elenco::SchedaDellaRiga<TSchedaRicevuta>(percorso, posizione, riga, RigaRicevuta);
}

}  // namespace receipts
