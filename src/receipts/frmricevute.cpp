/*
 * Builds and runs the receipt form: issuer and customer panels, the receipt header, item lines on
 * three pages of ten, totals and an info strip, all on a fixed 1180 x 738 panel centred in a
 * maximised window. Each field's edit, or label for the two totals, sits in m_campi under its
 * field index. That lets SchedaDaControlli and ControlliDaScheda move a record by index, while
 * m_archivio saves and browses through them and the hidden lblFile and lblPosizione. The menu
 * window fills lblFile and lblAnno before the form is shown. Showing loads the issuer from the
 * settings; closing writes it back.
 */
#include "receipts/frmricevute.h"

#include "common/clock.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "receipts/aperture.h"
#include "receipts/controlli.h"
#include "receipts/frmlogo.h"
#include "receipts/frmnumerazione.h"
#include "receipts/frmsospese.h"
#include "receipts/frmtrovaricevute.h"
#include "receipts/guidaricevute.h"
#include "platform/icone.h"
#include "platform/infostrip.h"
#include "receipts/impostazioni.h"
#include "platform/navigazione.h"
#include "receipts/numerazione.h"
#include "receipts/totali.h"
#include "validators/openers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QShowEvent>

using namespace platform;
using namespace receipts;

TfrmRicevute* frmRicevute = nullptr;

namespace {

// This is the panel's size; every geometry below uses panel coordinates, and resizeEvent centres
// the panel with it.
constexpr int kLarghezza = 1180;
constexpr int kAltezza = 738;
// Every edit is 26 pixels high, and so are the line numbers, store buttons and total labels, so
// each row lines up.
constexpr int kAltezzaEdit = 26;

// Item amounts are the kRighe consecutive field indices starting at cPrezzo01.
bool IsPrezzo(int campo)
{
    return campo >= cPrezzo01 && campo < cPrezzo01 + kRighe;
}

// Amounts are right-aligned, numeric, filtered as amounts and normalised on exit. The two totals
// are not included, because they are labels filled only by Calcola.
bool IsImporto(int campo)
{
    return IsPrezzo(campo) || campo == cAcconti || campo == cTassa;
}

// VAT numbers get the numeric key filter without the amount flag.
bool IsPartitaIva(int campo)
{
    return campo == cIvaDitta || campo == cIvaCliente;
}

// These fields get a key-up handler that passes the edit to RifinisciTesto after each key.
bool IsMaiuscolo(int campo)
{
    return campo == cCodFiscDitta || campo == cCodFiscCliente || campo == cProvDitta ||
           campo == cProvCliente;
}

// Mouse tracking makes the panel receive mouse moves without a button held, which the info strip's
// emptying depends on.
QFrame* Pannello(QWidget* parent, int x, int y, int w, int h, const QString& nome)
{
    auto* f = new QFrame(parent);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::StyledPanel);
    f->setGeometry(x, y, w, h);
    f->setMouseTracking(true);
    return f;
}

