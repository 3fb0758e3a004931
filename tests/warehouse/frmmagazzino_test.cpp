// The item card driven as the user does: layout and field rules, the three
// calculators, "Salva" in its order, "Duplica", browsing, the web search,
// print and PDF, the attachments dialog and the windows it opens.

#include "customers/frmallegacartella.h"
#include "pdf_tools.h"
#include "platform/navigazione.h"
#include "messaggi_attesi.h"
#include "salva_guasto.h"
#include "recording_host.h"
#include "utente.h"
#include "shell/frmguida.h"
#include "test_folder.h"
#include "warehouse/aperture.h"
#include "warehouse/calcoli.h"
#include "warehouse/frmmagazzino.h"
#include "write_failures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace warehouse;
using platform::MsgKind;
using platform::TEdit;

namespace {

// Each of these texts is compared whole against what the host records, so a single changed
// character in the card's message fails every test that uses it.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
// The archive file is read and written inside the test folder, so each fixture starts with no
// archive at all until a test creates one.
const QString kArchivio = QStringLiteral("Magazzino.pro");
// One field of a record read at its literal offset, independently of the
// decoder.
QByteArray CampoSu(const QByteArray& archivio, int record, int offset)
{
    // Records lie 4874 bytes apart, and at each field's offset the first byte holds the text's
    // length. Record 7 at offset 282 starts at 7 * 4874 + 282 = 34400.
    const int base = record * 4874 + offset;
    // The cast to quint8 reads the length byte as 0 to 255; a plain char would give a negative
    // length for values above 127. The text follows right after the length byte.
    return archivio.mid(base + 1, quint8(archivio[base]));
}

// Each test gets a fresh folder, a host that records messages, questions, opened paths and modal
// dialogs, and a card that is already shown.
class FrmMagazzinoTest : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingHost host;
    // The card is built before SetUp runs and is destroyed with the fixture.
    std::unique_ptr<TfrmMagazzino> frm = std::make_unique<TfrmMagazzino>();
    // Counts how many times the card asks for the start menu. Only the closing test checks it.
    int menu = 0;

    void SetUp() override
    {
        // The hook captures this fixture, so TearDown must swap in an empty lambda before the
        // fixture goes away.
        platform::ShowStartMenu = [this] { ++menu; };
        frm->show();
    }
    void TearDown() override { platform::ShowStartMenu = [] {}; }

    // Only the card's own focus widget is read here, so this works even when the card is not the
    // active window.
    QWidget* Fuoco() const { return frm->focusWidget(); }
    // Returns the archive's current bytes, read again on every call.
    QByteArray Archivio() const { return folder.Read(kArchivio); }
    // The card active, out of its maximised state at its full size, so
    // that a click reaches every button (the test screen is smaller than
    // the card).
    bool AttivaIntera()
    {
        // If the card cannot be shown and activated, the result is false, and the ASSERT_TRUE at
        // each call site stops the test.
        if (!utente::MostraAttiva(frm.get()))
            return false;
        // The card leaves its maximised state first. A maximised window keeps its geometry, and
        // the resize below would have no effect.
        frm->setWindowState(Qt::WindowNoState);
        frm->resize(1015, 712);
        // Passes only if the widget under the centre of "Salva" is "Salva" itself, so a click
        // there reaches the button rather than whatever covers it.
        return frm->childAt(frm->cmdSalva->mapTo(frm.get(), frm->cmdSalva->rect().center())) == frm->cmdSalva;
    }

