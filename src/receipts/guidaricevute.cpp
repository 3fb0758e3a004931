/*
 * Supplies the receipts area's help topic as a title and a fixed list of paragraphs, and either
 * joins the paragraphs into one text or hands title and list to the shared help viewer. Each
 * function builds its strings afresh on every call and no state is kept, so they can be called in
 * any order.
 */
#include "receipts/guidaricevute.h"

#include "shell/frmguida.h"

namespace receipts {

QString TitoloGuidaRicevute()
{
    // Only MostraGuidaRicevute uses the title; TestoGuidaRicevute joins the paragraphs alone,
    // without it.
    return QStringLiteral("Emissione ricevute.");
}

// Returns a new list on each call, so a caller may change its copy freely.
QStringList ParagrafiGuidaRicevute()
{
    // Twelve paragraphs in reading order: the area's purpose, importing customer and stock data,
    // what the receipts are meant for, logo, numbering start, deposits and stamp duty, the saving
    // of the issuer's data on close, new and edited receipts, the two numbering rules, the
    // customer's VAT and tax codes, the paid box and the unpaid list, search, summaries and
    // export, and the chart. Adding or removing one breaks the count the header states; the text
    // on numbering and the issuer's data describes what the receipt form and the settings file do,
    // so it has to follow them.
    return {
        QStringLiteral(
            "In questo ambiente di lavoro Talvero permette di compilare e stampare le ricevute di "
            "pagamento da consegnare ai propri clienti, in duplice copia su un unico foglio A4, "
            "oppure di salvarle in un file PDF."),
        QStringLiteral(
            "I dati del Cliente e la modalità di pagamento da lui scelta possono essere importati "
            "dall'archivio anagrafico premendo il pulsante grigio con la freccia obliqua: non è "
            "necessario digitarli ogni volta."),
        QStringLiteral(
            "Le righe dei prodotti e dei servizi possono essere importate dal magazzino con il "
            "pulsante posto a destra di ciascuna riga. Si può scegliere se scaricare la giacenza "
            "dell'articolo indicando la \"Quantità da scaricare\" e premendo \"Importa articolo e "
            "aggiorna giacenza\", oppure se importare l'articolo lasciando invariata la giacenza "
            "con \"Importa articolo senza aggiornare giacenza\"."),
        QStringLiteral(
            "Le ricevute sono pensate per la vendita di prodotti e servizi esenti IVA. Da questo "
            "ambiente è inoltre possibile visualizzare grafici tridimensionali degli incassi e i "
            "riepiloghi annuali, trimestrali (per trimestre IVA) e mensili delle ricevute emesse."),
        QStringLiteral(
            "Sulle ricevute può essere stampato il logo personalizzato della propria Ditta e la "
            "numerazione automatica può partire da un numero a scelta. Appositi campi accolgono "
            "gli acconti già versati e l'imposta di bollo: sulle ricevute di importo superiore a "
            "77,47 euro va applicata una marca da bollo da 2,00 euro (art. 13 della tariffa "
            "allegata al D.P.R. 642/72), per la quale sulla copia del Cliente è riservato un "
            "apposito spazio. Il totale da pagare viene calcolato automaticamente dal programma. "
            "Gli importi si indicano in euro con un massimo di quattro decimali; il totale viene "
            "arrotondato al centesimo."),
        QStringLiteral(
            "I dati della Ditta emittente vengono salvati automaticamente alla chiusura della "
            "schermata di lavoro e riproposti all'apertura successiva."),
        QStringLiteral(
            "Per emettere una nuova ricevuta premere Nuovo, compilare la scheda e premere Salva. "
            "Il numero proposto tiene conto delle ricevute già presenti in archivio e parte da 1 "
            "quando l'archivio è vuoto; con la funzione di impostazione della numerazione si può "
            "far partire la numerazione da un numero superiore. Per modificare una ricevuta già "
            "salvata basta visualizzarla, apportare le modifiche e premere di nuovo Salva."),
        QStringLiteral(
            "Talvero offre due regole di numerazione: un semplice numero progressivo annuale "
            "oppure il numero progressivo seguito dall'anno solare (1/2016, 2/2016 e, l'anno "
            "seguente, 1/2017). Le ricevute vanno stampate su fogli prenumerati acquistati presso "
            "una tipografia autorizzata."),
        QStringLiteral(
            "Sulla ricevuta deve comparire la partita IVA o il codice fiscale del Cliente; la "
            "scheda prevede entrambi i campi. In calce alla ricevuta stampata compare "
            "l'informativa sul trattamento dei dati personali (D.Lgs. 196/2003)."),
        QStringLiteral(
            "Spuntare la casella Saldata quando il Cliente ha pagato la ricevuta. Un apposito "
            "pulsante elenca tutte le ricevute il cui pagamento è ancora in sospeso."),
        QStringLiteral(
            "La funzione Trova permette di cercare le ricevute combinando più criteri "
            "contemporaneamente. I riepiloghi mensili, trimestrali e annuali si aprono con i "
            "pulsanti contrassegnati dalle lettere M, T e A. Ogni ricevuta può essere visualizzata "
            "in anteprima, stampata in duplice copia o salvata in formato PDF, e l'intero archivio "
            "può essere esportato in un foglio di Microsoft Excel."),
        QStringLiteral(
            "La finestra dei grafici statistici mostra gli incassi mensili dell'anno solare scelto, "
            "sotto forma di torta o di barre tridimensionali, con i totali mensili arrotondati "
            "all'euro."),
    };
}

QString TestoGuidaRicevute()
{
    // Example: paragraphs A, B and C give A, CR LF CR LF, B, CR LF CR LF, C, so one blank line
    // falls between paragraphs and nothing trails the last.
    return ParagrafiGuidaRicevute().join(QStringLiteral("\r\n\r\n"));
}

void MostraGuidaRicevute(QWidget* owner)
{
    // The viewer gets the list rather than the joined text, so paragraph breaks are left to it; it
    // is owned by owner, shown modally and freed.
    TfrmGuida::ShowTopic(owner, TitoloGuidaRicevute(), ParagrafiGuidaRicevute());
}

}  // namespace receipts