QLabel* Etichetta(QWidget* parent, const QString& testo, int x, int y, int w)
{
    auto* l = new QLabel(testo, parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

// Pads to two digits, so 7 gives "07" and the store buttons are named impMag01, impMag02 and so
// on.
QString DueCifre(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

}  // namespace

// Maps a control's object name to its hint. Every impMag button shares one text whatever its
// number, and a name not listed gives an empty string.
QString TfrmRicevute::TestoSuggerimento(const QString& nome)
{
    static const QHash<QString, QString> testi = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Predispone la schermata per l'emissione di una nuova ricevuta.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna la ricevuta corrente.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una ricevuta in archivio.")},
        {QStringLiteral("cmdSospese"), QStringLiteral("Visualizza il riepilogo delle ricevute non saldate.")},
        {QStringLiteral("cmdImporta"), QStringLiteral("Importa i dati del cliente dall'archivio anagrafico.")},
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Visualizza l'anteprima di stampa della ricevuta corrente.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la ricevuta corrente.")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la ricevuta corrente in formato PDF.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima ricevuta in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la ricevuta precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la ricevuta successiva in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima ricevuta in archivio.")},
        {QStringLiteral("cmdNumerazione"), QStringLiteral("Imposta il numero iniziale per la numerazione delle ricevute.")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta le ricevute in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdRiepMensile"), QStringLiteral("Visualizza il riepilogo mensile delle ricevute emesse.")},
        {QStringLiteral("cmdRiepTrimestrale"), QStringLiteral("Visualizza il riepilogo trimestrale delle ricevute emesse.")},
        {QStringLiteral("cmdRiepAnnuale"), QStringLiteral("Visualizza il riepilogo annuale delle ricevute emesse.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la guida in linea.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("cmdCalcola"), QStringLiteral("Calcola gli importi totali.")},
        {QStringLiteral("btnLogo"), QStringLiteral("Carica il logo della Ditta emittente.")},
        {QStringLiteral("btnCancDitta"), QStringLiteral("Cancella i dati della Ditta emittente.")},
        {QStringLiteral("btnIvaDitta"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnIvaCliente"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnCodFiscDitta"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnCodFiscCliente"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("impOggi"), QStringLiteral("Inserisci la data corrente.")},
        {QStringLiteral("imgAvanti_A"), QStringLiteral("Visualizza i prodotti e servizi successivi.")},
        {QStringLiteral("imgAvanti_B"), QStringLiteral("Visualizza i prodotti e servizi successivi.")},
        {QStringLiteral("imgIndietro_B"), QStringLiteral("Visualizza i prodotti e servizi precedenti.")},
        {QStringLiteral("imgIndietro_C"), QStringLiteral("Visualizza i prodotti e servizi precedenti.")},
    };
    // The prefix test comes before the table lookup, because the store buttons are not listed by
    // name.
    if (nome.startsWith(QStringLiteral("impMag")))
        return QStringLiteral("Importa i dati dal magazzino dei prodotti e servizi.");
    return testi.value(nome);
}

// m_archivio works through five callbacks: reading the archive path, reading and writing the
// position text, and taking the record from or putting it into the controls. The archive code
// never touches the widgets directly.
TfrmRicevute::TfrmRicevute(QWidget* parent)
    : QWidget(parent),
      m_archivio({[this] { return lblFile->text(); }, [this] { return lblPosizione->text(); },
                  [this](const QString& posizione) { lblPosizione->setText(posizione); },
                  [this] { return SchedaDaControlli(); },
                  [this](const TSchedaRicevuta& scheda) { ControlliDaScheda(scheda); }},
                 // the archive failure is a warning in "Salva" and "Primo", an
                 // error in the other three browse buttons
                 TipiFallimento{.salva = MsgKind::Warning,
                                .primo = MsgKind::Warning,
                                .indietro = MsgKind::Error,
                                .avanti = MsgKind::Error,
                                .ultimo = MsgKind::Error})
{
    setWindowTitle(QStringLiteral(" Talvero - Archivio ricevute"));
    // the size it has when restored; then maximised (a resize after the
    // state would take the maximised state away again)
    resize(kLarghezza + 20, kAltezza + 20);
    // Setting the state must come after resize, as the comment above explains.
    setWindowState(Qt::WindowMaximized);
    setMouseTracking(true);
    Costruisci();
    FormCreate();
}

// Creates one field's edit and its highlight, named "txt" and "eff" plus the field's name, and
// stores both under the field index. With a caption, the label takes the first 17 pixels and the
// edit moves below it; without one, the caption becomes the accessible name. The two province
// fields get a combo edit. Every edit sends enter, exit and key-down to the shared handlers
// together with its index.
TEdit* TfrmRicevute::NuovoCampo(QWidget* parent, int campo, const QString& etichetta, int x, int y,
                                int w, bool conEtichetta)
{
    const QString nome = CampiRicevuta()[campo].nome;
    auto* eff = new THighlight(parent);
    eff->setObjectName(QStringLiteral("eff") + nome);
    // The provinces are the only fields built as TComboEdit, which is what makes the static_cast
    // in Costruisci hold.
    TEdit* e = (campo == cProvDitta || campo == cProvCliente) ? new TComboEdit(parent) : new TEdit(parent);
    e->setObjectName(QStringLiteral("txt") + nome);
    if (conEtichetta) {
        QLabel* l = MakeLabel(parent, etichetta, e);
        l->setGeometry(x, y, w, 16);
        y += 17;
    } else {
        e->setAccessibleName(etichetta);
    }
    e->setGeometry(x, y, w, kAltezzaEdit);
    QFont f = e->font();
    f.setBold(true);
    f.setPointSize(12);
    e->setFont(f);
    // Amounts get right alignment and numeric mode; the number and the date are centred.
    if (IsImporto(campo)) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->SetNumero();
    } else if (campo == cNumRic || campo == cData) {
        e->setAlignment(Qt::AlignCenter);
    }
    eff->Around(e);
    // From here on, m_campi and m_eff are the only way the handlers find this field's controls.
    m_campi[campo] = e;
    m_eff[campo] = eff;
    e->OnEnter = [this, campo] { CampoEnter(campo); };
    e->OnExit = [this, campo] { CampoExit(campo); };
    e->OnKeyDown = [this, campo](int& key, QChar& ch) { CampoKeyDown(campo, key, ch); };
    if (IsMaiuscolo(campo))
        e->OnKeyUp = [this, campo] { CampoKeyUp(campo); };
    return e;
}

void TfrmRicevute::Costruisci()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedSize(kLarghezza, kAltezza);
    panContainer->setMouseTracking(true);
    // The bare window and its panels, pages and frames empty the info strip.
    QList<QWidget*> superfici{this, panContainer};

    auto pulsante = [this](QWidget* parent, const QString& nome, const QString& accessibile,
                           const QIcon& icona, int x, int y, QSize dim = QSize(44, 44)) {
        // A picture without caption is named by its hint; the short name
        // tells apart the buttons that share a hint.
        const QString hint = TestoSuggerimento(nome);
        // A button with no hint uses its accessible text as its name; for example, imgIndietro_A
        // has no entry, so it is named "Pagina precedente".
        TButton* b = PulsanteImmagine(parent, hint.isEmpty() ? accessibile : hint, icona, dim);
        b->setObjectName(nome);
        b->setAccessibleDescription(accessibile);
        b->move(x, y);
        return b;
    };

    // --- toolbar: framed groups, left to right ---
    int x = 0;
    // Each group is 8 pixels of margin plus 48 per button plus extra, with 8 pixels between
    // groups. The x captured by reference advances with each call. For example, the first group of
    // four is 8 + 4 * 48 = 200 wide, so the second starts at 208.
    auto gruppo = [&](int pulsanti, int extra) {
        const int w = 8 + pulsanti * 48 + extra;
        QFrame* g = Pannello(panContainer, x, 2, w, 54, QString());
        superfici << g;
        x += w + 8;
        return g;
    };
    const QColor blu(0, 0, 139), rosso(190, 0, 0), verde(0, 120, 0);
    QFrame* g = gruppo(4, 0);
    cmdNuovo = pulsante(g, QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), IconaStandard(QStyle::SP_FileIcon), 4, 4);
    cmdSalva = pulsante(g, QStringLiteral("cmdSalva"), QStringLiteral("Salva"), IconaStandard(QStyle::SP_DialogSaveButton), 52, 4);
    cmdTrova = pulsante(g, QStringLiteral("cmdTrova"), QStringLiteral("Trova"), IconaStandard(QStyle::SP_FileDialogContentsView), 100, 4);
    cmdSospese = pulsante(g, QStringLiteral("cmdSospese"), QStringLiteral("Ricevute non saldate"), IconaTesto(QStringLiteral("€?"), rosso), 148, 4);
    g = gruppo(1, 0);
    cmdImporta = pulsante(g, QStringLiteral("cmdImporta"), QStringLiteral("Importa cliente"), IconaFrecciaObliqua(), 4, 4);
    g = gruppo(3, 0);
    cmdAnteprima = pulsante(g, QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), IconaStandard(QStyle::SP_FileDialogInfoView), 4, 4);
    cmdStampa = pulsante(g, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), IconaTesto(QStringLiteral("St"), blu), 52, 4);
    cmdPDF = pulsante(g, QStringLiteral("cmdPDF"), QStringLiteral("PDF"), IconaTesto(QStringLiteral("PDF"), rosso), 100, 4);
    // The extra 72 pixels hold the position label between the browse buttons: it sits at 100 and
    // is 68 wide, so the next button goes at 172.
    g = gruppo(4, 72);
    cmdPrimo = pulsante(g, QStringLiteral("cmdPrimo"), QStringLiteral("Prima ricevuta"), IconaStandard(QStyle::SP_MediaSkipBackward), 4, 4);
    cmdIndietro = pulsante(g, QStringLiteral("cmdIndietro"), QStringLiteral("Ricevuta precedente"), IconaStandard(QStyle::SP_MediaSeekBackward), 52, 4);
    // lblPosizione shows the loaded receipt's 1-based position; m_archivio reads and writes it
    // through the callbacks.
    lblPosizione = new QLabel(g);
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
    cmdAvanti = pulsante(g, QStringLiteral("cmdAvanti"), QStringLiteral("Ricevuta successiva"), IconaStandard(QStyle::SP_MediaSeekForward), 172, 4);
    cmdUltimo = pulsante(g, QStringLiteral("cmdUltimo"), QStringLiteral("Ultima ricevuta"), IconaStandard(QStyle::SP_MediaSkipForward), 220, 4);
    g = gruppo(2, 0);
    cmdNumerazione = pulsante(g, QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), IconaTesto(QStringLiteral("N°"), blu), 4, 4);
    cmdEsporta = pulsante(g, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), IconaTesto(QStringLiteral("XLS"), verde), 52, 4);
    g = gruppo(3, 0);
    cmdRiepMensile = pulsante(g, QStringLiteral("cmdRiepMensile"), QStringLiteral("Riepilogo mensile"), IconaTesto(QStringLiteral("M"), blu), 4, 4);
    cmdRiepTrimestrale = pulsante(g, QStringLiteral("cmdRiepTrimestrale"), QStringLiteral("Riepilogo trimestrale"), IconaTesto(QStringLiteral("T"), blu), 52, 4);
    cmdRiepAnnuale = pulsante(g, QStringLiteral("cmdRiepAnnuale"), QStringLiteral("Riepilogo annuale"), IconaTesto(QStringLiteral("A"), blu), 100, 4);
    g = gruppo(2, 0);
    cmdGuida = pulsante(g, QStringLiteral("cmdGuida"), QStringLiteral("Guida"), IconaStandard(QStyle::SP_DialogHelpButton), 4, 4);
    cmdEsci = pulsante(g, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), IconaStandard(QStyle::SP_DialogCloseButton), 52, 4);

    // --- issuer ---
    panDitta = Pannello(panContainer, 0, 62, 584, 254, QStringLiteral("panDitta"));
    superfici << panDitta;
    txtDitta = NuovoCampo(panDitta, cDitta, QStringLiteral("Ditta emittente:"), 10, 8, 470);
    const QSize piccolo(34, 30);
    btnLogo = pulsante(panDitta, QStringLiteral("btnLogo"), QStringLiteral("Logo"), IconaStandard(QStyle::SP_DirOpenIcon), 490, 22, piccolo);
    btnCancDitta = pulsante(panDitta, QStringLiteral("btnCancDitta"), QStringLiteral("Cancella Ditta"), IconaStandard(QStyle::SP_DialogDiscardButton), 530, 22, piccolo);
    txtViaDitta = NuovoCampo(panDitta, cViaDitta, QStringLiteral("Via e numero civico:"), 10, 56, 554);
    txtCapDitta = NuovoCampo(panDitta, cCapDitta, QStringLiteral("CAP:"), 10, 104, 100);
    txtCittaDitta = NuovoCampo(panDitta, cCittaDitta, QStringLiteral("Città:"), 120, 104, 354);
    // The cast holds because NuovoCampo builds a TComboEdit for cProvDitta.
    txtProvDitta = static_cast<TComboEdit*>(NuovoCampo(panDitta, cProvDitta, QStringLiteral("Prov."), 484, 104, 80));
    // The fiscal code is as wide as a person's 16 capitals in the edits'
    // font; the VAT number's 11 digits need less.
    txtIvaDitta = NuovoCampo(panDitta, cIvaDitta, QStringLiteral("Partita IVA:"), 10, 152, 182);
    btnIvaDitta = pulsante(panDitta, QStringLiteral("btnIvaDitta"), QStringLiteral("Controlla partita IVA"), IconaTesto(QStringLiteral("✓"), verde), 196, 167, QSize(34, 28));
    txtCodFiscDitta = NuovoCampo(panDitta, cCodFiscDitta, QStringLiteral("Codice fiscale:"), 246, 152, 280);
    btnCodFiscDitta = pulsante(panDitta, QStringLiteral("btnCodFiscDitta"), QStringLiteral("Controlla codice fiscale"), IconaTesto(QStringLiteral("✓"), verde), 530, 167, QSize(34, 28));
    txtLibero01 = NuovoCampo(panDitta, cLibero01, QStringLiteral("Campo libero 1:"), 10, 200, 272);
    txtLibero02 = NuovoCampo(panDitta, cLibero02, QStringLiteral("Campo libero 2:"), 292, 200, 272);

    // --- customer ---
    panCliente = Pannello(panContainer, 596, 62, 584, 254, QStringLiteral("panCliente"));
    superfici << panCliente;
    txtCliente = NuovoCampo(panCliente, cCliente, QStringLiteral("Cognome e nome o ragione sociale Cliente:"), 10, 8, 554);
    txtViaCliente = NuovoCampo(panCliente, cViaCliente, QStringLiteral("Via e numero civico:"), 10, 56, 554);
    txtCapCliente = NuovoCampo(panCliente, cCapCliente, QStringLiteral("CAP:"), 10, 104, 100);
    txtCittaCliente = NuovoCampo(panCliente, cCittaCliente, QStringLiteral("Città:"), 120, 104, 354);
    txtProvCliente = static_cast<TComboEdit*>(NuovoCampo(panCliente, cProvCliente, QStringLiteral("Prov."), 484, 104, 80));
    txtIvaCliente = NuovoCampo(panCliente, cIvaCliente, QStringLiteral("Partita IVA:"), 10, 152, 182);
    btnIvaCliente = pulsante(panCliente, QStringLiteral("btnIvaCliente"), QStringLiteral("Controlla partita IVA"), IconaTesto(QStringLiteral("✓"), verde), 196, 167, QSize(34, 28));
    txtCodFiscCliente = NuovoCampo(panCliente, cCodFiscCliente, QStringLiteral("Codice fiscale:"), 246, 152, 280);
    btnCodFiscCliente = pulsante(panCliente, QStringLiteral("btnCodFiscCliente"), QStringLiteral("Controlla codice fiscale"), IconaTesto(QStringLiteral("✓"), verde), 530, 167, QSize(34, 28));
    txtNote = NuovoCampo(panCliente, cNote, QStringLiteral("Note:"), 10, 200, 554);
    // Both province fields offer the same list of codes.
    txtProvDitta->SetItems(CodiciProvincia());
    txtProvCliente->SetItems(CodiciProvincia());

    // --- receipt ---
    panNumRicevuta = Pannello(panContainer, 0, 322, kLarghezza, 58, QStringLiteral("panNumRicevuta"));
    superfici << panNumRicevuta;
    txtNumRic = NuovoCampo(panNumRicevuta, cNumRic, QStringLiteral("Ricevuta n."), 10, 6, 150);
    txtData = NuovoCampo(panNumRicevuta, cData, QStringLiteral("Data emissione:"), 172, 6, 130);
    impOggi = pulsante(panNumRicevuta, QStringLiteral("impOggi"), QStringLiteral("Data corrente"), IconaTesto(QStringLiteral("31"), rosso), 306, 23, QSize(30, 26));
    txtRiferimenti = NuovoCampo(panNumRicevuta, cRiferimenti, QStringLiteral("Riferimenti:"), 348, 6, 270);
    txtPagamento = NuovoCampo(panNumRicevuta, cPagamento, QStringLiteral("Modalità di pagamento:"), 628, 6, 264);
    txtBanca = NuovoCampo(panNumRicevuta, cBanca, QStringLiteral("Banca d'appoggio:"), 902, 6, 266);

    // --- item lines: three pages of ten, five lines per column ---
    QFrame* pagine[3];
    for (int p = 0; p < 3; ++p) {
        QFrame* pg = Pannello(panContainer, 0, 386, kLarghezza, 244, QStringLiteral("grpPage0%1").arg(p + 1));
        superfici << pg;
        pagine[p] = pg;
        for (int col = 0; col < 2; ++col) {
            const int x0 = 40 + col * 584;
            Etichetta(pg, QStringLiteral("Descrizione:"), x0 + 4, 10, 200);
            Etichetta(pg, QStringLiteral("Importo:"), x0 + 358, 10, 150);
        }
        for (int i = 0; i < 10; ++i) {
            const int riga = p * 10 + i + 1;
            const int col = i / 5;
            const int y = 32 + (i % 5) * 42;
            const int x0 = 6 + col * 584;
            auto* numero = new QLabel(QStringLiteral("%1.").arg(riga), pg);
            numero->setGeometry(x0, y, 30, kAltezzaEdit);
            numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const QString testo = QStringLiteral("Riga %1").arg(riga);
            // an amount shows its ten digits and the cents whole
            m_desc[riga - 1] = NuovoCampo(pg, CampoDesc(riga), QStringLiteral("Descrizione ") + testo, x0 + 36, y, 350, false);
            m_prezzo[riga - 1] = NuovoCampo(pg, CampoPrezzo(riga), QStringLiteral("Importo ") + testo, x0 + 392, y, 150, false);
            TButton* mag = pulsante(pg, QStringLiteral("impMag") + DueCifre(riga),
                                    QStringLiteral("Importa dal magazzino riga %1").arg(riga),
                                    IconaStandard(QStyle::SP_FileDialogListView), x0 + 546, y, QSize(28, kAltezzaEdit));
            // The lambda captures the line number, so the store window fills the line this button
            // belongs to.
            mag->OnClick = [this, riga] { ImportaArticolo(riga); };
            m_mag[riga - 1] = mag;
        }
    }
    // Page 1 stays visible and the other two start hidden; MostraPagina switches between them
    // afterwards.
    grpPage01 = pagine[0];
    grpPage02 = pagine[1];
    grpPage03 = pagine[2];
    const QSize freccia(34, 26);
    imgIndietro_A = pulsante(grpPage01, QStringLiteral("imgIndietro_A"), QStringLiteral("Pagina precedente"), IconaStandard(QStyle::SP_ArrowLeft), 4, 4, freccia);
    imgAvanti_A = pulsante(grpPage01, QStringLiteral("imgAvanti_A"), QStringLiteral("Pagina successiva"), IconaStandard(QStyle::SP_ArrowRight), kLarghezza - 40, 4, freccia);
    imgIndietro_B = pulsante(grpPage02, QStringLiteral("imgIndietro_B"), QStringLiteral("Pagina precedente"), IconaStandard(QStyle::SP_ArrowLeft), 4, 4, freccia);
    imgAvanti_B = pulsante(grpPage02, QStringLiteral("imgAvanti_B"), QStringLiteral("Pagina successiva"), IconaStandard(QStyle::SP_ArrowRight), kLarghezza - 40, 4, freccia);
    imgIndietro_C = pulsante(grpPage03, QStringLiteral("imgIndietro_C"), QStringLiteral("Pagina precedente"), IconaStandard(QStyle::SP_ArrowLeft), 4, 4, freccia);
    imgAvanti_C = pulsante(grpPage03, QStringLiteral("imgAvanti_C"), QStringLiteral("Pagina successiva"), IconaStandard(QStyle::SP_ArrowRight), kLarghezza - 40, 4, freccia);
    // The first page has nothing before it and the last nothing after it.
    imgIndietro_A->setEnabled(false);
    imgAvanti_C->setEnabled(false);
    grpPage02->hide();
    grpPage03->hide();

