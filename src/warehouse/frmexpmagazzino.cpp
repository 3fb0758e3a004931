/*
 * Describes the export of the warehouse archive to the shared export window. One column table
 * drives both the grid and the file, and a reader turns each archive record into one row of cells.
 * EsportazioneMagazzino fills a shell::Esportazione with captions, the columns from kColonne and a
 * leggi callback that reads the archive at PercorsoMagazzino(). TfrmExpMagazzino passes that
 * description to shell::TfrmEsportaArchivio. kColonne lists the same 23 fields, in the same order,
 * as TfrmExpMagazzino::Colonna from colCodice on.
 */
#include "warehouse/frmexpmagazzino.h"

#include "platform/dialogs.h"
#include "warehouse/schedamagazzino.h"

TfrmExpMagazzino* frmExpMagazzino = nullptr;

namespace warehouse {

namespace {

// One column: the record field it shows, its grid caption and width, a flag handed on as the
// column's third value, and its header and width in the file.
struct Colonna {
    int campo;
    const char16_t* griglia;
    int larghezzaGriglia;
    bool solaLettura;
    const char16_t* file;
    int larghezzaFile;
};

// In grid order, after the running number.
const Colonna kColonne[] = {
    {cCodice, u"Codice articolo", 150, true, u"Codice articolo", 250},
    {cTipologia, u"Tipologia", 150, true, u"Tipologia", 250},
    {cMarca, u"Marca", 150, true, u"Marca", 250},
    {cModello, u"Modello", 150, true, u"Modello", 250},
    {cDescrizione, u"Descrizione", 350, true, u"Descrizione", 400},
    {cAccessori, u"Accessori", 350, false, u"Accessori", 400},
    {cFornitore, u"Fornitore", 200, true, u"Fornitore", 250},
    {cRecapiti, u"Recapito preferenziale", 250, true, u"Recapito preferenziale", 250},
    {cData, u"Data acquisto", 100, true, u"Data acquisto", 200},
    {cDocumento, u"Estremi documento di acquisto", 350, true, u"Estremi documento acquisto", 350},
    {cOrdine, u"Modalità ordine merce", 250, true, u"Modalità ordine merce", 350},
    {cGiacenza, u"Giacenza", 100, true, u"Giacenza", 200},
    {cCosto, u"Costo", 100, true, u"Costo", 200},
    {cValore, u"Valore", 100, true, u"Valore", 200},
    {cPrezzo, u"Prezzo senza IVA", 100, true, u"Prezzo senza IVA", 200},
    {cPercIva, u"Perc. IVA", 100, true, u"Perc. IVA", 150},
    {cPrezzo_con_Iva, u"Prezzo con IVA", 100, true, u"Prezzo con IVA", 200},
    {cCollocazione, u"Collocazione in magazzino", 300, true, u"Collocazione in magazzino", 350},
    {cConsumo, u"Altezza", 200, false, u"Altezza", 200},
    {cAderenza, u"Larghezza", 200, false, u"Larghezza", 200},
    {cRumore, u"Lunghezza", 200, false, u"Lunghezza", 200},
    {cOnde, u"Scadenza", 200, false, u"Scadenza", 200},
    {cNote, u"Note", 350, true, u"Note", 400},
};

}  // namespace

std::vector<QStringList> LeggiMagazzino(const QString& percorso)
{
    // The field list is built once, before the scan, and passed to DecodeCampi for every record,
    // so only the 23 columns' fields are decoded.
    std::vector<int> campi;
    for (const Colonna& c : kColonne)
        campi.push_back(c.campo);
    std::vector<QStringList> righe;
    // The record's position argument is ignored: rows are appended in the order the scan delivers
    // records.
    common::ScorriArchivio<TSchedaMagazzino>(percorso, [&](const QByteArray& record, int) {
        const TSchedaMagazzino s = TSchedaMagazzino::DecodeCampi(record, campi);
        QStringList celle;
        // Cells follow kColonne, so a row's first cell belongs to colCodice, the column after the
        // running number.
        for (const Colonna& c : kColonne)
            celle << s[c.campo];
        righe.push_back(celle);
    });
    return righe;
}

shell::Esportazione EsportazioneMagazzino()
{
    shell::Esportazione e;
    e.titolo = QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel");
    e.titoloImmagine = QStringLiteral("Esportazione archivio prodotti e servizi");
    e.nomeGriglia = QStringLiteral("Archivio prodotti e servizi");
    e.file = QStringLiteral("Magazzino.xls");
    e.foglio = QStringLiteral("Magazzino");
    for (const Colonna& c : kColonne)
        e.colonne.push_back({QString::fromUtf16(c.griglia), c.larghezzaGriglia, c.solaLettura,
                             QString::fromUtf16(c.file), c.larghezzaFile});
    e.titoloGuida = QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel.");
    e.paragrafiGuida = {
        QStringLiteral("Il pulsante di esportazione trasferisce tutte le schede dei prodotti e dei servizi in "
                       "un foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma "
                       "in grado di leggere il formato .XLS."),
        QStringLiteral("Per esportare l'archivio è sufficiente fare clic sull'icona di Excel presente nella "
                       "finestra con la griglia degli articoli: il file viene creato immediatamente e, se si "
                       "risponde affermativamente alla domanda che segue, viene aperto."),
        QStringLiteral("Una volta aperto, il file può essere salvato su disco con qualsiasi nome tramite il "
                       "comando di salvataggio del programma di fogli di calcolo.")};
    // The callback reads the archive only when the export window invokes it, and every call reads
    // the file afresh.
    e.leggi = [] { return LeggiMagazzino(PercorsoMagazzino()); };
    return e;
}

void ApriExpMagazzinoScheda(QWidget* owner)
{
    // The window lives on the stack and is freed when this function returns after the modal show.
    TfrmExpMagazzino dlg(owner);
    platform::ShowModal(dlg);
}

}  // namespace warehouse

// The export description is built before the base class is constructed and is handed to it whole.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget* owner)
    : shell::TfrmEsportaArchivio(warehouse::EsportazioneMagazzino(), owner)
{
}
