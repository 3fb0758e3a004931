/*
 * Builds the customer card screen and keeps its fields in step with the customer archive.
 * Costruisci lays out a fixed-size container: a toolbar of button groups, two sections of
 * captioned edits, six hidden attachment labels and an info strip. Every edit is stored in m_edit
 * under its field constant. Field indices from kNumEdit up to kNumCampi go to the attachment
 * labels, so SchedaDaControlli and ControlliDaScheda cover every field of a TSchedaCliente. Saving
 * and browsing go through m_archivio, which reads and writes the card through those two methods
 * and the position label. A save is refused at the first failed check, and amounts and dates are
 * normalised before the archive is called.
 */
#include "customers/frmanagrafica.h"

#include "common/clock.h"
#include "common/textutils.h"
#include "customers/aperture.h"
#include "customers/frmallegacartella.h"
#include "customers/frmcartella.h"
#include "platform/dialogs.h"
#include "platform/icone.h"
#include "platform/infostrip.h"
#include "platform/navigazione.h"
#include "platform/paths.h"
#include "platform/report.h"
#include "platform/report_logo.h"
#include "shell/frmguida.h"
#include "shell/misc.h"
#include "validators/openers.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QShowEvent>
#include <QUrl>

using namespace platform;
using namespace customers;

// Global handle to the card screen; it starts null, so any caller must check it before use.
TfrmAnagrafica* frmAnagrafica = nullptr;