// Fills the named per-line members (edit, highlight and store button) from the arrays above, for
// each pair TALVERO_RIGHE supplies.
#define TALVERO_ASSEGNA(NN, K)                                                     \
    txtDesc##NN = m_desc[K - 1];                                                   \
    txtPrezzo##NN = m_prezzo[K - 1];                                               \
    effDesc##NN = m_eff[CampoDesc(K)];                                             \
    effPrezzo##NN = m_eff[CampoPrezzo(K)];                                         \
    impMag##NN = m_mag[K - 1];
    TALVERO_RIGHE(TALVERO_ASSEGNA)
#undef TALVERO_ASSEGNA

    // --- totals ---
    panTotali = Pannello(panContainer, 0, 636, kLarghezza, 62, QStringLiteral("panTotali"));
    superfici << panTotali;
    // A total is a sunken label, right-aligned like the amount edits and bold at 12 points like
    // them, so totals read as part of the same row.
    auto totale = [this](const QString& etichetta, int x, int w, const QString& nome) {
        auto* l = new QLabel(panTotali);
        l->setObjectName(nome);
        MakeLabel(panTotali, etichetta, l)->setGeometry(x, 6, w, 16);
        ValueLabel(l, etichetta);
        l->setGeometry(x, 23, w, kAltezzaEdit);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(12);
        l->setFont(f);
        EtichettaNumero(l);
        return l;
    };
    // Deposits and stamp duty show their ten digits and the cents whole,
    // the totals the sum of thirty such lines; larger sums shrink to fit.
    txtTotCorrispettivi = totale(QStringLiteral("Tot. corrispettivi:"), 10, 236, QStringLiteral("txtTotCorrispettivi"));
    // The total labels go into m_campi like the edits, so TestoCampo and SetTestoCampo copy them
    // with the record.
    m_campi[cTotCorrispettivi] = txtTotCorrispettivi;
    txtAcconti = NuovoCampo(panTotali, cAcconti, QStringLiteral("Acconti:"), 258, 6, 150);
    // Deposits are shown in red, since they are subtracted.
    SetTextColor(txtAcconti, QColor(200, 0, 0));
    txtTassa = NuovoCampo(panTotali, cTassa, QStringLiteral("Imposta di bollo:"), 420, 6, 150);
    cmdCalcola = new TButton(QStringLiteral("CALCOLA >>"), panTotali);
    cmdCalcola->setObjectName(QStringLiteral("cmdCalcola"));
    cmdCalcola->setGeometry(588, 20, 150, 32);
    cmdCalcola->setAutoDefault(true);  // Return on the button runs it
    cmdCalcola->setToolTip(TestoSuggerimento(QStringLiteral("cmdCalcola")));
    txtTotale = totale(QStringLiteral("TOTALE:"), 752, 236, QStringLiteral("txtTotale"));
    m_campi[cTotale] = txtTotale;
    chkSaldata = new QCheckBox(QStringLiteral("Saldata"), panTotali);
    chkSaldata->setObjectName(QStringLiteral("chkSaldata"));
    chkSaldata->setGeometry(1008, 24, 140, 26);
    {
        QFont f = chkSaldata->font();
        f.setBold(true);
        f.setPointSize(12);
        chkSaldata->setFont(f);
    }

    // --- info strip ---
    m_info = new TInfoStrip(panContainer, QStringLiteral("Pronto per archiviare una nuova ricevuta..."),
                            QColor(235, 240, 250));
    m_info->Posiziona(QRect(0, 704, kLarghezza, 30));
    shpInfo = m_info->shpInfo;
    panInfo = m_info->panInfo;
    // SvuotaSopra gets every surface collected: the window, the panel, the seven toolbar groups,
    // the four data panels and the three pages.
    m_info->SvuotaSopra(superfici);
    m_info->OnSvuota = [this] { FormMouseMove(); };

    // --- hidden state ---
    lblFile = new QLabel(this);
    lblAnno = new QLabel(this);
    lblInizio = new QLabel(QStringLiteral("1"), this);
    lblSolare = new QLabel(QStringLiteral("ANNO"), this);
    for (QLabel* l : {lblFile, lblAnno, lblInizio, lblSolare})
        l->hide();

    // named members of the edits outside the item lines