    // An archive of n items with codes "ART1"... and the given extras.
    void CreaArchivio(int n)
    {
        // Each item's text differs by its number, so a test can tell from any field which record
        // the card is showing.
        QByteArray bytes;
        for (int i = 1; i <= n; ++i) {
            TSchedaMagazzino s;
            s[cCodice] = QStringLiteral("ART%1").arg(i);
            s[cMarca] = QStringLiteral("Marca %1").arg(i);
            // The stock equals the item's number. "Ultimo" on three items therefore shows a stock
            // of 3.
            s[cGiacenza] = QString::number(i);
            s[cPrezzo] = QStringLiteral("%1,00").arg(i);
            // Every item carries an attachment and a reserved folder, so the tests for "Duplica"
            // can see both being cleared.
            s[cFile01] = QStringLiteral("/documenti/manuale%1.pdf").arg(i);
            s[cDesc01] = QStringLiteral("Manuale %1").arg(i);
            s[cCartella] = QStringLiteral("riservato %1").arg(i);
            s[cCartellaDesc] = QStringLiteral("riservato");
            // The encoded records are joined in order, so item i is record i - 1 in the file.
            bytes += s.Encode();
        }
        // Write replaces the whole file, so calling CreaArchivio again starts from exactly n
        // items.
        folder.Write(kArchivio, bytes);
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// layout and field rules

TEST_F(FrmMagazzinoTest, EveryEditHasItsCaptionLimitAlignmentAndBlankText)
{
    // The expected title starts with a blank, so the comparison needs that blank too.
    EXPECT_EQ(frm->windowTitle(), QStringLiteral(" Talvero - Magazzino Prodotti e Servizi"));
    // One row per edit: its accessible name, its typing limit, the text on a blank card and the
    // horizontal alignment it must include.
    const struct {
        TEdit* edit;
        const char* caption;
        int limite;
        const char* testo;
        Qt::Alignment allineamento;
    } attesi[] = {
        {frm->txtCodice, "Codice articolo:", 30, "", Qt::AlignLeft},
        {frm->txtTipologia, "Tipologia:", 250, "", Qt::AlignLeft},
        {frm->txtMarca, "Marca:", 250, "", Qt::AlignLeft},
        {frm->txtModello, "Modello:", 250, "", Qt::AlignLeft},
        {frm->txtDescrizione, "Descrizione:", 250, "", Qt::AlignLeft},
        {frm->txtAccessori, "Accessori:", 250, "", Qt::AlignLeft},
        {frm->txtFornitore, "Fornitore:", 250, "", Qt::AlignLeft},
        {frm->txtRecapiti, "Recapito preferenziale:", 50, "", Qt::AlignLeft},
        {frm->txtData, "Data di acquisto:", 50, "", Qt::AlignLeft},
        {frm->txtDocumento, "Estremi documento di acquisto:", 250, "", Qt::AlignLeft},
        {frm->txtOrdine, "Modalità di ordine merce:", 250, "", Qt::AlignLeft},
        {frm->txtGiacenza, "Giacenza:", 15, "0", Qt::AlignHCenter},
        {frm->txtSottoscorta, "Avviso sottoscorta n.", 15, "0", Qt::AlignHCenter},
        {frm->txtCosto, "Costo:", 15, "0,00", Qt::AlignRight},
        {frm->txtValore, "Valore (costo x giacenza):", 15, "0,00", Qt::AlignRight},
        {frm->txtPrezzo, "Prezzo:", 15, "0,00", Qt::AlignRight},
        {frm->txtPercIva, "Perc. IVA:", 2, "0", Qt::AlignHCenter},
        {frm->txtPrezzo_con_Iva, "Prezzo con IVA:", 15, "0,00", Qt::AlignRight},
        {frm->txtCollocazione, "Collocazione in magazzino:", 250, "", Qt::AlignLeft},
        {frm->txtNote, "Note:", 250, "", Qt::AlignLeft},
    };
    // The rows follow the card's visual order.
    for (const auto& a : attesi) {
        // The trace names the caption of the row that failed.
        SCOPED_TRACE(a.caption);
        EXPECT_EQ(a.edit->accessibleName(), QString::fromUtf8(a.caption));
        // The limit is read through TypingLimit, and that value decides where typed keys stop.
        EXPECT_EQ(a.edit->TypingLimit(), a.limite);
        EXPECT_EQ(a.edit->text(), QString::fromUtf8(a.testo));
        // The bitwise test passes whenever the horizontal flag is present, whatever vertical flags
        // come with it.
        EXPECT_TRUE(a.edit->alignment() & a.allineamento);
    }
    // A freshly shown card puts the focus on the item code.
    EXPECT_EQ(Fuoco(), frm->txtCodice);
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    // This hint is what a blank, unsaved card shows.
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    EXPECT_EQ(frm->btnCalcola->text(), QStringLiteral("Calcola"));
    EXPECT_EQ(frm->btnScorpora->text(), QStringLiteral("Scorpora"));
    EXPECT_EQ(frm->btnValore->text(), QStringLiteral("Calcola valore"));
    EXPECT_EQ(frm->btnPneumatici->text(), QStringLiteral("Altre informazioni"));
    EXPECT_EQ(frm->btnAggiungi->text(), QStringLiteral("+"));
    EXPECT_EQ(frm->btnSottrai->text(), QStringLiteral("-"));
    EXPECT_EQ(frm->lblPezzi->text(), QStringLiteral("pezzi rimasti."));
    // the image buttons take no focus, the hidden labels are never shown
    EXPECT_EQ(frm->cmdSalva->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(frm->lblFile01->isHidden());
    EXPECT_TRUE(frm->memOnde->isHidden());
}

TEST_F(FrmMagazzinoTest, EveryVisibleControlHasAnAccessibleName)
{
    // Every child widget is walked. Only buttons, line edits and the two status labels are
    // checked.
    for (QWidget* w : frm->findChildren<QWidget*>()) {
        const bool controllo = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w);
        if (!controllo && w != frm->lblPosizione && w != frm->panInfo)
            continue;
        // A button passes with its visible text alone. Edits and the two labels need a non-empty
        // accessible name.
        EXPECT_FALSE(w->accessibleName().isEmpty() && (!qobject_cast<QAbstractButton*>(w) ||
                                                         static_cast<QAbstractButton*>(w)->text().isEmpty()))
            << w->objectName().toStdString();
    }
    // Buttons that show only an image get their name here.
    EXPECT_EQ(frm->cmdWeb->accessibleName(), QStringLiteral("Cerca sul Web"));
    EXPECT_EQ(frm->btnAggiungi->accessibleName(), QStringLiteral("Aggiungi alla giacenza"));
    EXPECT_EQ(frm->lblPosizione->accessibleName(), QStringLiteral("Posizione in archivio"));
}

TEST_F(FrmMagazzinoTest, ReturnMovesAlongTheCardAndNoteGoesBackToTheCode)
{
    // This is the card's Return order. The modulo in the check takes "Note" back to "Codice
    // articolo".
    const std::vector<TEdit*> ordine = {
        frm->txtCodice, frm->txtTipologia, frm->txtMarca, frm->txtModello, frm->txtDescrizione,
        frm->txtAccessori, frm->txtFornitore, frm->txtRecapiti, frm->txtData, frm->txtDocumento,
        frm->txtOrdine, frm->txtGiacenza, frm->txtSottoscorta, frm->txtCosto, frm->txtValore,
        frm->txtPrezzo, frm->txtPercIva, frm->txtPrezzo_con_Iva, frm->txtCollocazione, frm->txtNote,
    };
    for (size_t i = 0; i < ordine.size(); ++i) {
        ordine[i]->setFocus();
        // The key goes through the edit's own handler, just as a typed Return would.
        ordine[i]->TypeKey(platform::vkReturn);
        EXPECT_EQ(Fuoco(), ordine[(i + 1) % ordine.size()]) << ordine[i]->objectName().toStdString();
    }
}

TEST_F(FrmMagazzinoTest, NumberFieldsTakeDigitsAndTheCommaOnlyWhereAmountsAreMeant)
{
    // The field is cleared and then fed one key at a time, so its filter judges each key against
    // the text typed so far.
    auto digita = [](TEdit* e, const QString& tasti) {
        e->setText(QString());
        for (QChar c : tasti)
            e->TypeKey(c.unicode(), c);
        return e->text();
    };
    // Whole-number fields drop letters, the minus sign and the comma: "1a-2,5" gives "125".
    for (TEdit* e : {frm->txtGiacenza, frm->txtSottoscorta})
        EXPECT_EQ(digita(e, QStringLiteral("1a-2,5")), QStringLiteral("125")) << e->objectName().toStdString();
    // The VAT rate takes only digits within its limit of two: "2,2x" gives "22".
    EXPECT_EQ(digita(frm->txtPercIva, QStringLiteral("2,2x")), QStringLiteral("22"));
    // Amount fields also keep the comma: "1a-2,5e" gives "12,5".
    for (TEdit* e : {frm->txtCosto, frm->txtValore, frm->txtPrezzo, frm->txtPrezzo_con_Iva})
        EXPECT_EQ(digita(e, QStringLiteral("1a-2,5e")), QStringLiteral("12,5")) << e->objectName().toStdString();
    // Plain text fields take any key.
    EXPECT_EQ(digita(frm->txtMarca, QStringLiteral("A-b,1")), QStringLiteral("A-b,1"));
}

TEST_F(FrmMagazzinoTest, LeavingANumberFieldAppliesItsRuleAndHidesTheHighlight)
{
    // Entering "Costo" shows its highlight. Only an exit handler hides it again, and that is
    // checked after the loop.
    frm->txtCostoEnter();
    EXPECT_TRUE(frm->effCosto->isVisible());
    // Each row sets a text directly, bypassing the key filter, then calls the field's exit
    // handler.
    const struct {
        TEdit* edit;
        void (TfrmMagazzino::*esci)();
        const char* testo;
        const char* atteso;
    } casi[] = {
        {frm->txtCosto, &TfrmMagazzino::txtCostoExit, "12,3", "12,30"},
        {frm->txtCosto, &TfrmMagazzino::txtCostoExit, "", "0,00"},
        {frm->txtPrezzo, &TfrmMagazzino::txtPrezzoExit, "1,23456", "1,2346"},
        {frm->txtGiacenza, &TfrmMagazzino::txtGiacenzaExit, "", "0"},
        {frm->txtGiacenza, &TfrmMagazzino::txtGiacenzaExit, "2,5", "2,5"},  // a picker's fraction is kept
        {frm->txtSottoscorta, &TfrmMagazzino::txtSottoscortaExit, "-3", "-3"},
        {frm->txtPercIva, &TfrmMagazzino::txtPercIvaExit, "", "0"},
        {frm->txtCodice, &TfrmMagazzino::txtCodiceExit, " x ", " x "},  // text fields keep their text
    };
    // Worked cases: cost "12,3" becomes "12,30"; an empty cost becomes "0,00"; the price keeps
    // four decimals, so "1,23456" rounds to "1,2346"; an empty stock or rate becomes "0"; "2,5"
    // and "-3" are kept as typed.
    for (const auto& c : casi) {
        c.edit->setText(QString::fromUtf8(c.testo));
        ((*frm).*c.esci)();
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.atteso)) << c.testo;
    }
    // The cost rows also hid the highlight, even though the loop went on through other fields.
    EXPECT_FALSE(frm->effCosto->isVisible());
}

