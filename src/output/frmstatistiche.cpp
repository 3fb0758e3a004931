/*
 * Shows the monthly takings of one calendar year as a 3D chart, on two fixed-size white pages
 * centred in the window. On the year page a year is typed and Apri pressed: the year is checked,
 * that year's archive is read into twelve monthly values, the values go into hidden labels, the
 * single series is rebuilt from those labels and the pages are swapped. Each show the program
 * requests puts today's year back, empties the series and returns to the year page. The chart page
 * switches the series between bars and pie, prints it and shows button hints in an info strip.
 */
#include "output/frmstatistiche.h"

#include "common/clock.h"
#include "common/recordfile.h"
#include "common/textutils.h"
#include "output/incassi.h"
#include "platform/dialogs.h"
#include "platform/infostrip.h"
#include "platform/navigazione.h"
#include "platform/report.h"
#include "receipts/controlli.h"
#include "receipts/schedaricevuta.h"
#include "shell/artwork.h"
#include "shell/frmguida.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QShowEvent>

using namespace platform;

TfrmStatistiche* frmStatistiche = nullptr;

namespace {

// Both pages place their controls in absolute coordinates within this size; resizeEvent only moves
// the pages to the centre.
constexpr int kLarghezzaPagina = 1000;
constexpr int kAltezzaPagina = 700;

// Verdana, or the installed font that takes its place.
QFont Verdana(int punti, bool grassetto)
{
    QFont f(ReportFontFamily(QStringLiteral("Verdana")));
    f.setPointSize(punti);
    f.setBold(grassetto);
    return f;
}

// A white page of the fixed size with mouse tracking on, so moves over the bare page are delivered
// even with no button held.
QWidget* Pagina(QWidget* parent)
{
    auto* p = new QWidget(parent);
    p->setFixedSize(kLarghezzaPagina, kAltezzaPagina);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    p->setMouseTracking(true);
    return p;
}

// A hidden label holding one month's amount as text, starting at "0"; btnApriClick writes the
// formatted amount here and parses the chart point back from it.
QLabel* Memoria(QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->hide();
    return l;
}

// A small bar chart: the picture of the year page.
QPixmap FiguraGrafico(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Everything is drawn on a 20-unit grid scaled to the side: for lato 120, u is 6, so the
    // horizontal axis runs at y 108 from x 12 to x 114.
    const double u = lato / 20.0;
    p.setPen(QPen(QColor(60, 60, 60), u * 0.5));
    p.drawLine(QPointF(2 * u, 18 * u), QPointF(19 * u, 18 * u));
    p.drawLine(QPointF(2 * u, 2 * u), QPointF(2 * u, 18 * u));
    const double altezze[] = {6, 10, 4, 13, 8, 15};
    const auto& mesi = TfrmStatistiche::Mesi();
    // Bar i takes the colour of month colori[i] in Mesi(), which gives the January, February,
    // April, July, October and December colours.
    const int colori[] = {0, 1, 3, 6, 9, 11};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(mesi[colori[i]].second);
        // Bars are 2u wide, 2.6u apart and start at 3.2u, so the sixth spans 16.2u to 18.2u,
        // inside the axis that ends at 19u; each bar rises from the axis line at 18u.
        p.drawRect(QRectF((3.2 + i * 2.6) * u, (18 - altezze[i]) * u, 2 * u, altezze[i] * u));
    }
    return pm;
}

}  // namespace

// One fixed table, with index 0 for January; btnApriClick gives each chart point the name and
// colour at the same index as its month value, and the year-page picture borrows six of the
// colours.
const std::array<std::pair<QString, QColor>, 12>& TfrmStatistiche::Mesi()
{
    static const std::array<std::pair<QString, QColor>, 12> mesi = {{
        {QStringLiteral("Gennaio"), QColor(255, 0, 0)},
        {QStringLiteral("Febbraio"), QColor(0, 0, 255)},
        {QStringLiteral("Marzo"), QColor(255, 228, 196)},
        {QStringLiteral("Aprile"), QColor(255, 0, 255)},
        {QStringLiteral("Maggio"), QColor(192, 220, 192)},
        {QStringLiteral("Giugno"), QColor(255, 255, 0)},
        {QStringLiteral("Luglio"), QColor(0, 255, 0)},
        {QStringLiteral("Agosto"), QColor(192, 192, 192)},
        {QStringLiteral("Settembre"), QColor(240, 251, 255)},
        {QStringLiteral("Ottobre"), QColor(135, 206, 235)},
        {QStringLiteral("Novembre"), QColor(128, 0, 0)},
        {QStringLiteral("Dicembre"), QColor(0, 128, 0)},
    }};
    return mesi;
}