namespace {

// Size in pixels of the fixed container; resizeEvent centres it and the window is sized 20 pixels
// larger in each direction.
constexpr int kLarghezza = 1180;
constexpr int kAltezza = 740;
// Height of every edit; the check buttons beside some edits are two pixels taller.
constexpr int kAltezzaEdit = 26;
constexpr int kRiga = 48;  // one row of captioned edits

// Four characters between a message's statement and its advice.
const QString kACapo = QStringLiteral("\n\r\n\r");

// Fields whose keys go through FiltroNumerico without the amount flag.
bool IsCifre(int campo)
{
    return campo == cIva || campo == cCarta || campo == cPreavviso;
}

// Amount fields: right-aligned, numeric, turned into "0,00" form on exit and checked again on
// save.
bool IsImporto(int campo)
{
    return campo == cTotale || campo == cRata;
}

// Fields whose text is refined on every key release with the flag set to true; the e-mail field is
// refined with the flag set to false.
bool IsMaiuscolo(int campo)
{
    return campo == cCodFisc || campo == cSesso || campo == cProvNasc || campo == cProvRes || campo == cIban;
}

// Centred fields; an amount is never centred because NuovoCampo tests IsImporto first.
bool IsCentrato(int campo)
{
    switch (campo) {
    case cSesso: case cDataNasc: case cScadeCarta: case cDataRil: case cDataSca:
    case cDecorrenza: case cScadenza: case cPreavviso:
        return true;
    default:
        return false;
    }
}

// Typing limit: the field's capacity, but 15 for the instalment amount.
int LimiteDigitazione(int campo)
{
    // FormCreate applies this to every edit. Example: cRata always gets 15, whatever its stored
    // capacity. cmdSalvaClick then checks the normalised text against the real capacity.
    return campo == cRata ? 15 : CampiCliente()[campo].campo.capacity;
}

// One to three ASCII digits.
bool IsGiorni(const QString& testo)
{
    // Example: "045" passes, "" and "1000" fail. The caller trims the text first, so blanks never
    // reach the digit test.
    if (testo.isEmpty() || testo.size() > 3)
        return false;
    // The range test is on single UTF-16 units, so only '0' to '9' count as digits and any other
    // script's digits are refused.
    for (QChar c : testo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Frame owned by parent, so Qt deletes it together with its parent.
QFrame* Pannello(QWidget* parent, const QRect& r, const QString& nome, bool cornice = true)
{
    auto* f = new QFrame(parent);
    f->setObjectName(nome);
    if (cornice)
        f->setFrameShape(QFrame::StyledPanel);
    f->setGeometry(r);
    // Mouse tracking makes mouse moves over the panel arrive without a pressed button.
    f->setMouseTracking(true);
    return f;
}

QFrame* Separatore(QWidget* parent, const QRect& r, const QString& nome)
{
    // Borderless panel painted solid blue. Without autoFillBackground the Window colour in the
    // palette would not be drawn.
    QFrame* f = Pannello(parent, r, nome, false);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(0, 70, 140));
    f->setPalette(p);
    return f;
}

}  // namespace

// ---------------------------------------------------------------------------
// texts

QString TfrmAnagrafica::TestoSuggerimento(const QString& nome)
{
    // Built once, on the first call. An unknown name gives an empty string. Both the button
    // tooltips and the info strip hints look up their text here by object name.
    static const QHash<QString, QString> testi = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una scheda in archivio.")},
        {QStringLiteral("cmdCartella"), QStringLiteral("Gestisci la cartella abbinata alla scheda corrente.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file alla scheda corrente.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima scheda in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdScaduti"), QStringLiteral("Visualizza il riepilogo delle rate in scadenza o scadute.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la guida in linea.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnIva"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnEmail"), QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {QStringLiteral("btnIban"), QStringLiteral("Controlla l'IBAN.")},
        {QStringLiteral("btnCarta"), QStringLiteral("Controlla il numero di carta di credito.")},
    };
    return testi.value(nome);
}

// Title handed to the help window by cmdGuidaClick.
QString TfrmAnagrafica::TitoloGuida()
{
    return QStringLiteral("Anagrafica Clienti.");
}

QStringList TfrmAnagrafica::ParagrafiGuida()
{
    // Paragraphs shown by the help window, in order, under TitoloGuida.
    return {
        QStringLiteral(
            "L'anagrafica Clienti permette di compilare automaticamente le ricevute importando i dati "
            "del Cliente, senza doverli digitare ogni volta, ed è al tempo stesso una rubrica completa "
            "da cui inviare e-mail e controllare il codice fiscale, la partita IVA, il numero di carta "
            "di credito e l'IBAN."),
        QStringLiteral(
            "Ogni scheda registra il codice cliente, la categoria, l'indirizzo, la zona di "
            "appartenenza, i numeri di telefono di casa, dell'ufficio, del cellulare e del fax, "
            "l'indirizzo e-mail, il recapito preferenziale, il codice fiscale, la partita IVA, il "
            "documento di identità, la carta di credito con la sua scadenza, l'IBAN, i prodotti e "
            "servizi di interesse, la modalità di pagamento e le note libere."),
        QStringLiteral(
            "Per un acquisto rateale si indicano la data di scadenza della prossima rata, così da "
            "poter avvisare il Cliente, l'importo totale e quello della singola rata, il "
            "frazionamento, la data di decorrenza e i giorni di preavviso. Con un solo clic si ottiene "
            "il riepilogo delle rate in scadenza o scadute, che può essere stampato."),
        QStringLiteral(
            "A ogni scheda è abbinata una cartella in cui conservare qualsiasi numero di documenti; "
            "la funzione Allega file permette inoltre di collegare alla scheda tre file esterni, "
            "ciascuno con la sua descrizione."),
        QStringLiteral(
            "Per inserire una nuova scheda premere Nuovo, compilare i campi (alcuni sono "
            "obbligatori) e premere Salva. Per modificare una scheda già salvata basta "
            "visualizzarla, apportare le modifiche e premere di nuovo Salva. Le schede si "
            "richiamano con la funzione Trova oppure con le frecce (precedente, successiva, prima, "
            "ultima)."),
        QStringLiteral(
            "I pulsanti di controllo verificano il codice fiscale, il numero di carta di credito, "
            "l'IBAN e la partita IVA (di una partita IVA valida viene indicato l'ufficio provinciale "
            "che l'ha rilasciata); il pulsante accanto all'indirizzo e-mail apre il programma di "
            "posta con l'indirizzo già compilato."),
        QStringLiteral(
            "La ricerca accetta chiavi parziali e più filtri contemporaneamente e i risultati possono "
            "essere stampati; l'intero archivio può essere esportato in un foglio di Microsoft Excel "
            "e ogni singola scheda può essere stampata."),
    };
}

// ---------------------------------------------------------------------------
// construction

TfrmAnagrafica::TfrmAnagrafica(QWidget* parent)
    : QWidget(parent),
      m_archivio({[] { return PercorsoArchivio(); }, [this] { return lblPosizione->text(); },
                  [this](const QString& posizione) { lblPosizione->setText(posizione); },
                  [this] { return SchedaDaControlli(); },
                  [this](const TSchedaCliente& scheda) { ControlliDaScheda(scheda); }},
                 // every archive failure of the card is an error box
                 TipiFallimento::Tutti(MsgKind::Error))
{
    // m_archivio gets the archive path, a getter and a setter for the position label, and the
    // card/controls conversions. These callbacks use lblPosizione and the edits, which only exist
    // after Costruisci.
    setObjectName(QStringLiteral("frmAnagrafica"));
    setWindowTitle(QStringLiteral(" Talvero - Anagrafica Clienti"));
    resize(kLarghezza + 20, kAltezza + 20);  // the size it comes back to from maximised
    setWindowState(Qt::WindowMaximized);
    setMouseTracking(true);
    // Costruisci must run before FormCreate, which uses m_edit and the txt pointers that
    // Costruisci fills.
    Costruisci();
    FormCreate();
}

// Every widget made in Costruisci has a Qt parent inside this window and is destroyed with the
// QWidget base.
TfrmAnagrafica::~TfrmAnagrafica() = default;

// Creates the caption, edit and focus highlight of one field. Their object names are "lbl", "txt"
// and "eff" followed by the field's name in CampiCliente. It records the edit and highlight under
// the field index and hooks the edit's events to the field rules.
TEdit* TfrmAnagrafica::NuovoCampo(QWidget* parent, int campo, const QString& etichetta, int x, int y, int w)
{
    const QString nome = CampiCliente()[campo].nome;
    auto* eff = new THighlight(parent);
    eff->setObjectName(QStringLiteral("eff") + nome);
    // Only the two province fields are combo edits. Later the macro casts them and Costruisci
    // calls SetItems on them, and both rely on this.
    TEdit* e = (campo == cProvNasc || campo == cProvRes) ? new TComboEdit(parent) : new TEdit(parent);
    e->setObjectName(QStringLiteral("txt") + nome);
    QLabel* l = MakeLabel(parent, etichetta, e);
    l->setObjectName(QStringLiteral("lbl") + nome);
    // The caption is 16 pixels tall above an edit that starts at y+17. Example: on row y=8 the
    // edit runs from 25 to 51, inside the 48-pixel row.
    l->setGeometry(x, y, w, 16);
    // The captions of the next due date and the notice days are drawn in red.
    if (campo == cScadenza || campo == cPreavviso)
        SetTextColor(l, QColor(200, 0, 0));
    e->setGeometry(x, y + 17, w, kAltezzaEdit);
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    f.setPointSize(12);
    e->setFont(f);
    if (IsImporto(campo))
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (IsCentrato(campo))
        e->setAlignment(Qt::AlignCenter);
    // The notice days field is centred and also numeric.
    if (IsImporto(campo) || campo == cPreavviso)
        e->SetNumero();
    // The highlight is fitted around the edit and hidden. CampoEnter shows it and CampoExit hides
    // it again.
    eff->Around(e);
    eff->hide();
    m_edit[campo] = e;
    m_eff[campo] = eff;
    // campo is captured by value, so each edit reports its own index to the shared handlers.
    e->OnEnter = [this, campo] { CampoEnter(campo); };
    e->OnExit = [this, campo] { CampoExit(campo); };
    e->OnKeyDown = [this, campo](int& key, QChar& ch) { CampoKeyDown(campo, key, ch); };
    // Key-up refinement is hooked only for the uppercase fields and for e-mail.
    if (IsMaiuscolo(campo) || campo == cEmail)
        e->OnKeyUp = [this, campo] { CampoKeyUp(campo); };
    return e;
}

void TfrmAnagrafica::Costruisci()
{
    // Fixed size, because every child below is placed with absolute coordinates. superfici
    // collects the surfaces that are later handed to m_info->SvuotaSopra.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedSize(kLarghezza, kAltezza);
    panContainer->setMouseTracking(true);
    QList<QWidget*> superfici{this, panContainer};

    // Image button with its tooltip taken from TestoSuggerimento(nome) and its short name as the
    // accessible description; 44 by 44 pixels unless a size is given.
    auto pulsante = [this](QWidget* parent, const QString& nome, const QString& breve, const QIcon& icona,
                           int x, int y, QSize dim = QSize(44, 44)) {
        TButton* b = PulsanteImmagine(parent, TestoSuggerimento(nome), icona, dim);
        b->setObjectName(nome);
        b->setAccessibleDescription(breve);
        b->move(x, y);
        return b;
    };

    // --- tool bar: groups on white rectangles, left to right ---
    int x = 0;
    // Group width is 8 plus 48 per button plus extra, and the next group starts 8 pixels further
    // on. Example: the first group is 8+4*48=200 wide at x=0, so the second starts at 208.
    auto gruppo = [&](const QString& nome, int pulsanti, int extra) {
        const int w = 8 + pulsanti * 48 + extra;
        // Each group also becomes a surface in superfici.
        QFrame* g = Pannello(panContainer, QRect(x, 2, w, 54), nome);
        g->setAutoFillBackground(true);
        QPalette p = g->palette();
        p.setColor(QPalette::Window, Qt::white);
        g->setPalette(p);
        superfici << g;
        x += w + 8;
        return g;
    };
    const QColor blu(0, 0, 139), rosso(190, 0, 0), verde(0, 120, 0);
    shpNuovo = gruppo(QStringLiteral("shpNuovo"), 4, 0);
    // Inside a group, buttons sit 48 pixels apart at x=4, 52, 100 and 148.
    cmdNuovo = pulsante(shpNuovo, QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), IconaStandard(QStyle::SP_FileIcon), 4, 4);
    cmdSalva = pulsante(shpNuovo, QStringLiteral("cmdSalva"), QStringLiteral("Salva"), IconaStandard(QStyle::SP_DialogSaveButton), 52, 4);
    cmdTrova = pulsante(shpNuovo, QStringLiteral("cmdTrova"), QStringLiteral("Trova"), IconaStandard(QStyle::SP_FileDialogContentsView), 100, 4);
    cmdCartella = pulsante(shpNuovo, QStringLiteral("cmdCartella"), QStringLiteral("Cartella"), IconaStandard(QStyle::SP_DirOpenIcon), 148, 4);
    shpFile = gruppo(QStringLiteral("shpFile"), 1, 0);
    cmdFile = pulsante(shpFile, QStringLiteral("cmdFile"), QStringLiteral("Allega file"), IconaStandard(QStyle::SP_FileLinkIcon), 4, 4);
    shpStampa = gruppo(QStringLiteral("shpStampa"), 1, 0);
    cmdStampa = pulsante(shpStampa, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), IconaTesto(QStringLiteral("St"), blu), 4, 4);
    // The extra 72 pixels leave room for the 68-pixel position label at x=100 to 168. Width is
    // 8+192+72=272, so the next button sits at 172.
    shpRecord = gruppo(QStringLiteral("shpRecord"), 4, 72);
    cmdPrimo = pulsante(shpRecord, QStringLiteral("cmdPrimo"), QStringLiteral("Prima scheda"), IconaStandard(QStyle::SP_MediaSkipBackward), 4, 4);
    cmdIndietro = pulsante(shpRecord, QStringLiteral("cmdIndietro"), QStringLiteral("Scheda precedente"), IconaStandard(QStyle::SP_MediaSeekBackward), 52, 4);
    // Holds the card's position in the archive. m_archivio reads and sets it, and cmdCartellaClick
    // treats an empty label as a card not yet saved.
    lblPosizione = new QLabel(shpRecord);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setGeometry(100, 4, 68, 44);
    lblPosizione->setAlignment(Qt::AlignCenter);
    ValueLabel(lblPosizione, QStringLiteral("Posizione in archivio"));
    {
        QFont f = lblPosizione->font();
        f.setBold(true);
        f.setPointSize(14);
        lblPosizione->setFont(f);
    }
    cmdAvanti = pulsante(shpRecord, QStringLiteral("cmdAvanti"), QStringLiteral("Scheda successiva"), IconaStandard(QStyle::SP_MediaSeekForward), 172, 4);
    cmdUltimo = pulsante(shpRecord, QStringLiteral("cmdUltimo"), QStringLiteral("Ultima scheda"), IconaStandard(QStyle::SP_MediaSkipForward), 220, 4);
    shpRiepiloghi = gruppo(QStringLiteral("shpRiepiloghi"), 2, 0);
    cmdEsporta = pulsante(shpRiepiloghi, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), IconaTesto(QStringLiteral("XLS"), verde), 4, 4);
    cmdScaduti = pulsante(shpRiepiloghi, QStringLiteral("cmdScaduti"), QStringLiteral("Rate in scadenza"), IconaTesto(QStringLiteral("€!"), rosso), 52, 4);
    shpEsci = gruppo(QStringLiteral("shpEsci"), 2, 0);
    cmdGuida = pulsante(shpEsci, QStringLiteral("cmdGuida"), QStringLiteral("Guida"), IconaStandard(QStyle::SP_DialogHelpButton), 4, 4);
    cmdEsci = pulsante(shpEsci, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), IconaStandard(QStyle::SP_DialogCloseButton), 52, 4);

    // the six hidden attachment labels lie in the attach group
    for (int i = 0; i < 6; ++i) {
        // Object names come from the field table at cFile01+i. Entries 0 to 2 are the files and
        // entries 3 to 5 are their descriptions, as assigned below. TestoCampo reaches them by
        // subtracting kNumEdit from the field index.
        auto* l = new QLabel(shpFile);
        l->setObjectName(QStringLiteral("lbl") + CampiCliente()[cFile01 + i].nome);
        l->hide();
        m_allegati[i] = l;
    }
    lblFile01 = m_allegati[0];
    lblFile02 = m_allegati[1];
    lblFile03 = m_allegati[2];
    lblDesc01 = m_allegati[3];
    lblDesc02 = m_allegati[4];
    lblDesc03 = m_allegati[5];

    // --- record panel: personal data on the left, document, code and
    //     instalment purchase on the right ---
    panRecord = Pannello(panContainer, QRect(0, 62, kLarghezza, 636), QStringLiteral("panRecord"));
    shpSezione01 = Pannello(panRecord, QRect(6, 6, 760, 624), QStringLiteral("shpSezione01"));
    shpSezione02 = Pannello(panRecord, QRect(772, 6, 402, 624), QStringLiteral("shpSezione02"));
    superfici << panRecord << shpSezione01 << shpSezione02;
    // Size of the check buttons. Each is placed at row y+16, one pixel above the edit's top, so it
    // spans the edit's height.
    const QSize piccolo(34, kAltezzaEdit + 2);

    QWidget* s = shpSezione01;
    // Top of row r is 8 + r*48; for example, y(5) = 248.
    auto y = [](int riga) { return 8 + riga * kRiga; };
    // The code fields are as wide as the widest code they hold in the
    // edits' font (16 capitals for the fiscal code, 27 characters for the
    // IBAN), the free texts beside them take what is left of the row.
    NuovoCampo(s, cCognome, QStringLiteral("Cognome:"), 10, y(0), 200);
    NuovoCampo(s, cNome, QStringLiteral("Nome:"), 220, y(0), 200);
    NuovoCampo(s, cCodFisc, QStringLiteral("Codice fiscale:"), 430, y(0), 280);
    btnCodFisc = pulsante(s, QStringLiteral("btnCodFisc"), QStringLiteral("Controlla codice fiscale"), IconaTesto(QStringLiteral("✓"), verde), 714, y(0) + 16, piccolo);
    NuovoCampo(s, cSesso, QStringLiteral("Sesso:"), 10, y(1), 60);
    NuovoCampo(s, cDataNasc, QStringLiteral("Data di nascita:"), 80, y(1), 130);
    NuovoCampo(s, cComuneNasc, QStringLiteral("Comune di nascita:"), 220, y(1), 400);
    NuovoCampo(s, cProvNasc, QStringLiteral("Prov."), 630, y(1), 118);
    NuovoCampo(s, cIva, QStringLiteral("Partita IVA:"), 10, y(2), 160);
    btnIva = pulsante(s, QStringLiteral("btnIva"), QStringLiteral("Controlla partita IVA"), IconaTesto(QStringLiteral("✓"), verde), 174, y(2) + 16, piccolo);
    NuovoCampo(s, cIndirizzo, QStringLiteral("Via e numero civico:"), 220, y(2), 420);
    NuovoCampo(s, cCap, QStringLiteral("CAP:"), 650, y(2), 98);
    NuovoCampo(s, cComuneRes, QStringLiteral("Comune di residenza:"), 10, y(3), 360);
    NuovoCampo(s, cProvRes, QStringLiteral("Prov."), 380, y(3), 100);
    NuovoCampo(s, cStato, QStringLiteral("Stato civile:"), 490, y(3), 258);
    NuovoCampo(s, cFamiliari, QStringLiteral("Familiari a carico:"), 10, y(4), 738);
    // The separator sits at y(5)+2 = 250, and the contact row after it starts 14 pixels down, at
    // 262.
    shpSepara01 = Separatore(s, QRect(10, y(5) + 2, 738, 3), QStringLiteral("shpSepara01"));
    const int yc = 14;  // contacts and what follows sit a little lower
    NuovoCampo(s, cRecapito, QStringLiteral("Recapito preferenziale:"), 10, y(5) + yc, 240);
    NuovoCampo(s, cTelCasa, QStringLiteral("Tel. casa:"), 260, y(5) + yc, 158);
    NuovoCampo(s, cTelCel, QStringLiteral("Tel. cellulare:"), 428, y(5) + yc, 158);
    NuovoCampo(s, cTelUff, QStringLiteral("Tel. ufficio:"), 596, y(5) + yc, 152);
    NuovoCampo(s, cFax, QStringLiteral("Fax:"), 10, y(6) + yc, 200);
    NuovoCampo(s, cEmail, QStringLiteral("E-mail:"), 220, y(6) + yc, 488);
    btnEmail = pulsante(s, QStringLiteral("btnEmail"), QStringLiteral("Invia e-mail"), IconaTesto(QStringLiteral("@"), blu), 714, y(6) + yc + 16, piccolo);
    NuovoCampo(s, cQualifiche, QStringLiteral("Titolo di studio:"), 10, y(7) + yc, 470);
    NuovoCampo(s, cProfessione, QStringLiteral("Professione:"), 490, y(7) + yc, 258);
    NuovoCampo(s, cIban, QStringLiteral("IBAN:"), 10, y(8) + yc, 400);
    btnIban = pulsante(s, QStringLiteral("btnIban"), QStringLiteral("Controlla IBAN"), IconaTesto(QStringLiteral("✓"), verde), 414, y(8) + yc + 16, piccolo);
    NuovoCampo(s, cIntestatario, QStringLiteral("Intestatario C/C:"), 458, y(8) + yc, 140);
    NuovoCampo(s, cBanca, QStringLiteral("Banca:"), 608, y(8) + yc, 140);
    NuovoCampo(s, cCarta, QStringLiteral("Carta di credito n."), 10, y(9) + yc, 250);
    btnCarta = pulsante(s, QStringLiteral("btnCarta"), QStringLiteral("Controlla carta di credito"), IconaTesto(QStringLiteral("✓"), verde), 264, y(9) + yc + 16, piccolo);
    NuovoCampo(s, cScadeCarta, QStringLiteral("Scadenza:"), 308, y(9) + yc, 130);
    NuovoCampo(s, cPagamento, QStringLiteral("Modalità di pagamento:"), 448, y(9) + yc, 300);
    shpSepara02 = Separatore(s, QRect(10, y(10) + yc + 2, 738, 3), QStringLiteral("shpSepara02"));
    // Fields below the second separator are shifted a further 14 pixels, 28 in all.
    const int yp = yc + 14;
    NuovoCampo(s, cProdotti, QStringLiteral("Prodotti e servizi di interesse:"), 10, y(10) + yp, 738);
    NuovoCampo(s, cNote, QStringLiteral("Note:"), 10, y(11) + yp, 738);

    s = shpSezione02;
    NuovoCampo(s, cTipoDoc, QStringLiteral("Tipo di documento:"), 10, y(0), 186);
    NuovoCampo(s, cNumDoc, QStringLiteral("Numero:"), 206, y(0), 186);
    NuovoCampo(s, cEnteRil, QStringLiteral("Ente di rilascio:"), 10, y(1), 382);
    NuovoCampo(s, cDataRil, QStringLiteral("Data di rilascio:"), 10, y(2), 186);
    NuovoCampo(s, cDataSca, QStringLiteral("Data di scadenza:"), 206, y(2), 186);
    shpSepara03 = Separatore(s, QRect(10, y(3) + 2, 382, 3), QStringLiteral("shpSepara03"));
    NuovoCampo(s, cCodice, QStringLiteral("Codice cliente:"), 10, y(3) + yc, 382);
    NuovoCampo(s, cCategoria, QStringLiteral("Categoria:"), 10, y(4) + yc, 186);
    NuovoCampo(s, cZona, QStringLiteral("Zona di appartenenza:"), 206, y(4) + yc, 186);
    shpSepara04 = Separatore(s, QRect(10, y(5) + yc + 2, 382, 3), QStringLiteral("shpSepara04"));
    NuovoCampo(s, cAcquisto, QStringLiteral("Acquisto rateale effettuato:"), 10, y(5) + yp, 382);
    // The two amounts show 15 digits and the cents whole: the right-hand
    // column of the instalment purchase is the wider one.
    NuovoCampo(s, cDecorrenza, QStringLiteral("Data decorrenza:"), 10, y(6) + yp, 166);
    NuovoCampo(s, cScadenza, QStringLiteral("Prossima scadenza:"), 186, y(6) + yp, 206);
    NuovoCampo(s, cPreavviso, QStringLiteral("Giorni di preavviso:"), 10, y(7) + yp, 166);
    NuovoCampo(s, cTotale, QStringLiteral("Importo totale: €"), 186, y(7) + yp, 206);
    NuovoCampo(s, cFrazionamento, QStringLiteral("Frazionamento:"), 10, y(8) + yp, 166);
    NuovoCampo(s, cRata, QStringLiteral("Importo rata: €"), 186, y(8) + yp, 206);
    superfici << shpSepara01 << shpSepara02 << shpSepara03 << shpSepara04;