TEST_F(FrmMagazzinoTest, ButtonsWriteTheirHintsEditsKeepThemTheBareCardClearsThem)
{
    // The move handlers are called directly. Each writes its hint into the status panel.
    frm->cmdWebMouseMove();
    EXPECT_EQ(frm->panInfo->text(),
              QStringLiteral("Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."));
    frm->btnScorporaMouseMove();
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando "
                                                   "l'imponibile in base all'aliquota IVA indicata."));
    // A real mouse-move event is sent at (2, 2), so whatever handles the event on that widget
    // runs.
    auto muovi = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // Moving over an edit leaves the last hint in place.
    muovi(frm->txtPrezzo);
    EXPECT_FALSE(frm->panInfo->text().isEmpty());
    // The section shape and the position label both clear the hint. This is the "bare card" in the
    // test's name.
    muovi(frm->shpSezione03);
    EXPECT_TRUE(frm->panInfo->text().isEmpty());
    frm->cmdUltimoMouseMove();
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Visualizza l'ultima scheda in archivio."));
    muovi(frm->lblPosizione);
    // Every button named in the loop below must have a hint text. An empty text would leave the
    // panel blank.
    EXPECT_TRUE(frm->panInfo->text().isEmpty());
    // every button of the card has its hint
    for (const char* nome : {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdStampa", "cmdPDF",
                             "cmdWeb", "cmdSottoscorta", "cmdEsporta", "cmdGuida", "cmdEsci", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "btnAggiungi", "btnSottrai", "btnValore",
                             "btnCalcola", "btnScorpora", "btnPneumatici"})
        EXPECT_FALSE(TfrmMagazzino::TestoSuggerimento(QString::fromLatin1(nome)).isEmpty()) << nome;
}

// ---------------------------------------------------------------------------
// calculators

TEST_F(FrmMagazzinoTest, CalcolaScorporaAndValoreWriteTwoDecimals)
{
    // 13,75 x (1 + 22 / 100) = 16,775, which rounds half up to 16,78.
    frm->txtPrezzo->setText(QStringLiteral("13,75"));
    frm->txtPercIva->setText(QStringLiteral("22"));
    // Calcola does not read the with-VAT field. Garbage there raises no warning.
    frm->txtPrezzo_con_Iva->setText(QStringLiteral("abc"));  // not looked at
    frm->btnCalcolaClick();
    EXPECT_EQ(frm->txtPrezzo_con_Iva->text(), QStringLiteral("16,78"));

    // 1,2261 / 1,22 = 1,005, and that rounds to 1,01.
    frm->txtPrezzo_con_Iva->setText(QStringLiteral("1,2261"));
    frm->btnScorporaClick();
    EXPECT_EQ(frm->txtPrezzo->text(), QStringLiteral("1,01"));
    // Scorpora writes only the net price. The gross keeps its four decimals as typed.
    EXPECT_EQ(frm->txtPrezzo_con_Iva->text(), QStringLiteral("1,2261"));  // keeps the typed text

    // 1,005 x 1 = 1,005, which rounds half up to 1,01.
    frm->txtCosto->setText(QStringLiteral("1,005"));
    frm->txtGiacenza->setText(QStringLiteral("1"));
    frm->btnValoreClick();
    EXPECT_EQ(frm->txtValore->text(), QStringLiteral("1,01"));

    // Empty price and rate count as zero, and Calcola writes back the zero of each field's kind.
    frm->txtPrezzo->clear();
    frm->txtPercIva->clear();
    frm->btnCalcolaClick();
    EXPECT_EQ(frm->txtPrezzo->text(), QStringLiteral("0,00"));
    EXPECT_EQ(frm->txtPercIva->text(), QStringLiteral("0"));
    EXPECT_EQ(frm->txtPrezzo_con_Iva->text(), QStringLiteral("0,00"));
    // None of the three calculators shows a message when it succeeds.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FrmMagazzinoTest, AFailedCalculationShowsItsMessageChangesNothingAndFocusesTheBadField)
{
    // Each case sets some fields, presses one calculator and gives the single warning and the
    // field that must then hold the focus.
    struct Caso {
        const char* nome;
        std::map<TEdit*, QString> testi;
        void (TfrmMagazzino::*premi)();
        QString messaggio;
        TEdit* fuoco;
    };
    // Both Calcola cases share this text, whichever of the two fields is wrong.
    const QString calcola = QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e "
                                           "l'aliquota IVA prima di premere il pulsante Calcola.");
    const Caso casi[] = {
        {"calcola, price", {{frm->txtPrezzo, "1,2,3"}, {frm->txtPercIva, "22"}, {frm->txtPrezzo_con_Iva, "9,99"}},
         &TfrmMagazzino::btnCalcolaClick, calcola, frm->txtPrezzo},
        {"calcola, rate", {{frm->txtPrezzo, "10"}, {frm->txtPercIva, "x"}, {frm->txtPrezzo_con_Iva, "9,99"}},
         &TfrmMagazzino::btnCalcolaClick, calcola, frm->txtPercIva},
        {"scorpora, gross", {{frm->txtPrezzo, "5,00"}, {frm->txtPercIva, "22"}, {frm->txtPrezzo_con_Iva, ",,"}},
         &TfrmMagazzino::btnScorporaClick,
         QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
                        "l'aliquota IVA prima di premere il pulsante Scorpora."),
         frm->txtPrezzo_con_Iva},
        {"valore, cost", {{frm->txtCosto, "2,,5"}, {frm->txtGiacenza, "4"}, {frm->txtValore, "7,00"}},
         &TfrmMagazzino::btnValoreClick,
         QStringLiteral("Attenzione: il costo indicato non è un numero valido.\r\n\r\nInserire correttamente il "
                        "costo e la giacenza prima di premere il pulsante Calcola valore."),
         frm->txtCosto},
        {"valore, stock", {{frm->txtCosto, "2,5"}, {frm->txtGiacenza, "4-"}, {frm->txtValore, "7,00"}},
         &TfrmMagazzino::btnValoreClick,
         QStringLiteral("Attenzione: la giacenza indicata non è un numero valido.\r\n\r\nInserire correttamente "
                        "il costo e la giacenza prima di premere il pulsante Calcola valore."),
         frm->txtGiacenza},
    };
    // Price is checked before rate and cost before stock, so each case makes only one field
    // invalid.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        host.Clear();
        // The focus starts on the code field, so moving it to the bad field can be seen.
        frm->txtCodice->setFocus();
        for (const auto& [e, t] : c.testi)
            e->setText(t);
        ((*frm).*c.premi)();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, c.messaggio);
        // A refused calculation writes nothing. Every field in the case, including the result
        // field, keeps its text.
        for (const auto& [e, t] : c.testi)
            EXPECT_EQ(e->text(), t) << e->objectName().toStdString();
        EXPECT_EQ(Fuoco(), c.fuoco);
    }
}

// ---------------------------------------------------------------------------
// "Salva"

TEST_F(FrmMagazzinoTest, SaveWithoutCodeWarnsAndWritesNothing)
{
    // A code made only of blanks counts as missing.
    frm->txtCodice->setText(QStringLiteral("   "));
    frm->txtMarca->setFocus();
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral(
                                "Attenzione: per salvare la scheda è necessario indicare il codice articolo.")});
    EXPECT_EQ(Fuoco(), frm->txtCodice);
    // A refused save does not even create the archive file.
    EXPECT_FALSE(folder.Exists(kArchivio));
}