// Builds both pages, with the year page visible and the chart page hidden, then wires each
// control's handler and the info strip's hints, and ends with FormCreate once txtAnno exists.
TfrmStatistiche::TfrmStatistiche(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral(" Talvero - Statistiche ricevute emesse"));
    setWindowState(Qt::WindowMaximized);
    resize(1040, 740);
    setMouseTracking(true);

    // Year page.
    panAvvio = Pagina(this);

    imgGuida = new TImage(panAvvio);
    imgGuida->setPixmap(shell::art::HelpIcon(QSize(40, 40)));
    imgGuida->setGeometry(kLarghezzaPagina - 110, 16, 40, 40);
    imgGuida->SetClickable(QStringLiteral("Guida"));
    imgGuida->OnClick = [this] { imgGuidaClick(); };
    imgEsci = new TImage(panAvvio);
    imgEsci->setPixmap(shell::art::ExitIcon(QSize(40, 40)));
    imgEsci->setGeometry(kLarghezzaPagina - 60, 16, 40, 40);
    imgEsci->SetClickable(QStringLiteral("Esci"));
    imgEsci->OnClick = [this] { imgEsciClick(); };

    auto* titoloAvvio = new QLabel(panAvvio);
    titoloAvvio->setPixmap(shell::art::Title(QSize(560, 80), QStringLiteral("Grafici statistici incassi mensili")));
    titoloAvvio->setGeometry(40, 16, 560, 80);
    titoloAvvio->setAccessibleName(QStringLiteral("Talvero"));

    shpSezione01 = new QFrame(panAvvio);
    shpSezione01->setFrameShape(QFrame::StyledPanel);
    shpSezione01->setAutoFillBackground(true);
    QPalette ps = shpSezione01->palette();
    ps.setColor(QPalette::Window, QColor(240, 244, 250));
    shpSezione01->setPalette(ps);
    shpSezione01->setGeometry(200, 200, 600, 300);
    shpSezione01->setMouseTracking(true);

    imgFattura = new QLabel(shpSezione01);
    imgFattura->setPixmap(FiguraGrafico(120));
    imgFattura->setGeometry(30, 90, 120, 120);
    imgFattura->setAccessibleName(QStringLiteral("Grafico"));
    imgFattura->setMouseTracking(true);

    lblApri = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), shpSezione01);
    QFont fa = lblApri->font();
    fa.setPointSize(12);
    lblApri->setFont(fa);
    lblApri->setGeometry(180, 70, 400, 30);

    txtAnno = new TEdit(shpSezione01);
    QLabel* lblAnno = MakeLabel(shpSezione01, QStringLiteral("Anno:"), txtAnno);
    lblAnno->setFont(fa);
    lblAnno->setGeometry(180, 130, 70, 44);
    txtAnno->setGeometry(250, 126, 150, 52);
    QFont fy = txtAnno->font();
    fy.setPointSize(24);
    fy.setBold(true);
    txtAnno->setFont(fy);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->OnKeyDown = [this](int& key, QChar& ch) { txtAnnoKeyDown(key, ch); };

    btnApri = new TButton(QStringLiteral("Apri"), shpSezione01);
    btnApri->setGeometry(420, 132, 120, 40);
    btnApri->OnClick = [this] { btnApriClick(); };
    // Tab moves from the year straight to Apri.
    setTabOrder(txtAnno, btnApri);

    // Holds the archive path built from the year; btnApriClick reads it back, trimmed, as the file
    // to open.
    lblFile = new QLabel(panAvvio);
    lblFile->hide();
    // Twelve month holders in calendar order; MemMesi returns them in this order, and the order
    // must match Mesi().
    memGennaio = Memoria(panAvvio);
    memFebbraio = Memoria(panAvvio);
    memMarzo = Memoria(panAvvio);
    memAprile = Memoria(panAvvio);
    memMaggio = Memoria(panAvvio);
    memGiugno = Memoria(panAvvio);
    memLuglio = Memoria(panAvvio);
    memAgosto = Memoria(panAvvio);
    memSettembre = Memoria(panAvvio);
    memOttobre = Memoria(panAvvio);
    memNovembre = Memoria(panAvvio);
    memDicembre = Memoria(panAvvio);

    // Chart page.
    panContainer = Pagina(this);
    // The chart page starts hidden; FormShow and btnApriClick swap the two pages, which always sit
    // at the same position.
    panContainer->hide();

    lblTitolo = new QLabel(panContainer);
    lblTitolo->setFont(Verdana(14, true));
    SetTextColor(lblTitolo, QColor(0, 0, 139));
    lblTitolo->setGeometry(20, 10, kLarghezzaPagina - 40, 32);
    lblRigo04 = new QLabel(QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese "
                                          "dell'anno in base alle ricevute emesse."),
                           panContainer);
    lblRigo04->setGeometry(20, 44, kLarghezzaPagina - 40, 20);
    lblRigo05 = new QLabel(QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico "
                                          "desiderato e per mandarlo in stampa."),
                           panContainer);
    lblRigo05->setGeometry(20, 64, kLarghezzaPagina - 40, 20);

    ChartStats = new output::TGrafico3D(panContainer);
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    ChartStats->setAccessibleName(QStringLiteral("Statistiche incassi annuali"));
    ChartStats->setGeometry(20, 92, kLarghezzaPagina - 40, 500);
    ChartStats->setMouseTracking(true);
    ChartStats->titolo = {QStringLiteral("Statistiche incassi annuali"), Verdana(20, true), QColor(208, 68, 152)};
    ChartStats->piede = {QStringLiteral("Tutti gli importi sono arrotondati all'euro"), Verdana(10, true),
                         QColor(114, 148, 249)};
    ChartStats->titoloLegenda = {QStringLiteral("Incassi:"), Verdana(9, true), Qt::black};
    ChartStats->fontTesti = Verdana(9, false);
    ChartStats->fontAsse = Verdana(8, false);
    // The window keeps a pointer to the chart's series and changes its points and type through it;
    // the series starts as bars with marks, and each later change to it is followed by Aggiorna.
    Series1 = &ChartStats->serie();
    Series1->nome = QStringLiteral("Series1");
    Series1->tipo = TipoGrafico::Barre;
    Series1->marche = true;

    btnTorta = new TButton(QStringLiteral("Visualizza grafico a torta"), panContainer);
    btnTorta->setGeometry(20, 606, 230, 36);
    btnTorta->setObjectName(QStringLiteral("btnTorta"));
    btnTorta->OnClick = [this] { btnTortaClick(); };
    btnBarre = new TButton(QStringLiteral("Visualizza grafico a barre"), panContainer);
    btnBarre->setGeometry(260, 606, 230, 36);
    btnBarre->setObjectName(QStringLiteral("btnBarre"));
    btnBarre->OnClick = [this] { btnBarreClick(); };
    btnStampa = new TButton(QStringLiteral("Stampa grafico"), panContainer);
    btnStampa->setGeometry(500, 606, 170, 36);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->OnClick = [this] { btnStampaClick(); };
    btnEsci = new TButton(QStringLiteral("Esci"), panContainer);
    btnEsci->setGeometry(680, 606, 120, 36);
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->OnClick = [this] { btnEsciClick(); };
    cmdGuida = new TImage(panContainer);
    cmdGuida->setPixmap(shell::art::HelpIcon(QSize(36, 36)));
    cmdGuida->setGeometry(kLarghezzaPagina - 60, 606, 36, 36);
    cmdGuida->SetClickable(QStringLiteral("Guida"));
    cmdGuida->setObjectName(QStringLiteral("cmdGuida"));
    cmdGuida->OnClick = [this] { imgGuidaClick(); };

    // Each Collega below pairs a control with its hint and with the handler that puts that hint in
    // the strip by calling Suggerisci on the same control.
    m_info = new TInfoStrip(panContainer, QStringLiteral("Grafico statistico degli incassi annuali."),
                            QColor(255, 255, 225));
    m_info->Posiziona(QRect(20, 656, kLarghezzaPagina - 40, 32));
    shpInfo = m_info->shpInfo;
    panInfo = m_info->panInfo;
    m_info->Collega(btnTorta,
                    QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                                   "tridimensionale."),
                    [this] { btnTortaMouseMove(); });
    m_info->Collega(btnBarre,
                    QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                                   "tridimensionali."),
                    [this] { btnBarreMouseMove(); });
    m_info->Collega(btnStampa, QStringLiteral("Stampa il grafico corrente."), [this] { btnStampaMouseMove(); });
    m_info->Collega(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."), [this] { btnEsciMouseMove(); });
    m_info->Collega(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
                    [this] { cmdGuidaMouseMove(); });
    // The bare window, the chart page, the chart and the year page's
    // pictures empty the strip.
    m_info->SvuotaSopra({this, panContainer, ChartStats, imgFattura, shpSezione01});
    m_info->OnSvuota = [this] { FormMouseMove(); };

    FormCreate();
}

