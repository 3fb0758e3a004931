#include "receipts/frmsospese.h"

#include "common/recordfile.h"
#include "platform/dialogs.h"
#include "receipts/elencoricevute.h"
#include "receipts/elencoricevute_finestre.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace platform;
using namespace receipts;

TfrmSospese* frmSospese = nullptr;
QString TfrmSospese::UltimaChiave;

namespace {

TfrmElenco::Impostazioni ImpostazioniSospese()
{
    TfrmElenco::Impostazioni i;
    i.titoloStampa = QStringLiteral("Riepilogo ricevute non saldate");
    i.ordinato = false;
    i.boxListaVuota = MsgKind::Plain;
    i.invioSuTrova = true;
    i.richiama = true;
    i.rigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    return i;
}

}  // namespace

TfrmSospese::TfrmSospese(QWidget* owner) : TfrmElenco(owner, UltimaChiave, ImpostazioniSospese())
{
    setWindowTitle(QStringLiteral(" Riepilogo ricevute non saldate"));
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

    if (owner)
        FormCreate();
}

void TfrmSospese::FormCreate()
{
    AzzeraRicerca();
    std::vector<elenco::RigaElenco> righe;
    try {
        righe = RicevuteNonSaldate(ArchivioAperto());
    } catch (const common::ArchiveError&) {
        // No half list: the window opens empty after the message.
        righe.clear();
        ShowMessage(ArchiveFailureText());
    }
    MostraRighe(std::move(righe));
    txtTrova->setFocus();
}

void TfrmSospese::Richiama(int posizione, const QString& riga)
{
    // The line leads to its own record; a receipt that has been paid since
    // the list was built is not loaded.
    RichiamaRicevuta(posizione, riga, RicevutaNonSaldata);
}

void TfrmSospese::btnChiudiClick()
{
    reject();
}

namespace receipts {

void ApriSospese(QWidget* owner)
{
    TfrmSospese dlg(owner);
    ShowModal(dlg);
}

}  // namespace receipts
