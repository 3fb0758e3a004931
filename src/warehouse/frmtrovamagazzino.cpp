#include "warehouse/frmtrovamagazzino.h"

#include "common/recordfile.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "warehouse/frmmagazzino.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace platform;
using namespace warehouse;

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;
QString TfrmTrovaMagazzino::UltimaChiave;

namespace {

const QString kCaller = QStringLiteral("magazzino");
const QSize kDim(1000, 640);

TfrmElenco::Impostazioni ImpostazioniTrova()
{
    TfrmElenco::Impostazioni i;
    i.titoloStampa = QStringLiteral("Riepilogo articoli in magazzino");
    i.ordinato = true;
    i.larghezzaRighe = 1400;
    i.boxListaVuota = MsgKind::Plain;
    i.invioSuTrova = true;
    i.richiama = true;
    i.rigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    return i;
}

}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner)
    : TfrmElenco(owner, UltimaChiave, ImpostazioniTrova()), m_criteri(CostruisciPannelloCriteri(this, kDim))
{
    setWindowTitle(QStringLiteral(" Trova articoli in magazzino"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kDim);

    panAvvio = m_criteri.panAvvio;
    txtCodice = m_criteri.Edit(cCodice);
    txtTipologia = m_criteri.Edit(cTipologia);
    txtMarca = m_criteri.Edit(cMarca);
    txtModello = m_criteri.Edit(cModello);
    txtDescrizione = m_criteri.Edit(cDescrizione);
    txtAccessori = m_criteri.Edit(cAccessori);
    txtFornitore = m_criteri.Edit(cFornitore);
    txtDocumento = m_criteri.Edit(cDocumento);
    txtCollocazione = m_criteri.Edit(cCollocazione);
    txtNote = m_criteri.Edit(cNote);
    btnCerca = m_criteri.btnCerca;
    btnAnnulla = m_criteri.btnAnnulla;
    lblAttendere = m_criteri.lblAttendere;
    lblConta = m_criteri.lblConta;
    lblMemory = m_criteri.lblMemory;
    btnCerca->OnClick = [this] { btnCercaClick(); };
    connect(btnCerca, &QPushButton::pressed, this, [this] { btnCercaMouseDown(); });
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };

    // --- list panel ---
    panContainer->setGeometry(0, 0, kDim.width(), kDim.height());
    auto* v = new QVBoxLayout(panContainer);
    v->setContentsMargins(20, 16, 20, 16);
    v->addLayout(LayoutElenco());
    lblTrovate = new QLabel(QStringLiteral("Il presente elenco contiene 0 schede."), panContainer);
    SetTextColor(lblTrovate, QColor(0, 139, 139));
    QFont ft = lblTrovate->font();
    ft.setBold(true);
    lblTrovate->setFont(ft);
    btnChiudi = new TButton(QStringLiteral("Chiudi"), panContainer);
    btnChiudi->OnClick = [this] { btnChiudiClick(); };
    btnStampa->setMinimumSize(130, 36);
    btnChiudi->setMinimumSize(130, 36);
    auto* basso = new QHBoxLayout;
    basso->addWidget(lblTrovate, 1);
    basso->addWidget(btnStampa);
    basso->addWidget(btnChiudi);
    v->addLayout(basso);
    ImpostaConteggio(lblTrovate, QStringLiteral("Il presente elenco contiene %1 schede."));
    panContainer->hide();
}

void TfrmTrovaMagazzino::showEvent(QShowEvent* e)
{
    TfrmElenco::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmTrovaMagazzino::FormShow()
{
    AzzeraRicerca();
    txtCodice->setFocus();
}

void TfrmTrovaMagazzino::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaMagazzino::btnCercaClick()
{
    const CriteriRicerca criteri = Criteri();
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    std::vector<elenco::RigaElenco> righe;
    try {
        righe = CercaArticoli(PercorsoMagazzino(), criteri);
    } catch (const common::ArchiveError&) {
        // The criteria stay in place for another try.
        lblAttendere->hide();
        ShowMessage(ArchiveFailureText());
        return;
    }
    MostraRighe(std::move(righe));
    lblAttendere->hide();
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaMagazzino::Richiama(int posizione, const QString& riga)
{
    if (common::Trim(lblMemory->text()) != kCaller)
        return;
    RichiamaArticolo(posizione, riga);
}

void TfrmTrovaMagazzino::btnAnnullaClick()
{
    reject();
}

void TfrmTrovaMagazzino::btnChiudiClick()
{
    reject();
}

void TfrmTrovaMagazzino::FormClose()
{
    TfrmElenco::FormClose();
    lblAttendere->hide();
}

namespace warehouse {

void RichiamaArticolo(int posizione, const QString& riga)
{
    if (!frmMagazzino)
        return;
    // The whole record is read before anything reaches the card.
    const std::optional<TSchedaMagazzino> s =
        ArticoloDellaRiga(PercorsoMagazzino(), posizione, riga, TipoRiga::Articolo);
    if (s)
        frmMagazzino->CaricaScheda(*s, posizione);
}

void ApriTrovaMagazzinoScheda(QWidget* owner)
{
    TfrmTrovaMagazzino dlg(owner);
    dlg.lblMemory->setText(kCaller);
    ShowModal(dlg);
}

}  // namespace warehouse