TfrmStatistiche::~TfrmStatistiche() = default;

void TfrmStatistiche::FormCreate()
{
    // Dates and amounts follow the program's fixed rules everywhere; only
    // the year's typing limit is set here.
    txtAnno->SetTypingLimit(4);
}

// Index 0 is January, as in Mesi(), so mem[i] and Mesi()[i] always describe the same month.
std::array<QLabel*, 12> TfrmStatistiche::MemMesi() const
{
    return {memGennaio, memFebbraio, memMarzo,     memAprile,  memMaggio,   memGiugno,
            memLuglio,  memAgosto,   memSettembre, memOttobre, memNovembre, memDicembre};
}

void TfrmStatistiche::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Centres both pages. When the window is smaller than a page, the offset is clamped to 0 so
    // the page's top-left corner stays visible. For a 1040 by 740 window, both pages sit at (20,
    // 20).
    const QPoint pos(qMax(0, (width() - kLarghezzaPagina) / 2), qMax(0, (height() - kAltezzaPagina) / 2));
    panAvvio->move(pos);
    panContainer->move(pos);
}

void TfrmStatistiche::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only shows the program requests, such as showMaximized, run FormShow. A show sent by the
    // window system, for example when the window is restored after being minimised, keeps the
    // current page and chart.
    if (!e->spontaneous())
        FormShow();
}

