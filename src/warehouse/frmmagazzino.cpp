/*
 * Runs the warehouse card window. It builds a fixed-size panel holding four sections of edits, a
 * column of image buttons, the browse arrows with the position label, and an info strip. Text
 * moves between the controls and a TSchedaMagazzino record by field index. The constructor hands
 * m_archivio five callbacks: the archive path, reading and writing lblPosizione, building a record
 * from the controls, and loading one into them. Every archive operation, whether browse, duplicate
 * or save, goes through that object. An empty lblPosizione marks a card that is not yet in the
 * archive. Saving checks the texts, normalizes and recomputes the numbers, checks the lengths, and
 * only then writes.
 */
#include "warehouse/frmmagazzino.h"

#include "common/clock.h"
#include "customers/frmallegacartella.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "platform/icone.h"
#include "platform/infostrip.h"
#include "platform/navigazione.h"
#include "platform/paths.h"
#include "shell/frmguida.h"
#include "shell/misc.h"
#include "warehouse/aperture.h"
#include "warehouse/calcoli.h"
#include "warehouse/scheda_report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QUrl>

using namespace platform;
using namespace warehouse;

// Global handle of the card window; it starts null and no code in this file assigns it.
TfrmMagazzino* frmMagazzino = nullptr;

namespace {

// kLarghezza and kAltezza are the fixed size of panContainer; resizeEvent centres that block in
// the window.
constexpr int kLarghezza = 995;
constexpr int kAltezza = 692;
// Width of each field section; the right-hand column starts 10 pixels past it, so it is kLarghezza
// - kSezione - 10 = 208 wide.
constexpr int kSezione = 777;
constexpr int kAltezzaEdit = 26;
// Row y is 8 + riga * 52: the caption is 16 high at y and the 26-high edit sits at y + 17, ending
// at y + 43, which leaves a 9-pixel gap before the next caption.
constexpr int kPasso = 52;  // from one row of fields to the next

// Separates two paragraphs inside one message text.
const QString kLfCr2 = QStringLiteral("\n\r\n\r");

// Makes a grey filled section at x 0, kSezione wide, at the given y and height. Mouse tracking
// lets it get move events with no button held, which the info strip needs to clear itself over it.
QFrame* Sezione(QWidget* parent, int y, int h, const QString& nome)
{
    auto* f = new QFrame(parent);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(225, 225, 225));
    f->setPalette(pal);
    f->setGeometry(0, y, kSezione, h);
    f->setMouseTracking(true);
    return f;
}

// The picture of an image button of the right-hand column: a small
// standard picture and the name of the function, drawn at twice the size
// the button shows it.
QIcon ImmaginePulsante(QStyle::StandardPixmap simbolo, const QString& testo, const QColor& colore)
{
    // The icon takes 32x32 at (8, 6), so the text box runs from x 48 to 268 (276 - 56 wide),
    // left-aligned and centred vertically.
    const QSize dim(276, 44);
    QPixmap pm(dim);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore.darker(130), 2));
    p.setBrush(colore);
    // The rectangle is inset by one pixel so the 2-pixel pen, centred on the outline, is not
    // clipped at the pixmap's edges.
    p.drawRoundedRect(QRectF(1, 1, dim.width() - 2, dim.height() - 2), 8, 8);
    const QPixmap icona = QApplication::style()->standardIcon(simbolo).pixmap(32, 32);
    p.drawPixmap(8, 6, icona);
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(48, 0, dim.width() - 56, dim.height()), Qt::AlignVCenter | Qt::AlignLeft, testo);
    return QIcon(pm);
}

}  // namespace