// For each edit name N, the macro points txtN and effN at the widgets built for cN. The
// static_cast assumes the edit created for cN has the type TipoEdit<cN>.
#define TALVERO_ASSEGNA(N)                                                       \
    txt##N = static_cast<TipoEdit<c##N>*>(m_edit[c##N]);                          \
    eff##N = m_eff[c##N];
    TALVERO_EDIT_CLIENTE(TALVERO_ASSEGNA)
#undef TALVERO_ASSEGNA
    txtProvNasc->SetItems(CodiciProvincia());
    txtProvRes->SetItems(CodiciProvincia());

    // --- info strip ---
    m_info = new TInfoStrip(panContainer, QStringLiteral("Pronto per salvare una nuova scheda..."),
                            QColor(0, 40, 110));
    // The strip starts at y=704, below the record panel, which ends at 62+636=698.
    m_info->Posiziona(QRect(0, 704, kLarghezza, 32));
    shpInfo = m_info->shpInfo;
    panInfo = m_info->panInfo;
    {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(12);
        panInfo->setFont(f);
        SetTextColor(panInfo, Qt::white);
    }
    // Each collected surface is handed to the strip, and OnSvuota routes its emptying through
    // FormMouseMove.
    m_info->SvuotaSopra(superfici);
    m_info->OnSvuota = [this] { FormMouseMove(); };

    // --- handlers ---
    cmdNuovo->OnClick = [this] { cmdNuovoClick(); };
    cmdSalva->OnClick = [this] { cmdSalvaClick(); };
    cmdTrova->OnClick = [this] { cmdTrovaClick(); };
    cmdCartella->OnClick = [this] { cmdCartellaClick(); };
    cmdFile->OnClick = [this] { cmdFileClick(); };
    cmdStampa->OnClick = [this] { cmdStampaClick(); };
    cmdPrimo->OnClick = [this] { cmdPrimoClick(); };
    cmdIndietro->OnClick = [this] { cmdIndietroClick(); };
    cmdAvanti->OnClick = [this] { cmdAvantiClick(); };
    cmdUltimo->OnClick = [this] { cmdUltimoClick(); };
    cmdEsporta->OnClick = [this] { cmdEsportaClick(); };
    cmdScaduti->OnClick = [this] { cmdScadutiClick(); };
    cmdGuida->OnClick = [this] { cmdGuidaClick(); };
    cmdEsci->OnClick = [this] { cmdEsciClick(); };
    btnCodFisc->OnClick = [this] { btnCodFiscClick(); };
    btnIva->OnClick = [this] { btnIvaClick(); };
    btnEmail->OnClick = [this] { btnEmailClick(); };
    btnIban->OnClick = [this] { btnIbanClick(); };
    btnCarta->OnClick = [this] { btnCartaClick(); };