void TfrmStatistiche::FormShow()
{
    // Today's year is padded to four digits, the form the Apri check accepts: the year 987 would
    // give "0987".
    txtAnno->setText(QString::number(common::Today().year()).rightJustified(4, u'0'));
    // The series is emptied and redrawn, so a previous year's chart is not on screen before Apri
    // is pressed again.
    Series1->punti.clear();
    ChartStats->Aggiorna();
    panContainer->hide();
    panAvvio->show();
    txtAnno->setFocus();
}

void TfrmStatistiche::closeEvent(QCloseEvent* e)
{
    // Closing hides the window and goes back to the start menu; nothing here deletes the window,
    // so it can be shown again.
    FormClose();
    e->accept();
}

void TfrmStatistiche::FormClose()
{
    platform::ShowStartMenu();
    hide();
}

void TfrmStatistiche::txtAnnoKeyDown(int& key, QChar& ch)
{
    // Keys go through FiltroNumerico with btnApri passed along; FormCreate limits typing to four
    // characters.
    FiltroNumerico(key, ch, btnApri);
}

// Turns the typed year into the chart. It checks the year, builds the archive path, sets the
// title, resets the month holders and reads the takings; only when the read succeeds does it
// refill the series and swap the pages. A failed read leaves the year page up with the new title
// and every holder at "0".
void TfrmStatistiche::btnApriClick()
{
    // Only four ASCII digits name an archive: a pasted text with blanks or
    // other characters would build another file's name.
    if (!receipts::AnnoValido(txtAnno->text())) {
        MessageDlg(MsgKind::Warning, receipts::MsgAnnoQuattroCifre());
        txtAnno->setFocus();
        return;
    }
    const QString anno = common::Trim(txtAnno->text());
    lblFile->setText(receipts::PercorsoArchivio(anno));
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno ") + anno +
                       QStringLiteral("."));
    // The holders are reset before the read, so a failed read leaves them at "0" rather than at
    // the previous year's amounts.
    const auto mem = MemMesi();
    for (QLabel* l : mem)
        l->setText(QStringLiteral("0"));

    output::IncassiAnno incassi;
    try {
        // The path is read back from lblFile, so that hidden label is the single source of the
        // archive's name.
        incassi = output::LeggiIncassi(common::Trim(lblFile->text()), anno);
    } catch (const common::ArchiveError&) {
        // After the failure message the year page stays shown, and the series keeps whatever
        // points it had.
        ShowArchiveFailure();
        return;
    }

    Series1->punti.clear();
    for (int i = 0; i < 12; ++i) {
        // Each amount makes a round trip through text: it is formatted into its holder, then
        // parsed back for the point, which becomes 0.0 when the text does not parse.
        mem[i]->setText(common::FormatNumber(incassi.valori[i]));
        Series1->punti.push_back(
            {common::ParseNumber(mem[i]->text()).value_or(0.0), Mesi()[i].first, Mesi()[i].second});
    }
    // The chart is redrawn before the swap, so the chart page opens on the new year's data.
    ChartStats->Aggiorna();
    panAvvio->hide();
    panContainer->show();
}