#define TALVERO_EFF(N) eff##N = m_eff[c##N];
    // Fills each eff member that TALVERO_CAMPI names from m_eff, under its c index.
    TALVERO_CAMPI(TALVERO_EFF)
#undef TALVERO_EFF

    // --- handlers ---
    cmdNuovo->OnClick = [this] { cmdNuovoClick(); };
    cmdSalva->OnClick = [this] { cmdSalvaClick(); };
    cmdTrova->OnClick = [this] { cmdTrovaClick(); };
    cmdSospese->OnClick = [this] { cmdSospeseClick(); };
    cmdImporta->OnClick = [this] { cmdImportaClick(); };
    cmdAnteprima->OnClick = [this] { cmdAnteprimaClick(); };
    cmdStampa->OnClick = [this] { cmdStampaClick(); };
    cmdPDF->OnClick = [this] { cmdPDFClick(); };
    cmdPrimo->OnClick = [this] { cmdPrimoClick(); };
    cmdIndietro->OnClick = [this] { cmdIndietroClick(); };
    cmdAvanti->OnClick = [this] { cmdAvantiClick(); };
    cmdUltimo->OnClick = [this] { cmdUltimoClick(); };
    cmdNumerazione->OnClick = [this] { cmdNumerazioneClick(); };
    cmdEsporta->OnClick = [this] { cmdEsportaClick(); };
    cmdRiepMensile->OnClick = [this] { cmdRiepMensileClick(); };
    cmdRiepTrimestrale->OnClick = [this] { cmdRiepTrimestraleClick(); };
    cmdRiepAnnuale->OnClick = [this] { cmdRiepAnnualeClick(); };
    cmdGuida->OnClick = [this] { cmdGuidaClick(); };
    cmdEsci->OnClick = [this] { cmdEsciClick(); };
    cmdCalcola->OnClick = [this] { cmdCalcolaClick(); };
    btnLogo->OnClick = [this] { btnLogoClick(); };
    btnCancDitta->OnClick = [this] { btnCancDittaClick(); };
    btnIvaDitta->OnClick = [this] { btnIvaDittaClick(); };
    btnIvaCliente->OnClick = [this] { btnIvaClienteClick(); };
    btnCodFiscDitta->OnClick = [this] { btnCodFiscDittaClick(); };
    btnCodFiscCliente->OnClick = [this] { btnCodFiscClienteClick(); };
    impOggi->OnClick = [this] { impOggiClick(); };
    imgAvanti_A->OnClick = [this] { imgAvanti_AClick(); };
    imgAvanti_B->OnClick = [this] { imgAvanti_BClick(); };
    imgIndietro_B->OnClick = [this] { imgIndietro_BClick(); };
    imgIndietro_C->OnClick = [this] { imgIndietro_CClick(); };