// Each listed button is linked to the strip with its hint text and with its own MouseMove member,
// so a member named N##MouseMove must exist for every N in the list.
#define TALVERO_HINT(N) m_info->Collega(N, TestoSuggerimento(N->objectName()), [this] { N##MouseMove(); });
    TALVERO_PULSANTI_CLIENTE(TALVERO_HINT)
#undef TALVERO_HINT

    // Captions and highlights let the mouse through to the surface below.
    for (QWidget* w : panContainer->findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(w) && w != panInfo) || qobject_cast<THighlight*>(w))
            w->setMouseTracking(true);

    // --- tab order: the Return order ---
    for (int c = 1; c < kNumEdit; ++c)
        setTabOrder(m_edit[c - 1], m_edit[c]);
}

// Sets only per-field typing limits and the starting numeric texts; SchedaVuota later repeats the
// same starting texts.
void TfrmAnagrafica::FormCreate()
{
    // Numbers and dates follow the program's fixed rules (comma decimals,
    // dd/mm/yyyy) whatever the system's settings: only the typing limits
    // are set here.
    for (int c = 0; c < kNumEdit; ++c)
        m_edit[c]->SetTypingLimit(LimiteDigitazione(c));
    txtPreavviso->setText(QStringLiteral("0"));
    txtTotale->setText(QStringLiteral("0,00"));
    txtRata->setText(QStringLiteral("0,00"));
}

