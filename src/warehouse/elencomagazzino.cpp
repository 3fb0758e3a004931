/*
 * Turns warehouse records into list rows and applies a stock withdrawal coming from the receipt. A
 * row's text is both what the user sees and the key that ties a picked row to its record:
 * ScaricaGiacenza rebuilds the import row from the record at the remembered position and compares
 * the two, so it refuses a record that has changed or moved since the search. SottoScorta and
 * CalcolaScarico read numbers through Numero, where a blank field counts as zero. ScaricaGiacenza
 * writes to the archive, changing only the stock and value of one record.
 */
#include "warehouse/elencomagazzino.h"

#include "common/recordfile.h"
#include "common/ricerca.h"
#include "common/textutils.h"

namespace warehouse {

using common::Decimale;
using elenco::Colonna;

QString RigaArticolo(const TSchedaMagazzino& s)
{
    QString r;
    // A capacity hint only: a long note still goes in whole.
    r.reserve(140);
    // Each Colonna call gets its width: 30 for the code, 40 for brand and model together, 12 each
    // for cost and stock. The note comes last and is only trimmed.
    r += Colonna(s[cCodice], 30);
    r += QStringLiteral("  ");
    r += elenco::ColonnaUnita(s[cMarca], s[cModello], 40);
    r += QStringLiteral("  Costo: ");
    r += Colonna(s[cCosto], 12);
    r += QStringLiteral("  Giacenza: ");
    r += Colonna(s[cGiacenza], 12);
    r += QStringLiteral("  Note: ");
    r += common::Trim(s[cNote]);
    return r;
}

QString RigaImportazione(const TSchedaMagazzino& s)
{
    QString r;
    r.reserve(130);
    // ScaricaGiacenza compares this text with the picked row, so it must be rebuilt identically
    // from the record. A change to this layout changes what counts as the same article.
    r += Colonna(s[cCodice], 30);
    r += QStringLiteral("  ");
    r += Colonna(s[cDescrizione], 45);
    r += QStringLiteral("  Prezzo: ");
    r += Colonna(s[cPrezzo], 15);
    r += QStringLiteral("  Giacenza: ");
    r += common::Trim(s[cGiacenza]);
    return r;
}

QString Riga(TipoRiga tipo, const TSchedaMagazzino& s)
{
    return tipo == TipoRiga::Articolo ? RigaArticolo(s) : RigaImportazione(s);
}

namespace {

std::vector<int> CampiRiga(TipoRiga tipo)
{
    // The fields a row of this kind reads, handed to the archive search together with the row
    // builder.
    if (tipo == TipoRiga::Articolo)
        return {std::begin(kCampiRigaArticolo), std::end(kCampiRigaArticolo)};
    return {std::begin(kCampiRigaImportazione), std::end(kCampiRigaImportazione)};
}

// A number field as the lists and the picker read it: empty is `vuoto`,
// anything else must be a number.
std::optional<Decimale> Numero(const QString& testo, Decimale vuoto = Decimale(0))
{
    // Blank gives `vuoto`, zero by default. A non-blank text that Leggi rejects gives no value.
    if (common::Trim(testo).isEmpty())
        return vuoto;
    return Decimale::Leggi(testo);
}

}  // namespace

int CriteriCompilati(const CriteriRicerca& criteri)
{
    return elenco::CriteriCompilati(criteri);
}

bool ArticoloCorrisponde(const TSchedaMagazzino& scheda, const CriteriRicerca& criteri)
{
    return elenco::Corrisponde(scheda, criteri, kCampiCriteri);
}

std::vector<elenco::RigaElenco> CercaArticoli(const QString& percorso, const CriteriRicerca& criteri, TipoRiga tipo)
{
    return elenco::CercaNellArchivio<TSchedaMagazzino>(percorso, criteri, kCampiCriteri, CampiRiga(tipo),
                                                       [tipo](const TSchedaMagazzino& s) { return Riga(tipo, s); });
}

std::optional<bool> SottoScorta(const QString& giacenza, const QString& sottoscorta)
{
    const std::optional<Decimale> g = Numero(giacenza);
    const std::optional<Decimale> s = Numero(sottoscorta);
    if (!g || !s)
        return std::nullopt;
    // Equal counts as under stock: stock 5 with minimum 5 is listed, and so are two blank fields
    // (0 and 0).
    return *g <= *s;
}

std::vector<elenco::RigaElenco> ArticoliSottoscorta(const QString& percorso)
{
    // The minimum stock is not part of the row, but the test needs it, so it is decoded as well.
    std::vector<int> campi = CampiRiga(TipoRiga::Articolo);
    campi.push_back(cSottoscorta);
    common::RecordFile file(percorso, kDimSchedaMagazzino);
    file.Open();
    std::vector<elenco::RigaElenco> righe;
    const int n = file.Count();
    for (int i = 0; i < n; ++i) {
        QByteArray record;
        try {
            record = file.Read(i);
        } catch (const common::ArchiveError&) {
            continue;  // this one is passed over, the others still count
        }
        const TSchedaMagazzino s = TSchedaMagazzino::DecodeCampi(record, campi);
        // An unreadable stock or minimum gives no value, which counts as not under stock, so the
        // item is left out. Stored positions are one-based: record i is item i + 1.
        if (SottoScorta(s[cGiacenza], s[cSottoscorta]).value_or(false))
            righe.push_back({RigaArticolo(s), i + 1});
    }
    try {
        file.Close();
    } catch (const common::ArchiveError&) {
        // Nothing was written: a failing close loses nothing of the list.
    }
    return righe;
}

std::optional<TSchedaMagazzino> ArticoloDellaRiga(const QString& percorso, int posizione, const QString& riga,
                                                  TipoRiga tipo)
{
    return elenco::SchedaDellaRiga<TSchedaMagazzino>(percorso, posizione, riga,
                                                     [tipo](const TSchedaMagazzino& s) { return Riga(tipo, s); });
}

QString MessaggioRifiuto(RifiutoScarico rifiuto)
{
    switch (rifiuto) {
    case RifiutoScarico::QuantitaMancante:
        return QStringLiteral("Attenzione: indicare la quantità da scaricare.");
    case RifiutoScarico::QuantitaNonValida:
        return QStringLiteral("Attenzione: la quantità da scaricare non è un numero valido.");
    case RifiutoScarico::ArticoloCambiato:
        return QStringLiteral("Attenzione: l'articolo selezionato non corrisponde più alla scheda in archivio. "
                              "Ripetere la ricerca.");
    case RifiutoScarico::GiacenzaNonValida:
        return QStringLiteral("Attenzione: la giacenza registrata nella scheda dell'articolo non è un numero "
                              "valido. Correggerla nella scheda oppure importare l'articolo senza aggiornare la "
                              "giacenza.");
    case RifiutoScarico::CostoNonValido:
        return QStringLiteral("Attenzione: il costo registrato nella scheda dell'articolo non è un numero valido. "
                              "Correggerlo nella scheda oppure importare l'articolo senza aggiornare la giacenza.");
    case RifiutoScarico::QuantitaEccessiva:
        return QStringLiteral("Attenzione: la quantità da scaricare non può essere superiore alla giacenza in "
                              "magazzino.\n\r\n\rIndicare una quantità inferiore oppure utilizzare il pulsante per "
                              "importare l'articolo senza aggiornare la giacenza.");
    case RifiutoScarico::NonRegistrabile:
        return QStringLiteral("Attenzione: la nuova giacenza dell'articolo supera i 15 caratteri che il campo "
                              "\"Giacenza\" della scheda può contenere.\n\r\n\rIndicare una quantità diversa "
                              "oppure utilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.");
    case RifiutoScarico::ValoreNonRegistrabile:
        return QStringLiteral("Attenzione: il nuovo valore dell'articolo supera i 15 caratteri che il campo "
                              "\"Valore (costo x giacenza)\" della scheda può contenere.\n\r\n\rIndicare una "
                              "quantità diversa oppure utilizzare il pulsante per importare l'articolo senza "
                              "aggiornare la giacenza.");
    }
    // Reached only for a value outside the enumerators, which gets the empty string.
    return {};
}

QString MessaggioArchivioIncerto()
{
    return QStringLiteral("Attenzione: non è stato possibile aggiornare la giacenza dell'articolo né ripristinare "
                          "la sua scheda: l'archivio di magazzino potrebbe non essere stato aggiornato "
                          "correttamente.\n\r\n\rL'articolo non è stato importato nella ricevuta. Controllare la "
                          "giacenza e il valore dell'articolo nella scheda di magazzino.");
}

std::variant<Scarico, RifiutoScarico> CalcolaScarico(const TSchedaMagazzino& scheda, const QString& quantita)
{
    // Checks run in a fixed order and the first failure is returned. The quantity comes before the
    // record's stock and cost, so a blank quantity is reported even on a record with bad numbers.
    if (common::Trim(quantita).isEmpty())
        return RifiutoScarico::QuantitaMancante;
    const std::optional<Decimale> q = Decimale::Leggi(quantita);
    // Zero passes and leaves the stock unchanged; a negative quantity is refused.
    if (!q || q->IsNegative())
        return RifiutoScarico::QuantitaNonValida;
    const std::optional<Decimale> giacenza = Numero(scheda[cGiacenza]);
    if (!giacenza)
        return RifiutoScarico::GiacenzaNonValida;
    const std::optional<Decimale> costo = Numero(scheda[cCosto]);
    if (!costo)
        return RifiutoScarico::CostoNonValido;
    // A quantity equal to the stock is allowed and leaves the stock at zero.
    if (*q > *giacenza)
        return RifiutoScarico::QuantitaEccessiva;
    const auto& campi = CampiMagazzino();
    // The difference can overflow; both that and a text longer than the stock field give
    // NonRegistrabile.
    const std::optional<Decimale> nuova = *giacenza - *q;
    if (!nuova || !common::FitsField(campi[cGiacenza].campo, nuova->Testo()))
        return RifiutoScarico::NonRegistrabile;
    // Worked example: stock 10, quantity 3 and cost 2,50 give a new stock of "7" and a value of
    // 2,50 x 7 = "17,50". A blank cost makes the value "0,00".
    const std::optional<Decimale> valore = Decimale::Prodotto(*costo, *nuova, 2);
    if (!valore || !common::FitsField(campi[cValore].campo, valore->TestoDecimali(2)))
        return RifiutoScarico::ValoreNonRegistrabile;
    // The copy of the card carries the new texts too, so the caller can show it without reading
    // the archive again.
    Scarico esito{scheda, nuova->Testo(), valore->TestoDecimali(2)};
    esito.scheda[cGiacenza] = esito.giacenza;
    esito.scheda[cValore] = esito.valore;
    return esito;
}

std::variant<Scarico, RifiutoScarico> ScaricaGiacenza(const QString& percorso, int posizione, const QString& riga,
                                                      const QString& quantita)
{
    // The quantity is looked at before the archive is even opened.
    if (common::Trim(quantita).isEmpty())
        return RifiutoScarico::QuantitaMancante;
    common::RecordFile file(percorso, kDimSchedaMagazzino);
    file.Open();
    // Positions are one-based; anything below 1 or past the last record means the list no longer
    // matches the archive.
    if (posizione < 1 || posizione > file.Count())
        return RifiutoScarico::ArticoloCambiato;
    // The raw bytes are kept so that WriteField can patch them in place.
    QByteArray record = file.Read(posizione - 1);
    const TSchedaMagazzino letta = TSchedaMagazzino::Decode(record);
    // Any difference from the picked row, whether in code, description, price or stock, means
    // another or a changed article now sits at that position.
    if (common::Trim(RigaImportazione(letta)) != common::Trim(riga))
        return RifiutoScarico::ArticoloCambiato;
    auto esito = CalcolaScarico(letta, quantita);
    if (auto* scarico = std::get_if<Scarico>(&esito)) {
        // Only the two fields change; every other byte is written back as read.
        const auto& campi = CampiMagazzino();
        common::WriteField(record, campi[cGiacenza].campo, scarico->giacenza);
        common::WriteField(record, campi[cValore].campo, scarico->valore);
        // Written back at the same zero-based index it was read from; a refusal writes nothing.
        file.Write(posizione - 1, record);
        file.Close();
    }
    return esito;
}

QString RegolaQuantitaScarico(const QString& testo)
{
    // A blank text is returned as it is, not as "0", so CalcolaScarico still reports the missing
    // quantity.
    if (common::Trim(testo).isEmpty())
        return testo;
    const std::optional<Decimale> q = Decimale::Leggi(testo, 4);
    // Rounded to four decimals. A text that is not a number becomes "0", which is a valid quantity
    // of zero.
    return q ? q->Testo() : QStringLiteral("0");
}

}  // namespace warehouse