#define TALVERO_HINT(N) m_info->Collega(N, TestoSuggerimento(N->objectName()), [this] { N##MouseMove(); });
    // Each button TALVERO_PULSANTI lists gets its hint and its own mouse-move handler. The store
    // buttons below have no named handler and call Suggerimento directly.
    TALVERO_PULSANTI(TALVERO_HINT)
#undef TALVERO_HINT
    for (TButton* mag : m_mag)
        m_info->Collega(mag, TestoSuggerimento(mag->objectName()), [this, mag] { Suggerimento(mag); });

    // Captions, headings, line numbers and highlights let the mouse through
    // to the panel below them, which clears the info strip.
    for (QWidget* w : panContainer->findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(w) && w != panInfo) || qobject_cast<THighlight*>(w))
            w->setMouseTracking(true);

    // --- tab order: issuer, customer, receipt, page 1, totals, pages 2 and 3 ---
    QList<QWidget*> ordine;
    // The issuer fields cDitta to cLibero02 are contiguous indices. Page 1's lines come before the
    // totals and pages 2 and 3 after them, matching ProssimoCampo, where every tenth amount goes
    // on to txtAcconti.
    for (int c = cDitta; c <= cLibero02; ++c)
        ordine << m_campi[c];
    for (int c : {int(cCliente), int(cViaCliente), int(cCapCliente), int(cCittaCliente),
                  int(cProvCliente), int(cIvaCliente), int(cCodFiscCliente), int(cNote),
                  int(cNumRic), int(cData), int(cRiferimenti), int(cPagamento), int(cBanca)})
        ordine << m_campi[c];
    for (int k = 1; k <= 10; ++k)
        ordine << Desc(k) << Prezzo(k);
    ordine << txtAcconti << txtTassa << cmdCalcola << chkSaldata;
    for (int k = 11; k <= kRighe; ++k)
        ordine << Desc(k) << Prezzo(k);
    // Chaining consecutive pairs gives Tab the order of the whole list.
    for (int i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

void TfrmRicevute::FormCreate()
{
    // The typing limit of every edit is its field's capacity. Numbers and
    // dates follow the program's fixed rules (comma decimals, dd/mm/yyyy)
    // whatever the system's settings, so nothing process-wide is set here.
    for (int c = 0; c < kNumCampi; ++c)
        if (auto* e = qobject_cast<TEdit*>(m_campi[c]))
            e->SetTypingLimit(CampiRicevuta()[c].campo.capacity);
    // Deposits and stamp duty start at "0,00" rather than empty.
    txtAcconti->setText(QStringLiteral("0,00"));
    txtTassa->setText(QStringLiteral("0,00"));
}

void TfrmRicevute::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The panel is centred, and qMax keeps it at the corner when the window is smaller than 1180 x
    // 738.
    panContainer->move(qMax(0, (width() - kLarghezza) / 2), qMax(0, (height() - kAltezza) / 2));
}

