#include "customers/frmdarinnovare.h"

#include "common/clock.h"
#include "common/recordfile.h"
#include "customers/elencoclienti.h"
#include "customers/frmanagrafica.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace platform;
using namespace customers;

TfrmDaRinnovare* frmDaRinnovare = nullptr;
QString TfrmDaRinnovare::UltimaChiave;

namespace {

TfrmElenco::Impostazioni ImpostazioniRate()
{
    TfrmElenco::Impostazioni i;
    i.titoloStampa = QStringLiteral("Riepilogo rate in scadenza o scadute");
    i.ordinato = true;
    i.larghezzaRighe = 1500;
    i.boxListaVuota = MsgKind::Plain;
    i.invioSuTrova = true;
    i.richiama = true;
    i.rigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    return i;
}

}  // namespace

TfrmDaRinnovare::TfrmDaRinnovare(QWidget* owner, bool segnala)
    : TfrmElenco(owner, UltimaChiave, ImpostazioniRate()), m_segnala(segnala)
{
    setWindowTitle(QStringLiteral(" Riepilogo rate in scadenza o scadute"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const QSize dim(1000, 640);
    setFixedSize(dim);

    panContainer->setGeometry(0, 0, dim.width(), dim.height());
    auto* v = new QVBoxLayout(panContainer);
    v->setContentsMargins(20, 16, 20, 16);
    v->addLayout(LayoutElenco());
    btnChiudi = new TButton(QStringLiteral("Chiudi"), panContainer);
    btnChiudi->OnClick = [this] { btnChiudiClick(); };
    btnStampa->setMinimumSize(130, 36);
    btnChiudi->setMinimumSize(130, 36);
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(btnStampa);
    basso->addWidget(btnChiudi);
    v->addLayout(basso);

    FormCreate();
}

void TfrmDaRinnovare::FormCreate()
{
    AzzeraRicerca();
    std::vector<elenco::RigaElenco> righe;
    m_letturaFallita = false;
    try {
        righe = RateInScadenza(PercorsoArchivio(), common::Today());
    } catch (const common::ArchiveError&) {
        // No half list: the window opens empty (after the message when the
        // user asked for it).
        righe.clear();
        m_letturaFallita = true;
        if (m_segnala)
            ShowMessage(ArchiveFailureText());
    }
    MostraRighe(std::move(righe));
    txtTrova->setFocus();
}

void TfrmDaRinnovare::Richiama(int posizione, const QString& riga)
{
    // The whole record is read and checked before the card is touched.
    const std::optional<TSchedaCliente> s = ClienteDellaRiga(PercorsoArchivio(), posizione, riga, RigaRata);
    if (s && frmAnagrafica)
        frmAnagrafica->CaricaScheda(*s, posizione);
}

void TfrmDaRinnovare::btnChiudiClick()
{
    reject();
}

namespace customers {

void ApriElencoRate(QWidget* owner)
{
    TfrmDaRinnovare dlg(owner, true);
    ShowModal(dlg);
}

}  // namespace customers
