/*
 * Describes the receipt export as one table of 17 columns. From it come the spreadsheet's header
 * cells, the cells of one receipt and the grid rows read from an archive. The export window builds
 * its grid columns from the same table, in the same order, so an entry's position decides both its
 * grid column and its file column.
 */
#include "output/expricevute.h"

namespace output {

using namespace receipts;

QString FileXlsRicevute()
{
    return QStringLiteral("Archivio_Ricevute.xls");
}

QString FoglioXlsRicevute()
{
    return QStringLiteral("Archivio Ricevute");
}

const std::array<ColonnaRicevute, 17>& ColonneRicevute()
{
    // Grid and file widths can differ: the receipt number is 150 wide in the grid and 180 in the
    // file. The last entry has no field (-1) and shows the paid flag.
    static const std::array<ColonnaRicevute, 17> colonne = {{
        {QStringLiteral("Ricevuta n."), 150, 180, true, cNumRic},
        {QStringLiteral("Data emissione"), 120, 180, false, cData},
        {QStringLiteral("Riferimenti"), 200, 250, true, cRiferimenti},
        {QStringLiteral("Modalità di pagamento"), 200, 250, false, cPagamento},
        {QStringLiteral("Banca d'appoggio"), 200, 250, true, cBanca},
        {QStringLiteral("Cognome e nome Cliente"), 250, 250, true, cCliente},
        {QStringLiteral("Via e numero civico"), 250, 250, true, cViaCliente},
        {QStringLiteral("Città di residenza"), 250, 250, true, cCittaCliente},
        {QStringLiteral("Prov."), 80, 120, false, cProvCliente},
        {QStringLiteral("Partita IVA"), 200, 200, true, cIvaCliente},
        {QStringLiteral("Codice fiscale"), 200, 200, true, cCodFiscCliente},
        {QStringLiteral("Note"), 350, 350, false, cNote},
        {QStringLiteral("Tot. corrispettivi"), 180, 180, true, cTotCorrispettivi},
        {QStringLiteral("Acconti"), 180, 180, false, cAcconti},
        {QStringLiteral("Imposta di bollo"), 180, 180, false, cTassa},
        {QStringLiteral("Totale saldato"), 180, 180, false, cTotale},
        {QStringLiteral("Saldata"), 80, 80, false, -1},
    }};
    return colonne;
}

std::vector<XlsColumn> IntestazioniXlsRicevute()
{
    std::vector<XlsColumn> r;
    for (const auto& c : ColonneRicevute())
        r.push_back({c.intestazione, c.larghezzaFile});
    return r;
}

QStringList CelleRicevuta(const TSchedaRicevuta& scheda)
{
    QStringList celle;
    for (const auto& c : ColonneRicevute())
        celle << (c.campo < 0 ? scheda.SaldataLetta : scheda[c.campo]);
    return celle;
}

std::vector<QStringList> LeggiRicevute(const QString& percorso)
{
    ArchivioRicevute archivio(percorso);
    archivio.Open();
    std::vector<QStringList> righe;
    // Reserving Count entries allows one push per record without regrowing. Scorri passes each raw
    // record with its index, and the index is not used here.
    righe.reserve(archivio.Count());
    archivio.Scorri([&](const QByteArray& record, int) {
        righe.push_back(CelleRicevuta(TSchedaRicevuta::Decode(record)));
    });
    archivio.Close();
    return righe;
}

}  // namespace output