void TfrmAnagrafica::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Centres the container. qMax pins it to the top-left when the window is smaller than
    // 1180x740. Example: at width 1920 the left edge is (1920-1180)/2 = 370.
    panContainer->move(qMax(0, (width() - kLarghezza) / 2), qMax(0, (height() - kAltezza) / 2));
}

// ---------------------------------------------------------------------------
// record <-> controls

QString TfrmAnagrafica::TestoCampo(int campo) const
{
    // Indices below kNumEdit are edits and the rest are the attachment labels, so campo - kNumEdit
    // must stay between 0 and 5.
    if (campo < kNumEdit)
        return m_edit[campo]->text();
    return m_allegati[campo - kNumEdit]->text();
}

void TfrmAnagrafica::SetTestoCampo(int campo, const QString& testo)
{
    if (campo < kNumEdit)
        m_edit[campo]->setText(testo);
    else
        m_allegati[campo - kNumEdit]->setText(testo);
}

// Copies the raw, untrimmed text of every field, labels included, into a card.
TSchedaCliente TfrmAnagrafica::SchedaDaControlli() const
{
    TSchedaCliente s;
    for (int c = 0; c < kNumCampi; ++c)
        s[c] = TestoCampo(c);
    return s;
}

void TfrmAnagrafica::ControlliDaScheda(const TSchedaCliente& s)
{
    // Values are trimmed on the way in, and ShowFromStart is applied to the edits only.
    for (int c = 0; c < kNumCampi; ++c) {
        SetTestoCampo(c, common::Trim(s[c]));
        if (c < kNumEdit)
            m_edit[c]->ShowFromStart();
    }
}

