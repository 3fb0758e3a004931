/*
 * Fills in the generic search window for receipts: ten criteria with their labels and layout, a
 * search that matches them against the open year's archive, and a recall that reloads the chosen
 * receipt only when the window carries the caller tag. ApriTrovaRicevute is the path that sets
 * that tag before showing the window.
 */
#include "receipts/frmtrovaricevute.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "receipts/elencoricevute_finestre.h"

#include <QLabel>

using namespace platform;
using namespace receipts;

TfrmTrovaRicevute* frmTrovaRicevute = nullptr;
QString TfrmTrovaRicevute::UltimaChiave;

namespace {

// Written into lblMemory by ApriTrovaRicevute; a search window shown any other way ignores double
// clicks on its lines.
const QString kCaller = QStringLiteral("ricevute");

TfrmTrova::ImpostazioniTrova ImpostazioniCriteri()
{
    TfrmTrova::ImpostazioniTrova t;
    t.titolo = QStringLiteral(" Trova ricevute in archivio");
    // Same order as TALVERO_CRITERI, which is the order Criteri returns them in.
    t.criteri = {
        {cNumRic, QStringLiteral("Ricevuta n.")},
        {cData, QStringLiteral("Data emissione:")},
        {cCliente, QStringLiteral("Cognome e nome cliente:")},
        {cCittaCliente, QStringLiteral("Città di residenza:")},
        {cIvaCliente, QStringLiteral("Partita IVA:")},
        {cCodFiscCliente, QStringLiteral("Codice fiscale:")},
        {cPagamento, QStringLiteral("Modalità di pagamento:")},
        {cBanca, QStringLiteral("Banca d'appoggio:")},
        {cRiferimenti, QStringLiteral("Riferimenti:")},
        {cNote, QStringLiteral("Note:")},
    };
    t.xEtichette = 60;
    t.xCampi = 300;
    t.yPulsanti = 540;
    t.conteggio = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    return t;
}

}  // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* owner)
    : TfrmTrova(owner, UltimaChiave, Richiamo(QStringLiteral("Riepilogo ricevute in archivio"), true),
                ImpostazioniCriteri())
{
    FormCreate();
}

void TfrmTrovaRicevute::FormCreate()
{
    // Dates and amounts are compared as the text the archive holds; the
    // program's date and number rules are fixed, so nothing is set here.
}

std::vector<elenco::RigaElenco> TfrmTrovaRicevute::Cerca()
{
    const CriteriRicerca criteri = Criteri();
    // The label gets the number of filled criteria, not the number of matches.
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    return CercaRicevute(ArchivioAperto(), criteri);
}

void TfrmTrovaRicevute::Richiama(int posizione, const QString& riga)
{
    // Trimmed, so blanks around the tag don't block the recall.
    if (common::Trim(lblMemory->text()) != kCaller)
        return;
    RichiamaRicevuta(posizione, riga);
}

namespace receipts {

void ApriTrovaRicevute(QWidget* owner)
{
    TfrmTrovaRicevute dlg(owner);
    dlg.lblMemory->setText(kCaller);
    ShowModal(dlg);
}

}  // namespace receipts