// ---------------------------------------------------------------------------
// record <-> controls

QString TfrmRicevute::TestoCampo(int campo) const
{
    // Edits hold their text in the QLineEdit; the two totals are labels, read with the same field
    // index.
    if (auto* e = qobject_cast<QLineEdit*>(m_campi[campo]))
        return e->text();
    return static_cast<QLabel*>(m_campi[campo])->text();
}

void TfrmRicevute::SetTestoCampo(int campo, const QString& testo)
{
    if (auto* e = qobject_cast<QLineEdit*>(m_campi[campo]))
        e->setText(testo);
    else
        static_cast<QLabel*>(m_campi[campo])->setText(testo);
}

// Copies every field by index, then takes the paid flag from the check box, which has no field
// index.
TSchedaRicevuta TfrmRicevute::SchedaDaControlli() const
{
    TSchedaRicevuta s;
    for (int c = 0; c < kNumCampi; ++c)
        s[c] = TestoCampo(c);
    s.Saldata = chkSaldata->isChecked();
    return s;
}

void TfrmRicevute::ControlliDaScheda(const TSchedaRicevuta& s)
{
    // Every text shows from its start, also in the edit with the focus.
    for (int c = 0; c < kNumCampi; ++c) {
        // Trimming each value means stored padding never shows in the form.
        SetTestoCampo(c, common::Trim(s[c]));
        if (auto* e = qobject_cast<TEdit*>(m_campi[c]))
            e->ShowFromStart();
    }
    // A flag that reads neither "Sì" nor "No" is not a payment: the box is
    // cleared rather than left as the previous receipt had it.
    chkSaldata->setChecked(s.Saldata);
}

void TfrmRicevute::CaricaScheda(const TSchedaRicevuta& s, int posizione)
{
    // Fills the controls and then sets the position, so later saves and browsing start from this
    // receipt.
    ControlliDaScheda(s);
    lblPosizione->setText(QString::number(posizione));
}

int TfrmRicevute::PaginaVisibile() const
{
    // Page 3 is assumed when neither of the first two pages is shown.
    if (!grpPage01->isHidden())
        return 1;
    return !grpPage02->isHidden() ? 2 : 3;
}

// ---------------------------------------------------------------------------
// field rules

void TfrmRicevute::CampoEnter(int campo)
{
    // The highlight shows while the field has the focus; CampoExit hides it and applies the
    // field's exit rule.
    m_eff[campo]->show();
}

void TfrmRicevute::CampoExit(int campo)
{
    m_eff[campo]->hide();
    // The cast holds because exit is wired only by NuovoCampo, which builds edits.
    auto* e = static_cast<TEdit*>(m_campi[campo]);
    if (IsPrezzo(campo))
        e->setText(NormalizzaPrezzo(e->text()));
    else if (campo == cAcconti || campo == cTassa)
        e->setText(NormalizzaAccontoOTassa(e->text()));
    else if (campo == cProvCliente)
        e->setText(common::UpperCase(common::Trim(e->text())));
}

QWidget* TfrmRicevute::ProssimoCampo(int campo) const
{
    if (campo >= cDitta && campo <= cLibero02)
        return m_campi[campo + 1];  // ... txtLibero02 -> txtCliente
    if (campo >= cCliente && campo < cCodFiscCliente)
        return m_campi[campo + 1];
    switch (campo) {
    case cCodFiscCliente: return txtNote;
    case cNote: return txtNumRic;
    case cNumRic: return txtData;
    case cData: return txtRiferimenti;
    case cRiferimenti: return txtPagamento;
    case cPagamento: return txtBanca;
    case cBanca: return txtAcconti;
    case cAcconti: return txtTassa;
    case cTassa: return cmdCalcola;
    default: break;
    }
    if (campo >= cDesc01 && campo < cDesc01 + kRighe)
        return Prezzo(campo - cDesc01 + 1);
    if (IsPrezzo(campo)) {
        const int riga = campo - cPrezzo01 + 1;
        return riga % 10 == 0 ? static_cast<QWidget*>(txtAcconti) : Desc(riga + 1);
    }
    return nullptr;
}

void TfrmRicevute::CampoKeyDown(int campo, int& key, QChar& ch)
{
    // Any key in an amount makes the shown totals stale, so they are cleared until the next
    // calculation. An item amount clears both totals; deposits and stamp duty clear only the final
    // total, because they do not enter the item sum.
    if (IsPrezzo(campo)) {
        txtTotCorrispettivi->clear();
        txtTotale->clear();
    } else if (campo == cAcconti || campo == cTassa) {
        txtTotale->clear();
    }
    // Return only moves along ProssimoCampo's order and never reaches the key filter; a field with
    // no successor keeps the focus.
    if (key == vkReturn) {
        if (QWidget* w = ProssimoCampo(campo))
            w->setFocus();
        return;
    }
    if (!IsImporto(campo) && !IsPartitaIva(campo))
        return;
    // The third argument is true for amounts and false for VAT numbers.
    FiltroNumerico(key, ch, IsImporto(campo));
}

void TfrmRicevute::CampoKeyUp(int campo)
{
    // Runs after each key is released in the fiscal code and province fields, on the field's own
    // edit.
    RifinisciTesto(static_cast<TEdit*>(m_campi[campo]));
}

void TfrmRicevute::Suggerimento(TButton* pulsante)
{
    m_info->Suggerisci(pulsante);
}

void TfrmRicevute::FormMouseMove()
{
    m_info->Svuota();
}

void TfrmRicevute::MostraPagina(int pagina)
{
    // Exactly one page shows for 1, 2 or 3; any other value hides all three.
    grpPage01->setVisible(pagina == 1);
    grpPage02->setVisible(pagina == 2);
    grpPage03->setVisible(pagina == 3);
}

void TfrmRicevute::MettiFuoco(int campo)
{
    if (!qobject_cast<QLineEdit*>(m_campi[campo]))
        return;  // the two totals are labels
    // An item line can only take the focus on its own page.
    int riga = 0;
    if (campo >= cDesc01 && campo < cDesc01 + kRighe)
        riga = campo - cDesc01 + 1;
    else if (IsPrezzo(campo))
        riga = campo - cPrezzo01 + 1;
    if (riga > 0)
        MostraPagina((riga - 1) / 10 + 1);
    m_campi[campo]->setFocus();
}