void TfrmAnagrafica::CaricaScheda(const TSchedaCliente& s, int posizione)
{
    // Fills the controls, then shows the given position; used when a card comes from outside the
    // archive callbacks.
    ControlliDaScheda(s);
    lblPosizione->setText(QString::number(posizione));
}

// ---------------------------------------------------------------------------
// field rules

void TfrmAnagrafica::CampoEnter(int campo)
{
    m_eff[campo]->show();
}

void TfrmAnagrafica::CampoExit(int campo)
{
    // On leaving an amount, NormalizzaImporto is applied with "0,00" as the fallback text, so an
    // emptied amount becomes "0,00".
    m_eff[campo]->hide();
    if (IsImporto(campo))
        m_edit[campo]->setText(common::NormalizzaImporto(m_edit[campo]->text(), QStringLiteral("0,00")));
}

TEdit* TfrmAnagrafica::ProssimoCampo(int campo) const
{
    // The modulo wraps the last edit back to index 0.
    return m_edit[(campo + 1) % kNumEdit];  // txtRata -> txtCognome
}

void TfrmAnagrafica::CampoKeyDown(int campo, int& key, QChar& ch)
{
    // Return only moves the focus to the next field; the numeric filter is not applied to it.
    if (key == vkReturn) {
        ProssimoCampo(campo)->setFocus();
        return;
    }
    // Amounts call the filter with the flag true, the digit-only fields with false.
    if (IsCifre(campo) || IsImporto(campo))
        FiltroNumerico(key, ch, IsImporto(campo));
}

void TfrmAnagrafica::CampoKeyUp(int campo)
{
    // The flag is true for the uppercase fields and false for e-mail.
    RifinisciTesto(m_edit[campo], campo != cEmail);
}

void TfrmAnagrafica::Suggerimento(TButton* pulsante)
{
    m_info->Suggerisci(pulsante);
}

// Any mouse move over a collected surface empties the info strip.
void TfrmAnagrafica::FormMouseMove()
{
    m_info->Svuota();
}

// ---------------------------------------------------------------------------
// new card, save, browse

void TfrmAnagrafica::SchedaVuota()
{
    // Clears every field, including the attachment labels, then puts back the defaults: today's
    // date for both instalment dates, "0" days and "0,00" amounts.
    for (int c = 0; c < kNumCampi; ++c)
        SetTestoCampo(c, QString());
    const QString oggi = common::FormatDate(common::Today());
    txtDecorrenza->setText(oggi);
    txtScadenza->setText(oggi);
    txtPreavviso->setText(QStringLiteral("0"));
    txtTotale->setText(QStringLiteral("0,00"));
    txtRata->setText(QStringLiteral("0,00"));
    // Index -1 leaves no province selected.
    txtProvNasc->SetItemIndex(-1);
    txtProvRes->SetItemIndex(-1);
    // An empty position marks the card as new, which cmdCartellaClick checks for.
    lblPosizione->clear();
    txtCognome->setFocus();
}

void TfrmAnagrafica::cmdNuovoClick()
{
    SchedaVuota();
}

// Shows the message, then gives focus to fuoco unless it is null; the date-range refusal passes
// null.
void TfrmAnagrafica::Rifiuta(MsgKind tipo, const QString& messaggio, TEdit* fuoco)
{
    MessageDlg(tipo, messaggio);
    if (fuoco)
        fuoco->setFocus();
}

