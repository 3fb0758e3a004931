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

const QString kCaller = QStringLiteral("ricevute");

TfrmTrova::ImpostazioniTrova ImpostazioniCriteri()
{
    TfrmTrova::ImpostazioniTrova t;
    t.titolo = QStringLiteral(" Trova ricevute in archivio");
    t.criteri = {
        {cNumRic, QStringLiteral("Ricevuta n."), QString()},
        {cData, QStringLiteral("Data emissione:"), QString()},
        {cCliente, QStringLiteral("Cognome e nome cliente:"), QString()},
        {cCittaCliente, QStringLiteral("Città di residenza:"), QString()},
        {cIvaCliente, QStringLiteral("Partita IVA:"), QString()},
        {cCodFiscCliente, QStringLiteral("Codice fiscale:"), QString()},
        {cPagamento, QStringLiteral("Modalità di pagamento:"), QString()},
        {cBanca, QStringLiteral("Banca d'appoggio:"), QString()},
        {cRiferimenti, QStringLiteral("Riferimenti:"), QString()},
        {cNote, QStringLiteral("Note:"), QString()},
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
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    return CercaRicevute(ArchivioAperto(), criteri);
}

void TfrmTrovaRicevute::Richiama(int posizione, const QString& riga)
{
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