void TfrmRicevute::imgAvanti_AClick()
{
    MostraPagina(2);
    txtDesc11->setFocus();
}

void TfrmRicevute::imgAvanti_BClick()
{
    MostraPagina(3);
    txtDesc21->setFocus();
}

void TfrmRicevute::imgIndietro_BClick()
{
    MostraPagina(1);
    txtDesc01->setFocus();
}

void TfrmRicevute::imgIndietro_CClick()
{
    MostraPagina(2);
    txtDesc11->setFocus();
}

void TfrmRicevute::impOggiClick()
{
    // The date is written in the form that FormatDate produces, the same form cmdSalvaClick
    // stores.
    txtData->setText(common::FormatDate(common::Today()));
}

void TfrmRicevute::btnCancDittaClick()
{
    // Clears only cDitta to cLibero02. The stamp duty, which FormShow and FormClose treat as an
    // issuer setting, keeps its value.
    for (int c = cDitta; c <= cLibero02; ++c)
        SetTestoCampo(c, QString());
    txtProvDitta->SetItemIndex(-1);
    txtDitta->setFocus();
}

// ---------------------------------------------------------------------------
// new receipt, numbering, totals

void TfrmRicevute::subNuovoRecord()
{
    // Clears the customer, the header, every item line and both totals; the issuer fields and the
    // stamp duty are kept.
    for (int c : {int(cNumRic), int(cData), int(cCliente), int(cViaCliente), int(cCapCliente),
                  int(cCittaCliente), int(cProvCliente), int(cIvaCliente), int(cCodFiscCliente),
                  int(cRiferimenti), int(cPagamento), int(cBanca), int(cNote), int(cTotCorrispettivi),
                  int(cTotale)})
        SetTestoCampo(c, QString());
    for (int k = 1; k <= kRighe; ++k) {
        Desc(k)->clear();
        Prezzo(k)->clear();
    }
    // Only the deposits go back to "0,00"; the stamp duty keeps its value.
    txtAcconti->setText(QStringLiteral("0,00"));
    // Going back to page 1 means the first item line is the one in view.
    MostraPagina(1);
    chkSaldata->setChecked(false);
    txtProvDitta->SetItemIndex(-1);
    txtProvCliente->SetItemIndex(-1);
    lblPosizione->clear();
    // The focus goes to the customer's name, the first field filled for a new receipt.
    txtCliente->setFocus();
}

void TfrmRicevute::cmdNuovoClick()
{
    try {
        // The rules are copied into the hidden labels, where the numbering below reads them.
        const RegoleNumerazione r = LeggiNumerazione();
        lblInizio->setText(r.inizio);
        lblSolare->setText(r.annoSolare);
    } catch (const IniError&) {
        MessageDlg(MsgKind::Error, MsgImpostazioniIlleggibili());
        return;
    }
    // An empty start counts as 1.
    if (common::Trim(lblInizio->text()).isEmpty())
        lblInizio->setText(QStringLiteral("1"));

    int conteggio = 0;
    try {
        // The archive is opened only to count its receipts and closed again. Any failure stops
        // before the form is cleared.
        ArchivioRicevute archivio(lblFile->text());
        archivio.Open();
        conteggio = archivio.Count();
        archivio.Close();
    } catch (const common::ArchiveError&) {
        ShowArchiveFailure(MsgKind::Error);
        return;
    }

    // The form is cleared before the start is checked, so a start that cannot be used leaves the
    // form empty, with no number and no date.
    subNuovoRecord();
    const auto inizio = InizioNumerazione(lblInizio->text());
    if (!inizio) {
        MessageDlg(MsgKind::Error, MsgInizioNonValido(lblInizio->text()));
        return;
    }
    // The proposed number is built from the start, the count of receipts already stored, the
    // calendar-year flag and today's date.
    txtNumRic->setText(NumeroProposto(*inizio, conteggio, lblSolare->text(), common::Today()));
    txtData->setText(common::FormatDate(common::Today()));
    txtCliente->setFocus();
}

// Reads every item amount as text and writes back all four texts CalcolaTotali returns, deposits
// and stamp duty included, then reports its ok flag. cmdCalcolaClick ignores the flag.
bool TfrmRicevute::Calcola()
{
    std::array<QString, kRighe> prezzi;
    for (int k = 1; k <= kRighe; ++k)
        prezzi[k - 1] = Prezzo(k)->text();
    const Totali t = CalcolaTotali(prezzi, txtAcconti->text(), txtTassa->text());
    txtAcconti->setText(t.acconti);
    txtTotCorrispettivi->setText(t.totCorrispettivi);
    txtTassa->setText(t.tassa);
    txtTotale->setText(t.totale);
    return t.ok;
}

// Returns the field index whose control has the focus, or -1 when the focus is on anything else,
// such as a button.
int TfrmRicevute::CampoConFuoco() const
{
    QWidget* fuoco = focusWidget();
    for (int c = 0; c < kNumCampi; ++c)
        if (fuoco && m_campi[c] == fuoco)
            return c;
    return -1;
}

void TfrmRicevute::cmdCalcolaClick()
{
    Calcola();
}

// Applies CampoExit's rules to every amount at once, so amounts in edits never left get them too.
void TfrmRicevute::NormalizzaImporti()
{
    for (int k = 1; k <= kRighe; ++k)
        Prezzo(k)->setText(NormalizzaPrezzo(Prezzo(k)->text()));
    txtAcconti->setText(NormalizzaAccontoOTassa(txtAcconti->text()));
    txtTassa->setText(NormalizzaAccontoOTassa(txtTassa->text()));
}

// ---------------------------------------------------------------------------
// saving and browsing

void TfrmRicevute::cmdSalvaClick()
{
    // An amount that is not a number would leave the exit rule as "0,00"
    // and be stored so: it is refused as typed, before the rule runs. The
    // edit still being typed in is looked at first, since moving the focus
    // away from it would apply its exit rule and lose what was typed.
    if (const auto errore = ControllaImporti(SchedaDaControlli(), CampoConFuoco())) {
        MessageDlg(MsgKind::Warning, errore->messaggio);
        // The focus moves to the field at fault, switching item page if needed.
        MettiFuoco(errore->campo);
        return;
    }
    // The amounts then get their exit rule, also the one still being typed
    // in (its edit has not been left yet), so what is stored is what the
    // user would see after leaving it. An amount that the rule cannot bring
    // to a number (an exponent form, say) is then refused by the checks
    // below rather than stored with zeroed totals.
    NormalizzaImporti();
    // Calcola's ok flag is not used here; ControllaScheda below judges the normalised amounts and
    // the totals just written.
    Calcola();

    if (const auto errore = ControllaScheda(SchedaDaControlli())) {
        MessageDlg(MsgKind::Warning, errore->messaggio);
        MettiFuoco(errore->campo);
        return;
    }
    // Summaries and the chart read the date at fixed character positions:
    // it is stored as dd/mm/yyyy.
    txtData->setText(common::FormatDate(*common::ParseDate(txtData->text())));
    // Salva takes the record from the controls through the callback, so the reformatted date and
    // the new totals are what is stored.
    m_archivio.Salva();
}