// Checks run in a fixed order and the first failure returns: surname, name, both dates present,
// both dates valid, date order, notice days, then the amounts. Only after all pass are the amounts
// and dates rewritten and the archive called.
void TfrmAnagrafica::cmdSalvaClick()
{
    const QString cognome = common::Trim(txtCognome->text());
    const QString nome = common::Trim(txtNome->text());
    const QString decorrenza = common::Trim(txtDecorrenza->text());
    const QString scadenza = common::Trim(txtScadenza->text());
    const QString preavviso = common::Trim(txtPreavviso->text());
    // Advice appended to both invalid-date messages after the four-character break.
    const QString dataValida = kACapo + QStringLiteral(
        "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");

    if (cognome.isEmpty())
        return Rifiuta(MsgKind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."), txtCognome);
    if (nome.isEmpty())
        return Rifiuta(MsgKind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."), txtNome);
    if (decorrenza.isEmpty())
        return Rifiuta(MsgKind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di decorrenza dell'acquisto rateale effettuato."), txtDecorrenza);
    if (scadenza.isEmpty())
        return Rifiuta(MsgKind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di scadenza della prossima rata."), txtScadenza);
    // ParseDate yields no value for a date that does not exist; that case is refused with the text
    // as typed.
    const std::optional<QDate> inizio = common::ParseDate(decorrenza);
    if (!inizio)
        return Rifiuta(MsgKind::Plain, QStringLiteral("Attenzione: la data di decorrenza ") + decorrenza + QStringLiteral(" non esiste.") + dataValida, txtDecorrenza);
    const std::optional<QDate> fine = common::ParseDate(scadenza);
    if (!fine)
        return Rifiuta(MsgKind::Plain, QStringLiteral("Attenzione: la data di scadenza ") + scadenza + QStringLiteral(" non esiste.") + dataValida, txtScadenza);
    // Dates are compared as dates: "1/2/2025" is before "15/01/2026".
    if (*inizio > *fine)
        return Rifiuta(MsgKind::Plain,
                       QStringLiteral("Attenzione: la data di scadenza della prossima rata (") + scadenza +
                           QStringLiteral(") non può essere anteriore a quella di decorrenza (") + decorrenza +
                           QStringLiteral(").") + kACapo +
                           QStringLiteral("Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."),
                       nullptr);
    // A pasted text can pass the key filter: the notice must be one to
    // three digits.
    if (!IsGiorni(preavviso))
        return Rifiuta(MsgKind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."), txtPreavviso);

    // The amounts: a text that is not a number would leave the exit rule
    // as "0,00" and be stored so; it is refused as typed.
    const struct {
        TEdit* edit;
        const char* nome;
    } importi[] = {{txtTotale, "Importo totale"}, {txtRata, "Importo rata"}};
    for (const auto& i : importi) {
        const QString t = common::Trim(i.edit->text());
        // An empty amount passes here and is turned into "0,00" by the loop below; only non-empty,
        // non-numeric text is refused.
        if (!t.isEmpty() && !common::ParseNumber(t)) {
            // The box takes the focus from the edit, whose exit rule would
            // turn the text into "0,00": the user gets back what was typed.
            const QString digitato = i.edit->text();
            Rifiuta(MsgKind::Warning,
                    QStringLiteral("Attenzione: l'importo indicato nel campo \"%1\" non è un numero valido.")
                        .arg(QLatin1String(i.nome)),
                    i.edit);
            i.edit->setText(digitato);
            return;
        }
    }
    // Then both get their exit rule, also the one still being typed in, so
    // that what is stored is what the user sees after leaving it.
    for (const auto& i : importi)
        i.edit->setText(common::NormalizzaImporto(i.edit->text(), QStringLiteral("0,00")));
    // Capacity is checked on the normalised text, the form that would be stored.
    for (const auto& i : importi) {
        // The field index is derived from the edit pointer, since the pair holds no index.
        const int campo = i.edit == txtTotale ? cTotale : cRata;
        if (!common::FitsField(CampiCliente()[campo].campo, i.edit->text()))
            return Rifiuta(MsgKind::Warning,
                           QStringLiteral("Attenzione: l'importo indicato nel campo \"%1\" supera i %2 caratteri che la scheda può contenere.")
                               .arg(QLatin1String(i.nome))
                               .arg(CampiCliente()[campo].campo.capacity),
                           i.edit);
    }

    // The instalments list reads the dates at fixed character positions:
    // they are stored as dd/mm/yyyy.
    txtDecorrenza->setText(common::FormatDate(*inizio));
    // The reformatted text is what SchedaDaControlli hands to the archive.
    txtScadenza->setText(common::FormatDate(*fine));
    // m_archivio was given SchedaDaControlli as its way of reading the card.
    m_archivio.Salva();
}

void TfrmAnagrafica::cmdPrimoClick()
{
    // Navigation is delegated to the archive, which was given ControlliDaScheda and the position
    // setter to show the result.
    m_archivio.Primo();
}

void TfrmAnagrafica::cmdIndietroClick()
{
    m_archivio.Indietro();
}

void TfrmAnagrafica::cmdAvantiClick()
{
    m_archivio.Avanti();
}

void TfrmAnagrafica::cmdUltimoClick()
{
    m_archivio.Ultimo();
}

// ---------------------------------------------------------------------------
// showing and closing

void TfrmAnagrafica::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Restoring a minimised card is a spontaneous show: it keeps its text.
    if (!e->spontaneous())
        FormShow();
}

void TfrmAnagrafica::FormShow()
{
    // Every non-spontaneous show starts from an empty card.
    SchedaVuota();
}

void TfrmAnagrafica::closeEvent(QCloseEvent* e)
{
    // FormClose hides the window; the event is then accepted.
    FormClose();
    e->accept();
}

void TfrmAnagrafica::FormClose()
{
    // ShowStartMenu is a callable that may be empty, so it is tested before the call.
    if (ShowStartMenu)
        ShowStartMenu();
    hide();
}

void TfrmAnagrafica::cmdEsciClick()
{
    // Goes through closeEvent, like the window's own close button.
    close();
}

void TfrmAnagrafica::cmdGuidaClick()
{
    TfrmGuida::ShowTopic(this, TitoloGuida(), ParagrafiGuida());
}

// ---------------------------------------------------------------------------
// printout

std::unique_ptr<Report> TfrmAnagrafica::SchedaInformativa() const
{
    // Every value is trimmed; combined rows join several fields with fixed separators.
    auto t = [this](int campo) { return common::Trim(TestoCampo(campo)); };
    const QString righe[24][2] = {
        {QStringLiteral("Cognome e nome:"), t(cCognome) + QStringLiteral(" ") + t(cNome)},
        {QStringLiteral("Data di nascita:"), t(cDataNasc)},
        {QStringLiteral("Comune di nascita:"), t(cComuneNasc) + QStringLiteral(" ") + t(cProvNasc)},
        {QStringLiteral("Sesso:"), t(cSesso) + QStringLiteral("  Stato civile: ") + t(cStato)},
        {QStringLiteral("Recapito preferenziale:"), t(cRecapito)},
        {QStringLiteral("Indirizzo di residenza:"), t(cIndirizzo)},
        {QStringLiteral("Comune di residenza:"), t(cComuneRes) + QStringLiteral(" ") + t(cProvRes)},
        {QStringLiteral("Professione:"), t(cProfessione)},
        {QStringLiteral("Tel. casa:"), t(cTelCasa)},
        {QStringLiteral("Tel. ufficio:"), t(cTelUff)},
        {QStringLiteral("Tel. cellulare:"), t(cTelCel)},
        {QStringLiteral("Fax:"), t(cFax)},
        {QStringLiteral("E-mail:"), t(cEmail)},
        {QStringLiteral("Codice fiscale:"), t(cCodFisc)},
        {QStringLiteral("Partita IVA:"), t(cIva)},
        {QStringLiteral("Carta di credito:"), QStringLiteral("N. ") + t(cCarta) + QStringLiteral("  Scadenza: ") + t(cScadeCarta)},
        {QStringLiteral("IBAN:"), t(cIban) + QStringLiteral("  -  Intestatario C/C: ") + t(cIntestatario)},
        {QStringLiteral("Estremi documento:"), QStringLiteral("Tipo: ") + t(cTipoDoc) + QStringLiteral("  N. ") + t(cNumDoc) + QStringLiteral("  Scadenza: ") + t(cDataSca)},
        {QStringLiteral("Codice Cliente:"), t(cCodice)},
        {QStringLiteral("Categoria:"), t(cCategoria) + QStringLiteral("  Zona: ") + t(cZona)},
        {QStringLiteral("Prodotti e servizi di interesse:"), t(cProdotti)},
        {QStringLiteral("Acquisto rateale"), t(cAcquisto) + QStringLiteral("  Importo rata: € ") + t(cRata)},
        {QStringLiteral("Totale:"), QStringLiteral("Importo: € ") + t(cTotale) + QStringLiteral("  Decorrenza: ") + t(cDecorrenza) + QStringLiteral("  Scadenza: ") + t(cScadenza)},
        {QStringLiteral("Note:"), t(cNote)},
    };

    // One A4 page, portrait, 10 mm margins; objects directly on the page.
    auto r = std::make_unique<Report>(QStringLiteral("Scheda informativa"));
    r->SetPage(QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    const QColor arancio(230, 110, 0), verdeAcqua(0, 128, 128);
    ReportPicture* logo = r->AddPicture(QStringLiteral("imgLogo"), 3, 3, 17, 13);
    logo->SetPicture(EuroLogo());
    ReportMemo* titolo = r->AddMemo(QStringLiteral("txtTitolo"), 23, 3, 165, 9);
    titolo->fontSize = 16;
    titolo->color = Qt::white;
    titolo->fill = arancio;
    titolo->hAlign = HAlign::Center;
    titolo->vAlign = VAlign::Center;
    titolo->SetText(QStringLiteral("SCHEDA INFORMATIVA DEL CLIENTE"));
    r->AddLine(QStringLiteral("linSepara01"), 23, 16, 165, 0);
    for (int k = 1; k <= 24; ++k) {
        // The index is zero-padded to two digits, so k=7 names "titCampo07" and "txtCampo07".
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
        // Rows are 10 apart: the first at 24, the last (k=24) at 254, ending at 260, above the
        // line at 265 and the footer at 269.
        const double yk = 24 + (k - 1) * 10;
        ReportMemo* tit = r->AddMemo(QStringLiteral("titCampo") + nn, 3, yk, 52, 6);
        tit->fontSize = 9;
        tit->color = Qt::white;
        tit->fill = verdeAcqua;
        tit->vAlign = VAlign::Center;
        tit->SetText(righe[k - 1][0]);
        ReportMemo* txt = r->AddMemo(QStringLiteral("txtCampo") + nn, 60, yk, 128, 6);
        txt->fontSize = 10;
        txt->vAlign = VAlign::Center;
        txt->SetText(righe[k - 1][1]);
    }
    r->AddLine(QStringLiteral("linSepara02"), 3, 265, 185, 0);
    ReportMemo* calce = r->AddMemo(QStringLiteral("txtCalce"), 3, 269, 185, 6);
    calce->fontSize = 10;
    calce->color = Qt::white;
    calce->fill = arancio;
    calce->hAlign = HAlign::Center;
    calce->vAlign = VAlign::Center;
    // One instant feeds both the footer text and Prepare, so they cannot differ.
    const QDateTime adesso = common::Now();
    calce->SetText(QStringLiteral("Stampa eseguita in data ") + common::FormatDate(adesso.date()) +
                   QStringLiteral(" alle ore ") + adesso.time().toString(QStringLiteral("hh:mm:ss")));
    r->Prepare(adesso.date());
    return r;
}

void TfrmAnagrafica::cmdStampaClick()
{
    // The temporary report is destroyed as soon as Print returns.
    SchedaInformativa()->Print(this);
}

// ---------------------------------------------------------------------------
// launchers

void TfrmAnagrafica::btnCodFiscClick()
{
    // a code of digits only is a VAT number and goes to that check
    validators::ApriCodFisc(this, txtCodFisc->text());
}

void TfrmAnagrafica::btnIvaClick()
{
    // The launchers receive the raw text, untrimmed.
    validators::ApriPartitaIva(this, txtIva->text());
}

void TfrmAnagrafica::btnCartaClick()
{
    validators::ApriCarta(this, txtCarta->text());
}

void TfrmAnagrafica::btnIbanClick()
{
    validators::ApriIban(this, txtIban->text());
}

QString TfrmAnagrafica::DestinatarioEmail(const QString& indirizzo)
{
    // Every character that could end the address or start a header ("?",
    // "&", "#", quotes, blanks...) is percent-encoded: the link names one
    // recipient and nothing else.
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(common::Trim(indirizzo), QByteArrayLiteral("@")));
}

void TfrmAnagrafica::btnEmailClick()
{
    // An empty field gives just "mailto:".
    TMisc::Open(DestinatarioEmail(txtEmail->text()));
}

void TfrmAnagrafica::cmdTrovaClick()
{
    // Each of these openers is a callable that may be empty; an empty one makes the button do
    // nothing.
    if (ApriTrovaClienti)
        ApriTrovaClienti(this);
}

void TfrmAnagrafica::cmdScadutiClick()
{
    if (ApriDaRinnovare)
        ApriDaRinnovare(this);
}

void TfrmAnagrafica::cmdEsportaClick()
{
    if (ApriExpClienti)
        ApriExpClienti(this);
}

// ---------------------------------------------------------------------------
// folder and attachments

void TfrmAnagrafica::cmdCartellaClick()
{
    // The folder dialog needs the card's archive position, which it receives in lblMemory.
    const QString posizione = common::Trim(lblPosizione->text());
    if (posizione.isEmpty()) {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire "
                                  "soltanto dopo che la scheda è stata inserita in archivio."));
        return;
    }
    TfrmCartella dlg(this);
    dlg.lblMemory->setText(posizione);
    // The dialog lives on the stack and runs modally, so it is destroyed when ShowModal returns.
    ShowModal(dlg);
}

void TfrmAnagrafica::cmdFileClick()
{
    // The three file labels and the three description labels are passed as destinations, with the
    // third group empty.
    ApriAllegaCartella(this, QStringLiteral("anagrafica"),
                       DestinazioneAllegati{{lblFile01, lblFile02, lblFile03}, {lblDesc01, lblDesc02, lblDesc03}, {}});
}
