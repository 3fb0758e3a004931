/*
 * Builds the search window's two panels in the constructor from an ImpostazioniTrova. The criteria
 * panel holds one edit and one highlight per criterion. The list panel is laid out by TfrmElenco
 * and stays hidden until a search succeeds. Edits, highlights and field numbers are kept in three
 * parallel vectors with the same index, and every per-criterion handler maps a field number back
 * to that index. btnCercaClick calls the derived Cerca, gives its lines to the base list and swaps
 * the panels; an ArchiveError leaves the criteria panel showing.
 */
#include "platform/trova_finestra.h"

#include "common/recordfile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace platform;

namespace {

const QColor kCianoScuro(0, 139, 139);

}  // namespace

TfrmTrova::TfrmTrova(QWidget* owner, QString& ultimaChiave, const Impostazioni& impostazioni,
                     const ImpostazioniTrova& trova)
    : TfrmElenco(owner, ultimaChiave, impostazioni)
{
    const QSize dim = trova.dimensioni;

    // --- criteria panel ---
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setGeometry(0, 0, dim.width(), dim.height());

    // Instruction lines span the width less 40 pixels on each side.
    auto istruzione = [this, dim](const QString& testo, int y) {
        auto* l = new QLabel(testo, panAvvio);
        l->setGeometry(40, y, dim.width() - 80, 22);
        return l;
    };
    lblRigo04 = istruzione(QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                                          "schede da trovare e premere il pulsante Cerca."),
                           20);
    lblRigo05 = istruzione(QStringLiteral("Lasciare in bianco tutti gli altri campi."), 44);
    lblRigo06 = istruzione(QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
                           68);

    const int numero = int(trova.criteri.size());
    for (int i = 0; i < numero; ++i) {
        const Criterio& c = trova.criteri[std::size_t(i)];
        // Rows are 40 pixels apart from y = 112: criterion 0 at 112, criterion 1 at 152.
        const int y = 112 + i * 40;
        auto* eff = new THighlight(panAvvio);
        auto* edit = new TEdit(panAvvio);
        if (!c.nome.isEmpty())
            edit->setObjectName(c.nome);
        // Edits end 100 pixels from the right: width 1000 and xCampi 300 give a 600-pixel edit.
        edit->setGeometry(trova.xCampi, y, dim.width() - 100 - trova.xCampi, 28);
        if (c.limite > 0)
            edit->SetTypingLimit(c.limite);
        auto* lbl = MakeLabel(panAvvio, c.etichetta, edit);
        // The caption runs from xEtichette to 10 pixels before the edit, e.g. 40 to 290, width
        // 250.
        lbl->setGeometry(trova.xEtichette, y, trova.xCampi - 10 - trova.xEtichette, 28);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Around copies the edit's geometry, so it must come after the edit is placed.
        eff->Around(edit);
        const int campo = c.campo;
        // The handlers capture the field number, not the row, and IndiceCriterio finds the row
        // again at each call.
        edit->OnEnter = [this, campo] { CriterioEnter(campo); };
        edit->OnExit = [this, campo] { CriterioExit(campo); };
        edit->OnKeyDown = [this, campo](int& key, QChar& ch) { CriterioKeyDown(campo, key, ch); };
        // All three vectors grow together, so one index names one criterion in each.
        m_campi.push_back(campo);
        m_edit.push_back(edit);
        m_eff.push_back(eff);
    }
    for (int i = 0; i + 1 < numero; ++i)
        setTabOrder(m_edit[std::size_t(i)], m_edit[std::size_t(i) + 1]);

    // With no position given, the buttons sit 20 pixels under the last row: 3 criteria give 112 +
    // 120 + 20 = 252.
    const int yPulsanti = trova.yPulsanti > 0 ? trova.yPulsanti : 112 + numero * 40 + 20;
    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio);
    lblAttendere->setGeometry(60, yPulsanti, 420, 34);
    SetTextColor(lblAttendere, kCianoScuro);
    QFont fa = lblAttendere->font();
    fa.setBold(true);
    lblAttendere->setFont(fa);
    lblAttendere->hide();

    btnAnnulla = new TButton(QStringLiteral("Chiudi"), panAvvio);
    // Width 1000 puts "Chiudi" at 620 to 750 and "Cerca" at 770 to 900.
    btnAnnulla->setGeometry(dim.width() - 380, yPulsanti, 130, 36);
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };
    btnCerca = new TButton(QStringLiteral("Cerca"), panAvvio);
    btnCerca->setGeometry(dim.width() - 230, yPulsanti, 130, 36);
    btnCerca->OnClick = [this] { btnCercaClick(); };
    // pressed comes on mouse down, before clicked runs the search, so the wait line is up first.
    connect(btnCerca, &QPushButton::pressed, this, [this] { btnCercaMouseDown(); });
    if (!m_edit.empty())
        setTabOrder(m_edit.back(), btnAnnulla);
    setTabOrder(btnAnnulla, btnCerca);

    lblConta = new QLabel(panAvvio);
    lblConta->hide();
    lblMemory = new QLabel(panAvvio);
    lblMemory->hide();

    // --- list panel ---
    m_layoutContainer = DisponiFinestra(trova.titolo, dim);
    lblTrovate = new QLabel(QStringLiteral("Il presente elenco contiene 0 schede."), panContainer);
    SetTextColor(lblTrovate, kCianoScuro);
    QFont ft = lblTrovate->font();
    ft.setBold(true);
    lblTrovate->setFont(ft);
    btnChiudi = PulsanteChiudi();
    btnChiudi->OnClick = [this] { btnChiudiClick(); };
    // Otherwise the derived window places these widgets itself through LayoutContainer.
    if (!trova.piedeProprio) {
        auto* basso = new QHBoxLayout;
        basso->addWidget(lblTrovate, 1);
        basso->addWidget(btnStampa);
        basso->addWidget(btnChiudi);
        m_layoutContainer->addLayout(basso);
    }
    ImpostaConteggio(lblTrovate, trova.conteggio);
    panContainer->hide();
}

