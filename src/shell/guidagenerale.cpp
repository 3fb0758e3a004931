/*
 * Provides the title and the paragraphs of the general help topic, as a QString and a QStringList
 * in the form TfrmGuida::ShowTopic takes, which then shows the paragraphs separated by blank
 * lines. The text describes every area of the program in Italian. Any figures, rules and defaults
 * it mentions are plain prose: no code here reads them from, or checks them against, the code that
 * applies them.
 */
#include "shell/guidagenerale.h"

namespace shell {

// The heading shown above the text in the help viewer.
QString GuidaGeneraleTitolo()
{
    return QStringLiteral("Uno sguardo a Talvero.");
}

// Returns the paragraphs in display order; the list is rebuilt on every call, so changing it does
// not change the text.
QStringList GuidaGenerale()
{
    // Built once, on the first call. The literals hold accented letters, so they must stay UTF-8.
    // The numbered comments only count the entries: the loop walks the whole array, so a paragraph
    // is added or removed just by editing it. Paragraph 35 repeats the first-access password shown
    // on the login window's notice, and both must change together.
    static const char* const paragraphs[] = {
        // 1
        "Talvero è il software pensato per bar, ristoranti, ditte che vendono merci o che offrono servizi "
        "(consulenze tecniche o professionali, riparazione e manutenzione di elettrodomestici e "
        "apparecchiature di ogni genere) e che hanno la necessità di gestire un magazzino e di emettere "
        "ricevute senza IVA. Talvero è adatto anche ad associazioni che incassano quote associative, "
        "alberghi, scuole private e a tutte le attività che rilasciano una ricevuta senza IVA, comprese "
        "le operazioni escluse dal campo di applicazione dell'IVA ai sensi dell'art. 4, comma 4, del "
        "D.P.R. 633/72.",
        // 2
        "L'area Emissione Ricevute permette di compilare le ricevute e di stamparle su carta, in duplice "
        "copia su un unico foglio A4, oppure di salvarle in un file PDF.",
        // 3
        "La compilazione di una ricevuta diventa più veloce importando dall'anagrafica clienti i dati del "
        "cliente e le condizioni di pagamento scelte: basta premere il pulsante con la freccia obliqua "
        "grigia.",
        // 4
        "Le righe dei prodotti e dei servizi si importano dal magazzino con i pulsanti posti a destra di "
        "ogni riga. Per aggiornare la giacenza durante l'importazione si compila la quantità da scaricare "
        "e si preme il pulsante di importazione con aggiornamento; in alternativa si può importare la riga "
        "senza modificare la giacenza.",
        // 5
        "Talvero emette ricevute per beni e servizi esenti da IVA, disegna grafici tridimensionali degli "
        "incassi e prepara i riepiloghi annuali, trimestrali (per i trimestri IVA) e mensili.",
        // 6
        "Sulle ricevute stampate può comparire il logo personalizzato della ditta, ed è possibile scegliere "
        "il numero da cui parte la numerazione automatica. Sono previsti campi per gli acconti e per "
        "l'imposta di bollo: sulle ricevute di importo superiore a 77,47 euro va applicata una marca da "
        "bollo da 2,00 euro (art. 13 della Tariffa allegata al D.P.R. 642/72), e sulla copia per il "
        "cliente è riservato lo spazio per la marca. I totali sono calcolati automaticamente; gli importi "
        "sono in euro con un massimo di quattro decimali e il totale è arrotondato al centesimo.",
        // 7
        "I dati della ditta emittente vengono salvati automaticamente alla chiusura della finestra di "
        "lavoro, senza bisogno di reinserirli ogni volta.",
        // 8
        "Per creare una ricevuta si preme Nuovo, si compilano i campi e si preme Salva. Il numero "
        "automatico conta le ricevute già presenti in archivio, a partire da 1; con l'apposita funzione "
        "si può far partire la numerazione da un numero più alto. Per modificare una ricevuta archiviata "
        "basta visualizzarla, correggerla e premere Salva.",
        // 9
        "Secondo le regole dell'Amministrazione finanziaria ogni ricevuta è identificata da un numero "
        "progressivo, che può essere progressivo per anno oppure seguito dall'anno (1/2016, 2/2016, ...): "
        "Talvero gestisce entrambe le forme. Le ricevute vanno stampate su fogli prenumerati da una "
        "tipografia autorizzata, da acquistare prima dell'uso.",
        // 10
        "Sulla ricevuta deve sempre comparire la partita IVA o il codice fiscale del cliente; Talvero "
        "permette di indicarli entrambi. In fondo alla ricevuta stampata è riportata l'informativa sulla "
        "privacy (D.Lgs. 196/2003).",
        // 11
        "La casella Saldata indica le ricevute già pagate, e un pulsante apposito elenca tutte le ricevute "
        "non ancora saldate.",
        // 12
        "Le ricevute si possono cercare con più criteri contemporaneamente (per giorno, cliente, città e "
        "così via). I pulsanti M, T e A preparano i riepiloghi mensili, trimestrali e annuali. Ogni "
        "ricevuta può essere vista in anteprima, stampata in duplice copia su foglio A4 o salvata in PDF, "
        "e l'intero archivio può essere esportato in un foglio di calcolo.",
        // 13
        "L'area Statistiche disegna i grafici degli incassi mensili ricavati dalle ricevute dell'anno "
        "solare scelto, a torta oppure a barre tridimensionali, con i totali arrotondati all'euro.",
        // 14
        "Per aprire il grafico si digita l'anno solare e si preme Apri.",
        // 15
        "Il grafico a barre mostra dodici barre tridimensionali, una per ogni mese: più alta è la barra, "
        "maggiore è l'incasso del mese. Con gli appositi pulsanti si passa al grafico a torta e si torna "
        "al grafico a barre.",
        // 16
        "Il pulsante Stampa grafico stampa il grafico visualizzato insieme agli incassi di ogni mese.",
        // 17
        "L'area Magazzino raccoglie i dati dei prodotti venduti e dei servizi offerti, da richiamare "
        "durante la compilazione delle ricevute. Permette di catalogare merci di ogni genere e di ottenere "
        "l'elenco della merce in esaurimento.",
        // 18
        "Ogni scheda articolo registra il codice, la categoria, la marca e il modello, la descrizione, gli "
        "accessori, l'ubicazione in magazzino, il fornitore con i suoi recapiti, la data di acquisto e il "
        "documento di acquisto.",
        // 19
        "Il campo Giacenza riporta la quantità disponibile; i pulsanti più e meno aggiungono o tolgono una "
        "quantità. La giacenza può essere aggiornata anche durante la compilazione di una ricevuta, "
        "importando le righe dal magazzino.",
        // 20
        "Il pulsante Calcola ricava il prezzo IVA inclusa dal prezzo senza IVA e dall'aliquota; il pulsante "
        "Calcola valore ricava il valore della giacenza (costo di acquisto per giacenza); il pulsante "
        "Scorpora ricava il prezzo senza IVA dal prezzo IVA inclusa e dall'aliquota.",
        // 21
        "Il campo Avviso sottoscorta segnala quando la giacenza scende sotto una quantità minima, e il "
        "pulsante Sottoscorta elenca la merce in esaurimento.",
        // 22
        "Il campo Note accoglie ogni altra informazione utile, che la ricerca è in grado di trovare: per "
        "esempio un articolo prenotato da un cliente, un difetto, i possibili sostituti.",
        // 23
        "Il pulsante Duplica crea una nuova scheda a partire da una già archiviata, quando le due hanno "
        "molti dati in comune.",
        // 24
        "Le ricerche accettano chiavi parziali in qualsiasi campo e su più campi contemporaneamente, e i "
        "risultati si possono stampare.",
        // 25
        "Il pulsante Cerca sul Web avvia una ricerca in Internet sull'articolo visualizzato, usando le "
        "parole dei campi marca e modello.",
        // 26
        "A ogni scheda articolo si possono allegare fino a tre file, per esempio un documento che tiene "
        "traccia dei carichi e degli scarichi.",
        // 27
        "Ogni scheda articolo può essere stampata o salvata in PDF; il pulsante Esporta archivio esporta "
        "tutte le schede in un file di foglio di calcolo (.XLS) leggibile dalle più comuni suite per "
        "l'ufficio.",
        // 28
        "L'Anagrafica Clienti serve a compilare automaticamente le ricevute ed è anche una rubrica, con "
        "l'invio di e-mail e il controllo di codice fiscale, partita IVA, numero di carta di credito e "
        "IBAN.",
        // 29
        "Ogni scheda cliente registra il codice cliente, la categoria, l'indirizzo, la zona, i numeri di "
        "telefono di casa, dell'ufficio, del cellulare e del fax, l'e-mail, il contatto preferito, il "
        "codice fiscale, la partita IVA, il documento di identità, il numero e la scadenza della carta di "
        "credito, l'IBAN, i prodotti e i servizi di interesse, le condizioni di pagamento e il campo "
        "libero Note.",
        // 30
        "Sulla scheda cliente si può registrare un acquisto rateale: la data della prossima rata per il "
        "promemoria, il totale dovuto e l'importo della rata, il tipo di rateizzazione, la data di inizio "
        "e i giorni di preavviso. Con un clic si ottiene l'elenco delle rate in scadenza o scadute.",
        // 31
        "A ogni scheda è legata una cartella in cui conservare documenti in numero illimitato, e la "
        "funzione Allega file collega tre file esterni con la loro descrizione.",
        // 32
        "I pulsanti di controllo verificano codice fiscale, numero di carta di credito, IBAN e partita IVA "
        "(di una partita IVA valida viene indicato anche l'ufficio provinciale che l'ha rilasciata). Il "
        "pulsante accanto al campo e-mail apre il programma di posta con l'indirizzo già compilato.",
        // 33
        "Il pulsante Trova permette ricerche avanzate con chiavi parziali e più filtri contemporaneamente, "
        "con risultati stampabili; l'intero archivio clienti può essere esportato in un foglio di calcolo "
        "e ogni scheda può essere stampata.",
        // 34
        "Talvero si integra con i fogli di calcolo: ogni area esporta i propri dati nel formato .XLS, che "
        "qualsiasi applicazione in grado di aprire i file .XLS può leggere.",
        // 35
        "L'accesso al programma è protetto da una password, come richiesto dalle norme sulla privacy: si "
        "consiglia una password di almeno otto caratteri, che l'utente autorizzato può cambiare in "
        "qualsiasi momento. Per il primo accesso dopo ogni installazione si usa la password predefinita "
        "chiavediaccess, da digitare senza virgolette.",
        // 36
        "Talvero può essere usato in una rete locale, per condividere gli archivi tra più postazioni di "
        "lavoro.",
        // 37
        "Talvero funziona anche da una chiavetta USB: basta copiare la cartella del programma sulla "
        "chiavetta e fare doppio clic sull'applicazione. Copiare la cartella è anche il modo più rapido "
        "per fare una copia di sicurezza di tutti gli archivi.",
        // 38
        "Talvero è lo strumento ideale per professionisti, grossisti, dettaglianti e laboratori di "
        "riparazione che vogliono gestire vendite e riparazioni e avere sempre a portata di mano i dati "
        "dei propri clienti, e non richiede praticamente alcun tempo di apprendimento.",
    };
    // One QString per array entry, in the same order.
    QStringList r;
    // fromUtf8 decodes the accented letters; a Latin-1 conversion would garble them.
    for (const char* p : paragraphs)
        r << QString::fromUtf8(p);
    // Returns the 38 paragraphs, with no empty entries, so the joined text never holds extra blank
    // lines.
    return r;
}

}  // namespace shell