TEST_F(FrmMagazzinoTest, SaveRefusesANumberTextAsTypedNamingTheFieldAndChangesNothing)
{
    // The pasted cost "1,2,3" is invalid, and so is "x" in the with-VAT field. The card's order
    // decides which one is named.
    frm->txtCodice->setText(QStringLiteral("A1"));
    frm->txtGiacenza->setText(QStringLiteral("5"));
    frm->txtCosto->setText(QStringLiteral("1,2,3"));  // pasted
    frm->txtPrezzo->setText(QStringLiteral("10"));
    frm->txtPrezzo_con_Iva->setText(QStringLiteral("x"));
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: il campo \"Costo\" non contiene un numero valido.\r\n\r\n"
                             "Per poter salvare la scheda è necessario correggere il valore."));
    // The field named in the warning takes the focus.
    EXPECT_EQ(Fuoco(), frm->txtCosto);
    // no rule ran: nothing the user typed was replaced
    EXPECT_EQ(frm->txtCosto->text(), QStringLiteral("1,2,3"));
    EXPECT_EQ(frm->txtPrezzo->text(), QStringLiteral("10"));
    EXPECT_FALSE(folder.Exists(kArchivio));

    // the next bad field in the card's order is the price with VAT
    host.Clear();
    // With the cost fixed, the next invalid field in card order is the price with VAT. The save is
    // still refused.
    frm->txtCosto->setText(QStringLiteral("2"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral(
                                "Attenzione: il campo \"Prezzo con IVA\" non contiene un numero valido.\r\n\r\n"
                                "Per poter salvare la scheda è necessario correggere il valore.")});
    EXPECT_EQ(Fuoco(), frm->txtPrezzo_con_Iva);
    EXPECT_FALSE(folder.Exists(kArchivio));
}

TEST_F(FrmMagazzinoTest, SaveAppliesTheRulesRecomputesAndAppendsExactTexts)
{
    // Seven stored items. The new card must become the eighth.
    CreaArchivio(7);
    const QByteArray prima = Archivio();
    // The code is stored trimmed: "  NEW-1 " becomes "NEW-1".
    frm->txtCodice->setText(QStringLiteral("  NEW-1 "));
    frm->txtMarca->setText(QStringLiteral("Pozzi & Figli"));
    frm->txtGiacenza->setText(QStringLiteral("2,5"));      // written by the product picker
    // An empty minimum-stock field is stored as "0".
    frm->txtSottoscorta->setText(QString());
    frm->txtCosto->setText(QStringLiteral("3,3333"));
    // A typed value is not kept. Salva writes 3,3333 x 2,5 = 8,33325, rounded to 8,33.
    frm->txtValore->setText(QStringLiteral("1"));
    frm->txtPrezzo->setText(QStringLiteral("13,75"));
    frm->txtPercIva->setText(QStringLiteral("22"));
    // A typed price with VAT is not kept either. Salva recomputes 13,75 x 1,22 = 16,78.
    frm->txtPrezzo_con_Iva->setText(QStringLiteral("99,99"));  // typed by hand, replaced
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{kInserita});
    EXPECT_EQ(host.messages[0].kind, MsgKind::Information);
    // The position is 1-based, so the appended eighth record shows "8".
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("8"));
    const QByteArray dopo = Archivio();
    // Exactly one record is appended, and the seven before it stay byte for byte.
    ASSERT_EQ(dopo.size(), 8 * 4874);
    EXPECT_EQ(dopo.left(7 * 4874), prima);
    EXPECT_EQ(CampoSu(dopo, 7, 0), QByteArray("NEW-1"));
    EXPECT_EQ(CampoSu(dopo, 7, 282), QByteArray("Pozzi & Figli"));
    // Stock keeps the picker's fraction "2,5". The cost keeps all four of its decimals.
    EXPECT_EQ(CampoSu(dopo, 7, 2459), QByteArray("2,5"));
    EXPECT_EQ(CampoSu(dopo, 7, 2475), QByteArray("0"));
    EXPECT_EQ(CampoSu(dopo, 7, 1639), QByteArray("3,3333"));
    EXPECT_EQ(CampoSu(dopo, 7, 1655), QByteArray("8,33"));
    EXPECT_EQ(CampoSu(dopo, 7, 2173), QByteArray("13,75"));
    EXPECT_EQ(CampoSu(dopo, 7, 2189), QByteArray("22"));
    EXPECT_EQ(CampoSu(dopo, 7, 2192), QByteArray("16,78"));
    // the card shows what was stored
    EXPECT_EQ(frm->txtGiacenza->text(), QStringLiteral("2,5"));
    EXPECT_EQ(frm->txtPrezzo_con_Iva->text(), QStringLiteral("16,78"));

    // saving again rewrites record 8 in place and nothing else
    host.Clear();
    frm->txtGiacenza->setText(QStringLiteral("-3"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{kModificata});
    const QByteArray terza = Archivio();
    // The size stays at eight records, so the rewrite happened in place and nothing was appended.
    ASSERT_EQ(terza.size(), 8 * 4874);
    EXPECT_EQ(terza.left(7 * 4874), prima);
    EXPECT_EQ(CampoSu(terza, 7, 2459), QByteArray("-3"));
    EXPECT_EQ(CampoSu(terza, 7, 1655), QByteArray("-10,00"));
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("8"));
}