void TfrmTrova::showEvent(QShowEvent* e)
{
    TfrmElenco::showEvent(e);
    // Show events sent by the window system skip FormShow; only a show made by the program resets
    // the search.
    if (!e->spontaneous())
        FormShow();
}

void TfrmTrova::FormShow()
{
    AzzeraRicerca();
    if (!m_edit.empty())
        m_edit.front()->setFocus();
}

int TfrmTrova::IndiceCriterio(int campo) const
{
    for (std::size_t i = 0; i < m_campi.size(); ++i)
        if (m_campi[i] == campo)
            return int(i);
    // A field number not in the list falls back to the first criterion.
    return 0;
}

TEdit* TfrmTrova::Edit(int campo) const
{
    return m_edit[std::size_t(IndiceCriterio(campo))];
}

THighlight* TfrmTrova::Eff(int campo) const
{
    return m_eff[std::size_t(IndiceCriterio(campo))];
}

void TfrmTrova::CriterioEnter(int campo)
{
    Eff(campo)->show();
}

void TfrmTrova::CriterioExit(int campo)
{
    Eff(campo)->hide();
}

void TfrmTrova::CriterioKeyDown(int campo, int& key, QChar& ch)
{
    Q_UNUSED(ch);
    if (key != vkReturn)
        return;
    // Wraps around: with 3 criteria, Return on index 2 goes to index 0.
    m_edit[(std::size_t(IndiceCriterio(campo)) + 1) % m_edit.size()]->setFocus();
}

QStringList TfrmTrova::TestiCriteri() const
{
    QStringList testi;
    testi.reserve(qsizetype(m_edit.size()));
    for (const TEdit* e : m_edit)
        testi.append(e->text());
    return testi;
}

void TfrmTrova::btnCercaMouseDown()
{
    lblAttendere->show();
    // repaint paints at once, whereas update would wait for the event loop, which the search holds
    // until it returns.
    lblAttendere->repaint();
}

void TfrmTrova::btnCercaClick()
{
    std::vector<elenco::RigaElenco> righe;
    try {
        // Only ArchiveError is caught here; any other exception leaves this handler.
        righe = Cerca();
    } catch (const common::ArchiveError&) {
        // The criteria stay in place for another try.
        lblAttendere->hide();
        ShowMessage(ArchiveFailureText());
        return;
    }
    // The lines go into the list and the hook runs before the panels swap, so the list panel shows
    // up already filled.
    MostraRighe(std::move(righe));
    RigheMostrate();
    lblAttendere->hide();
    panContainer->show();
    panAvvio->hide();
    // txtTrova, the base's find edit, starts empty and takes the focus on the new list.
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrova::btnAnnullaClick()
{
    // Both close buttons end the dialog the same way, with reject.
    reject();
}

void TfrmTrova::btnChiudiClick()
{
    reject();
}

void TfrmTrova::FormClose()
{
    TfrmElenco::FormClose();
    // Hides the wait line so a window shown again does not start with it visible.
    lblAttendere->hide();
}
