/*
 * Lays out the summary window around TfrmElenco's list: a header strip with the summary type and a
 * help picture, the list, four totals, and a bottom row with the count sentence and the buttons.
 * CostruisciRiepilogo resets the search and the totals and computes the summary of the open
 * receipt archive. It then either shows the rows and totals or, when the archive cannot be read,
 * clears everything and warns. TfrmRiepPeriodo adds a month or quarter chooser above the list and
 * keeps the list hidden until Visualizza has built a summary.
 */
#include "output/frmriepilogo.h"

#include "common/recordfile.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "receipts/elencoricevute_finestre.h"
#include "shell/frmguida.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

using namespace platform;
using namespace output;

namespace {

const QColor kMarrone(128, 0, 0);
const QColor kBluViola(138, 43, 226);
const QColor kGrigioArdesia(112, 128, 144);

// The rows stay unsorted, in the order CalcolaRiepilogo returns them, and an empty list is
// reported with an information box. invioSuTrova and richiama are off.
TfrmElenco::Impostazioni ImpostazioniRiepilogo()
{
    TfrmElenco::Impostazioni i;
    i.ordinato = false;
    i.boxListaVuota = MsgKind::Information;
    i.invioSuTrova = false;
    i.richiama = false;
    return i;
}

QLabel* Grassetto(QLabel* l, int punti = 0)
{
    QFont f = l->font();
    f.setBold(true);
    // A size of 0 keeps the label's own point size; only positive sizes are applied.
    if (punti > 0)
        f.setPointSize(punti);
    l->setFont(f);
    return l;
}

void Sfondo(QWidget* w, const QColor& c)
{
    // Without autoFillBackground the palette's window colour would not be painted behind the
    // widget.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

}  // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner, QString& ultimaChiave, TipoRiepilogo tipo, const QString& caption,
                             const QString& tipologia)
    : TfrmElenco(owner, ultimaChiave, ImpostazioniRiepilogo()), m_tipo(tipo)
{
    setWindowTitle(caption);
    resize(1016, 713);
    // The window opens maximised; 1016 by 713 is its size once restored.
    setWindowState(windowState() | Qt::WindowMaximized);
    btnStampa->setText(QStringLiteral("Stampa riepilogo"));
    btnStampa->setAccessibleName(QStringLiteral("Stampa riepilogo"));

    auto* v = new QVBoxLayout(panContainer);
    v->setContentsMargins(16, 12, 16, 12);

    // The period label on a dark strip, with the help picture.
    auto* testa = new QFrame(panContainer);
    Sfondo(testa, kGrigioArdesia);
    auto* h = new QHBoxLayout(testa);
    h->setContentsMargins(12, 6, 12, 6);
    lblTipologia = Grassetto(new QLabel(QStringLiteral("Tipologia riepilogo:"), testa));
    SetTextColor(lblTipologia, Qt::white);
    titTipologia = Grassetto(new QLabel(tipologia, testa), 12);
    SetTextColor(titTipologia, QColor(255, 255, 0));
    imgGuida = new TImage(testa);
    imgGuida->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(28, 28));
    imgGuida->SetClickable(QStringLiteral("Guida"));
    imgGuida->OnClick = [this] { imgGuidaClick(); };
    h->addWidget(lblTipologia);
    h->addWidget(titTipologia, 1);
    h->addWidget(imgGuida);
    v->addWidget(testa);
    v->addLayout(LayoutElenco(), 1);

    // The four totals, right-aligned under the list.
    auto* g = new QGridLayout;
    // Puts a bold caption and its value in grid columns 1 and 2 of row riga. Stretching column 0
    // pushes each pair to the right.
    auto totale = [&](QLabel*& didascalia, QLabel*& etichetta, const QString& testo, int riga, bool marrone) {
        didascalia = Grassetto(new QLabel(testo, panContainer));
        etichetta = Grassetto(new QLabel(QStringLiteral("0,00"), panContainer));
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etichetta->setMinimumWidth(180);
        ValueLabel(etichetta, testo);
        if (marrone) {
            SetTextColor(didascalia, kMarrone);
            SetTextColor(etichetta, kMarrone);
        }
        g->addWidget(didascalia, riga, 1);
        g->addWidget(etichetta, riga, 2);
    };
    // The value labels keep the names lblTotImponibile, lblTotImposta, lblTotEsente and lblTotale,
    // but they hold corrispettivi, acconti, bollo and saldato in that order; CostruisciRiepilogo
    // and RigheStampa rely on this order.
    totale(lblCorrispettivi, lblTotImponibile, QStringLiteral("TOTALE CORRISPETTIVI:"), 0, true);
    totale(lblAcconti, lblTotImposta, QStringLiteral("Totale acconti:"), 1, false);
    totale(lblBollo, lblTotEsente, QStringLiteral("Totale imposta di bollo:"), 2, false);
    totale(lblSaldato, lblTotale, QStringLiteral("Totale saldato:"), 3, false);
    g->setColumnStretch(0, 1);
    v->addLayout(g);

    // The info strip with the count sentence, and the buttons.
    auto* basso = new QHBoxLayout;
    shpInfo = new QFrame(panContainer);
    shpInfo->setFrameShape(QFrame::StyledPanel);
    Sfondo(shpInfo, QColor(255, 255, 225));
    auto* hi = new QHBoxLayout(shpInfo);
    hi->setContentsMargins(10, 4, 10, 4);
    panInfo = new QLabel(QStringLiteral("Il presente riepilogo contiene 0 ricevute."), shpInfo);
    hi->addWidget(panInfo);
    btnEsci = new TButton(QStringLiteral("Esci"), panContainer);
    btnEsci->OnClick = [this] { btnEsciClick(); };
    btnStampa->setMinimumSize(160, 36);
    btnEsci->setMinimumSize(130, 36);
    basso->addWidget(shpInfo, 1);
    basso->addWidget(btnStampa);
    basso->addWidget(btnEsci);
    v->addLayout(basso);

    // panInfo gets the count sentence as a template, with %1 standing for the number.
    ImpostaConteggio(panInfo, QStringLiteral("Il presente riepilogo contiene %1 ricevute."));

    // panContainer fills the whole window with no margins. TfrmRiepPeriodo casts this layout to
    // QVBoxLayout to insert its chooser above the list.
    auto* finestra = new QVBoxLayout(this);
    finestra->setContentsMargins(0, 0, 0, 0);
    finestra->addWidget(panContainer);
}