// Returns the hint for a control's object name. A name missing from the table gives an empty
// string, because QHash::value returns a default-constructed value. The table is built once, on
// the first call.
QString TfrmMagazzino::TestoSuggerimento(const QString& nome)
{
    static const QHash<QString, QString> testi = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {QStringLiteral("cmdDuplica"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file alla scheda corrente.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una scheda in archivio.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente.")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la scheda in formato PDF.")},
        {QStringLiteral("cmdWeb"), QStringLiteral("Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.")},
        {QStringLiteral("cmdSottoscorta"), QStringLiteral("Visualizza l'elenco dei materiali in esaurimento.")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima scheda in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {QStringLiteral("btnAggiungi"), QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantità.")},
        {QStringLiteral("btnSottrai"), QStringLiteral("Aggiorna la giacenza sottraendo una certa quantità.")},
        {QStringLiteral("btnValore"), QStringLiteral("Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.")},
        {QStringLiteral("btnCalcola"), QStringLiteral("Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.")},
        {QStringLiteral("btnScorpora"), QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata.")},
        {QStringLiteral("btnPneumatici"), QStringLiteral("Registra ulteriori informazioni sul prodotto corrente.")},
    };
    return testi.value(nome);
}

// m_archivio is built before the body runs, but its lambdas read and write lblPosizione and the
// controls. Those exist only after Costruisci, so no callback may fire before the body's call to
// Costruisci.
TfrmMagazzino::TfrmMagazzino(QWidget* parent)
    : QWidget(parent),
      m_archivio({[] { return PercorsoMagazzino(); }, [this] { return lblPosizione->text(); },
                  [this](const QString& posizione) { lblPosizione->setText(posizione); },
                  [this] { return SchedaDaControlli(); },
                  [this](const TSchedaMagazzino& scheda) { ControlliDaScheda(scheda); }},
                 TipiFallimento::Tutti(MsgKind::Warning))
{
    setObjectName(QStringLiteral("frmMagazzino"));
    setWindowTitle(QStringLiteral(" Talvero - Magazzino Prodotti e Servizi"));
    setWindowState(Qt::WindowMaximized);
    // Gives a 20-pixel margin around the panel for when the window is not maximized.
    resize(kLarghezza + 20, kAltezza + 20);
    setMouseTracking(true);
    setAutoFillBackground(true);
    {
        // the gradient background behind the content panel
        QPalette pal = palette();
        // In ObjectMode the points (0,0) to (0,1) span the widget's full height at any size, so
        // the gradient always runs from the top to the bottom edge.
        QLinearGradient g(0, 0, 0, 1);
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0, QColor(70, 110, 160));
        g.setColorAt(1, QColor(190, 210, 235));
        pal.setBrush(QPalette::Window, g);
        setPalette(pal);
    }
    // The order matters. FormCreate walks the edits that Costruisci made and then calls
    // subNuovoRecord, which touches txtCodice and lblPosizione.
    Costruisci();
    repScheda = CreaReportScheda();
    pdfScheda.info = InfoPdfScheda();
    FormCreate();
}

TfrmMagazzino::~TfrmMagazzino() = default;

void TfrmMagazzino::Costruisci()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // The fixed size keeps every absolute geometry below valid; resizeEvent only moves this block.
    panContainer->setFixedSize(kLarghezza, kAltezza);
    panContainer->setMouseTracking(true);
    panContainer->setAutoFillBackground(true);
    {
        QPalette pal = panContainer->palette();
        pal.setColor(QPalette::Window, QColor(245, 246, 248));
        panContainer->setPalette(pal);
    }
    // Collects the surfaces over which a mouse move clears the info strip; the list is handed to
    // SvuotaSopra once the strip exists.
    QList<QWidget*> superfici{this, panContainer};

    // --- the four sections of fields ---
    const int h1 = 12 + 4 * kPasso, h2 = 12 + 3 * kPasso, h3 = 12 + 2 * kPasso, h4 = 12 + kPasso;
    // Heights are 12 + rows * 52: 220, 168, 116 and 64. With 10-pixel gaps the sections start at y
    // 0, 230, 408 and 534, and the last ends at 598, above the info strip at 652.
    shpSezione01 = Sezione(panContainer, 0, h1, QStringLiteral("shpSezione01"));
    shpSezione02 = Sezione(panContainer, h1 + 10, h2, QStringLiteral("shpSezione02"));
    shpSezione03 = Sezione(panContainer, h1 + h2 + 20, h3, QStringLiteral("shpSezione03"));
    shpSezione04 = Sezione(panContainer, h1 + h2 + h3 + 30, h4, QStringLiteral("shpSezione04"));
    superfici << shpSezione01 << shpSezione02 << shpSezione03 << shpSezione04;

    // Builds one field: a hidden highlight, the edit, and its caption. It stores the edit and the
    // highlight under index c in m_controlli and m_eff, and routes the edit's enter, exit and key
    // events to the Campo handlers with that index. Amount fields are right-aligned, other numeric
    // fields centred, and both kinds are switched to numeric entry.
    auto campo = [this](QWidget* parent, int c, const QString& etichetta, int x, int riga, int w) {
        const int y = 8 + riga * kPasso;
        auto* eff = new THighlight(parent);
        eff->setObjectName(QStringLiteral("eff") + CampiMagazzino()[c].nome);
        auto* e = new TEdit(parent);
        e->setObjectName(CampiMagazzino()[c].controllo);
        QLabel* l = MakeLabel(parent, etichetta, e);
        // The caption gets the wider of the edit's width and its own text width plus 4, so a long
        // caption over a narrow edit is not cut.
        l->setGeometry(x, y, qMax(w, l->sizeHint().width() + 4), 16);  // a caption may be wider than its edit
        e->setGeometry(x, y + 17, w, kAltezzaEdit);
        QFont f = e->font();
        f.setBold(true);
        f.setPointSize(11);
        e->setFont(f);
        if (IsImporto(c))
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else if (IsNumerico(c))
            e->setAlignment(Qt::AlignCenter);
        if (IsNumerico(c))
            e->SetNumero();
        // The highlight frames the edit and stays hidden until CampoEnter shows it.
        eff->Around(e);
        eff->hide();
        m_controlli[c] = e;
        m_eff[c] = eff;
        e->OnEnter = [this, c] { CampoEnter(c); };
        e->OnExit = [this, c] { CampoExit(c); };
        e->OnKeyDown = [this, c](int& key, QChar& ch) { CampoKeyDown(c, key, ch); };
        return e;
    };
    auto bottone = [](QWidget* parent, const QString& nome, const QString& testo, int x, int y, int w) {
        auto* b = new TButton(testo, parent);
        b->setObjectName(nome);
        // Buttons are 28 high, two more than an edit.
        b->setGeometry(x, y, w, kAltezzaEdit + 2);
        return b;
    };
    // The value is 24. A row-0 edit spans y 25 to 51 and a 28-high button placed at 24 spans 24 to
    // 52, one pixel beyond the edit at each end.
    const int rigaBottoni = 8 + 17 - 1;  // buttons level with the edits of the first row

    // section 1: the item
    txtCodice = campo(shpSezione01, cCodice, QStringLiteral("Codice articolo:"), 10, 0, 220);
    txtTipologia = campo(shpSezione01, cTipologia, QStringLiteral("Tipologia:"), 240, 0, 360);
    btnPneumatici = bottone(shpSezione01, QStringLiteral("btnPneumatici"), QStringLiteral("Altre informazioni"), 617, rigaBottoni, 150);
    txtMarca = campo(shpSezione01, cMarca, QStringLiteral("Marca:"), 10, 1, 370);
    txtModello = campo(shpSezione01, cModello, QStringLiteral("Modello:"), 390, 1, 377);
    txtDescrizione = campo(shpSezione01, cDescrizione, QStringLiteral("Descrizione:"), 10, 2, 757);
    txtAccessori = campo(shpSezione01, cAccessori, QStringLiteral("Accessori:"), 10, 3, 757);
    // section 2: the purchase
    txtFornitore = campo(shpSezione02, cFornitore, QStringLiteral("Fornitore:"), 10, 0, 470);
    txtRecapiti = campo(shpSezione02, cRecapiti, QStringLiteral("Recapito preferenziale:"), 490, 0, 277);
    txtData = campo(shpSezione02, cData, QStringLiteral("Data di acquisto:"), 10, 1, 200);
    txtDocumento = campo(shpSezione02, cDocumento, QStringLiteral("Estremi documento di acquisto:"), 220, 1, 547);
    txtOrdine = campo(shpSezione02, cOrdine, QStringLiteral("Modalità di ordine merce:"), 10, 2, 757);
    // section 3: stock and prices
    txtGiacenza = campo(shpSezione03, cGiacenza, QStringLiteral("Giacenza:"), 10, 0, 110);
    btnAggiungi = bottone(shpSezione03, QStringLiteral("btnAggiungi"), QStringLiteral("+"), 124, rigaBottoni, 30);
    btnAggiungi->setAccessibleName(QStringLiteral("Aggiungi alla giacenza"));
    btnSottrai = bottone(shpSezione03, QStringLiteral("btnSottrai"), QStringLiteral("-"), 156, rigaBottoni, 30);
    btnSottrai->setAccessibleName(QStringLiteral("Sottrai dalla giacenza"));
    txtSottoscorta = campo(shpSezione03, cSottoscorta, QStringLiteral("Avviso sottoscorta n."), 200, 0, 110);
    lblPezzi = new QLabel(QStringLiteral("pezzi rimasti."), shpSezione03);
    lblPezzi->setGeometry(316, rigaBottoni, 96, kAltezzaEdit + 2);
    txtCosto = campo(shpSezione03, cCosto, QStringLiteral("Costo:"), 420, 0, 110);
    txtValore = campo(shpSezione03, cValore, QStringLiteral("Valore (costo x giacenza):"), 540, 0, 110);
    btnValore = bottone(shpSezione03, QStringLiteral("btnValore"), QStringLiteral("Calcola valore"), 657, rigaBottoni, 110);
    // The prices show 15 digits and the cents whole (the price with VAT
    // one digit more, as "Calcola" may give it); the first row has no room
    // to spare, and its numbers shrink to fit instead.
    txtPrezzo = campo(shpSezione03, cPrezzo, QStringLiteral("Prezzo:"), 10, 1, 200);
    txtPercIva = campo(shpSezione03, cPercIva, QStringLiteral("Perc. IVA:"), 220, 1, 70);
    lblPercento = new QLabel(QStringLiteral("%"), shpSezione03);
    // Adding kPasso moves the percent sign and the two buttons level with the row-1 edits.
    lblPercento->setGeometry(296, rigaBottoni + kPasso, 20, kAltezzaEdit + 2);
    txtPrezzo_con_Iva = campo(shpSezione03, cPrezzo_con_Iva, QStringLiteral("Prezzo con IVA:"), 324, 1, 210);
    btnCalcola = bottone(shpSezione03, QStringLiteral("btnCalcola"), QStringLiteral("Calcola"), 544, rigaBottoni + kPasso, 100);
    btnScorpora = bottone(shpSezione03, QStringLiteral("btnScorpora"), QStringLiteral("Scorpora"), 654, rigaBottoni + kPasso, 100);
    // section 4: location and notes
    txtCollocazione = campo(shpSezione04, cCollocazione, QStringLiteral("Collocazione in magazzino:"), 10, 0, 300);
    txtNote = campo(shpSezione04, cNote, QStringLiteral("Note:"), 320, 0, 447);

    // --- the right-hand column of image buttons ---
    panControlli = new QFrame(panContainer);
    panControlli->setObjectName(QStringLiteral("panControlli"));
    panControlli->setFrameShape(QFrame::StyledPanel);
    panControlli->setAutoFillBackground(true);
    {
        QPalette pal = panControlli->palette();
        pal.setColor(QPalette::Window, Qt::white);
        panControlli->setPalette(pal);
    }
    panControlli->setGeometry(kSezione + 10, 0, kLarghezza - kSezione - 10, 560);
    superfici << panControlli;
    // membro is a reference to the form's pointer member, so writing i.membro = b stores the new
    // button in that member. This works even though the array is const, because constness does not
    // reach through a reference.
    struct Immagine {
        TButton*& membro;
        const char* nome;
        const char* testo;
        QStyle::StandardPixmap simbolo;
        QColor colore;
    };
    const QColor blu(30, 80, 150), verde(30, 120, 60), rosso(170, 40, 40), grigio(90, 90, 90);
    const Immagine immagini[] = {
        {cmdNuovo, "cmdNuovo", "Nuovo", QStyle::SP_FileIcon, blu},
        {cmdDuplica, "cmdDuplica", "Duplica", QStyle::SP_FileLinkIcon, blu},
        {cmdFile, "cmdFile", "Allega file", QStyle::SP_DirOpenIcon, blu},
        {cmdSalva, "cmdSalva", "Salva", QStyle::SP_DialogSaveButton, verde},
        {cmdTrova, "cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, blu},
        {cmdStampa, "cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, blu},
        {cmdPDF, "cmdPDF", "PDF", QStyle::SP_FileDialogInfoView, rosso},
        {cmdWeb, "cmdWeb", "Cerca sul Web", QStyle::SP_DriveNetIcon, blu},
        {cmdSottoscorta, "cmdSottoscorta", "Sottoscorta", QStyle::SP_MessageBoxWarning, rosso},
        {cmdEsporta, "cmdEsporta", "Esporta archivio", QStyle::SP_DialogSaveButton, verde},
        {cmdGuida, "cmdGuida", "Guida", QStyle::SP_DialogHelpButton, grigio},
        {cmdEsci, "cmdEsci", "Esci", QStyle::SP_DialogCloseButton, grigio},
    };
    // Twelve buttons at a 45-pixel step occupy y 12 to 507 + 32 = 539, which fits inside the
    // 560-high column.
    int y = 12;
    for (const Immagine& i : immagini) {
        const QString testo = QString::fromUtf8(i.testo);
        TButton* b = PulsanteImmagine(panControlli, testo, ImmaginePulsante(i.simbolo, testo, i.colore), QSize(148, 32));
        b->setObjectName(QString::fromLatin1(i.nome));
        b->setAccessibleDescription(TestoSuggerimento(b->objectName()));
        b->setCursor(Qt::PointingHandCursor);
        b->setFlat(true);
        // (208 - 148) / 2 = 30 centres each button horizontally in the column.
        b->move((panControlli->width() - 148) / 2, y);
        y += 45;
        i.membro = b;
    }

    // --- the arrows and the position between them ---
    panFrecce = new QFrame(panContainer);
    panFrecce->setObjectName(QStringLiteral("panFrecce"));
    panFrecce->setFrameShape(QFrame::StyledPanel);
    panFrecce->setGeometry(kSezione + 10, 570, kLarghezza - kSezione - 10, 50);
    superfici << panFrecce;
    const Immagine frecce[] = {
        {cmdPrimo, "cmdPrimo", "Prima scheda", QStyle::SP_MediaSkipBackward, blu},
        {cmdIndietro, "cmdIndietro", "Scheda precedente", QStyle::SP_MediaSeekBackward, blu},
        {cmdAvanti, "cmdAvanti", "Scheda successiva", QStyle::SP_MediaSeekForward, blu},
        {cmdUltimo, "cmdUltimo", "Ultima scheda", QStyle::SP_MediaSkipForward, blu},
    };
    // The arrows are 36 wide at x 4, 42, 130 and 168. That leaves 80 to 128 for the 48-wide
    // position label between the two pairs, and the last arrow ends at 204, inside the 208-wide
    // panel.
    const int xFrecce[] = {4, 42, 130, 168};
    for (int k = 0; k < 4; ++k) {
        const Immagine& i = frecce[k];
        TButton* b = PulsanteImmagine(panFrecce, QString::fromUtf8(i.testo), IconaStandard(i.simbolo), QSize(36, 40));
        b->setObjectName(QString::fromLatin1(i.nome));
        b->setAccessibleDescription(TestoSuggerimento(b->objectName()));
        b->setCursor(Qt::PointingHandCursor);
        b->move(xFrecce[k], 5);
        i.membro = b;
    }
    lblPosizione = new QLabel(panFrecce);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setGeometry(80, 5, 48, 40);
    lblPosizione->setAlignment(Qt::AlignCenter);
    ValueLabel(lblPosizione, QStringLiteral("Posizione in archivio"));
    {
        QFont f = lblPosizione->font();
        f.setBold(true);
        f.setPointSize(13);
        lblPosizione->setFont(f);
    }

    // --- info strip ---
    m_info = new TInfoStrip(panContainer, QStringLiteral("Pronto per archiviare una nuova scheda..."),
                            QColor(235, 240, 250));
    // The strip spans the sections' width at y 652, 34 high, below the last section, which ends at
    // 598.
    m_info->Posiziona(QRect(0, kAltezza - 40, kSezione, 34));
    shpInfo = m_info->shpInfo;
    panInfo = m_info->panInfo;
    // The strip clears itself when the mouse moves over any surface gathered above, and then calls
    // FormMouseMove through OnSvuota.
    m_info->SvuotaSopra(superfici);
    m_info->OnSvuota = [this] { FormMouseMove(); };

    // --- hidden fields ---
    auto nascosto = [this](int c) {
        auto* l = new QLabel(this);
        l->setObjectName(CampiMagazzino()[c].controllo);
        l->setAccessibleName(CampiMagazzino()[c].nome);
        l->hide();
        m_controlli[c] = l;
        return l;
    };
    memConsumo = nascosto(cConsumo);
    memAderenza = nascosto(cAderenza);
    memRumore = nascosto(cRumore);
    memOnde = nascosto(cOnde);
    lblFile01 = nascosto(cFile01);
    lblFile02 = nascosto(cFile02);
    lblFile03 = nascosto(cFile03);
    lblDesc01 = nascosto(cDesc01);
    lblDesc02 = nascosto(cDesc02);
    lblDesc03 = nascosto(cDesc03);
    lblCartella = nascosto(cCartella);
    lblCartellaDesc = nascosto(cCartellaDesc);

// Copies each edit field's highlight from m_eff into its named member; it must run after every
// campo call above has filled m_eff.
#define TALVERO_MAG_EFF(N) eff##N = m_eff[c##N];
    TALVERO_MAG_EDIT(TALVERO_MAG_EFF)
#undef TALVERO_MAG_EFF

    // --- handlers ---
    cmdNuovo->OnClick = [this] { cmdNuovoClick(); };
    cmdDuplica->OnClick = [this] { cmdDuplicaClick(); };
    cmdFile->OnClick = [this] { cmdFileClick(); };
    cmdSalva->OnClick = [this] { cmdSalvaClick(); };
    cmdTrova->OnClick = [this] { cmdTrovaClick(); };
    cmdStampa->OnClick = [this] { cmdStampaClick(); };
    cmdPDF->OnClick = [this] { cmdPDFClick(); };
    cmdWeb->OnClick = [this] { cmdWebClick(); };
    cmdSottoscorta->OnClick = [this] { cmdSottoscortaClick(); };
    cmdEsporta->OnClick = [this] { cmdEsportaClick(); };
    cmdGuida->OnClick = [this] { cmdGuidaClick(); };
    cmdEsci->OnClick = [this] { cmdEsciClick(); };
    cmdPrimo->OnClick = [this] { cmdPrimoClick(); };
    cmdIndietro->OnClick = [this] { cmdIndietroClick(); };
    cmdAvanti->OnClick = [this] { cmdAvantiClick(); };
    cmdUltimo->OnClick = [this] { cmdUltimoClick(); };
    btnAggiungi->OnClick = [this] { btnAggiungiClick(); };
    btnSottrai->OnClick = [this] { btnSottraiClick(); };
    btnValore->OnClick = [this] { btnValoreClick(); };
    btnCalcola->OnClick = [this] { btnCalcolaClick(); };
    btnScorpora->OnClick = [this] { btnScorporaClick(); };
    btnPneumatici->OnClick = [this] { btnPneumaticiClick(); };
// For every button in the list, links its hint text and its own mouse-move handler into the info
// strip.
#define TALVERO_MAG_HINT(N) m_info->Collega(N, TestoSuggerimento(QStringLiteral(#N)), [this] { N##MouseMove(); });
    TALVERO_MAG_PULSANTI(TALVERO_MAG_HINT)
#undef TALVERO_MAG_HINT

    // Captions and highlights let the mouse through to the section below
    // them, which clears the info strip.
    for (QWidget* w : panContainer->findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(w) && w != panInfo) || qobject_cast<THighlight*>(w))
            w->setMouseTracking(true);

    // --- tab order: the edits in the card's order, then the buttons ---
    QList<QWidget*> ordine;
// The edits follow the field order of TALVERO_MAG_EDIT, the same order ProssimoCampo uses for the
// Return key.
#define TALVERO_MAG_ORDINE(N) ordine << txt##N;
    TALVERO_MAG_EDIT(TALVERO_MAG_ORDINE)
#undef TALVERO_MAG_ORDINE
    ordine << btnAggiungi << btnSottrai << btnValore << btnCalcola << btnScorpora << btnPneumatici;
    // Chains each widget to the next, so focus runs from the first edit through the last button.
    for (int i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

void TfrmMagazzino::FormCreate()
{
    // The typing limit of every edit is its field's capacity; numbers and
    // dates follow the program's own rules, nothing process-wide is set.
    for (int c = 0; c < kNumCampiMagazzino; ++c)
        if (TEdit* e = Edit(c))
            e->SetTypingLimit(CampiMagazzino()[c].campo.capacity);
    // Leaves a just-built card blank, with the number defaults filled in.
    subNuovoRecord();
}

void TfrmMagazzino::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Centres the panel. For example, a 1200-wide window puts it at x (1200 - 995) / 2 = 102. When
    // the window is smaller than the panel, qMax pins it at 0 instead of a negative offset.
    panContainer->move(qMax(0, (width() - kLarghezza) / 2), qMax(0, (height() - kAltezza) / 2));
}

// ---------------------------------------------------------------------------
// record <-> controls

TEdit* TfrmMagazzino::Edit(int campo) const
{
    // Null for any index whose control is a hidden label rather than an edit.
    return qobject_cast<TEdit*>(m_controlli[campo]);
}

QString TfrmMagazzino::Testo(int campo) const
{
    if (TEdit* e = Edit(campo))
        return e->text();
    // Every non-edit control is taken to be a QLabel, as nascosto creates them. Every field index
    // must therefore be filled by campo or nascosto before this is called.
    return static_cast<QLabel*>(m_controlli[campo])->text();
}

void TfrmMagazzino::SetTesto(int campo, const QString& testo)
{
    if (TEdit* e = Edit(campo))
        e->setText(testo);
    else
        static_cast<QLabel*>(m_controlli[campo])->setText(testo);
}

// Copies the raw text of every field, untrimmed and unnormalized, into a record indexed the same
// way as the controls.
TSchedaMagazzino TfrmMagazzino::SchedaDaControlli() const
{
    TSchedaMagazzino s;
    for (int c = 0; c < kNumCampiMagazzino; ++c)
        s[c] = Testo(c);
    return s;
}

void TfrmMagazzino::ControlliDaScheda(const TSchedaMagazzino& s)
{
    for (int c = 0; c < kNumCampiMagazzino; ++c) {
        // Values are trimmed on the way in. Edits are scrolled back to their first character so
        // long texts show their start.
        SetTesto(c, common::Trim(s[c]));
        if (TEdit* e = Edit(c))
            e->ShowFromStart();
    }
}

void TfrmMagazzino::CaricaScheda(const TSchedaMagazzino& s, int posizione)
{
    ControlliDaScheda(s);
    // The position label is what m_archivio reads back through its callbacks, and it is what
    // Duplica tests.
    lblPosizione->setText(QString::number(posizione));
}

// Builds the 24 values the printed card shows, in the report's order. Attachment fields are not
// among them, and the low-stock threshold gets the text " pezzi rimasti" appended.
std::array<QString, 24> TfrmMagazzino::ValoriStampa() const
{
    auto t = [this](int c) { return common::Trim(Testo(c)); };
    return {t(cCodice),      t(cTipologia), t(cMarca),     t(cModello),
            t(cDescrizione), t(cAccessori), t(cFornitore), t(cRecapiti),
            t(cData),        t(cDocumento), t(cOrdine),    t(cGiacenza),
            t(cCosto),       t(cValore),    t(cSottoscorta) + QStringLiteral(" pezzi rimasti"),
            t(cPrezzo),      t(cPercIva),   t(cPrezzo_con_Iva),
            t(cCollocazione), t(cConsumo),  t(cAderenza),  t(cRumore),
            t(cOnde),        t(cNote)};
}

// ---------------------------------------------------------------------------
// field rules

void TfrmMagazzino::CampoEnter(int campo)
{
    // The focus highlight is shown on entry and hidden on exit.
    m_eff[campo]->show();
}

void TfrmMagazzino::CampoExit(int campo)
{
    m_eff[campo]->hide();
    // Number fields are normalized by RegolaCampo each time they lose focus, so what stays on
    // screen is the rule's form of the text.
    if (IsNumerico(campo))
        SetTesto(campo, RegolaCampo(campo, Testo(campo)));
}

// Returns the control after the given field in the edit order, wrapping from the last to the
// first. An index outside that order returns null. The order table is built once, on the first
// call.
QWidget* TfrmMagazzino::ProssimoCampo(int campo) const
{
    static const int ordine[] = {
#define TALVERO_MAG_INDICE(N) c##N,
        TALVERO_MAG_EDIT(TALVERO_MAG_INDICE)
#undef TALVERO_MAG_INDICE
    };
    const int n = int(std::size(ordine));
    for (int i = 0; i < n; ++i)
        if (ordine[i] == campo)
            return m_controlli[ordine[(i + 1) % n]];  // txtNote -> txtCodice
    return nullptr;
}

void TfrmMagazzino::CampoKeyDown(int campo, int& key, QChar& ch)
{
    // Return only moves focus and never reaches the number filter.
    if (key == vkReturn) {
        if (QWidget* w = ProssimoCampo(campo))
            w->setFocus();
        return;
    }
    // Number fields filter each key; the second argument tells the filter whether the field is an
    // amount.
    if (IsNumerico(campo))
        FiltroNumerico(key, ch, IsImporto(campo));
}

void TfrmMagazzino::Suggerimento(TButton* pulsante)
{
    m_info->Suggerisci(pulsante);
}

void TfrmMagazzino::FormMouseMove()
{
    m_info->Svuota();
}

void TfrmMagazzino::MettiFuoco(int campo)
{
    if (TEdit* e = Edit(campo))
        e->setFocus();
}

// ---------------------------------------------------------------------------
// the three calculators

bool TfrmMagazzino::CalcolaPrezzo()
{
    // On failure the user is warned and focus goes to the field the result names as wrong; nothing
    // is written.
    const Esito esito = PrezzoConIva(txtPrezzo->text(), txtPercIva->text());
    if (!esito) {
        MessageDlg(MsgKind::Warning, MsgCalcola());
        MettiFuoco(esito.campoErrato);
        return false;
    }
    // Blank inputs are filled with the same defaults a new card shows, "0,00" and "0", once the
    // calculation has succeeded.
    if (common::Trim(txtPrezzo->text()).isEmpty())
        txtPrezzo->setText(QStringLiteral("0,00"));
    if (common::Trim(txtPercIva->text()).isEmpty())
        txtPercIva->setText(QStringLiteral("0"));
    txtPrezzo_con_Iva->setText(*esito.testo);
    // The result is written before its length is checked, so a result too long for its field stays
    // visible while the user is warned.
    return RisultatoEntra(cPrezzo_con_Iva);
}

bool TfrmMagazzino::CalcolaScorporo()
{
    const Esito esito = PrezzoNetto(txtPrezzo_con_Iva->text(), txtPercIva->text());
    if (!esito) {
        MessageDlg(MsgKind::Warning, MsgScorpora());
        MettiFuoco(esito.campoErrato);
        return false;
    }
    if (common::Trim(txtPrezzo_con_Iva->text()).isEmpty())
        txtPrezzo_con_Iva->setText(QStringLiteral("0,00"));
    // Unlike CalcolaPrezzo, the VAT rate here is normalized by RegolaQuantita instead of being
    // defaulted only when blank.
    txtPercIva->setText(RegolaQuantita(txtPercIva->text()));
    txtPrezzo->setText(*esito.testo);
    return RisultatoEntra(cPrezzo);
}

bool TfrmMagazzino::CalcolaValore()
{
    const Esito esito = Valore(txtCosto->text(), txtGiacenza->text());
    if (!esito) {
        // The message is built from the result itself, so it can differ with the kind of failure.
        MessageDlg(MsgKind::Warning, MsgValore(esito));
        MettiFuoco(esito.campoErrato);
        return false;
    }
    if (common::Trim(txtCosto->text()).isEmpty())
        txtCosto->setText(QStringLiteral("0,00"));
    if (common::Trim(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(QStringLiteral("0"));
    txtValore->setText(*esito.testo);
    return RisultatoEntra(cValore);
}

bool TfrmMagazzino::RisultatoEntra(int campo)
{
    // Never cut: the whole result stays on screen and "Salva" refuses it too.
    if (common::FitsField(CampiMagazzino()[campo].campo, Testo(campo)))
        return true;
    MessageDlg(MsgKind::Warning, MsgNumeroTroppoLungo(campo, Testo(campo)));
    MettiFuoco(campo);
    return false;
}

void TfrmMagazzino::btnCalcolaClick()
{
    // The three buttons ignore the returned flag; the warning and the focus move have already
    // happened inside.
    CalcolaPrezzo();
}

void TfrmMagazzino::btnScorporaClick()
{
    CalcolaScorporo();
}

void TfrmMagazzino::btnValoreClick()
{
    CalcolaValore();
}

// ---------------------------------------------------------------------------
// new, duplicate, save, browse

void TfrmMagazzino::subNuovoRecord()
{
    // Every field is cleared first, hidden attachment labels included, and then the number fields
    // get their defaults. Clearing the position marks the card as not yet archived.
    for (int c = 0; c < kNumCampiMagazzino; ++c)
        SetTesto(c, QString());
    for (int c : {cCosto, cValore, cPrezzo, cPrezzo_con_Iva})
        SetTesto(c, QStringLiteral("0,00"));
    for (int c : {cPercIva, cGiacenza, cSottoscorta})
        SetTesto(c, QStringLiteral("0"));
    lblPosizione->clear();
    txtCodice->setFocus();
}

void TfrmMagazzino::cmdNuovoClick()
{
    subNuovoRecord();
}

void TfrmMagazzino::SvuotaAllegati()
{
    // The loop covers every field index from cFile01 to cCartellaDesc, so the attachment fields
    // must stay contiguous in that range.
    for (int c = cFile01; c <= cCartellaDesc; ++c)
        SetTesto(c, QString());
}

void TfrmMagazzino::cmdDuplicaClick()
{
    // A card with no position has not been archived, so there is nothing to duplicate.
    if (common::Trim(lblPosizione->text()).isEmpty()) {
        MessageDlg(MsgKind::Warning, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                                    "dopo che questa è stata inserita in archivio."));
        return;
    }
    // The copy keeps the data but not the attachments. The position is cleared before the archive
    // call, so the copy is no longer tied to the original's position.
    SvuotaAllegati();
    lblPosizione->clear();
    // When ApriEChiudi returns false the method stops, without the message and without moving
    // focus.
    if (!m_archivio.ApriEChiudi())
        return;
    txtCodice->setFocus();
    MessageDlg(MsgKind::Information,
               QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") + kLfCr2 +
                   QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."));
}

void TfrmMagazzino::cmdSalvaClick()
{
    // A code is required; the save stops here and focus goes to the code field.
    if (common::Trim(txtCodice->text()).isEmpty()) {
        MessageDlg(MsgKind::Warning, MsgCodiceMancante());
        txtCodice->setFocus();
        return;
    }
    // The number texts are checked as typed, before any rule could turn a
    // text that is not a number into a default and store that.
    if (const auto errore = ControllaTesti(SchedaDaControlli())) {
        MessageDlg(MsgKind::Warning, errore->messaggio);
        MettiFuoco(errore->campo);
        return;
    }
    // The exit rules of the seven number fields: the image buttons take no
    // focus, so the edit still being typed in has not been left yet.
    for (int c : kCampiNumerici)
        SetTesto(c, RegolaCampo(c, Testo(c)));
    // Every input is now a number: a calculation can only fail on a result
    // too large to hold, and then nothing is written.
    const Esito lordo = PrezzoConIva(txtPrezzo->text(), txtPercIva->text());
    if (!lordo) {
        MessageDlg(MsgKind::Warning, MsgNumeroTroppoGrande(cPrezzo_con_Iva));
        MettiFuoco(cPrezzo);
        return;
    }
    txtPrezzo_con_Iva->setText(*lordo.testo);
    const Esito valore = Valore(txtCosto->text(), txtGiacenza->text());
    if (!valore) {
        MessageDlg(MsgKind::Warning, MsgNumeroTroppoGrande(cValore));
        MettiFuoco(cCosto);
        return;
    }
    txtValore->setText(*valore.testo);
    // Numbers are never stored cut.
    if (const auto errore = ControllaLunghezze(SchedaDaControlli())) {
        MessageDlg(MsgKind::Warning, errore->messaggio);
        MettiFuoco(errore->campo);
        return;
    }
    // Reached only after every check has passed; the archive reads the record back through the
    // SchedaDaControlli callback.
    m_archivio.Salva();
}

void TfrmMagazzino::cmdPrimoClick()
{
    // The four arrows delegate to m_archivio, which loads the record it reaches through the
    // ControlliDaScheda callback and sets the position label.
    m_archivio.Primo();
}

void TfrmMagazzino::cmdIndietroClick()
{
    m_archivio.Indietro();
}

void TfrmMagazzino::cmdAvantiClick()
{
    m_archivio.Avanti();
}

void TfrmMagazzino::cmdUltimoClick()
{
    m_archivio.Ultimo();
}

// ---------------------------------------------------------------------------
// showing and closing

void TfrmMagazzino::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events sent by the window system, such as restoring a minimized window, are spontaneous
    // and keep the card's contents. Only a show requested by the program clears the card.
    if (!e->spontaneous())
        FormShow();
}

void TfrmMagazzino::FormShow()
{
    subNuovoRecord();
}

void TfrmMagazzino::closeEvent(QCloseEvent* e)
{
    // The close is always accepted: the start menu is shown when its callback is set, and the
    // window is hidden.
    FormClose();
    e->accept();
}

void TfrmMagazzino::FormClose()
{
    if (ShowStartMenu)
        ShowStartMenu();
    hide();
}

void TfrmMagazzino::cmdEsciClick()
{
    close();
}

// ---------------------------------------------------------------------------
// print, PDF, web search

void TfrmMagazzino::cmdStampaClick()
{
    // The report is filled with the controls' current trimmed texts and the current time, so
    // unsaved edits are printed too.
    RiempiScheda(*repScheda, ValoriStampa(), common::Now());
    repScheda->Print(this);
}

void TfrmMagazzino::cmdPDFClick()
{
    // Every export writes the same file name in the program folder.
    const QString percorso = ProgramFolder() + QStringLiteral("Articolo.pdf");
    RiempiScheda(*repScheda, ValoriStampa(), common::Now());
    pdfScheda.FileName = percorso;
    if (!pdfScheda.Export(*repScheda)) {
        MessageDlg(MsgKind::Warning, PdfExportFailureText(QStringLiteral("Articolo.pdf")));
        return;
    }
    if (!Question(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                 "Si vuole aprire il file?")))
        return;
    // The path is quoted before being passed to TMisc::Open.
    TMisc::Open(u'"' + percorso + u'"');
}

// Builds the search address with brand and model joined by a blank and percent-encoded. Example:
// brand "A&B" and model "12+3" give q=A%26B%2012%2B3. An empty model leaves a trailing %20.
QString TfrmMagazzino::IndirizzoRicerca(const QString& marca, const QString& modello)
{
    // Brand and model are one query value: a blank, "&", "#" or "+" in them
    // is part of what is searched, never part of the address.
    return QStringLiteral("https://www.google.it/search?q=") +
           QString::fromLatin1(QUrl::toPercentEncoding(marca + u' ' + modello));
}

void TfrmMagazzino::cmdWebClick()
{
    const QString marca = common::Trim(txtMarca->text());
    // A brand is required for the search; the model may be blank.
    if (marca.isEmpty()) {
        MessageDlg(MsgKind::Warning, QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                                                    "compilare il campo relativo alla marca dell'articolo."));
        txtMarca->setFocus();
        return;
    }
    const QString indirizzo = IndirizzoRicerca(marca, common::Trim(txtModello->text()));
    // An address that fails strict parsing is not opened; the user gets the warning instead.
    if (!QUrl(indirizzo, QUrl::StrictMode).isValid()) {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.") +
                       kLfCr2 + QStringLiteral("Accertarsi che la propria connessione a Internet funzioni correttamente."));
        return;
    }
    TMisc::Open(u'"' + indirizzo + u'"');
}

