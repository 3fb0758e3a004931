#include "receipts/frmtrovaricevute.h"

#include "common/recordfile.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "receipts/elencoricevute_finestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace platform;
using namespace receipts;

TfrmTrovaRicevute* frmTrovaRicevute = nullptr;
QString TfrmTrovaRicevute::UltimaChiave;

namespace {

const QString kCaller = QStringLiteral("ricevute");
const QColor kCianoScuro(0, 139, 139);

TfrmElenco::Impostazioni ImpostazioniTrova()
{
    TfrmElenco::Impostazioni i;
    i.titoloStampa = QStringLiteral("Riepilogo ricevute in archivio");
    i.ordinato = true;
    i.boxListaVuota = MsgKind::Plain;
    i.invioSuTrova = true;
    i.richiama = true;
    i.rigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    return i;
}

}  // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* owner) : TfrmElenco(owner, UltimaChiave, ImpostazioniTrova())
{
    setWindowTitle(QStringLiteral(" Trova ricevute in archivio"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const QSize dim(1000, 640);
    setFixedSize(dim);

    // --- criteria panel ---
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setGeometry(0, 0, dim.width(), dim.height());

    auto istruzione = [this](const QString& testo, int y) {
        auto* l = new QLabel(testo, panAvvio);
        l->setGeometry(40, y, 920, 22);
        return l;
    };
    lblRigo04 = istruzione(QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                                          "schede da trovare e premere il pulsante Cerca."),
                           20);
    lblRigo05 = istruzione(QStringLiteral("Lasciare in bianco tutti gli altri campi."), 44);
    lblRigo06 = istruzione(QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
                           68);

    struct Voce {
        int campo;
        const char16_t* etichetta;
    };
    static const Voce voci[kNumCriteri] = {
        {cNumRic, u"Ricevuta n."},
        {cData, u"Data emissione:"},
        {cCliente, u"Cognome e nome cliente:"},
        {cCittaCliente, u"Città di residenza:"},
        {cIvaCliente, u"Partita IVA:"},
        {cCodFiscCliente, u"Codice fiscale:"},
        {cPagamento, u"Modalità di pagamento:"},
        {cBanca, u"Banca d'appoggio:"},
        {cRiferimenti, u"Riferimenti:"},
        {cNote, u"Note:"},
    };
    for (int i = 0; i < kNumCriteri; ++i) {
        const int y = 112 + i * 40;
        auto* eff = new THighlight(panAvvio);
        auto* edit = new TEdit(panAvvio);
        edit->setGeometry(300, y, 600, 28);
        auto* lbl = MakeLabel(panAvvio, QString::fromUtf16(voci[i].etichetta), edit);
        lbl->setGeometry(60, y, 230, 28);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        eff->Around(edit);
        const int campo = voci[i].campo;
        edit->OnEnter = [this, campo] { CriterioEnter(campo); };
        edit->OnExit = [this, campo] { CriterioExit(campo); };
        edit->OnKeyDown = [this, campo](int& key, QChar& ch) { CriterioKeyDown(campo, key, ch); };
        m_criteri[i] = edit;
        m_eff[i] = eff;
    }
#define TALVERO_CRITERIO_LEGA(N)                   \
    txt##N = m_criteri[IndiceCriterio(c##N)];      \
    eff##N = m_eff[IndiceCriterio(c##N)];
    TALVERO_CRITERI(TALVERO_CRITERIO_LEGA)
#undef TALVERO_CRITERIO_LEGA
    for (int i = 0; i + 1 < kNumCriteri; ++i)
        setTabOrder(m_criteri[i], m_criteri[i + 1]);

    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio);
    lblAttendere->setGeometry(60, 540, 420, 34);
    SetTextColor(lblAttendere, kCianoScuro);
    QFont fa = lblAttendere->font();
    fa.setBold(true);
    lblAttendere->setFont(fa);
    lblAttendere->hide();

    btnAnnulla = new TButton(QStringLiteral("Chiudi"), panAvvio);
    btnAnnulla->setGeometry(620, 540, 130, 36);
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };
    btnCerca = new TButton(QStringLiteral("Cerca"), panAvvio);
    btnCerca->setGeometry(770, 540, 130, 36);
    btnCerca->OnClick = [this] { btnCercaClick(); };
    connect(btnCerca, &QPushButton::pressed, this, [this] { btnCercaMouseDown(); });
    setTabOrder(m_criteri.back(), btnAnnulla);
    setTabOrder(btnAnnulla, btnCerca);

    lblConta = new QLabel(panAvvio);
    lblConta->hide();
    lblMemory = new QLabel(panAvvio);
    lblMemory->hide();

    // --- list panel ---
    panContainer->setGeometry(0, 0, dim.width(), dim.height());
    auto* v = new QVBoxLayout(panContainer);
    v->setContentsMargins(20, 16, 20, 16);
    v->addLayout(LayoutElenco());
    lblTrovate = new QLabel(QStringLiteral("Il presente elenco contiene 0 schede."), panContainer);
    SetTextColor(lblTrovate, kCianoScuro);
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
    ImpostaConteggio(lblTrovate, QStringLiteral("Il presente riepilogo contiene %1 schede."));
    panContainer->hide();

    FormCreate();
}

void TfrmTrovaRicevute::FormCreate()
{
    // Dates and amounts are compared as the text the archive holds; the
    // program's date and number rules are fixed, so nothing is set here.
}

void TfrmTrovaRicevute::showEvent(QShowEvent* e)
{
    TfrmElenco::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmTrovaRicevute::FormShow()
{
    AzzeraRicerca();
    txtNumRic->setFocus();
}

int TfrmTrovaRicevute::IndiceCriterio(int campo) const
{
    for (int i = 0; i < kNumCriteri; ++i)
        if (kCampiCriteri[i] == campo)
            return i;
    return 0;
}

void TfrmTrovaRicevute::CriterioEnter(int campo)
{
    m_eff[IndiceCriterio(campo)]->show();
}

void TfrmTrovaRicevute::CriterioExit(int campo)
{
    m_eff[IndiceCriterio(campo)]->hide();
}

void TfrmTrovaRicevute::CriterioKeyDown(int campo, int& key, QChar& ch)
{
    Q_UNUSED(ch);
    if (key != vkReturn)
        return;
    m_criteri[(IndiceCriterio(campo) + 1) % kNumCriteri]->setFocus();
}

CriteriRicerca TfrmTrovaRicevute::Criteri() const
{
    CriteriRicerca c;
    for (int i = 0; i < kNumCriteri; ++i)
        c[i] = m_criteri[i]->text();
    return c;
}

void TfrmTrovaRicevute::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaRicevute::btnCercaClick()
{
    const CriteriRicerca criteri = Criteri();
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    std::vector<elenco::RigaElenco> righe;
    try {
        righe = CercaRicevute(ArchivioAperto(), criteri);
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

void TfrmTrovaRicevute::Richiama(int posizione, const QString& riga)
{
    if (common::Trim(lblMemory->text()) != kCaller)
        return;
    RichiamaRicevuta(posizione, riga);
}

void TfrmTrovaRicevute::btnAnnullaClick()
{
    reject();
}

void TfrmTrovaRicevute::btnChiudiClick()
{
    reject();
}

void TfrmTrovaRicevute::FormClose()
{
    TfrmElenco::FormClose();
    lblAttendere->hide();
}

namespace receipts {

void ApriTrovaRicevute(QWidget* owner)
{
    TfrmTrovaRicevute dlg(owner);
    dlg.lblMemory->setText(kCaller);
    ShowModal(dlg);
}

}  // namespace receipts