TEST_F(FrmMagazzinoTest, NumbersAreNeverStoredCut)
{
    // Each case puts numbers into fields after a fresh "Nuovo" and expects one warning naming the
    // field, with nothing stored. The limit is checked after the rules and calculations have run.
    const struct {
        const char* nome;
        std::map<TEdit*, QString> testi;
        QString messaggio;
    } casi[] = {
        // 1989999999999,98 after "Calcola": 16 characters
        {"price with VAT", {{frm->txtPrezzo, "999999999999,99"}, {frm->txtPercIva, "99"}},
         QStringLiteral("Attenzione: il numero 1989999999999,98 del campo \"Prezzo con IVA\" supera i 15 "
                        "caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
        // the amount rule completes it to 1234567890123,50
        {"price", {{frm->txtPrezzo, "1234567890123,5"}, {frm->txtPercIva, "0"}},
         QStringLiteral("Attenzione: il numero 1234567890123,50 del campo \"Prezzo\" supera i 15 "
                        "caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
        // a pasted number too large to compute with
        {"stock", {{frm->txtGiacenza, "1E40"}},
         QStringLiteral("Attenzione: il numero del campo \"Giacenza\" è troppo grande.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
        // cost x stock
        {"value", {{frm->txtCosto, "9000000000"}, {frm->txtGiacenza, "900000000000000"}},
         QStringLiteral("Attenzione: il numero 8100000000000000000000000,00 del campo \"Valore (costo x giacenza)\" "
                        "supera i 15 caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
    };
    // 999999999999,99 x 1,99 = 1989999999999,98, which is 16 characters against a limit of 15.
    // 9000000000 x 900000000000000 is written out in full with its two decimals.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // "Nuovo" clears the previous case's texts before the next one is set.
        frm->cmdNuovoClick();
        host.Clear();
        // A code is always set, so the refusal comes from the number rule and not from a missing
        // code.
        frm->txtCodice->setText(QStringLiteral("BIG"));
        for (const auto& [e, t] : c.testi)
            e->setText(t);
        frm->cmdSalvaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, c.messaggio);
        // No case stores anything, so the archive is never created and the position stays empty.
        EXPECT_FALSE(folder.Exists(kArchivio));
        EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    }
}

// Every number field typed to its full limit, key by key into the field
// that has the focus: the value is kept, every result is exact, and what
// does not fit its field is refused naming it, with the focus there.
TEST_F(FrmMagazzinoTest, EveryNumberFieldAtItsFullTypingLimit)
{
    using Testi = std::vector<std::pair<TEdit*, const char*>>;
    // A case can refuse a field or store the card. When it stores, the expected texts are read
    // back from record 0.
    struct Caso {
        const char* nome;
        Testi digitati;                   // typed, each followed by Return
        void (TfrmMagazzino::*premi)();   // then pressed
        Testi attesi;                     // the texts after
        TEdit* rifiutato;                 // nullptr: no message (and "Salva" stores)
        QString messaggio;                // the warning naming the refused field
    };
    // Kept as a value so the loop can tell a save case from a calculator case.
    const auto salva = &TfrmMagazzino::cmdSalvaClick;
    // Cost "999999999999999" is completed to "999999999999999,00", 18 characters, and refused.
    // 999999999999999 / 1,22 = 819672131147540,16. With a cost of 0, a typed value is recomputed
    // to "0,00" and stored.
    const Caso casi[] = {
        {"stock and minimum", {{frm->txtGiacenza, "999999999999999"}, {frm->txtSottoscorta, "999999999999999"}}, salva,
         {{frm->txtGiacenza, "999999999999999"}, {frm->txtSottoscorta, "999999999999999"}, {frm->txtValore, "0,00"}},
         nullptr, QString()},
        {"value of a full stock", {{frm->txtCosto, "0,0001"}, {frm->txtGiacenza, "100000000000000"}},
         &TfrmMagazzino::btnValoreClick, {{frm->txtValore, "10000000000,00"}}, nullptr, QString()},
        {"value of a full stock, saved", {{frm->txtCosto, "0,0001"}, {frm->txtGiacenza, "100000000000000"}}, salva,
         {{frm->txtCosto, "0,0001"}, {frm->txtGiacenza, "100000000000000"}, {frm->txtValore, "10000000000,00"}},
         nullptr, QString()},
        {"cost", {{frm->txtCosto, "999999999999999"}}, salva, {{frm->txtCosto, "999999999999999,00"}}, frm->txtCosto,
         QStringLiteral("Attenzione: il numero 999999999999999,00 del campo \"Costo\" supera i 15 "
                        "caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
        {"cost with its comma", {{frm->txtCosto, "99999999999999,"}}, salva, {{frm->txtCosto, "99999999999999,00"}},
         frm->txtCosto,
         QStringLiteral("Attenzione: il numero 99999999999999,00 del campo \"Costo\" supera i 15 "
                        "caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
        {"price and rate", {{frm->txtPrezzo, "99999999999,999"}, {frm->txtPercIva, "99"}}, salva,
         {{frm->txtPrezzo, "99999999999,999"}, {frm->txtPercIva, "99"}, {frm->txtPrezzo_con_Iva, "199000000000,00"}},
         nullptr, QString()},
        {"price, Calcola", {{frm->txtPrezzo, "999999999999999"}}, &TfrmMagazzino::btnCalcolaClick,
         {{frm->txtPrezzo, "999999999999999,00"}, {frm->txtPrezzo_con_Iva, "999999999999999,00"}},
         frm->txtPrezzo_con_Iva,
         QStringLiteral("Attenzione: il numero 999999999999999,00 del campo \"Prezzo con IVA\" supera i 15 "
                        "caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
        {"price with VAT, Scorpora", {{frm->txtPrezzo_con_Iva, "999999999999999"}, {frm->txtPercIva, "22"}},
         &TfrmMagazzino::btnScorporaClick, {{frm->txtPrezzo, "819672131147540,16"}}, frm->txtPrezzo,
         QStringLiteral("Attenzione: il numero 819672131147540,16 del campo \"Prezzo\" supera i 15 "
                        "caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
        {"value typed, recomputed by Salva", {{frm->txtValore, "999999999999999"}}, salva,
         {{frm->txtValore, "0,00"}}, nullptr, QString()},
        {"value, Calcola valore", {{frm->txtCosto, "99999999999,999"}, {frm->txtGiacenza, "999999999999999"}},
         &TfrmMagazzino::btnValoreClick, {{frm->txtValore, "99999999999998900000000000,00"}}, frm->txtValore,
         QStringLiteral("Attenzione: il numero 99999999999998900000000000,00 del campo \"Valore (costo x giacenza)\" "
                        "supera i 15 caratteri che l'archivio può contenere.\r\n\r\n"
                        "Per poter salvare la scheda è necessario ridurre il valore.")},
    };
    // The offset in each record where each number field's text is stored. The save cases use it to
    // read record 0 back.
    const std::map<TEdit*, int> offset = {{frm->txtGiacenza, 2459}, {frm->txtSottoscorta, 2475},
                                          {frm->txtCosto, 1639},     {frm->txtValore, 1655},
                                          {frm->txtPrezzo, 2173},    {frm->txtPercIva, 2189},
                                          {frm->txtPrezzo_con_Iva, 2192}};
    // The card is made the active window so key events reach the widget that really holds the
    // focus.
    QApplication::setActiveWindow(frm.get());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The archive is removed for each case, so a successful save always inserts record 0.
        QFile::remove(folder.Path(kArchivio));
        frm->cmdNuovoClick();
        frm->txtCodice->setText(QStringLiteral("PIENO"));
        for (const auto& [edit, testo] : c.digitati) {
            edit->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), edit);
            // Selecting all lets the first typed key replace the field's default "0" or "0,00".
            edit->selectAll();
            for (QChar ch : QString::fromLatin1(testo)) {
                // Each character is sent as a press and a release to the widget holding the focus,
                // as the keyboard would send it.
                QKeyEvent premi(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(QApplication::focusWidget(), &premi);
                QKeyEvent rilascia(QEvent::KeyRelease, ch.unicode(), Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(QApplication::focusWidget(), &rilascia);
            }
            // All 15 characters fit within each field's typing limit, so none is dropped.
            EXPECT_EQ(edit->text(), QString::fromLatin1(testo));  // every character kept
            QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &invio);
            // Return moves the focus on, and that runs the field's exit rule before any button is
            // pressed.
            EXPECT_NE(QApplication::focusWidget(), edit);
        }
        host.Clear();
        ((*frm).*c.premi)();
        for (const auto& [edit, testo] : c.attesi)
            EXPECT_EQ(edit->text(), QString::fromLatin1(testo)) << edit->accessibleName().toStdString();
        // A refused case must show one warning, leave the focus on the named field and write no
        // file.
        if (c.rifiutato) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
            EXPECT_EQ(host.messages[0].text, c.messaggio);
            EXPECT_EQ(QApplication::focusWidget(), c.rifiutato);
            EXPECT_FALSE(folder.Exists(kArchivio));
        } else if (c.premi == salva) {
            ASSERT_EQ(host.Texts(), std::vector<QString>{kInserita});
            for (const auto& [edit, testo] : c.attesi)
                EXPECT_EQ(CampoSu(Archivio(), 0, offset.at(edit)), QByteArray(testo));
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

TEST_F(FrmMagazzinoTest, AFailedWriteShowsTheArchiveFailureAndNoSuccess)
{
    // A directory at the archive's path makes the archive impossible to open.
    ASSERT_TRUE(QDir().mkpath(folder.Path(kArchivio)));  // a folder where the archive should be
    frm->txtCodice->setText(QStringLiteral("A"));
    frm->cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    // A failed open shows only the archive-failure text, and no position is assigned.
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
}

// "Salva" over a shown item whose write fails at any step: the stored item
// stays byte for byte, the card shows only the archive-failure message and
// keeps its position and what was typed.
TEST_F(FrmMagazzinoTest, ASaveFailingAtAnyStepLeavesTheStoredItemAndShowsNoSuccess)
{
    CreaArchivio(3);
    const QByteArray prima = Archivio();
    // "Primo" and then "Avanti" put the card on record 2 of 3.
    frm->cmdPrimoClick();
    frm->cmdAvantiClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    frm->txtNote->setText(QStringLiteral("nota riscritta a disco guasto"));
    // The loop injects a failure at each step of the archive write in turn.
    for (const auto& [step, name] : kArchiveSteps) {
        host.Clear();
        {
            // The fault lasts only for this block, so the archive is read back below with writes
            // working again.
            ArchiveFault fault(step, false, 1700);
            frm->cmdSalvaClick();
            // Each step is reached exactly once during one save.
            EXPECT_EQ(fault.Hits(), 1) << name;
        }
        ASSERT_EQ(host.messages.size(), 1u) << name;
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning) << name;
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile) << name;
        // Whatever step failed, the stored archive is unchanged byte for byte.
        EXPECT_EQ(Archivio(), prima) << name;
        EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("2")) << name;
        EXPECT_EQ(frm->txtNote->text(), QStringLiteral("nota riscritta a disco guasto")) << name;
    }
    // With no fault, the same typed note saves as a change to record 2, at offset 2615 of record
    // index 1.
    host.Clear();
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{kModificata});
    EXPECT_EQ(CampoSu(Archivio(), 1, 2615), QByteArray("nota riscritta a disco guasto"));
}

salva_guasto::Scheda SchedaArticolo(TfrmMagazzino* frm, const std::function<QByteArray()>& archivio)
{
    // Gathers the card's save and browse controls, its position label, its note field, a reader of
    // the archive and the kind of message the helpers expect.
    return {frm->cmdSalva, frm->cmdPrimo, frm->cmdAvanti, frm->lblPosizione, frm->txtNote, archivio, MsgKind::Warning};
}

// A new item whose "Salva" fails at the sync or at the close stores
// nothing, or, when the archive cannot be cut back either, takes the
// position of the record left behind: either way the next "Salva" leaves
// the item in the archive once, at the next position.
TEST_F(FrmMagazzinoTest, AFailedSaveOfANewCardLeavesItStoredOnceWhenSavedAgain)
{
    // The helpers click and type as the user does, so "Salva" must be reachable on an active card.
    ASSERT_TRUE(AttivaIntera());
    for (const salva_guasto::GuastoNuova& guasto : salva_guasto::kGuastiNuova) {
        SCOPED_TRACE(salva_guasto::Nome(guasto));
        // Every failure kind starts from the same three items.
        CreaArchivio(3);
        utente::Clic(frm->cmdNuovo);
        ASSERT_EQ(Fuoco(), frm->txtCodice);
        // Typing goes to the focus widget, which "Nuovo" set to the code field.
        utente::Digita(QStringLiteral("ART9"));
        // The helper returns the archive after the failed save and the save that follows it. 4 is
        // the position the item must end up at.
        const QByteArray dopo =
            salva_guasto::NuovaDopoUnGuasto(SchedaArticolo(frm.get(), [this] { return Archivio(); }), host, guasto, 4);
        // Four records means the new item is stored exactly once.
        ASSERT_EQ(dopo.size(), 4 * 4874);
        EXPECT_EQ(CampoSu(dopo, 3, 0), QByteArray("ART9"));
    }
}

// A stored card rewritten while the disk refuses every sync says it may be
// damaged, and is stored whole once the disk works.
TEST_F(FrmMagazzinoTest, ARewriteThatCannotBePutBackSaysTheStoredCardMayBeDamaged)
{
    CreaArchivio(3);
    ASSERT_TRUE(AttivaIntera());
    // The helper rewrites the shown card's note while every sync is refused, then again with the
    // disk working, and returns the archive.
    const QByteArray dopo = salva_guasto::RiscritturaNonRipristinabile(
        SchedaArticolo(frm.get(), [this] { return Archivio(); }), host, QStringLiteral("nota"));
    EXPECT_EQ(CampoSu(dopo, 1, 2615), QByteArray("nota"));
}

// ---------------------------------------------------------------------------
// "Duplica", "Nuovo", browsing

TEST_F(FrmMagazzinoTest, DuplicateOfANewCardIsRefused)
{
    // A card that has never been saved has no record to copy.
    frm->txtCodice->setText(QStringLiteral("A"));
    frm->cmdDuplicaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral(
                                "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                                "stata inserita in archivio.")});
    // A refused "Duplica" leaves the typed code and writes no file.
    EXPECT_EQ(frm->txtCodice->text(), QStringLiteral("A"));
    EXPECT_FALSE(folder.Exists(kArchivio));
}

TEST_F(FrmMagazzinoTest, DuplicateThenSaveAppendsACopyWithoutAttachmentsOrReservedFields)
{
    CreaArchivio(3);
    const QByteArray prima = Archivio();
    // From a blank card, "Avanti" goes to item 1, and the second press goes to item 2.
    frm->cmdAvantiClick();
    frm->cmdAvantiClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    ASSERT_EQ(frm->lblFile01->text(), QStringLiteral("/documenti/manuale2.pdf"));
    ASSERT_EQ(frm->lblCartella->text(), QStringLiteral("riservato 2"));
    // The focus starts on "Note" so that "Duplica" can be seen moving it to the code.
    frm->txtNote->setFocus();
    frm->cmdDuplicaClick();
    EXPECT_EQ(host.Texts(),
              std::vector<QString>{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                  "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                                                  "in archivio.")});
    EXPECT_EQ(Fuoco(), frm->txtCodice);
    // The copy has no position, so the next "Salva" appends it rather than overwriting item 2.
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    // Attachments and the reserved folder are cleared on the copy. The other fields, such as the
    // code, are kept.
    for (QLabel* l : {frm->lblFile01, frm->lblFile02, frm->lblFile03, frm->lblDesc01, frm->lblDesc02,
                      frm->lblDesc03, frm->lblCartella, frm->lblCartellaDesc})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    EXPECT_EQ(frm->txtCodice->text(), QStringLiteral("ART2"));

    host.Clear();
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{kInserita});
    // Three items were stored, so the copy appends as the fourth.
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("4"));
    const QByteArray dopo = Archivio();
    ASSERT_EQ(dopo.size(), 4 * 4874);
    EXPECT_EQ(dopo.left(3 * 4874), prima);  // the duplicated record is untouched
    EXPECT_EQ(CampoSu(dopo, 3, 0), QByteArray("ART2"));
    EXPECT_EQ(CampoSu(dopo, 3, 282), QByteArray("Marca 2"));
    // The copy's record must be empty at these eight offsets, as many as the labels cleared above.
    for (int offset : {2866, 3117, 3368, 3619, 3870, 4121, 4372, 4623})
        EXPECT_TRUE(CampoSu(dopo, 3, offset).isEmpty()) << offset;
}

TEST_F(FrmMagazzinoTest, NewCardIsBlankWithFocusOnTheCode)
{
    CreaArchivio(2);
    // A text in memConsumo makes sure "Nuovo" clears fields other than the edits as well.
    frm->cmdUltimoClick();
    frm->memConsumo->setText(QStringLiteral("10 cm"));
    frm->txtNote->setFocus();
    frm->cmdNuovoClick();
    // Every field index is checked: amounts hold "0,00", other numbers "0" and text fields
    // nothing.
    for (int c = 0; c < kNumCampiMagazzino; ++c) {
        QString atteso;
        if (IsImporto(c))
            atteso = QStringLiteral("0,00");
        else if (IsNumerico(c))
            atteso = QStringLiteral("0");
        EXPECT_EQ(frm->Testo(c), atteso) << c;
    }
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    EXPECT_EQ(Fuoco(), frm->txtCodice);
}

TEST_F(FrmMagazzinoTest, BrowsingEdges)
{
    // empty archive: next empties the position, previous from a blank card
    // and first and last all say the archive is empty
    frm->lblPosizione->setText(QStringLiteral("3"));
    frm->cmdAvantiClick();
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    EXPECT_EQ(host.Texts(), std::vector<QString>{kVuoto});
    // Browsing an archive that does not exist creates an empty file.
    EXPECT_TRUE(folder.Exists(kArchivio));  // created by the first touch
    // Each of the other three browse buttons shows the same empty-archive message, one at a time.
    for (auto premi : {&TfrmMagazzino::cmdIndietroClick, &TfrmMagazzino::cmdPrimoClick, &TfrmMagazzino::cmdUltimoClick}) {
        host.Clear();
        ((*frm).*premi)();
        EXPECT_EQ(host.Texts(), std::vector<QString>{kVuoto});
    }

    CreaArchivio(3);
    host.Clear();
    // From a blank card, "Indietro" goes to item 1.
    frm->cmdIndietroClick();  // from a blank card: the first
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(frm->txtCodice->text(), QStringLiteral("ART1"));
    // At item 1, "Indietro" does not reload, so the typed code stays.
    frm->txtCodice->setText(QStringLiteral("typed"));
    frm->cmdIndietroClick();  // at 1: no change, no message
    EXPECT_EQ(frm->txtCodice->text(), QStringLiteral("typed"));
    frm->cmdNuovoClick();
    frm->cmdAvantiClick();  // from a blank card: the first
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    frm->cmdUltimoClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(frm->txtGiacenza->text(), QStringLiteral("3"));
    frm->txtCodice->setText(QStringLiteral("typed"));
    // At the last item, "Avanti" also leaves the card as typed.
    frm->cmdAvantiClick();  // at the last: no change, no message
    EXPECT_EQ(frm->txtCodice->text(), QStringLiteral("typed"));
    frm->cmdIndietroClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    // Browsing reloads the attachment labels too, not only the edits.
    EXPECT_EQ(frm->lblDesc01->text(), QStringLiteral("Manuale 2"));
    frm->cmdPrimoClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    // None of the browsing since the archive was created showed a message.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FrmMagazzinoTest, ClosingReturnsToTheStartMenuAndShowingAgainIsBlank)
{
    frm->txtCodice->setText(QStringLiteral("A"));
    // "Esci" hides the card and asks for the start menu exactly once.
    frm->cmdEsciClick();
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(frm->isVisible());
    // Showing the card again starts blank, with the earlier typed code gone.
    frm->show();
    EXPECT_TRUE(frm->txtCodice->text().isEmpty());
}

// ---------------------------------------------------------------------------
// web search

TEST_F(FrmMagazzinoTest, WebSearchEncodesBrandAndModelAsOneQueryValue)
{
    // The query is the brand trimmed, a blank, then the model, all percent-encoded as one value. A
    // "&", "#", "+", "=", "?" or "/" therefore stays inside it, and "ü" becomes its UTF-8 bytes.
    const struct {
        const char* marca;
        const char* modello;
        const char* indirizzo;
    } casi[] = {
        {"Lumo", "K 7", "https://www.google.it/search?q=Lumo%20K%207"},
        {"  Pozzi & Figli ", "X", "https://www.google.it/search?q=Pozzi%20%26%20Figli%20X"},
        {"Lumo", "", "https://www.google.it/search?q=Lumo%20"},  // the blank after the brand stays
        {"C#+", "a=b?c/d", "https://www.google.it/search?q=C%23%2B%20a%3Db%3Fc%2Fd"},
        {"Müller", "\"Q\"", "https://www.google.it/search?q=M%C3%BCller%20%22Q%22"},
    };
    for (const auto& c : casi) {
        host.Clear();
        frm->txtMarca->setText(QString::fromUtf8(c.marca));
        frm->txtModello->setText(QString::fromUtf8(c.modello));
        frm->cmdWebClick();
        // A search that goes ahead shows no message and opens exactly one address.
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.opened, std::vector<QString>{QString::fromUtf8(c.indirizzo)}) << c.marca;
    }
    host.Clear();
    // A brand of only blanks counts as missing. The focus moves to the brand and nothing is
    // opened.
    frm->txtMarca->setText(QStringLiteral("   "));
    frm->txtNote->setFocus();
    frm->cmdWebClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral(
                                "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo "
                                "relativo alla marca dell'articolo.")});
    EXPECT_EQ(Fuoco(), frm->txtMarca);
    EXPECT_TRUE(host.opened.empty());
}

// ---------------------------------------------------------------------------
// print and PDF

TEST_F(FrmMagazzinoTest, PdfOfTheCardOnScreenWithItsMetadataThenTheOpenQuestion)
{
    // The PDF's metadata and text are read with poppler's tools, so the test is skipped without
    // them.
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    frm->txtCodice->setText(QStringLiteral("ART-77"));
    frm->txtMarca->setText(QStringLiteral("Pozzi & Figli"));
    frm->txtSottoscorta->setText(QStringLiteral("5"));
    frm->txtPercIva->setText(QStringLiteral("22"));
    // memOnde is hidden on the card, yet its text is printed as "Scadenza". The attachment path in
    // lblFile01 is not printed at all.
    frm->memOnde->setText(QStringLiteral("12/2030"));
    frm->lblFile01->setText(QStringLiteral("/non/stampato.pdf"));
    // An older file with the same name is overwritten.
    folder.Write(QStringLiteral("Articolo.pdf"), "an older card");
    frm->cmdPDFClick();
    const QString path = folder.Path(QStringLiteral("Articolo.pdf"));
    EXPECT_TRUE(host.messages.empty());
    // On success, no message is shown. The question is asked once, and since the host queues no
    // answer here, the file is opened at its full path.
    EXPECT_EQ(host.questions, std::vector<QString>{QStringLiteral(
                                  "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire "
                                  "il file?")});
    EXPECT_EQ(host.opened, std::vector<QString>{path});
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    // The page size in points is checked to its integer part, since pdfinfo may print decimals.
    for (const char* riga : {"Title:\\s+Scheda informativa\\n", "Subject:\\s+Scheda informativa\\n",
                             "Author:\\s+Talvero\\n", "Pages:\\s+1\\n", "Page size:\\s+595(\\.\\d+)? x 842"})
        EXPECT_TRUE(info.contains(QRegularExpression(QString::fromLatin1(riga)))) << riga << qPrintable(info);
    const QString testo = PdfText(path).simplified();
    // The text is compared after simplified(), so line breaks in the PDF do not matter.
    for (const char* s : {"SCHEDA ARTICOLO", "Codice articolo: ART-77", "Marca: Pozzi & Figli",
                          "Preavviso sottoscorta: 5 pezzi rimasti", "Aliquota IVA: 22", "Scadenza: 12/2030",
                          "Stampa eseguita in data 15/03/2024 alle ore"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(s))) << s << "\n" << qPrintable(testo);
    EXPECT_FALSE(testo.contains(QStringLiteral("stampato.pdf")));

    // answering No leaves the file unopened
    host.Clear();
    // With "No" queued as the answer, the file is still written but not opened.
    host.answers = {false};
    frm->cmdPDFClick();
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(folder.Read(QStringLiteral("Articolo.pdf")).startsWith("%PDF"));
}

TEST_F(FrmMagazzinoTest, AFailedPdfWarnsAndAsksNothing)
{
    // A directory at the PDF's path makes the export fail.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Articolo.pdf"))));
    frm->cmdPDFClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
    // Only the start of the warning and the file name are checked. The full text is checked in the
    // next test.
    EXPECT_TRUE(host.messages[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("Articolo.pdf")));
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(FrmMagazzinoTest, APdfWriteFailingAtAnyStepKeepsTheOlderFileWhole)
{
    folder.Write(QStringLiteral("Articolo.pdf"), "an older card");
    frm->txtCodice->setText(QStringLiteral("ART-1"));
    // The loop injects a failure at each write step in turn. Every step must fail the same way and
    // leave the older file's bytes in place.
    for (const WriteStepName& passo : kWriteSteps) {
        SCOPED_TRACE(passo.name);
        host.Clear();
        InjectedFault guasto(passo.step);
        frm->cmdPDFClick();
        // The failure is reached exactly once per export.
        EXPECT_EQ(guasto.Hits(), 1);
        EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral(
                                    "Attenzione: il sistema non permette di creare il file Articolo.pdf.\n\r\n\r"
                                    "Accertarsi che il file non sia già aperto e di possedere i privilegi di "
                                    "scrittura nella cartella di installazione del programma.")});
        EXPECT_TRUE(host.questions.empty());
        EXPECT_TRUE(host.opened.empty());
        EXPECT_EQ(folder.Read(QStringLiteral("Articolo.pdf")), QByteArray("an older card"));
    }
}

// This test has no fixture. It needs a host that sends the print dialog's output to a file.
TEST(FrmMagazzinoStampa, PrintGoesThroughThePrintDialog)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    TestFolder folder;
    PrintToFileHost host;
    TfrmMagazzino frm;
    frm.show();
    host.file = folder.Path(QStringLiteral("stampa.pdf"));
    frm.txtCodice->setText(QStringLiteral("STAMPA-1"));
    frm.txtNote->setText(QStringLiteral("  nota  "));
    frm.cmdStampaClick();
    // "Stampa" goes through one print dialog, and the accepted dialog writes to host.file.
    EXPECT_EQ(host.printDialogs, 1);
    const QString testo = PdfText(host.file).simplified();
    EXPECT_TRUE(testo.contains(QStringLiteral("Codice articolo: STAMPA-1"))) << qPrintable(testo);
    EXPECT_TRUE(testo.contains(QStringLiteral("Note: nota")));
    // Printing never writes the PDF export's own file.
    EXPECT_FALSE(folder.Exists(QStringLiteral("Articolo.pdf")));

    // When the dialog is declined, nothing is printed, so the file removed just above does not
    // come back.
    host.acceptPrint = false;
    QFile::remove(host.file);
    frm.cmdStampaClick();
    EXPECT_FALSE(folder.Exists(QStringLiteral("stampa.pdf")));
}

// ---------------------------------------------------------------------------
// windows opened beside the card

TEST_F(FrmMagazzinoTest, AttachmentsDialogGetsTheLabelsAndWritesThemBack)
{
    // The dialog receives the label's text trimmed.
    frm->lblFile02->setText(QStringLiteral("  /dati/foto.jpg "));
    frm->lblDesc02->setText(QStringLiteral("Foto"));
    QString tag, file2, desc2;
    // Runs while the dialog is modal. It captures what the dialog received, changes one
    // description and presses "Applica".
    host.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmAllegaCartella&>(d);
        tag = dlg.lblMemory->text();
        file2 = dlg.txtFile02->text();
        desc2 = dlg.txtDesc02->text();
        dlg.txtDesc01->setText(QStringLiteral(" Manuale d'uso "));
        dlg.btnApplicaClick();
        return 0;
    };
    frm->cmdFileClick();
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{QStringLiteral("TfrmAllegaCartella")});
    // The dialog's lblMemory holds "magazzino" when the card opens it.
    EXPECT_EQ(tag, QStringLiteral("magazzino"));
    EXPECT_EQ(file2, QStringLiteral("/dati/foto.jpg"));
    EXPECT_EQ(desc2, QStringLiteral("Foto"));
    // Applied texts come back trimmed into the card's labels.
    EXPECT_EQ(frm->lblDesc01->text(), QStringLiteral("Manuale d'uso"));
    EXPECT_EQ(frm->lblFile02->text(), QStringLiteral("/dati/foto.jpg"));
    // The attachments stay on the card only until "Salva" writes them.
    EXPECT_FALSE(folder.Exists(kArchivio));  // nothing reaches the archive before "Salva"
}

TEST_F(FrmMagazzinoTest, OtherWindowsGoThroughTheirOpenersAndEmptySlotsOpenNothing)
{
    std::vector<QString> aperte;
    // With no openers set, these buttons do nothing and open no modal dialog.
    frm->cmdTrovaClick();
    frm->cmdSottoscortaClick();
    frm->btnPneumaticiClick();
    EXPECT_TRUE(host.modalDialogs.empty());

    // Each opener records its name only when the card is passed as owner. Any other owner records
    // "?".
    ApriTrovaMagazzino = [&](QWidget* o) { aperte.push_back(o == frm.get() ? "trova" : "?"); };
    ApriSottoscorta = [&](QWidget* o) { aperte.push_back(o == frm.get() ? "sottoscorta" : "?"); };
    ApriExpMagazzino = [&](QWidget* o) { aperte.push_back(o == frm.get() ? "esporta" : "?"); };
    ApriDatiPneumatici = [&](QWidget* o) { aperte.push_back(o == frm.get() ? "pneumatici" : "?"); };
    // One opener serves both stock buttons. Its flag tells adding from subtracting.
    ApriGiacenza = [&](QWidget* o, bool aggiungi) {
        aperte.push_back(o != frm.get() ? "?" : aggiungi ? "+" : "-");
    };
    frm->cmdTrovaClick();
    frm->cmdSottoscortaClick();
    frm->cmdEsportaClick();
    frm->btnPneumaticiClick();
    // A stock of only blanks is replaced by "0" before the opener is called.
    frm->txtGiacenza->setText(QStringLiteral("  "));
    frm->btnAggiungiClick();
    EXPECT_EQ(frm->txtGiacenza->text(), QStringLiteral("0"));  // an empty stock becomes 0 first
    frm->btnSottraiClick();
    EXPECT_EQ(aperte, (std::vector<QString>{"trova", "sottoscorta", "esporta", "pneumatici", "+", "-"}));
    // The openers are global, so they are cleared here and later tests start with them unset.
    ApriTrovaMagazzino = nullptr;
    ApriSottoscorta = nullptr;
    ApriExpMagazzino = nullptr;
    ApriDatiPneumatici = nullptr;
    ApriGiacenza = nullptr;
}

TEST_F(FrmMagazzinoTest, HelpTopicInAFreshViewer)
{
    QString titolo, testo;
    // Captures the viewer's title and text while it is modal.
    host.onModal = [&](QDialog& d) {
        auto& g = dynamic_cast<TfrmGuida&>(d);
        titolo = g.lblTitolo->text();
        testo = g.txtGuida->text();
        return 0;
    };
    frm->cmdGuidaClick();
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{QStringLiteral("TfrmGuida")});
    EXPECT_EQ(titolo, QStringLiteral("Magazzino Prodotti e Servizi."));
    // There are twelve paragraphs, and the viewer's text runs from the first to the last.
    EXPECT_EQ(TfrmMagazzino::ParagrafiGuida().size(), 12);
    EXPECT_TRUE(testo.startsWith(TfrmMagazzino::ParagrafiGuida().first()));
    EXPECT_TRUE(testo.endsWith(TfrmMagazzino::ParagrafiGuida().last()));
}

// Return enters the next field with its text selected, so what is typed
// replaces it: "5,5" into "Costo" showing "0,00" is 5,50.
TEST_F(FrmMagazzinoTest, ReturnEntersTheNextFieldWithItsTextSelected)
{
    // Real key events need the card shown and active.
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    frm->txtSottoscorta->setFocus();
    // Return from the minimum stock enters "Costo" with its "0,00" selected.
    utente::Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), frm->txtCosto);
    EXPECT_EQ(frm->txtCosto->selectedText(), QStringLiteral("0,00"));
    // The typed "5,5" replaces the selection instead of being added to it.
    utente::Digita(QStringLiteral("5,5"));
    EXPECT_EQ(frm->txtCosto->text(), QStringLiteral("5,5"));
    // Leaving the field applies the amount rule: "5,5" becomes "5,50", and the focus moves on to
    // the value.
    utente::Tasto(Qt::Key_Return);
    EXPECT_EQ(frm->txtCosto->text(), QStringLiteral("5,50"));
    EXPECT_EQ(QApplication::focusWidget(), frm->txtValore);
}