// ---------------------------------------------------------------------------
// windows opened beside the card (fresh instances owned by the card, shown
// modally and freed; an empty opener slot opens nothing)

void TfrmMagazzino::cmdFileClick()
{
    // The shared attachments dialog writes its result into the hidden
    // labels; nothing reaches the archive until "Salva".
    customers::ApriAllegaCartella(this, QStringLiteral("magazzino"),
                                  {{lblFile01, lblFile02, lblFile03}, {lblDesc01, lblDesc02, lblDesc03}, {}});
}

void TfrmMagazzino::cmdTrovaClick()
{
    // Each opener slot is checked first, so an unset slot makes its button do nothing.
    if (ApriTrovaMagazzino)
        ApriTrovaMagazzino(this);
}

void TfrmMagazzino::cmdSottoscortaClick()
{
    if (ApriSottoscorta)
        ApriSottoscorta(this);
}

void TfrmMagazzino::cmdEsportaClick()
{
    if (ApriExpMagazzino)
        ApriExpMagazzino(this);
}

void TfrmMagazzino::btnAggiungiClick()
{
    // A blank stock becomes "0" before the stock dialog opens, so the dialog starts from a number;
    // the second argument tells it to add (true) or subtract (false).
    if (common::Trim(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(QStringLiteral("0"));
    if (ApriGiacenza)
        ApriGiacenza(this, true);
}

void TfrmMagazzino::btnSottraiClick()
{
    if (common::Trim(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(QStringLiteral("0"));
    if (ApriGiacenza)
        ApriGiacenza(this, false);
}

void TfrmMagazzino::btnPneumaticiClick()
{
    if (ApriDatiPneumatici)
        ApriDatiPneumatici(this);
}

// ---------------------------------------------------------------------------
// help

void TfrmMagazzino::cmdGuidaClick()
{
    // Opens the help window with this card's title and paragraphs.
    TfrmGuida::ShowTopic(this, TitoloGuida(), ParagrafiGuida());
}

QString TfrmMagazzino::TitoloGuida()
{
    return QStringLiteral("Magazzino Prodotti e Servizi.");
}

// Help text shown by cmdGuidaClick, one string per paragraph.
QStringList TfrmMagazzino::ParagrafiGuida()
{
    return {
        QStringLiteral(
            "Il magazzino raccoglie le schede dei prodotti venduti e dei servizi offerti, che possono essere "
            "richiamate durante la compilazione delle ricevute senza doverne digitare ogni volta la descrizione "
            "e il prezzo; tiene inoltre sotto controllo le giacenze e segnala i materiali in esaurimento."),
        QStringLiteral(
            "Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva: il codice articolo "
            "è obbligatorio. Per aggiornare una scheda è sufficiente richiamarla, modificarla e premere di nuovo "
            "Salva. Le schede in archivio si richiamano con la ricerca oppure scorrendole con le frecce poste in "
            "basso a destra."),
        QStringLiteral(
            "Il pulsante Duplica è utile quando si deve registrare un prodotto che ha molti dati in comune con una "
            "scheda già presente in archivio: richiamata la scheda, premere Duplica, modificare i dati che "
            "cambiano e premere Salva per inserire in archivio la nuova scheda."),
        QStringLiteral(
            "Ogni scheda registra il codice, la tipologia, la marca e il modello dell'articolo, la descrizione, gli "
            "accessori in dotazione, la collocazione in magazzino, il fornitore con il suo recapito preferenziale, "
            "la data di acquisto e gli estremi del documento di acquisto."),
        QStringLiteral(
            "Il campo Giacenza indica i pezzi disponibili: i pulsanti + e - permettono di aggiungere o sottrarre una "
            "certa quantità. La giacenza viene aggiornata anche quando un articolo viene importato in una ricevuta "
            "scegliendo di scaricarne la quantità venduta."),
        QStringLiteral(
            "Il pulsante Calcola ricava il prezzo IVA inclusa dal prezzo e dall'aliquota indicata; Calcola valore "
            "moltiplica il costo per la giacenza e ottiene il valore della merce in magazzino; Scorpora ricava il "
            "prezzo senza IVA dal prezzo IVA inclusa e dall'aliquota."),
        QStringLiteral(
            "Nel campo Avviso sottoscorta si indica il numero di pezzi al di sotto del quale l'articolo è da "
            "considerarsi in esaurimento: il pulsante Sottoscorta visualizza l'elenco di tutti gli articoli che "
            "hanno raggiunto o superato tale soglia."),
        QStringLiteral(
            "Il campo Note accoglie qualsiasi informazione utile a ritrovare la scheda con la ricerca, ad esempio "
            "il colore, la taglia, il materiale o il nome del cliente che ha prenotato l'articolo."),
        QStringLiteral(
            "La ricerca permette di trovare le schede indicando anche solo una parte delle parole cercate, in uno o "
            "più campi; l'elenco delle schede trovate può essere stampato."),
        QStringLiteral(
            "Il pulsante Cerca sul Web avvia una ricerca tramite Google con le parole della marca e del modello "
            "dell'articolo corrente, per trovare schede tecniche, prezzi e recensioni."),
        QStringLiteral(
            "A ogni scheda è possibile allegare fino a tre file, ad esempio il manuale, una fotografia o la fattura "
            "di acquisto, con il pulsante Allega file; i file allegati si aprono dalla stessa finestra."),
        QStringLiteral(
            "La scheda corrente può essere stampata oppure salvata in formato PDF; con Esporta archivio tutte le "
            "schede vengono esportate in un file di Microsoft Excel."),
    };
}