bool TfrmRiepilogo::CostruisciRiepilogo(const QString& scelta, const QString& anno)
{
    // The search is reset, the totals are set to "0,00" and the title is updated before the
    // archive is read, so a failed read still leaves the new title showing.
    AzzeraRicerca();
    QLabel* const totali[4] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (QLabel* l : totali)
        l->setText(QStringLiteral("0,00"));
    titTipologia->setText(TitoloRiepilogo(m_tipo, scelta, anno));

    Riepilogo r;
    try {
        r = CalcolaRiepilogo(receipts::ArchivioAperto(), m_tipo, scelta, anno);
    } catch (const common::ArchiveError&) {
        // Nothing of a summary that could not be read in full is shown.
        lstRecords->clear();
        for (QLabel* l : totali)
            l->clear();
        panInfo->clear();
        // Returning false keeps a period window on its chooser.
        ShowArchiveFailure(MsgKind::Warning);
        return false;
    }
    // The rows are moved into the list, and each total is formatted by TestoTotale.
    MostraRighe(std::move(r.righe));
    lblTotImponibile->setText(TestoTotale(r.totali.corrispettivi));
    lblTotImposta->setText(TestoTotale(r.totali.acconti));
    lblTotEsente->setText(TestoTotale(r.totali.bollo));
    lblTotale->setText(TestoTotale(r.totali.saldato));
    return true;
}

QString TfrmRiepilogo::TitoloStampa() const
{
    // The printed title is the type line as shown, trimmed.
    return QStringLiteral("Tipologia riepilogo: ") + common::Trim(titTipologia->text());
}

QStringList TfrmRiepilogo::RigheStampa() const
{
    // The printout takes the list's rows plus the four total texts exactly as shown, in the order
    // corrispettivi, acconti, bollo, saldato.
    return RigheStampaRiepilogo(Righe(), {lblTotImponibile->text(), lblTotImposta->text(), lblTotEsente->text(),
                                          lblTotale->text()});
}

QString TfrmRiepilogo::TitoloGuida()
{
    return QStringLiteral("Riepiloghi ricevute emesse.");
}

QStringList TfrmRiepilogo::ParagrafiGuida()
{
    return {
        QStringLiteral("Talvero consente di ottenere i riepiloghi mensili, trimestrali e annuali delle ricevute "
                       "emesse, tramite i pulsanti contrassegnati dalle lettere M, T e A."),
        QStringLiteral("Dopo aver premuto il pulsante del tipo di riepilogo desiderato, selezionare un mese o un "
                       "trimestre dell'archivio annuale aperto (per il riepilogo annuale non occorre alcuna scelta) "
                       "e premere Visualizza: si ottiene l'elenco completo delle ricevute emesse nel periodo, con i "
                       "totali dei corrispettivi, degli acconti e dell'imposta di bollo riportati in basso."),
        QStringLiteral("Per trovare una ricevuta nell'elenco utilizzare la ricerca posta in alto nella finestra: ad "
                       "esempio digitare il nome del cliente e premere Trova. Viene selezionata la prima ricevuta di "
                       "quel cliente; premendo di nuovo Trova si passa alla successiva dello stesso cliente."),
        QStringLiteral("Il pulsante Stampa riepilogo consente di stampare il riepilogo visualizzato."),
    };
}

