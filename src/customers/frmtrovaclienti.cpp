#include "customers/frmtrovaclienti.h"

#include "common/recordfile.h"
#include "common/textutils.h"
#include "customers/frmanagrafica.h"
#include "platform/dialogs.h"
#include "receipts/frmricevute.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace platform;
using namespace customers;

TfrmTrovaClienti* frmTrovaClienti = nullptr;
QString TfrmTrovaClienti::UltimaChiave;

namespace {

const QString kAnagrafica = QStringLiteral("clienti");
const QString kRicevute = QStringLiteral("ricevute");
const QColor kCianoScuro(0, 139, 139);

TfrmElenco::Impostazioni ImpostazioniTrova()
{
    TfrmElenco::Impostazioni i;
    i.titoloStampa = QStringLiteral("Riepilogo clienti in archivio");
    i.ordinato = true;
    i.boxListaVuota = MsgKind::Plain;
    i.invioSuTrova = true;
    i.richiama = true;
    i.rigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    return i;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner) : TfrmElenco(owner, UltimaChiave, ImpostazioniTrova())
{
    setWindowTitle(QStringLiteral(" Trova clienti in archivio"));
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

    static const char16_t* const etichette[kNumCriteri] = {
        u"Cognome:",     u"Nome:",        u"Codice cliente:",
        u"Categoria:",   u"Codice fiscale:", u"Partita IVA:",
        u"Zona di appartenenza:", u"Prodotti e servizi di interesse:",
        u"Acquisto rateale effettuato:", u"Note:",
    };
    for (int i = 0; i < kNumCriteri; ++i) {
        const int y = 112 + i * 40;
        auto* eff = new THighlight(panAvvio);
        auto* edit = new TEdit(panAvvio);
        edit->setObjectName(QStringLiteral("txt") + CampiCliente()[kCampiCriteri[i]].nome);
        edit->setGeometry(340, y, 560, 28);
        auto* lbl = MakeLabel(panAvvio, QString::fromUtf16(etichette[i]), edit);
        lbl->setGeometry(40, y, 290, 28);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        eff->Around(edit);
        eff->hide();
        const int campo = kCampiCriteri[i];
        edit->OnEnter = [this, campo] { CriterioEnter(campo); };
        edit->OnExit = [this, campo] { CriterioExit(campo); };
        edit->OnKeyDown = [this, campo](int& key, QChar& ch) { CriterioKeyDown(campo, key, ch); };
        m_criteri[i] = edit;
        m_eff[i] = eff;
    }
#define TALVERO_CRITERIO_LEGA(N)              \
    txt##N = m_criteri[IndiceCriterio(c##N)]; \
    eff##N = m_eff[IndiceCriterio(c##N)];
    TALVERO_CRITERI_CLIENTI(TALVERO_CRITERIO_LEGA)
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
}

void TfrmTrovaClienti::showEvent(QShowEvent* e)
{
    TfrmElenco::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmTrovaClienti::FormShow()
{
    AzzeraRicerca();
    txtCognome->setFocus();
}

int TfrmTrovaClienti::IndiceCriterio(int campo) const
{
    for (int i = 0; i < kNumCriteri; ++i)
        if (kCampiCriteri[i] == campo)
            return i;
    return 0;
}

void TfrmTrovaClienti::CriterioEnter(int campo)
{
    m_eff[IndiceCriterio(campo)]->show();
}

void TfrmTrovaClienti::CriterioExit(int campo)
{
    m_eff[IndiceCriterio(campo)]->hide();
}

void TfrmTrovaClienti::CriterioKeyDown(int campo, int& key, QChar& ch)
{
    Q_UNUSED(ch);
    if (key != vkReturn)
        return;
    m_criteri[(IndiceCriterio(campo) + 1) % kNumCriteri]->setFocus();
}

CriteriRicerca TfrmTrovaClienti::Criteri() const
{
    CriteriRicerca c;
    for (int i = 0; i < kNumCriteri; ++i)
        c[i] = m_criteri[i]->text();
    return c;
}

void TfrmTrovaClienti::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaClienti::btnCercaClick()
{
    const CriteriRicerca criteri = Criteri();
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    std::vector<elenco::RigaElenco> righe;
    try {
        righe = CercaClienti(PercorsoArchivio(), criteri);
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

void TfrmTrovaClienti::Richiama(int posizione, const QString& riga)
{
    const QString tag = common::Trim(lblMemory->text());
    if (tag != kAnagrafica && tag != kRicevute)
        return;
    // The whole record is read and checked before the target is touched, so
    // a failure leaves it as it was.
    const std::optional<TSchedaCliente> s = ClienteDellaRiga(PercorsoArchivio(), posizione, riga, RigaCliente);
    if (!s)
        return;
    if (tag == kAnagrafica) {
        if (frmAnagrafica)
            frmAnagrafica->CaricaScheda(*s, posizione);
        return;
    }
    if (!frmRicevute)
        return;
    const auto testi = TestiRicevuta(*s);
    for (int i = 0; i < kNumCampiRicevuta; ++i)
        frmRicevute->SetTestoCampo(CampiRicevutaCliente()[i], testi[i]);
}

void TfrmTrovaClienti::btnAnnullaClick()
{
    reject();
}

void TfrmTrovaClienti::btnChiudiClick()
{
    reject();
}

void TfrmTrovaClienti::FormClose()
{
    TfrmElenco::FormClose();
    lblAttendere->hide();
}

namespace customers {

namespace {

void ApriTrova(QWidget* owner, const QString& tag)
{
    TfrmTrovaClienti dlg(owner);
    dlg.lblMemory->setText(tag);
    ShowModal(dlg);
}

}  // namespace

void ApriTrovaClientiAnagrafica(QWidget* owner)
{
    ApriTrova(owner, kAnagrafica);
}

void ApriTrovaClientiRicevute(QWidget* owner)
{
    ApriTrova(owner, kRicevute);
}

}  // namespace customers