// The chart's one series changes its type in place: its name, points,
// labels and colours stay.
void TfrmStatistiche::btnBarreClick()
{
    // Nothing is redrawn when the series is already bars; btnTortaClick does the same for the pie.
    if (Series1->tipo == TipoGrafico::Barre)
        return;
    Series1->tipo = TipoGrafico::Barre;
    ChartStats->Aggiorna();
}

void TfrmStatistiche::btnTortaClick()
{
    if (Series1->tipo == TipoGrafico::Torta)
        return;
    Series1->tipo = TipoGrafico::Torta;
    ChartStats->Aggiorna();
}

// The printer is created on the first print and kept for the window's lifetime, so later prints
// reuse the same object and whatever settings it holds.
QPrinter& TfrmStatistiche::Stampante()
{
    if (!m_stampante)
        m_stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_stampante;
}

void TfrmStatistiche::btnStampaClick()
{
    // Printing needs two answers: a No to the question, or a cancelled copies box, prints nothing.
    if (!Question(QStringLiteral("Si vuole stampare il presente grafico statistico?")))
        return;
    const std::optional<QString> risposta =
        Host().InputBox(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
    if (!risposta)
        return;
    QPrinter& printer = Stampante();
    // CopieDaStampare turns the text typed in the box into the copy count.
    printer.setCopyCount(output::CopieDaStampare(*risposta));
    // The chart as shown, as large as the page allows, centred.
    PrintPicture(this, printer,
                 [this](QPainter& painter, const QRectF& pagina) { ChartStats->DisegnaIn(painter, pagina); });
}

void TfrmStatistiche::btnEsciClick()
{
    // Both exit controls call close, which runs closeEvent and so FormClose.
    close();
}

void TfrmStatistiche::imgEsciClick()
{
    close();
}

void TfrmStatistiche::imgGuidaClick()
{
    TfrmGuida::ShowTopic(
        this, QStringLiteral("Grafici statistici incassi mensili."),
        {QStringLiteral("Questo ambiente di lavoro mostra gli incassi mensili dell'anno solare indicato, "
                        "rappresentati sotto forma di grafico a torta oppure di grafico a barre "
                        "tridimensionali. Tutti gli importi sono arrotondati all'euro."),
         QStringLiteral("Per prima cosa indicare l'anno solare desiderato utilizzando quattro cifre, quindi "
                        "premere il pulsante Apri per accedere al grafico."),
         QStringLiteral("Il grafico a barre riporta dodici barre, una per ciascun mese dell'anno. I pulsanti "
                        "in calce permettono di passare al grafico a torta e di tornare al grafico a barre."),
         QStringLiteral("Il pulsante \"Stampa grafico\" manda in stampa il grafico visualizzato insieme ai dati "
                        "mensili che lo compongono.")});
}

// Each hint handler puts in the strip the hint that the constructor linked to its control.
void TfrmStatistiche::btnTortaMouseMove()
{
    m_info->Suggerisci(btnTorta);
}

void TfrmStatistiche::btnBarreMouseMove()
{
    m_info->Suggerisci(btnBarre);
}

void TfrmStatistiche::btnStampaMouseMove()
{
    m_info->Suggerisci(btnStampa);
}

void TfrmStatistiche::btnEsciMouseMove()
{
    m_info->Suggerisci(btnEsci);
}

void TfrmStatistiche::cmdGuidaMouseMove()
{
    m_info->Suggerisci(cmdGuida);
}

void TfrmStatistiche::FormMouseMove()
{
    m_info->Svuota();
}

namespace output {

void MostraStatistiche()
{
    // Nothing happens while frmStatistiche is null. When the window is hidden, showMaximized is a
    // show the program requests, so FormShow runs and each opening starts on the year page with
    // today's year.
    if (frmStatistiche)
        frmStatistiche->showMaximized();
}

}  // namespace output