void TfrmRiepilogo::imgGuidaClick()
{
    // The header's help picture and the chooser's help icon both open this same topic.
    TfrmGuida::ShowTopic(this, TitoloGuida(), ParagrafiGuida());
}

void TfrmRiepilogo::btnEsciClick()
{
    // reject ends the modal dialog with a rejected result; the chooser's close icon does the same.
    reject();
}

// ---------------------------------------------------------------- period windows

TfrmRiepPeriodo::TfrmRiepPeriodo(QWidget* owner, QString& ultimaChiave, TipoRiepilogo tipo, const QString& caption,
                                 const QString& tipologia, const QString& prompt)
    : TfrmRiepilogo(owner, ultimaChiave, tipo, caption, tipologia)
{
    // panSelezione is inserted above panContainer, and only one of the two is visible at a time:
    // the chooser first, then the list.
    panSelezione = new QWidget(this);
    panSelezione->setObjectName(QStringLiteral("panSelezione"));
    auto* v = new QVBoxLayout(panSelezione);
    v->setContentsMargins(40, 30, 40, 30);

    auto* icone = new QHBoxLayout;
    icoGuida = new TImage(panSelezione);
    icoGuida->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(32, 32));
    icoGuida->SetClickable(QStringLiteral("Guida"));
    icoGuida->OnClick = [this] { imgGuidaClick(); };
    icoEsci = new TImage(panSelezione);
    icoEsci->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(32, 32));
    icoEsci->SetClickable(QStringLiteral("Esci"));
    icoEsci->OnClick = [this] { icoEsciClick(); };
    icone->addStretch(1);
    icone->addWidget(icoGuida);
    icone->addWidget(icoEsci);
    v->addLayout(icone);
    v->addStretch(1);

    // btnVisualizzaClick passes this label's text to CostruisciRiepilogo as the year.
    lblAnno = Grassetto(new QLabel(QStringLiteral("ANNO"), panSelezione), 36);
    SetTextColor(lblAnno, kBluViola);
    lblAnno->setAlignment(Qt::AlignCenter);
    v->addWidget(lblAnno);
    lblApri = new QLabel(prompt, panSelezione);
    lblApri->setAlignment(Qt::AlignCenter);
    v->addWidget(lblApri);

    auto* riga = new QHBoxLayout;
    cboSelezione = new QComboBox(panSelezione);
    // The items come from VociPeriodo for this type, and the selected text is passed as the
    // choice.
    cboSelezione->addItems(VociPeriodo(tipo));
    cboSelezione->setMinimumWidth(320);
    cboSelezione->setAccessibleName(prompt);
    btnVisualizza = new TButton(QStringLiteral("Visualizza"), panSelezione);
    btnVisualizza->setMinimumSize(130, 32);
    btnVisualizza->OnClick = [this] { btnVisualizzaClick(); };
    riga->addStretch(1);
    riga->addWidget(cboSelezione);
    riga->addWidget(btnVisualizza);
    riga->addStretch(1);
    v->addLayout(riga);
    v->addStretch(2);

    // Index 0 puts the chooser above panContainer in the layout that TfrmRiepilogo's constructor
    // set on the window.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, panSelezione);
    // The list panel stays hidden until a summary has been built.
    panContainer->hide();

    // FormCreate has no work to do; it is called so that construction follows the same steps as
    // the other windows.
    FormCreate();
}

void TfrmRiepPeriodo::FormCreate()
{
    // Dates and amounts are read by the program's fixed rules (dd/mm/yyyy,
    // comma decimals); nothing to set here.
}

void TfrmRiepPeriodo::showEvent(QShowEvent* e)
{
    TfrmRiepilogo::showEvent(e);
    // Every show made by the program resets the chooser to its first item; window-system shows
    // leave the current choice.
    if (!e->spontaneous())
        FormShow();
}

void TfrmRiepPeriodo::FormShow()
{
    cboSelezione->setCurrentIndex(0);
}

void TfrmRiepPeriodo::btnVisualizzaClick()
{
    // When the build fails, the warning has already been shown and the chooser stays visible. When
    // it succeeds, the panels swap and focus goes to the find box.
    if (!CostruisciRiepilogo(cboSelezione->currentText(), lblAnno->text()))
        return;
    panSelezione->hide();
    panContainer->show();
    txtTrova->setFocus();
}

void TfrmRiepPeriodo::icoEsciClick()
{
    // Closes the window without building a summary.
    reject();
}
