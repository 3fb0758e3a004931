#include "receipts/elencoricevute.h"

#include "common/recordfile.h"
#include "common/textutils.h"

namespace receipts {

QString RigaRicevuta(const TSchedaRicevuta& s)
{
    using elenco::Colonna;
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
    return !common::Trim(criterio).isEmpty();
}

int CriteriCompilati(const CriteriRicerca& criteri)
{
    int n = 0;
    for (const QString& c : criteri)
        if (CriterioCompilato(c))
            ++n;
    return n;
}

namespace {

struct CriterioAttivo {
    int campo;
    QString chiave;  // lower-cased, blanks kept
};

std::vector<CriterioAttivo> CriteriAttivi(const CriteriRicerca& criteri)
{
    std::vector<CriterioAttivo> attivi;
    for (int i = 0; i < kNumCriteri; ++i)
        if (CriterioCompilato(criteri[i]))
            attivi.push_back({kCampiCriteri[i], common::LowerCase(criteri[i])});
    return attivi;
}

bool Corrisponde(const TSchedaRicevuta& s, const std::vector<CriterioAttivo>& attivi)
{
    for (const CriterioAttivo& c : attivi)
        if (!common::LowerCase(s[c.campo]).contains(c.chiave))
            return false;
    return true;
}

// Reads every record of the archive and keeps the line of those `tiene`
// accepts; the archive is closed before returning, also on failure.
template <class Decodifica, class Tiene>
std::vector<elenco::RigaElenco> Scorri(const QString& percorso, Decodifica decodifica, Tiene tiene)
{
    ArchivioRicevute archivio(percorso);
    archivio.Open();
    std::vector<elenco::RigaElenco> righe;
    righe.reserve(size_t(archivio.Count()));
    archivio.Scorri([&](const QByteArray& record, int posizione) {
        const TSchedaRicevuta s = decodifica(record);
        if (tiene(s))
            righe.push_back({RigaRicevuta(s), posizione});
    });
    archivio.Close();
    return righe;
}

}  // namespace

bool RicevutaCorrisponde(const TSchedaRicevuta& scheda, const CriteriRicerca& criteri)
{
    return Corrisponde(scheda, CriteriAttivi(criteri));
}

std::vector<elenco::RigaElenco> CercaRicevute(const QString& percorso, const CriteriRicerca& criteri)
{
    const std::vector<CriterioAttivo> attivi = CriteriAttivi(criteri);
    std::vector<int> campi(kCampiRiga.begin(), kCampiRiga.end());
    for (const CriterioAttivo& c : attivi)
        campi.push_back(c.campo);
    return Scorri(
        percorso, [&](const QByteArray& rec) { return TSchedaRicevuta::DecodeCampi(rec, campi); },
        [&](const TSchedaRicevuta& s) { return Corrisponde(s, attivi); });
}

bool RicevutaNonSaldata(const TSchedaRicevuta& scheda)
{
    return common::Trim(scheda.SaldataLetta) == QStringLiteral("No");
}

std::vector<elenco::RigaElenco> RicevuteNonSaldate(const QString& percorso)
{
    return Scorri(
        percorso, [](const QByteArray& rec) { return TSchedaRicevuta::DecodeCampi(rec, kCampiRiga); },
        RicevutaNonSaldata);
}

std::optional<TSchedaRicevuta> RicevutaDellaRiga(const QString& percorso, int posizione, const QString& riga)
{
    ArchivioRicevute archivio(percorso);
    archivio.Open();
    std::optional<TSchedaRicevuta> trovata;
    if (posizione >= 1 && posizione <= archivio.Count()) {
        TSchedaRicevuta s = archivio.Leggi(posizione);
        if (common::Trim(RigaRicevuta(s)) == common::Trim(riga))
            trovata = std::move(s);
    }
    archivio.Close();
    return trovata;
}

}  // namespace receipts