void TfrmRicevute::cmdPrimoClick()
{
    // Browsing goes entirely through m_archivio, which fills the controls and lblPosizione through
    // the callbacks. Failures are shown with the kinds given in the constructor.
    m_archivio.Primo();
}

void TfrmRicevute::cmdIndietroClick()
{
    m_archivio.Indietro();
}

void TfrmRicevute::cmdAvantiClick()
{
    m_archivio.Avanti();
}

void TfrmRicevute::cmdUltimoClick()
{
    m_archivio.Ultimo();
}

// ---------------------------------------------------------------------------
// showing and closing

void TfrmRicevute::showEvent(QShowEvent* e)
{
    // Spontaneous shows, such as a restore from minimised, do not reload the issuer or clear the
    // receipt being edited.
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmRicevute::FormShow()
{
    try {
        // Settings key i goes to field cDitta + i, except the last key, which goes to cTassa.
        const DatiDitta d = LeggiDitta();
        for (int i = 0; i < kChiaviDitta; ++i)
            SetTestoCampo(i == kChiaviDitta - 1 ? int(cTassa) : int(cDitta) + i, d[i]);
    } catch (const IniError&) {
        // The user is warned, but the form still opens, cleared for a new receipt.
        MessageDlg(MsgKind::Warning, MsgImpostazioniIlleggibili());
    }
    // Clearing after the issuer is loaded keeps the issuer and the stamp duty and empties
    // everything else.
    subNuovoRecord();
}

void TfrmRicevute::closeEvent(QCloseEvent* e)
{
    FormClose();
    e->accept();
}

void TfrmRicevute::FormClose()
{
    // Mirrors FormShow's mapping, trimming each value before it is written.
    DatiDitta d;
    for (int i = 0; i < kChiaviDitta; ++i)
        d[i] = common::Trim(TestoCampo(i == kChiaviDitta - 1 ? int(cTassa) : int(cDitta) + i));
    try {
        ScriviDitta(d);
    } catch (const IniError&) {
        // The issuer's data are lost for next time, but the user is told and
        // is not kept in the receipt form.
        MessageDlg(MsgKind::Warning, MsgImpostazioniNonScritte());
    }
    // The start menu is shown even when the write failed.
    if (ShowStartMenu)
        ShowStartMenu();
    hide();
}

void TfrmRicevute::cmdEsciClick()
{
    // close() runs closeEvent, and therefore FormClose, which saves the issuer.
    close();
}

// ---------------------------------------------------------------------------
// windows opened from the receipt form

void TfrmRicevute::cmdNumerazioneClick()
{
    // The tag "ricevute" makes the dialog read and write the numbering rules. The dialog lives on
    // the stack and is gone when this handler returns.
    TfrmNumerazione dlg(this);
    dlg.lblMemory->setText(QStringLiteral("ricevute"));
    dlg.setWindowTitle(QStringLiteral("Impostazione inizio numerazione ricevute"));
    ShowModal(dlg);
}

void TfrmRicevute::cmdGuidaClick()
{
    MostraGuidaRicevute(this);
}

// Each handler below opens a window of another area as a fresh instance
// owned by this form, shown modally and freed. The windows of the areas
// above this one come through the openers the start-up registers
// (receipts/aperture.h); an empty slot opens nothing.

void TfrmRicevute::cmdTrovaClick()
{
    receipts::ApriTrovaRicevute(this);
}

void TfrmRicevute::cmdSospeseClick()
{
    receipts::ApriSospese(this);
}

void TfrmRicevute::cmdImportaClick()
{
    // When the opener is unset, the button does nothing.
    if (receipts::ApriTrovaClienti)
        receipts::ApriTrovaClienti(this);
}

void TfrmRicevute::ImportaArticolo(int riga)
{
    // The store window gets the number of the line whose button was pressed.
    if (receipts::ApriImportaMagazzino)
        receipts::ApriImportaMagazzino(this, riga);
}

void TfrmRicevute::cmdAnteprimaClick()
{
    if (receipts::ApriAnteprimaRicevuta)
        receipts::ApriAnteprimaRicevuta(this);
}

void TfrmRicevute::cmdStampaClick()
{
    if (receipts::ApriStampaRicevuta)
        receipts::ApriStampaRicevuta(this);
}

void TfrmRicevute::cmdPDFClick()
{
    if (receipts::ApriPDFRicevuta)
        receipts::ApriPDFRicevuta(this);
}

void TfrmRicevute::cmdEsportaClick()
{
    if (receipts::ApriEsportaRicevute)
        receipts::ApriEsportaRicevute(this);
}

void TfrmRicevute::cmdRiepMensileClick()
{
    // The monthly and quarterly summaries get the trimmed year of the open archive; the annual one
    // below gets none.
    if (receipts::ApriRiepMensile)
        receipts::ApriRiepMensile(this, common::Trim(lblAnno->text()));
}

void TfrmRicevute::cmdRiepTrimestraleClick()
{
    if (receipts::ApriRiepTrimestrale)
        receipts::ApriRiepTrimestrale(this, common::Trim(lblAnno->text()));
}

void TfrmRicevute::cmdRiepAnnualeClick()
{
    if (receipts::ApriRiepAnnuale)
        receipts::ApriRiepAnnuale(this);
}

void TfrmRicevute::btnLogoClick()
{
    // The logo dialog writes only the logo file and changes nothing in this form.
    receipts::ApriLogo(this);
}

void TfrmRicevute::btnIvaDittaClick()
{
    // The VAT number check gets the text exactly as typed, without trimming.
    validators::ApriPartitaIva(this, txtIvaDitta->text());
}

void TfrmRicevute::btnIvaClienteClick()
{
    validators::ApriPartitaIva(this, txtIvaCliente->text());
}

void TfrmRicevute::btnCodFiscDittaClick()
{
    // a code of digits only is a VAT number and goes to that check
    validators::ApriCodFisc(this, txtCodFiscDitta->text());
}

void TfrmRicevute::btnCodFiscClienteClick()
{
    // a code of digits only is a VAT number and goes to that check
    validators::ApriCodFisc(this, txtCodFiscCliente->text());
}
