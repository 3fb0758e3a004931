#include "warehouse/frmsottoscorta.h"

#include "common/recordfile.h"
#include "platform/dialogs.h"
#include "warehouse/elencomagazzino.h"
#include "warehouse/frmtrovamagazzino.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace platform;
using namespace warehouse;

TfrmSottoscorta* frmSottoscorta = nullptr;
QString TfrmSottoscorta::UltimaChiave;

namespace {

TfrmElenco::Impostazioni ImpostazioniSottoscorta()
{
    TfrmElenco::Impostazioni i;
    i.titoloStampa = QStringLiteral("Materiali in esaurimento");
    i.ordinato = true;
    i.larghezzaRighe = 1500;
    i.boxListaVuota = MsgKind::Plain;
    i.invioSuTrova = true;
    i.richiama = true;
    i.rigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    return i;
}

}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner, Origine origine)
    : TfrmElenco(owner, UltimaChiave, ImpostazioniSottoscorta()), m_origine(origine)
{
    setWindowTitle(QStringLiteral(" Materiali in esaurimento"));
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

void TfrmSottoscorta::FormCreate()
{
    AzzeraRicerca();
    std::vector<elenco::RigaElenco> righe;
    try {
        righe = ArticoliSottoscorta(PercorsoMagazzino());
    } catch (const common::ArchiveError&) {
        righe.clear();
        if (m_origine == Origine::Utente)
            ShowMessage(ArchiveFailureText());
    }
    MostraRighe(std::move(righe));
    txtTrova->setFocus();
}

void TfrmSottoscorta::Richiama(int posizione, const QString& riga)
{
    RichiamaArticolo(posizione, riga);
}

void TfrmSottoscorta::btnChiudiClick()
{
    reject();
}

namespace warehouse {

void ApriSottoscortaScheda(QWidget* owner)
{
    TfrmSottoscorta dlg(owner, TfrmSottoscorta::Origine::Utente);
    ShowModal(dlg);
}

}  // namespace warehouse
