/*
 * Describes the customer export for the shared export window and reads the archive into grid rows.
 * ColonneClienti is the one table of the 25 columns. EsportazioneClienti turns it into the
 * window's column list, and CelleCliente walks the same table to pick each row's cells, so
 * headings and cells stay in step. The description's reader calls LeggiClienti, which decodes
 * every record of the archive in file order. ApriEsportaClienti shows a fresh window modally.
 */
#include "customers/frmexpclienti.h"

#include "common/textutils.h"
#include "platform/dialogs.h"

#include <array>

using namespace customers;

TfrmExpClienti* frmExpClienti = nullptr;

namespace {

// One exported column: grid heading and width, read-only, the file's
// heading and width, and the record field shown (-1: surname and name).
struct ColonnaClienti {
    const char16_t* griglia;
    int larghezzaGriglia;
    // Marks whether the grid cell can be edited.
    bool solaLettura;
    // The file heading may differ from the grid heading; for example, "Comune di residenza" in the
    // grid becomes "Città di residenza" in the file.
    const char16_t* file;
    int larghezzaFile;
    // An index into the card record, or kCognomeNome for the joined surname and name.
    int campo;
};

// The value is negative, so it never equals a record field index.
constexpr int kCognomeNome = -1;

// The table is built once, on first call, as a function-local static. An entry's place in the
// table sets both its grid order and its file order, so a new column needs only a new entry here.
const std::array<ColonnaClienti, 25>& ColonneClienti()
{
    static const std::array<ColonnaClienti, 25> colonne = {{
        {u"Cognome e nome Cliente", 250, true, u"Cognome e nome Cliente", 250, kCognomeNome},
        {u"Codice fiscale", 150, true, u"Codice fiscale", 200, cCodFisc},
        {u"Data di nascita", 120, true, u"Data di nascita", 200, cDataNasc},
        {u"Comune / Stato estero di nascita", 250, true, u"Comune di nascita", 250, cComuneNasc},
        {u"Partita IVA", 150, false, u"Partita IVA", 200, cIva},
        {u"Indirizzo di residenza", 250, true, u"Indirizzo di residenza", 250, cIndirizzo},
        {u"Comune di residenza", 250, false, u"Città di residenza", 250, cComuneRes},
        {u"Recapito preferenziale", 200, true, u"Recapito preferenziale", 250, cRecapito},
        {u"Tel. casa", 200, false, u"Tel. casa", 200, cTelCasa},
        {u"Tel. cellulare", 200, true, u"Tel. cellulare", 200, cTelCel},
        {u"E-mail", 250, true, u"E-mail", 250, cEmail},
        {u"Professione", 250, true, u"Professione", 250, cProfessione},
        {u"IBAN", 250, false, u"IBAN", 300, cIban},
        {u"Intestatario C/C", 250, true, u"Intestatario C/C", 250, cIntestatario},
        {u"Modalità di pagamento", 250, true, u"Modalità di pagamento", 250, cPagamento},
        {u"Prodotti e servizi di interesse", 300, true, u"Prodotti e servizi di interesse", 300, cProdotti},
        {u"Tipo documento", 250, false, u"Tipo documento", 250, cTipoDoc},
        {u"Numero documento", 200, false, u"Numero documento", 250, cNumDoc},
        {u"Ente di rilascio", 250, false, u"Ente di rilascio", 250, cEnteRil},
        {u"Data rilascio", 200, false, u"Data di rilascio", 200, cDataRil},
        {u"Data scadenza", 200, true, u"Data di scadenza", 200, cDataSca},
        {u"Codice Cliente", 250, false, u"Codice Cliente", 250, cCodice},
        {u"Categoria", 250, true, u"Categoria", 250, cCategoria},
        {u"Zona di appartenenza", 250, true, u"Zona di appartenenza", 250, cZona},
        {u"Note", 300, false, u"Note", 300, cNote},
    }};
    return colonne;
}

}  // namespace

TfrmExpClienti::TfrmExpClienti(QWidget* parent) : shell::TfrmEsportaArchivio(EsportazioneClienti(), parent) {}

namespace customers {

QString FileXlsClienti()
{
    return QStringLiteral("Clienti.xls");
}

QString FoglioXlsClienti()
{
    return QStringLiteral("Riepilogo Clienti");
}

shell::Esportazione EsportazioneClienti()
{
    shell::Esportazione e;
    e.titolo = QStringLiteral(" Esporta archivio clienti in Microsoft Excel");
    e.titoloImmagine = QStringLiteral("Esportazione archivio clienti");
    e.nomeGriglia = QStringLiteral("Archivio clienti");
    e.file = FileXlsClienti();
    e.foglio = FoglioXlsClienti();
    // Only headings, widths and the read-only flag go to the window; the field index stays in the
    // table for CelleCliente.
    for (const auto& c : ColonneClienti())
        e.colonne.push_back({QString::fromUtf16(c.griglia), c.larghezzaGriglia, c.solaLettura,
                             QString::fromUtf16(c.file), c.larghezzaFile});
    e.titoloGuida = QStringLiteral("Esportazione archivio clienti in Microsoft Excel.");
    e.paragrafiGuida = {
        QStringLiteral("Il pulsante di esportazione trasferisce i dati di tutti i clienti in archivio in un "
                       "foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in "
                       "grado di leggere il formato .XLS."),
        QStringLiteral("Per esportare l'archivio è sufficiente fare clic sull'icona di Excel presente nella "
                       "finestra con la griglia dei clienti: il file viene creato immediatamente e, se si "
                       "risponde affermativamente alla domanda che segue, viene aperto."),
        QStringLiteral("Una volta aperto, il file può essere salvato su disco con qualsiasi nome tramite il "
                       "comando di salvataggio del programma di fogli di calcolo.")};
    // The lambda reads the archive each time it is called, not when the description is built.
    e.leggi = [] { return LeggiClienti(PercorsoArchivio()); };
    return e;
}

QStringList CelleCliente(const TSchedaCliente& s)
{
    QStringList celle;
    for (const auto& c : ColonneClienti()) {
        // For example, surname " Rossi " and name "Anna" give "Rossi Anna"; with an empty name the
        // cell ends in a blank.
        if (c.campo == kCognomeNome)
            celle << common::Trim(s[cCognome]) + u' ' + common::Trim(s[cNome]);
        else
            celle << common::Trim(s[c.campo]);
    }
    return celle;
}

std::vector<QStringList> LeggiClienti(const QString& percorso)
{
    ArchivioClienti archivio(percorso);
    archivio.Open();
    std::vector<QStringList> righe;
    // The row vector is sized from the record count, so the scan appends without reallocating.
    righe.reserve(archivio.Count());
    // Each raw record is decoded into a card, then reduced to its 25 cells in table order.
    archivio.Scorri([&](const QByteArray& record, int) { righe.push_back(CelleCliente(TSchedaCliente::Decode(record))); });
    archivio.Close();
    return righe;
}

void ApriEsportaClienti(QWidget* owner)
{
    // The window is a local object, freed when the modal call returns.
    TfrmExpClienti dlg(owner);
    platform::ShowModal(dlg);
}

}  // namespace customers
