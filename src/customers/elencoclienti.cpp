/*
 * Builds the customer lists from the archive: fixed-width text lines for customers and for
 * instalments, the match of a record against the ten search criteria, the due test for
 * instalments, and the nine texts a customer supplies to a receipt. The search, the instalment
 * list and the reload all delegate the archive reading to the generic elenco helpers. Each passes
 * the fields it reads and a function that turns a record into its line. ClienteDellaRiga rebuilds
 * a line with the same function to check that a position still holds the same customer.
 * TestiRicevuta and CampiRicevutaCliente share one field order.
 */
#include "customers/elencoclienti.h"

#include "common/ricerca.h"
#include "common/textutils.h"
#include "receipts/schedaricevuta.h"

namespace customers {

using elenco::Colonna;

namespace {

// Both parts are trimmed and joined by a single blank; this is the text of the receipt's customer
// field.
QString CognomeNome(const TSchedaCliente& s)
{
    return common::Trim(s[cCognome]) + u' ' + common::Trim(s[cNome]);
}

}  // namespace

QString RigaCliente(const TSchedaCliente& s)
{
    QString r;
    r.reserve(140);
    r += elenco::ColonnaUnita(s[cCognome], s[cNome], 28);
    r += QStringLiteral("  C.F. ");
    r += Colonna(s[cCodFisc], 16);
    r += QStringLiteral("  Zona: ");
    r += Colonna(s[cZona], 24);
    r += QStringLiteral("  Tel. ");
    r += Colonna(s[cRecapito], 14);
    r += QStringLiteral("  Note: ");
    r += common::Trim(s[cNote]);
    return r;
}

QString RigaRata(const TSchedaCliente& s)
{
    QString r;
    r.reserve(140);
    r += elenco::ColonnaUnita(s[cCognome], s[cNome], 30);
    r += QStringLiteral("  Tel. ");
    r += Colonna(s[cRecapito], 12);
    r += QStringLiteral("  Scad. ");
    r += Colonna(s[cScadenza], 10);
    r += QStringLiteral("  Rata: € ");
    r += Colonna(s[cRata], 15);
    r += QStringLiteral("  Acquisto: ");
    r += common::Trim(s[cAcquisto]);
    return r;
}

// ---------------------------------------------------------------- search

bool CriterioCompilato(const QString& criterio)
{
    return elenco::CriterioCompilato(criterio);
}

int CriteriCompilati(const CriteriRicerca& criteri)
{
    return elenco::CriteriCompilati(criteri);
}

bool ClienteCorrisponde(const TSchedaCliente& scheda, const CriteriRicerca& criteri)
{
    // Criterion i is matched against record field kCampiCriteri[i], so the criteria array and this
    // table must stay in the same order.
    return elenco::Corrisponde(scheda, criteri, kCampiCriteri);
}

std::vector<elenco::RigaElenco> CercaClienti(const QString& percorso, const CriteriRicerca& criteri)
{
    return elenco::CercaNellArchivio<TSchedaCliente>(percorso, criteri, kCampiCriteri, kCampiRigaCliente,
                                                     RigaCliente);
}

// ---------------------------------------------------------------- instalments

std::optional<bool> RataInScadenza(const TSchedaCliente& s, const QDate& oggi)
{
    // A due date written as "d/m" alone takes the current year through ParseDate.
    const std::optional<QDate> scadenza = common::ParseDate(common::Trim(s[cScadenza]));
    const QString preavviso = common::Trim(s[cPreavviso]);
    // At most nine digits keeps toInt inside the int range: 999999999 is below 2^31. Blanks or a
    // sign inside the notice make the record unreadable.
    if (!scadenza || preavviso.isEmpty() || !common::IsStrANumber(preavviso) || preavviso.size() > 9)
        return std::nullopt;
    // The instalment shows from the notice day on: a due date of 20/03 with a notice of 5 is due
    // from 15/03, including that day.
    return scadenza->addDays(-preavviso.toInt()) <= oggi;
}

std::vector<elenco::RigaElenco> RateInScadenza(const QString& percorso, const QDate& oggi)
{
    // value_or(false) turns an unreadable due date or notice into "not due", so such records are
    // left out of the list instead of stopping it.
    return elenco::RigheArchivio<TSchedaCliente>(
        percorso, kCampiRigaRata, [&](const TSchedaCliente& s) { return RataInScadenza(s, oggi).value_or(false); },
        RigaRata);
}

// ---------------------------------------------------------------- reload

std::optional<TSchedaCliente> ClienteDellaRiga(const QString& percorso, int posizione, const QString& riga,
                                               QString (*compone)(const TSchedaCliente&))
{
    return elenco::SchedaDellaRiga<TSchedaCliente>(percorso, posizione, riga, compone);
}

// ---------------------------------------------------------------- receipt fill

const std::array<int, kNumCampiRicevuta>& CampiRicevutaCliente()
{
    // The position of each receipt field here must match the position of its value in
    // TestiRicevuta's `valori`.
    static const std::array<int, kNumCampiRicevuta> campi = {
        receipts::cCliente,      receipts::cViaCliente,     receipts::cCapCliente,
        receipts::cCittaCliente, receipts::cProvCliente,    receipts::cCodFiscCliente,
        receipts::cIvaCliente,   receipts::cBanca,          receipts::cPagamento};
    return campi;
}

std::array<QString, kNumCampiRicevuta> TestiRicevuta(const TSchedaCliente& s)
{
    const std::array<QString, kNumCampiRicevuta> valori = {
        CognomeNome(s), s[cIndirizzo], s[cCap], s[cComuneRes], s[cProvRes],
        s[cCodFisc],    s[cIva],       s[cBanca], s[cPagamento]};
    std::array<QString, kNumCampiRicevuta> testi;
    for (int i = 0; i < kNumCampiRicevuta; ++i) {
        // The capacity comes from the receipt field that this slot fills.
        const int capacita = receipts::CampiRicevuta()[CampiRicevutaCliente()[i]].campo.capacity;
        // Cutting can leave a blank at the end: "Rossi Mario" cut to 6 gives "Rossi ", which the
        // outer Trim turns into "Rossi".
        testi[i] = common::Trim(common::Trim(valori[i]).left(capacita));
    }
    return testi;
}

}  // namespace customers
