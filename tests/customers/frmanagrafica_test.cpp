// The customer card driven as the user does: the blank card, the save
// checks, appending and rewriting, browsing, the field rules, the hints,
// the printout, the launchers, the folder and the attachments.

#include "common/recordfile.h"
#include "customers/aperture.h"
#include "customers/frmallegacartella.h"
#include "customers/frmanagrafica.h"
#include "customers/frmcartella.h"
#include "pdf_tools.h"
#include "platform/dialogs.h"
#include "platform/navigazione.h"
#include "platform/report.h"
#include "messaggi_attesi.h"
#include "salva_guasto.h"
#include "recording_host.h"
#include "shell/frmguida.h"
#include "test_folder.h"
#include "utente.h"
#include "write_failures.h"

#include <QDialog>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTime>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <map>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace customers;
using platform::MsgKind;


namespace {

// Expected text after the first "Salva" of a card with no position, when the record is appended;
// kModificata is expected when a card that already has a position is saved again and its record is
// rewritten.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown as an Information box when a browsing button finds no records, as
// BrowsingAnEmptyArchiveSaysSoAndCreatesIt checks.
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Separator between the two sentences of the two-part messages; it is compared character by
// character, so the "\n\r" pairs must stay in this order.
const QString kACapo = QStringLiteral("\n\r\n\r");
// Each test gets a fresh archive folder, a host that records messages, dialogs and opened targets,
// and a new card. frm is declared last, so it is built after folder and host and destroyed before
// them.
class FrmAnagraficaTest : public ::testing::Test {
protected:
    // The tests expect "05/03/2025" wherever the card or the printout shows today, so this date
    // fixes what the card treats as today.
    TestFolder folder{QDate(2025, 3, 5)};
    RecordingHost host;
    std::unique_ptr<TfrmAnagrafica> frm = std::make_unique<TfrmAnagrafica>();
    // Counts the calls to platform::ShowStartMenu made by the card while the test runs.
    int menu = 0;

    // The hook is global, so TearDown puts back a no-op; otherwise a later call would write into
    // the counter of a fixture that no longer exists.
    void SetUp() override { platform::ShowStartMenu = [this] { ++menu; }; }
    void TearDown() override { platform::ShowStartMenu = [] {}; }

    void Mostra() { frm->show(); }
    QWidget* Fuoco() const { return frm->focusWidget(); }
    // The raw bytes of Clienti.pro; the tests read an empty result as "nothing was stored".
    QByteArray Archivio() const { return folder.Read(QStringLiteral("Clienti.pro")); }

    // An archive of n customers "Cognome 1"...
    QByteArray CreaArchivio(int n)
    {
        // Each record i has preavviso i and attachment "/doc/i.pdf", so after browsing a test can
        // tell which record was loaded (the last of 3 shows preavviso "3"). The bytes are returned
        // so later checks can compare them exactly.
        QByteArray bytes;
        for (int i = 1; i <= n; ++i) {
            TSchedaCliente s;
            s[cCognome] = QStringLiteral("Cognome %1").arg(i);
            s[cNome] = QStringLiteral("Nome %1").arg(i);
            s[cDecorrenza] = QStringLiteral("01/01/2025");
            s[cScadenza] = QStringLiteral("01/02/2025");
            s[cPreavviso] = QString::number(i);
            s[cFile02] = QStringLiteral("/doc/%1.pdf").arg(i);
            bytes += s.Encode();
        }
        folder.Write(QStringLiteral("Clienti.pro"), bytes);
        return bytes;
    }

    // A card that passes every check.
    void Compila()
    {
        // The blanks around the surname check that the save trims it: the stored record holds
        // "Rossi" with length byte 5. The due date falls after the start date and preavviso has
        // two digits, so every save check passes.
        frm->txtCognome->setText(QStringLiteral("  Rossi "));
        frm->txtNome->setText(QStringLiteral("Mario"));
        frm->txtComuneNasc->setText(QStringLiteral("Forlì"));
        frm->txtDecorrenza->setText(QStringLiteral("01/03/2025"));
        frm->txtScadenza->setText(QStringLiteral("01/04/2025"));
        frm->txtPreavviso->setText(QStringLiteral("10"));
        frm->txtTotale->setText(QStringLiteral("1200,00"));
        frm->txtRata->setText(QStringLiteral("100,00"));
    }

    // A record built from literal offsets, independently of the encoder.
    static QByteArray RecordAMano(const std::map<int, QByteArray>& campi)
    {
        // Builds one 4043-byte record without going through TSchedaCliente: each field is a length
        // byte at its offset followed by its text, and every other byte stays zero, which reads as
        // an empty field. For example, {51, "Mario"} sets byte 51 to 5 and bytes 52 to 56 to
        // "Mario".
        QByteArray r(4043, '\0');
        for (const auto& [offset, testo] : campi) {
            r[offset] = char(testo.size());
            r.replace(offset + 1, testo.size(), testo);
        }
        return r;
    }
};

// --- blank card ------------------------------------------------------------

TEST_F(FrmAnagraficaTest, ShowingBlanksTheCardWithTodayAndTheDefaults)
{
    // Loads the last record and picks a province, so the blanking on the second show has something
    // to clear.
    CreaArchivio(2);
    Mostra();
    frm->cmdUltimoClick();
    frm->txtProvNasc->SetItemIndex(3);
    frm->hide();
    frm->show();  // coming back from the start menu
    // Walks every field of the record layout: only the two dates (today), preavviso ("0") and the
    // two amounts ("0,00") are not empty.
    for (int c = 0; c < kNumCampi; ++c) {
        QString atteso;
        if (c == cDecorrenza || c == cScadenza)
            atteso = QStringLiteral("05/03/2025");
        else if (c == cPreavviso)
            atteso = QStringLiteral("0");
        else if (c == cTotale || c == cRata)
            atteso = QStringLiteral("0,00");
        EXPECT_EQ(frm->TestoCampo(c), atteso) << CampiCliente()[c].nome.toStdString();
    }
    // The province index set to 3 above must be back at -1, with no entry selected.
    EXPECT_EQ(frm->txtProvNasc->ItemIndex(), -1);
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    EXPECT_EQ(Fuoco(), frm->txtCognome);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral(" Talvero - Anagrafica Clienti"));
    // Built separately from frm, so the maximised state comes from the constructor and not from
    // show().
    EXPECT_TRUE(TfrmAnagrafica().windowState() & Qt::WindowMaximized);

    // After the last record is loaded, "Nuovo" must clear the position and the attachment label
    // that came with it (record 2 has "/doc/2.pdf").
    frm->cmdUltimoClick();
    frm->cmdNuovoClick();
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    EXPECT_TRUE(frm->lblFile02->text().isEmpty());
    EXPECT_EQ(frm->txtScadenza->text(), QStringLiteral("05/03/2025"));
}

// Minimising and restoring must not count as coming back from the start menu: position and unsaved
// notes stay. processEvents lets the window-state changes arrive before the checks.
TEST_F(FrmAnagraficaTest, RestoringAMinimisedCardKeepsWhatItShows)
{
    CreaArchivio(2);
    Mostra();
    frm->cmdUltimoClick();
    frm->txtNote->setText(QStringLiteral("in corso"));
    frm->showMinimized();
    QCoreApplication::processEvents();
    frm->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(frm->txtNote->text(), QStringLiteral("in corso"));
}

// "Esci" hides the card and calls the start-menu hook exactly once.
TEST_F(FrmAnagraficaTest, ClosingGoesBackToTheStartMenu)
{
    Mostra();
    frm->cmdEsciClick();
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(frm->isVisible());
}

// --- save checks -------------------------------------------------------------

// The checks in their order: the first that fails shows its message in its
// box, moves the focus (or leaves it) and writes nothing.
TEST_F(FrmAnagraficaTest, SaveChecksInOrderWithTheirMessagesBoxesAndFocus)
{
    // The shared second sentence of both "date does not exist" messages, joined by kACapo.
    const QString dataValida = kACapo + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
    const QString msgPreavviso = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.");
    struct Caso {
        const char* nome;
        std::function<void(TfrmAnagrafica&)> guasta;
        MsgKind tipo;
        QString messaggio;
        std::function<QWidget*(TfrmAnagrafica&)> fuoco;  // nullptr: unchanged
    };
    // The order of the entries matters. "cognome before a bad date" shows that the surname is
    // checked before the dates, and "totale dopo i controlli del preavviso" shows that preavviso
    // is checked before the amounts. The messages quote the text as typed but trimmed: "
    // 31/02/2025 " appears as 31/02/2025. For "totale troppo lungo", the 13 digits become
    // "9223372036854,00" under the exit rule, which is 16 characters, one more than 15. A due date
    // before the start date leaves the focus where it was.
    const Caso casi[] = {
        {"cognome", [](TfrmAnagrafica& f) { f.txtCognome->setText(QStringLiteral("   ")); }, MsgKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."),
         [](TfrmAnagrafica& f) { return f.txtCognome; }},
        {"cognome before a bad date",
         [](TfrmAnagrafica& f) { f.txtCognome->clear(); f.txtDecorrenza->setText(QStringLiteral("31/02/2025")); },
         MsgKind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."),
         [](TfrmAnagrafica& f) { return f.txtCognome; }},
        {"nome", [](TfrmAnagrafica& f) { f.txtNome->clear(); }, MsgKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."),
         [](TfrmAnagrafica& f) { return f.txtNome; }},
        {"decorrenza vuota", [](TfrmAnagrafica& f) { f.txtDecorrenza->clear(); }, MsgKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di decorrenza dell'acquisto rateale effettuato."),
         [](TfrmAnagrafica& f) { return f.txtDecorrenza; }},
        {"scadenza vuota", [](TfrmAnagrafica& f) { f.txtScadenza->setText(QStringLiteral(" ")); }, MsgKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di scadenza della prossima rata."),
         [](TfrmAnagrafica& f) { return f.txtScadenza; }},
        {"decorrenza inesistente", [](TfrmAnagrafica& f) { f.txtDecorrenza->setText(QStringLiteral(" 31/02/2025 ")); },
         MsgKind::Plain, QStringLiteral("Attenzione: la data di decorrenza 31/02/2025 non esiste.") + dataValida,
         [](TfrmAnagrafica& f) { return f.txtDecorrenza; }},
        {"scadenza inesistente", [](TfrmAnagrafica& f) { f.txtScadenza->setText(QStringLiteral("domani")); },
         MsgKind::Plain, QStringLiteral("Attenzione: la data di scadenza domani non esiste.") + dataValida,
         [](TfrmAnagrafica& f) { return f.txtScadenza; }},
        {"scadenza prima della decorrenza",
         [](TfrmAnagrafica& f) { f.txtDecorrenza->setText(QStringLiteral("2/4/2025")); f.txtScadenza->setText(QStringLiteral("01/04/2025")); },
         MsgKind::Plain,
         QStringLiteral("Attenzione: la data di scadenza della prossima rata (01/04/2025) non può essere anteriore a quella di decorrenza (2/4/2025).") +
             kACapo + QStringLiteral("Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."),
         nullptr},
        {"preavviso vuoto", [](TfrmAnagrafica& f) { f.txtPreavviso->clear(); }, MsgKind::Warning, msgPreavviso,
         [](TfrmAnagrafica& f) { return f.txtPreavviso; }},
        {"preavviso incollato con lettere", [](TfrmAnagrafica& f) { f.txtPreavviso->setText(QStringLiteral("1a")); },
         MsgKind::Warning, msgPreavviso, [](TfrmAnagrafica& f) { return f.txtPreavviso; }},
        {"preavviso di quattro cifre", [](TfrmAnagrafica& f) { f.txtPreavviso->setText(QStringLiteral("1000")); },
         MsgKind::Warning, msgPreavviso, [](TfrmAnagrafica& f) { return f.txtPreavviso; }},
        {"preavviso con cifre non ASCII", [](TfrmAnagrafica& f) { f.txtPreavviso->setText(QStringLiteral("٣")); },
         MsgKind::Warning, msgPreavviso, [](TfrmAnagrafica& f) { return f.txtPreavviso; }},
        {"preavviso negativo", [](TfrmAnagrafica& f) { f.txtPreavviso->setText(QStringLiteral("-5")); },
         MsgKind::Warning, msgPreavviso, [](TfrmAnagrafica& f) { return f.txtPreavviso; }},
        {"totale non numerico", [](TfrmAnagrafica& f) { f.txtTotale->setText(QStringLiteral("mille")); }, MsgKind::Warning,
         QStringLiteral("Attenzione: l'importo indicato nel campo \"Importo totale\" non è un numero valido."),
         [](TfrmAnagrafica& f) { return f.txtTotale; }},
        {"rata non numerica", [](TfrmAnagrafica& f) { f.txtRata->setText(QStringLiteral("1,2,3")); }, MsgKind::Warning,
         QStringLiteral("Attenzione: l'importo indicato nel campo \"Importo rata\" non è un numero valido."),
         [](TfrmAnagrafica& f) { return f.txtRata; }},
        {"totale dopo i controlli del preavviso",
         [](TfrmAnagrafica& f) { f.txtTotale->setText(QStringLiteral("x")); f.txtPreavviso->clear(); },
         MsgKind::Warning, msgPreavviso, [](TfrmAnagrafica& f) { return f.txtPreavviso; }},
        {"totale troppo lungo", [](TfrmAnagrafica& f) { f.txtTotale->setText(QStringLiteral("9223372036854")); },
         MsgKind::Warning,
         QStringLiteral("Attenzione: l'importo indicato nel campo \"Importo totale\" supera i 15 caratteri che la scheda può contenere."),
         [](TfrmAnagrafica& f) { return f.txtTotale; }},
    };
    Mostra();
    // Each case starts from a blank, valid card and breaks exactly one thing. txtFax holds the
    // focus beforehand, so "focus unchanged" can be told apart from a move.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        frm->cmdNuovoClick();
        Compila();
        c.guasta(*frm);
        frm->txtFax->setFocus();
        host.Clear();
        frm->cmdSalvaClick();
        // Exactly one box: a failed check must not also report a save or a second failure.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, c.tipo);
        EXPECT_EQ(host.messages[0].text.toStdString(), c.messaggio.toStdString());
        EXPECT_EQ(Fuoco(), c.fuoco ? c.fuoco(*frm) : static_cast<QWidget*>(frm->txtFax));
        // No record was written and no position was assigned.
        EXPECT_TRUE(Archivio().isEmpty());
        EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    }
}

// The start date after the due date only as dates: as texts "15/01/2025"
// sorts after "1/2/2025", as dates it comes first. Equal dates pass.
TEST_F(FrmAnagraficaTest, SaveComparesDatesNotTextsAndStoresThemInFull)
{
    Mostra();
    // In the second pair, "5/3/25" is the same day as "05/03/2025": equal dates pass, and the
    // two-digit year is stored as 2025.
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("15/01/2025"), QStringLiteral("1/2/2025")},
        {QStringLiteral("05/03/2025"), QStringLiteral("5/3/25")},
    };
    int n = 0;
    for (const auto& [da, a] : casi) {
        frm->cmdNuovoClick();
        Compila();
        frm->txtDecorrenza->setText(da);
        frm->txtScadenza->setText(a);
        host.Clear();
        frm->cmdSalvaClick();
        ASSERT_EQ(host.Texts(), std::vector<QString>{kInserita}) << da.toStdString();
        ++n;
    }
    // Reopens the archive on its own to read what was stored; Leggi counts from 1, as the two
    // records read here as 1 and 2 show.
    ArchivioClienti archivio(PercorsoArchivio());
    archivio.Open();
    ASSERT_EQ(archivio.Count(), 2);
    EXPECT_EQ(archivio.Leggi(1)[cDecorrenza], QStringLiteral("15/01/2025"));
    EXPECT_EQ(archivio.Leggi(1)[cScadenza], QStringLiteral("01/02/2025"));
    EXPECT_EQ(archivio.Leggi(2)[cScadenza], QStringLiteral("05/03/2025"));
    archivio.Close();
    // The due date on screen is also replaced by its full form after the save.
    EXPECT_EQ(frm->txtScadenza->text(), QStringLiteral("05/03/2025"));
}

// The amounts get their exit rule at the save, also the one still being
// typed in, so an un-normalised amount is never stored.
TEST_F(FrmAnagraficaTest, SaveStoresAmountsAfterTheirExitRule)
{
    Mostra();
    Compila();
    // ",5" has no integer part: the exit rule makes it "0,50", stored with length byte 4 at offset
    // 2419.
    frm->txtTotale->setText(QStringLiteral(",5"));
    frm->txtRata->setText(QStringLiteral("3,14159"));
    // txtRata keeps the focus, so its exit rule has not run by focus loss; the save must still
    // apply it, and "3,14159" is rounded to four decimals as "3,1416".
    frm->txtRata->setFocus();  // still being typed
    frm->cmdSalvaClick();
    ASSERT_EQ(host.Texts(), std::vector<QString>{kInserita});
    const QByteArray rec = Archivio();
    EXPECT_EQ(rec.mid(2419, 5), QByteArray("\x04" "0,50"));
    EXPECT_EQ(rec.mid(2486, 7), QByteArray("\x06" "3,1416"));
    EXPECT_EQ(frm->txtRata->text(), QStringLiteral("3,1416"));
    // An empty total becomes "0,00". The second save rewrites the position given by the first, so
    // the total is still at offset 2419 of the only record.
    frm->txtTotale->clear();
    frm->cmdSalvaClick();
    EXPECT_EQ(Archivio().mid(2419, 5), QByteArray("\x04" "0,00"));
}

// A message box takes the focus from the amount being typed, which runs its
// exit rule: the refused text is still there when the box closes.
TEST_F(FrmAnagraficaTest, ARefusedAmountIsStillThereAfterTheWarning)
{
    // A host that moves the focus to another widget when a message is shown, as a real modal box
    // takes it. The assertions read its own messages, so box is the host that receives them here.
    struct FuocoAltrove : RecordingHost {
        QWidget* altrove = nullptr;
        void Message(MsgKind kind, const QString& text) override
        {
            RecordingHost::Message(kind, text);
            altrove->setFocus();
        }
    } box;
    box.altrove = frm->txtFax;
    Mostra();
    // The window must be active for setFocus to move the focus; the ASSERT below checks this
    // precondition before the rest depends on it.
    frm->activateWindow();
    QCoreApplication::processEvents();
    Compila();
    frm->txtTotale->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), frm->txtTotale);
    frm->txtTotale->setText(QStringLiteral("12 euro"));
    frm->cmdSalvaClick();
    ASSERT_EQ(box.messages.size(), 1u);
    // The focus moved away while the box was shown, but the exit rule must not have turned "12
    // euro" into "0,00". The focus is back on the refused field.
    EXPECT_EQ(frm->txtTotale->text(), QStringLiteral("12 euro"));
    EXPECT_EQ(Fuoco(), frm->txtTotale);
    EXPECT_TRUE(Archivio().isEmpty());
}

// The number fields typed to their full limit, key by key into the field
// that has the focus: the amount rule keeps every digit ("123456789012345"
// becomes "123456789012345,00"), and "Salva" refuses what its record field
// cannot hold with the card's "too long" message, never calling it "not a
// number", never storing it cut or as 0.
TEST_F(FrmAnagraficaTest, NumberFieldsAtTheirFullTypingLimit)
{
    struct Caso {
        platform::TEdit* edit;
        const char* digitato;
        // Each case types into the focused field as a keyboard does, then presses Return to run
        // the exit rule. Checked against the record's 15-character limit: "123456789012345,00"
        // (18) and "99999999999999,00" (17) are refused, while "999999999999,99" and
        // "1234567890,1234" (15 each) are stored. "9,9999999999999" rounds to four decimals,
        // reaching 10, and shows as "10,00". Preavviso "999" fits its three digits at offset 2415.
        const char* mostrato;    // after leaving the field
        int offset;              // of its record field
        const char* rifiutato;   // nullptr: stored as shown; else the field's name in the message
    };
    const Caso casi[] = {
        {frm->txtTotale, "123456789012345", "123456789012345,00", 2419, "Importo totale"},
        {frm->txtTotale, "99999999999999,", "99999999999999,00", 2419, "Importo totale"},
        {frm->txtTotale, "999999999999,99", "999999999999,99", 2419, nullptr},
        {frm->txtTotale, "1234567890,1234", "1234567890,1234", 2419, nullptr},
        {frm->txtRata, "123456789012345", "123456789012345,00", 2486, nullptr},  // its record field holds 50
        {frm->txtRata, "9,9999999999999", "10,00", 2486, nullptr},
        {frm->txtPreavviso, "999", "999", 2415, nullptr},
    };
    Mostra();
    // Key events only reach fields through focusWidget() while the card is the active window.
    QApplication::setActiveWindow(frm.get());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        // The archive is deleted before each case, so every accepted save appends one record of
        // 4043 bytes at offset 0.
        QFile::remove(folder.Path(QStringLiteral("Clienti.pro")));
        frm->cmdNuovoClick();
        Compila();
        c.edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.edit);
        // The whole text is selected, so the first key typed replaces the value that Compila put
        // there.
        c.edit->selectAll();
        for (QChar ch : QString::fromLatin1(c.digitato)) {
            QKeyEvent premi(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &premi);
            QKeyEvent rilascia(QEvent::KeyRelease, ch.unicode(), Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &rilascia);
        }
        // The typing limit let every character through, with nothing dropped and the exit rule not
        // yet applied.
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.digitato));
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // Return runs the exit rule and moves the focus along the Return order.
        QCoreApplication::sendEvent(QApplication::focusWidget(), &invio);
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.mostrato));
        host.Clear();
        frm->cmdSalvaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        if (c.rifiutato) {
            EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
            EXPECT_EQ(host.messages[0].text,
                      QStringLiteral("Attenzione: l'importo indicato nel campo \"%1\" supera i 15 caratteri che la "
                                     "scheda può contenere.")
                          .arg(QLatin1String(c.rifiutato)));
            EXPECT_FALSE(host.messages[0].text.contains(QStringLiteral("non è un numero valido")));
            EXPECT_EQ(Fuoco(), c.edit);
            EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.mostrato));  // never cut, never 0
            EXPECT_TRUE(Archivio().isEmpty());
            EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
        } else {
            EXPECT_EQ(host.messages[0].text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
            const QByteArray a = Archivio();
            ASSERT_EQ(a.size(), 4043);
            // Reads the field's length byte and then that many bytes, so a cut or padded value
            // would not match.
            EXPECT_EQ(a.mid(c.offset + 1, quint8(a[c.offset])), QByteArray(c.mostrato));
        }
    }
}

// --- append and rewrite --------------------------------------------------------

TEST_F(FrmAnagraficaTest, SaveAppendsByteExactThenRewritesInPlaceLeavingEveryOtherByte)
{
    // Three whole records followed by 100 bytes of a fourth. The new record still starts at 3 *
    // 4043 = 12129, takes position "4", and the file ends up as exactly four records.
    const QByteArray prima = CreaArchivio(3) + QByteArray(100, 'z');  // with a partial record
    folder.Write(QStringLiteral("Clienti.pro"), prima);
    Mostra();
    Compila();
    // Fields not typed by Compila, at their own offsets: the codice fiscale at 102 and attachment
    // 1 with its description at 2537 and 3290.
    frm->txtCodFisc->setText(QStringLiteral("RSSMRA85T10A562S"));
    frm->lblFile01->setText(QStringLiteral("/doc/contratto.pdf"));
    frm->lblDesc01->setText(QStringLiteral("Contratto"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{kInserita});
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("4"));
    const QByteArray atteso = RecordAMano({{0, "Rossi"},
                                           {51, "Mario"},
                                           {102, "RSSMRA85T10A562S"},
                                           {132, "Forl\xEC"},
                                           {2393, "01/03/2025"},
                                           {2404, "01/04/2025"},
                                           {2415, "10"},
                                           {2419, "1200,00"},
                                           {2486, "100,00"},
                                           {2537, "/doc/contratto.pdf"},
                                           {3290, "Contratto"}});
    QByteArray dopo = Archivio();
    ASSERT_EQ(dopo.size(), 4 * 4043);
    // The three existing records are untouched byte for byte, and the appended one matches the
    // hand-built record; "Forlì" is stored with its ì as one byte.
    EXPECT_EQ(dopo.left(3 * 4043), prima.left(3 * 4043));
    EXPECT_EQ(dopo.mid(3 * 4043), atteso);

    // saving again rewrites the same record
    host.Clear();
    // The card now has position 4, so this save rewrites that record in place instead of
    // appending, and the message changes to kModificata.
    frm->txtNome->setText(QStringLiteral("Maria"));
    frm->cmdSalvaClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{kModificata});
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("4"));
    dopo = Archivio();
    ASSERT_EQ(dopo.size(), 4 * 4043);
    EXPECT_EQ(dopo.left(3 * 4043), prima.left(3 * 4043));
    EXPECT_EQ(TSchedaCliente::Decode(dopo.mid(3 * 4043))[cNome], QStringLiteral("Maria"));

    // a record in the middle: only its bytes change
    frm->cmdPrimoClick();
    frm->cmdAvantiClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    frm->txtNote->setText(QStringLiteral("cliente storico"));
    const QByteArray primaDellaModifica = Archivio();
    frm->cmdSalvaClick();
    const QByteArray finale = Archivio();
    ASSERT_EQ(finale.size(), primaDellaModifica.size());
    for (int i = 0; i < finale.size(); ++i)
        if (i < 4043 || i >= 2 * 4043) {
            ASSERT_EQ(finale[i], primaDellaModifica[i]) << "byte " << i;
        }
    EXPECT_EQ(TSchedaCliente::Decode(finale.mid(4043))[cNote], QStringLiteral("cliente storico"));
    // The attachment loaded with record 2 is written back by the save, so editing the notes does
    // not lose it.
    EXPECT_EQ(TSchedaCliente::Decode(finale.mid(4043))[cFile02], QStringLiteral("/doc/2.pdf"));
}

// With 3 records, "4" is one past the end, and "7", "0" and "x" are not valid positions either.
// Each save is refused with the archive error, leaves the file unchanged and keeps the typed
// position.
TEST_F(FrmAnagraficaTest, SaveAtAPositionBeyondTheArchiveIsAnArchiveFailureAndWritesNothing)
{
    const QByteArray prima = CreaArchivio(3);
    Mostra();
    for (const QString& pos : {QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("x")}) {
        Compila();
        frm->lblPosizione->setText(pos);
        host.Clear();
        frm->cmdSalvaClick();
        ASSERT_EQ(host.messages.size(), 1u) << pos.toStdString();
        EXPECT_EQ(host.messages[0].kind, MsgKind::Error);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_EQ(Archivio(), prima);
        EXPECT_EQ(frm->lblPosizione->text(), pos);
    }
}

// A directory named like the archive makes every archive operation fail. Each must show exactly
// one Error box with the archive text and leave no position on the card.
TEST_F(FrmAnagraficaTest, ArchiveFailuresAreErrorBoxesInEveryOperation)
{
    Mostra();
    QDir(folder.Path(QString())).mkdir(QStringLiteral("Clienti.pro"));  // a folder, not a file
    Compila();
    const std::function<void()> operazioni[] = {
        [&] { frm->cmdSalvaClick(); },  [&] { frm->cmdPrimoClick(); }, [&] { frm->cmdIndietroClick(); },
        [&] { frm->cmdAvantiClick(); }, [&] { frm->cmdUltimoClick(); },
    };
    for (const auto& op : operazioni) {
        host.Clear();
        op();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Error);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
    }
}

// Bundles the card's controls for the shared salva_guasto helpers: save, first and next buttons,
// the position label, the notes edit, a reader of the archive bytes, and the message kind this
// card uses for archive failures.
salva_guasto::Scheda SchedaCliente(TfrmAnagrafica* frm, const std::function<QByteArray()>& archivio)
{
    return {frm->cmdSalva, frm->cmdPrimo, frm->cmdAvanti, frm->lblPosizione, frm->txtNote, archivio, MsgKind::Error};
}

// A new customer whose "Salva" fails at the sync or at the close stores
// nothing, or, when the archive cannot be cut back either, takes the
// position of the record left behind: either way the next "Salva" leaves
// the customer in the archive once, at the next position.
TEST_F(FrmAnagraficaTest, AFailedSaveOfANewCardLeavesItStoredOnceWhenSavedAgain)
{
    // The card is shown and activated so that the utente helpers' real keys and clicks reach it.
    // Each failure kind starts again from a three-record archive written by CreaArchivio.
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    for (const salva_guasto::GuastoNuova& guasto : salva_guasto::kGuastiNuova) {
        SCOPED_TRACE(salva_guasto::Nome(guasto));
        const QByteArray prima = CreaArchivio(3);
        utente::Clic(frm->cmdNuovo);
        ASSERT_EQ(Fuoco(), frm->txtCognome);
        utente::Digita(QStringLiteral("Rossi"));
        // Return moves from the surname to the name, so the second Digita types into txtNome.
        utente::Tasto(Qt::Key_Return);
        utente::Digita(QStringLiteral("Mario"));
        const QByteArray dopo =
            salva_guasto::NuovaDopoUnGuasto(SchedaCliente(frm.get(), [this] { return Archivio(); }), host, guasto, 4);
        ASSERT_EQ(dopo.size(), 4 * 4043);
        EXPECT_EQ(dopo.mid(3 * 4043, 6), QByteArray("\x05Rossi"));
        EXPECT_EQ(dopo.mid(3 * 4043 + 51, 6), QByteArray("\x05Mario"));
    }
}

// A stored card rewritten while the disk refuses every sync says it may be
// damaged, and is stored whole once the disk works.
TEST_F(FrmAnagraficaTest, ARewriteThatCannotBePutBackSaysTheStoredCardMayBeDamaged)
{
    CreaArchivio(3);
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    const QByteArray dopo = salva_guasto::RiscritturaNonRipristinabile(
        SchedaCliente(frm.get(), [this] { return Archivio(); }), host, QStringLiteral("nota"));
    // Offset 1783 is the notes field within a record; adding 4043 selects the second record, and
    // "\x04" is the length of "nota".
    EXPECT_EQ(dopo.mid(4043 + 1783, 5), QByteArray("\x04nota"));
}

// --- browsing --------------------------------------------------------------------

TEST_F(FrmAnagraficaTest, BrowsingAnEmptyArchiveSaysSoAndCreatesIt)
{
    Mostra();
    // Each of these three buttons, on an empty archive, gives one Information box with kVuoto and
    // no error.
    for (auto h : {&TfrmAnagrafica::cmdPrimoClick, &TfrmAnagrafica::cmdIndietroClick, &TfrmAnagrafica::cmdUltimoClick}) {
        host.Clear();
        (frm.get()->*h)();
        EXPECT_EQ(host.Texts(), std::vector<QString>{kVuoto});
        EXPECT_EQ(host.messages[0].kind, MsgKind::Information);
    }
    // Browsing an empty archive leaves an empty Clienti.pro behind.
    EXPECT_TRUE(folder.Exists(QStringLiteral("Clienti.pro")));
    // A stale position beyond the empty archive: "Avanti" must still say the archive is empty and
    // clear the label.
    frm->lblPosizione->setText(QStringLiteral("3"));
    host.Clear();
    frm->cmdAvantiClick();
    EXPECT_EQ(host.Texts(), std::vector<QString>{kVuoto});
    EXPECT_TRUE(frm->lblPosizione->text().isEmpty());
}

TEST_F(FrmAnagraficaTest, BrowsingMovesOneCardAtATimeAndStopsAtTheEnds)
{
    CreaArchivio(3);
    Mostra();
    // A card with no position has no current record, so "Avanti" loads record 1.
    frm->cmdAvantiClick();  // from a new card: the first
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(frm->txtCognome->text(), QStringLiteral("Cognome 1"));
    EXPECT_EQ(frm->lblFile02->text(), QStringLiteral("/doc/1.pdf"));
    frm->txtNome->setText(QStringLiteral("non salvato"));
    // At the first record "Indietro" does nothing, so the unsaved name stays; the same holds for
    // "Avanti" at the last.
    frm->cmdIndietroClick();  // on the first: nothing
    EXPECT_EQ(frm->txtNome->text(), QStringLiteral("non salvato"));
    frm->cmdUltimoClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(frm->txtPreavviso->text(), QStringLiteral("3"));
    frm->txtNome->setText(QStringLiteral("non salvato"));
    frm->cmdAvantiClick();  // on the last: nothing
    EXPECT_EQ(frm->txtNome->text(), QStringLiteral("non salvato"));
    frm->cmdIndietroClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(frm->txtNome->text(), QStringLiteral("Nome 2"));
    frm->cmdPrimoClick();
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    frm->cmdNuovoClick();
    // From a new card "Indietro" also loads the first record; all these moves show no message.
    frm->cmdIndietroClick();  // from a new card: the first too
    EXPECT_EQ(frm->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_TRUE(host.messages.empty());
}

// --- field rules ------------------------------------------------------------------

TEST_F(FrmAnagraficaTest, ReturnMovesAlongTheRecordOrderAndFromTheInstalmentBackToTheSurname)
{
    Mostra();
    // Return in each edit moves to the next by index, and the last wraps around to the first.
    for (int c = 0; c < kNumEdit; ++c) {
        platform::TEdit* e = frm->Edit(c);
        e->setFocus();
        e->TypeKey(platform::vkReturn);
        EXPECT_EQ(Fuoco(), frm->Edit((c + 1) % kNumEdit)) << e->objectName().toStdString();
    }
    frm->txtRata->setFocus();
    frm->txtRata->TypeKey(platform::vkReturn);
    EXPECT_EQ(Fuoco(), frm->txtCognome);

    // Tab follows the same order (image buttons never take the focus)
    auto prossimo = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()));
        return w;
    };
    for (int c = 0; c + 1 < kNumEdit; ++c)
        EXPECT_EQ(prossimo(frm->Edit(c)), frm->Edit(c + 1)) << frm->Edit(c)->objectName().toStdString();
}

// Typing limits follow each field's record capacity, except txtRata, which is limited to 15
// although its record field is wider.
TEST_F(FrmAnagraficaTest, TypingLimitsCaptionsAndHighlights)
{
    for (int c = 0; c < kNumEdit; ++c) {
        platform::TEdit* e = frm->Edit(c);
        EXPECT_EQ(e->objectName(), QStringLiteral("txt") + CampiCliente()[c].nome);
        EXPECT_EQ(e->TypingLimit(), c == cRata ? 15 : CampiCliente()[c].campo.capacity) << c;
        EXPECT_FALSE(e->accessibleName().isEmpty()) << c;
    }
    EXPECT_EQ(frm->txtRata->TypingLimit(), 15);
    EXPECT_EQ(frm->txtCap->accessibleName(), QStringLiteral("CAP:"));
    EXPECT_EQ(frm->txtTotale->accessibleName(), QStringLiteral("Importo totale: €"));
    EXPECT_EQ(frm->txtPagamento->accessibleName(), QStringLiteral("Modalità di pagamento:"));
    EXPECT_EQ(frm->txtCarta->accessibleName(), QStringLiteral("Carta di credito n."));
    Mostra();
    // effZona is shown while txtZona has the focus and hidden again on exit.
    frm->txtZonaEnter();
    EXPECT_FALSE(frm->effZona->isHidden());
    frm->txtZonaExit();
    EXPECT_TRUE(frm->effZona->isHidden());
}

// Each string is typed key by key into an empty field. Digit-only fields drop letters, dots and
// commas; the amounts keep digits and one comma but no "e" or "-". txtCap accepts anything.
TEST_F(FrmAnagraficaTest, KeyFiltersOfDigitAndAmountEdits)
{
    Mostra();
    struct Caso {
        platform::TEdit* edit;
        QString digitato;
        QString atteso;
    } casi[] = {
        {frm->txtIva, QStringLiteral("12a.,3"), QStringLiteral("123")},
        {frm->txtCarta, QStringLiteral("4111 x1"), QStringLiteral("41111")},
        {frm->txtPreavviso, QStringLiteral("1.5"), QStringLiteral("15")},
        {frm->txtTotale, QStringLiteral("12,5e"), QStringLiteral("12,5")},
        {frm->txtRata, QStringLiteral("-3,2"), QStringLiteral("3,2")},
        {frm->txtCap, QStringLiteral("4a1"), QStringLiteral("4a1")},
    };
    for (auto& c : casi) {
        c.edit->clear();
        c.edit->setFocus();
        for (QChar ch : c.digitato)
            c.edit->TypeKey(0, ch);
        EXPECT_EQ(c.edit->text(), c.atteso) << c.edit->objectName().toStdString();
    }
    // Backspace still works in a filtered field and removes the last digit.
    frm->txtIva->TypeKey(platform::vkBack);
    EXPECT_EQ(frm->txtIva->text(), QStringLiteral("12"));
}

TEST_F(FrmAnagraficaTest, CodesAreUpperCasedAndTheCaretStaysWhereTheUserTypes)
{
    Mostra();
    // Each of these fields upper-cases what is typed: "m" becomes "M".
    for (platform::TEdit* e : {static_cast<platform::TEdit*>(frm->txtCodFisc), static_cast<platform::TEdit*>(frm->txtSesso),
                               static_cast<platform::TEdit*>(frm->txtProvNasc), static_cast<platform::TEdit*>(frm->txtProvRes),
                               static_cast<platform::TEdit*>(frm->txtIban)}) {
        e->clear();
        e->setFocus();
        e->TypeKey(0, u'm');
        EXPECT_EQ(e->text(), QStringLiteral("M")) << e->objectName().toStdString();
    }
    frm->txtCodFisc->setFocus();
    frm->txtCodFisc->setText(QStringLiteral("RSSMRA"));
    // Typing in the middle inserts at the caret and moves it by one, so the next key lands after
    // the first: "RSSMRA" becomes "RSSXMRA", then "RSSXYMRA".
    frm->txtCodFisc->setCursorPosition(3);
    frm->txtCodFisc->TypeKey(0, u'x');
    EXPECT_EQ(frm->txtCodFisc->text(), QStringLiteral("RSSXMRA"));
    EXPECT_EQ(frm->txtCodFisc->cursorPosition(), 4);
    frm->txtCodFisc->TypeKey(0, u'y');
    EXPECT_EQ(frm->txtCodFisc->text(), QStringLiteral("RSSXYMRA"));
    frm->txtIban->setText(QStringLiteral("IT60"));
    frm->txtIban->setCursorPosition(4);
    // The IBAN field refuses a blank.
    frm->txtIban->TypeKey(0, u' ');
    EXPECT_EQ(frm->txtIban->text(), QStringLiteral("IT60"));

    // the e-mail loses its blanks but keeps its case; other edits are free
    frm->txtEmail->setFocus();
    frm->txtEmail->setText(QStringLiteral("Mario@Esempio.it"));
    frm->txtEmail->setCursorPosition(5);
    frm->txtEmail->TypeKey(0, u' ');
    EXPECT_EQ(frm->txtEmail->text(), QStringLiteral("Mario @Esempio.it"));  // a blank inside stays
    // The caret moves to the end without selecting, where a blank is refused; the one typed inside
    // the address at position 5 was kept.
    frm->txtEmail->end(false);
    frm->txtEmail->TypeKey(0, u' ');
    EXPECT_EQ(frm->txtEmail->text(), QStringLiteral("Mario @Esempio.it"));
    frm->txtNome->setFocus();
    frm->txtNome->TypeKey(0, u'a');
    EXPECT_EQ(frm->txtNome->text(), QStringLiteral("a"));
}

// The rule shared by both amounts. Empty or non-numeric text becomes "0,00", a missing integer
// part becomes 0, at least two decimals are shown and at most four are kept, with "3,14159"
// rounded to "3,1416".
TEST_F(FrmAnagraficaTest, AmountExitRule)
{
    const std::pair<QString, QString> casi[] = {
        {QString(), QStringLiteral("0,00")},          {QStringLiteral("12"), QStringLiteral("12,00")},
        {QStringLiteral("12,5"), QStringLiteral("12,50")}, {QStringLiteral(",5"), QStringLiteral("0,50")},
        {QStringLiteral("3,14159"), QStringLiteral("3,1416")}, {QStringLiteral("abc"), QStringLiteral("0,00")},
    };
    for (const auto& [testo, atteso] : casi) {
        frm->txtTotale->setText(testo);
        frm->txtTotaleExit();
        EXPECT_EQ(frm->txtTotale->text(), atteso) << testo.toStdString();
        frm->txtRata->setText(testo);
        frm->txtRataExit();
        EXPECT_EQ(frm->txtRata->text(), atteso);
    }
    frm->txtPreavviso->setText(QStringLiteral("abc"));
    frm->txtPreavvisoExit();
    EXPECT_EQ(frm->txtPreavviso->text(), QStringLiteral("abc"));  // no rule of its own: the save refuses it
}

// Both province lists hold 112 codes sorted from "AG" to "VV", start with no selection and accept
// two characters.
TEST_F(FrmAnagraficaTest, ProvinceListsOfferTheCodesWithNothingSelected)
{
    for (platform::TComboEdit* p : {frm->txtProvNasc, frm->txtProvRes}) {
        ASSERT_EQ(p->Items().size(), 112);
        EXPECT_EQ(p->Items().first(), QStringLiteral("AG"));
        EXPECT_EQ(p->Items().last(), QStringLiteral("VV"));
        EXPECT_EQ(p->ItemIndex(), -1);
        EXPECT_EQ(p->TypingLimit(), 2);
    }
}

// --- info strip and help ----------------------------------------------------------

TEST_F(FrmAnagraficaTest, ButtonsWriteTheirHintsAndTheBareFormClearsThem)
{
    Mostra();
    // The strip's text before any hover.
    EXPECT_EQ(frm->panInfo->text(), QStringLiteral("Pronto per salvare una nuova scheda..."));
    const std::pair<platform::TButton*, QString> casi[] = {
        {frm->cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {frm->cmdSalva, "Salva la scheda corrente in archivio."},
        {frm->cmdTrova, "Trova una scheda in archivio."},
        {frm->cmdCartella, "Gestisci la cartella abbinata alla scheda corrente."},
        {frm->cmdFile, "Allega file alla scheda corrente."},
        {frm->cmdStampa, "Stampa la scheda corrente."},
        {frm->cmdPrimo, "Visualizza la prima scheda in archivio."},
        {frm->cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {frm->cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {frm->cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {frm->cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {frm->cmdScaduti, "Visualizza il riepilogo delle rate in scadenza o scadute."},
        {frm->cmdGuida, "Visualizza la guida in linea."},
        {frm->cmdEsci, "Esci da questa schermata di lavoro."},
        {frm->btnCodFisc, "Controlla il codice fiscale."},
        {frm->btnIva, "Controlla il numero di partita IVA."},
        {frm->btnEmail, "Invia una e-mail all'indirizzo indicato."},
        {frm->btnIban, "Controlla l'IBAN."},
        {frm->btnCarta, "Controlla il numero di carta di credito."},
    };
    for (const auto& [pulsante, hint] : casi) {
        // A mouse move over the bare form clears the strip, so each hint below is set by its own
        // button and not left over from the previous one.
        frm->FormMouseMove();
        EXPECT_TRUE(frm->panInfo->text().isEmpty());
        // An enter event sent straight to the button acts as the pointer arriving over it without
        // moving the real cursor.
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), pulsante->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(pulsante, &e);
        EXPECT_EQ(frm->panInfo->text(), hint) << pulsante->objectName().toStdString();
        EXPECT_FALSE(pulsante->accessibleName().isEmpty());
    }
}

// The help opens one modal TfrmGuida. The hook reads its title and text and returns 0 in place of
// running the dialog.
TEST_F(FrmAnagraficaTest, HelpTopicIsShownInAFreshViewer)
{
    QString titolo, testo;
    host.onModal = [&](QDialog& d) {
        auto& g = dynamic_cast<TfrmGuida&>(d);
        titolo = g.lblTitolo->text();
        testo = g.txtGuida->text();
        return 0;
    };
    frm->cmdGuidaClick();
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{QStringLiteral("TfrmGuida")});
    EXPECT_EQ(titolo, QStringLiteral("Anagrafica Clienti."));
    EXPECT_EQ(TfrmAnagrafica::ParagrafiGuida().size(), 7);
    // the viewer shows the paragraphs with one blank line between them
    EXPECT_EQ(testo.toStdString(), TfrmAnagrafica::ParagrafiGuida().join(QStringLiteral("\n\n")).toStdString());
}

// --- printout ---------------------------------------------------------------------

TEST_F(FrmAnagraficaTest, PrintoutIsFilledByNameFromTheCardAsItStands)
{
    Mostra();
    Compila();
    frm->txtCarta->setText(QStringLiteral("4111111111111111"));
    frm->txtScadeCarta->setText(QStringLiteral("12/27"));
    frm->txtProvNasc->setText(QStringLiteral("FC"));
    frm->txtTipoDoc->setText(QStringLiteral("Patente"));
    frm->txtZona->setText(QStringLiteral("Nord"));
    // The report is built from the fields on screen without saving; the archive is never touched
    // here.
    const auto r = frm->SchedaInformativa();
    EXPECT_EQ(r->Name(), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(r->Orientation(), QPageLayout::Portrait);
    EXPECT_EQ(r->Margins(), QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(r->PageCount(), 1);
    auto memo = [&](const QString& nome) { return r->FindMemo(nome)->Text(); };
    EXPECT_EQ(memo("txtTitolo"), QStringLiteral("SCHEDA INFORMATIVA DEL CLIENTE"));
    // Each row pairs the memo titCampoNN with txtCampoNN. Empty fields keep their separators, so
    // row 04 is "  Stato civile: " with both values empty, and row 03 joins the municipality and
    // the province code as "Forlì FC".
    const std::tuple<const char*, QString, QString> righe[] = {
        {"01", "Cognome e nome:", "Rossi Mario"},
        {"03", "Comune di nascita:", "Forlì FC"},
        {"04", "Sesso:", "  Stato civile: "},
        {"16", "Carta di credito:", "N. 4111111111111111  Scadenza: 12/27"},
        {"17", "IBAN:", "  -  Intestatario C/C: "},
        {"18", "Estremi documento:", "Tipo: Patente  N.   Scadenza: "},
        {"20", "Categoria:", "  Zona: Nord"},
        {"22", "Acquisto rateale", "  Importo rata: € 100,00"},
        {"23", "Totale:", "Importo: € 1200,00  Decorrenza: 01/03/2025  Scadenza: 01/04/2025"},
        {"24", "Note:", ""},
    };
    for (const auto& [nn, titolo, testo] : righe) {
        EXPECT_EQ(memo(QStringLiteral("titCampo") + nn), titolo) << nn;
        EXPECT_EQ(memo(QStringLiteral("txtCampo") + nn), testo) << nn;
    }
    const QString calce = memo("txtCalce");
    // The footer ends with the time of printing: its last 8 characters must parse as hh:mm:ss,
    // whatever the time.
    EXPECT_TRUE(calce.startsWith(QStringLiteral("Stampa eseguita in data 05/03/2025 alle ore "))) << calce.toStdString();
    EXPECT_TRUE(QTime::fromString(calce.right(8), QStringLiteral("hh:mm:ss")).isValid()) << calce.toStdString();
    EXPECT_FALSE(r->FindPicture(QStringLiteral("imgLogo"))->Picture().isNull());
}

TEST_F(FrmAnagraficaTest, PrintGoesThroughThePrintDialogAndPrintsTheSheet)
{
    Mostra();
    // With the print dialog refused the dialog is still shown once; the test checks no output.
    host.acceptPrint = false;
    frm->cmdStampaClick();
    EXPECT_EQ(host.printDialogs, 1);

    QTemporaryDir dir;
    // A second host that prints into a PDF file and counts its own dialogs, so the file can be
    // read back.
    PrintToFileHost stampa;
    stampa.file = dir.filePath(QStringLiteral("scheda.pdf"));
    Compila();
    frm->cmdStampaClick();
    EXPECT_EQ(stampa.printDialogs, 1);
    ASSERT_TRUE(QFileInfo::exists(stampa.file));
    // The text check needs the poppler tools; it is skipped only after the file was shown to
    // exist.
    if (!HavePoppler())
        GTEST_SKIP() << "poppler tools not installed";
    const QString testo = PdfText(stampa.file);
    EXPECT_TRUE(testo.contains(QStringLiteral("SCHEDA INFORMATIVA DEL CLIENTE")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Rossi Mario")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data 05/03/2025")));
}

// --- launchers ----------------------------------------------------------------------

TEST_F(FrmAnagraficaTest, CheckButtonsOpenTheirDialogsWithTheFieldText)
{
    QString passato;
    // Keeps the last non-empty line edit text of the opened dialog, which is the text passed from
    // the card.
    host.onModal = [&](QDialog& d) {
        for (auto* e : d.findChildren<QLineEdit*>())
            if (!e->text().isEmpty())
                passato = e->text();
        return 0;
    };
    struct Caso {
        platform::TEdit* campo;
        QString testo;
        std::function<void()> click;
        QString dialogo;
    } casi[] = {
        {frm->txtCodFisc, " RSSMRA85T10A562S ", [&] { frm->btnCodFiscClick(); }, "TfrmCodFisc"},
        {frm->txtCodFisc, "01234567890", [&] { frm->btnCodFiscClick(); }, "TfrmPartitaIva"},
        {frm->txtCodFisc, "0123456789A", [&] { frm->btnCodFiscClick(); }, "TfrmCodFisc"},
        {frm->txtCodFisc, "", [&] { frm->btnCodFiscClick(); }, "TfrmCodFisc"},
        {frm->txtIva, "01234567890", [&] { frm->btnIvaClick(); }, "TfrmPartitaIva"},
        {frm->txtCarta, "4111111111111111", [&] { frm->btnCartaClick(); }, "TfrmCarta"},
        {frm->txtIban, "IT60X0542811101000000123456", [&] { frm->btnIbanClick(); }, "TfrmIban"},
    };
    for (auto& c : casi) {
        host.Clear();
        passato.clear();
        c.campo->setText(c.testo);
        c.click();
        ASSERT_EQ(host.modalDialogs.size(), 1u) << c.testo.toStdString();
        EXPECT_EQ(host.modalDialogs[0], c.dialogo) << c.testo.toStdString();
        EXPECT_EQ(passato, c.testo.trimmed());
    }
}

// The address goes as one "mailto:" target: nothing in it can add a header
// or reach a shell.
TEST_F(FrmAnagraficaTest, EmailIsOnePercentEncodedMailtoTarget)
{
    // The address is trimmed and percent-encoded as one target, so "?", "=", "&", ";", "$",
    // brackets, quotes and blanks never act as a query or as separators. An empty field still
    // opens a bare "mailto:".
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral(" mario.rossi@esempio.it "), QStringLiteral("mailto:mario.rossi@esempio.it")},
        {QStringLiteral("a@b.it?cc=spia@x.it&subject=ciao"), QStringLiteral("mailto:a@b.it%3Fcc%3Dspia@x.it%26subject%3Dciao")},
        {QStringLiteral("\"a\"@b.it;$(rm -rf ~)`id`"), QStringLiteral("mailto:%22a%22@b.it%3B%24%28rm%20-rf%20~%29%60id%60")},
        {QString(), QStringLiteral("mailto:")},
    };
    for (const auto& [indirizzo, atteso] : casi) {
        host.Clear();
        frm->txtEmail->setText(indirizzo);
        frm->btnEmailClick();
        ASSERT_EQ(host.opened.size(), 1u) << indirizzo.toStdString();
        EXPECT_EQ(host.opened[0], atteso);
        // Parsed again by QUrl: the scheme must be mailto, with no query or fragment left.
        const QUrl url(host.opened[0]);
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_FALSE(url.hasQuery()) << indirizzo.toStdString();
        EXPECT_FALSE(url.hasFragment());
    }
}

// The three openers are global function objects. While they are null the buttons do nothing and
// open no dialog.
TEST_F(FrmAnagraficaTest, SearchInstalmentsAndExportGoThroughTheRegisteredOpeners)
{
    // with nothing registered nothing happens
    frm->cmdTrovaClick();
    frm->cmdScadutiClick();
    frm->cmdEsportaClick();
    EXPECT_TRUE(host.modalDialogs.empty());

    std::vector<std::pair<QString, QWidget*>> chiamate;
    ApriTrovaClienti = [&](QWidget* o) { chiamate.emplace_back("trova", o); };
    ApriDaRinnovare = [&](QWidget* o) { chiamate.emplace_back("rate", o); };
    ApriExpClienti = [&](QWidget* o) { chiamate.emplace_back("esporta", o); };
    frm->cmdTrovaClick();
    frm->cmdScadutiClick();
    frm->cmdEsportaClick();
    // Set back to null, so no later test sees openers capturing this test's locals.
    ApriTrovaClienti = nullptr;
    ApriDaRinnovare = nullptr;
    ApriExpClienti = nullptr;
    // Each opener gets the card itself as its owner, called in click order.
    const std::vector<std::pair<QString, QWidget*>> attese = {
        {"trova", frm.get()}, {"rate", frm.get()}, {"esporta", frm.get()}};
    EXPECT_EQ(chiamate, attese);
}

// --- folder -------------------------------------------------------------------------

TEST_F(FrmAnagraficaTest, AnUnsavedCardHasNoFolderASavedOneOpensItsOwn)
{
    Mostra();
    // A card with no position cannot have a folder: a Warning box, and no dialog is opened.
    frm->cmdCartellaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire soltanto dopo che la scheda è stata inserita in archivio."));
    EXPECT_TRUE(host.modalDialogs.empty());

    CreaArchivio(2);
    Compila();
    host.Clear();
    frm->cmdSalvaClick();
    ASSERT_EQ(frm->lblPosizione->text(), QStringLiteral("3"));
    // The folder dialog receives the card's position "3" and its button is clicked, which creates
    // the folder and opens it.
    host.onModal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmCartella&>(d);
        EXPECT_EQ(dlg.lblMemory->text(), QStringLiteral("3"));
        dlg.btnApriCartella->Click();
        return dlg.result();
    };
    frm->cmdCartellaClick();
    // A second open finds the folder already there: it is opened again with no further message, so
    // the only text recorded is the earlier kInserita.
    frm->cmdCartellaClick();
    const QString cartella = folder.Path(QStringLiteral("Cliente_3"));
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    EXPECT_EQ(host.opened, (std::vector<QString>{cartella, cartella}));
    EXPECT_EQ(host.Texts(), std::vector<QString>{kInserita});
}

// CartellaCliente trims the position and keeps its leading zeros. Empty text, signs, slashes,
// inner blanks, letters and non-ASCII digits give no folder, and the dialog then opens nothing,
// shows nothing and creates nothing.
TEST_F(FrmAnagraficaTest, OnlyAPositionOfDigitsBuildsAFolder)
{
    EXPECT_EQ(CartellaCliente(QStringLiteral(" 12 ")), folder.Path(QStringLiteral("Cliente_12")));
    EXPECT_EQ(CartellaCliente(QStringLiteral("007")), folder.Path(QStringLiteral("Cliente_007")));
    for (const QString& p : {QString(), QStringLiteral("  "), QStringLiteral("-1"), QStringLiteral("3/../../etc"),
                             QStringLiteral("1 2"), QStringLiteral("4a"), QStringLiteral("٣"), QStringLiteral("+5")}) {
        EXPECT_FALSE(CartellaCliente(p).has_value()) << p.toStdString();
        TfrmCartella dlg;
        dlg.lblMemory->setText(p);
        dlg.btnApriCartellaClick();
    }
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(host.messages.empty());
    // The folder stays empty: no Cliente_ folder and no archive were created.
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(FrmAnagraficaTest, AFolderThatCannotBeCreatedIsNamedAndNothingIsOpened)
{
    // A file named Cliente_5 stands where the folder must go, so creating the folder fails.
    folder.Write(QStringLiteral("Cliente_5"), "un file");  // a file in the way
    TfrmCartella dlg;
    dlg.lblMemory->setText(QStringLiteral("5"));
    dlg.btnApriCartellaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: il sistema non permette di creare la cartella abbinata alla scheda "
                             "corrente.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella "
                             "di installazione del programma."));
    EXPECT_TRUE(host.opened.empty());
    // The file in the way is left unchanged.
    EXPECT_EQ(folder.Read(QStringLiteral("Cliente_5")), QByteArray("un file"));
}

// --- attachments ----------------------------------------------------------------------

TEST_F(FrmAnagraficaTest, AttachmentsComeFromTheDialogAndAreStoredByTheSave)
{
    CreaArchivio(1);
    Mostra();
    frm->cmdPrimoClick();
    // The path the file dialog will return when the browse button of attachment 1 is clicked.
    host.files = {QStringLiteral("/home/u/contratto firmato.pdf")};
    host.onModal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmAllegaCartella&>(d);
        // The dialog is told it comes from the customer card. "Apri" is enabled only for the
        // attachment that has a file: 02 holds "/doc/1.pdf", 01 is empty.
        EXPECT_EQ(dlg.lblMemory->text(), QStringLiteral("anagrafica"));
        EXPECT_EQ(dlg.txtFile02->text(), QStringLiteral("/doc/1.pdf"));
        EXPECT_TRUE(dlg.btnApri02->isEnabled());
        EXPECT_FALSE(dlg.btnApri01->isEnabled());
        dlg.btnSfoglia01->Click();
        dlg.txtDesc01->setText(QStringLiteral("Contratto"));
        dlg.imgCancella02->OnClick();
        dlg.btnApplica->Click();
        return dlg.result();
    };
    // "Applica" copies the dialog's files and descriptions back to the card's labels: file 1 set,
    // description set, file 2 cleared.
    frm->cmdFileClick();
    EXPECT_EQ(frm->lblFile01->text(), QStringLiteral("/home/u/contratto firmato.pdf"));
    EXPECT_EQ(frm->lblDesc01->text(), QStringLiteral("Contratto"));
    EXPECT_TRUE(frm->lblFile02->text().isEmpty());
    const TSchedaCliente prima = TSchedaCliente::Decode(Archivio());
    // The dialog only changes the card; the record still holds its old attachment until the save.
    EXPECT_EQ(prima[cFile02], QStringLiteral("/doc/1.pdf"));  // nothing stored until "Salva"
    frm->cmdSalvaClick();
    const QByteArray rec = Archivio();
    // 0x1D is 29, the length of "/home/u/contratto firmato.pdf". Attachment 2 at offset 2788 now
    // has length 0, and the description has length 9.
    EXPECT_EQ(rec.mid(2537, 30), QByteArray("\x1D/home/u/contratto firmato.pdf"));
    EXPECT_EQ(rec.mid(2788, 1), QByteArray("\x00", 1));
    EXPECT_EQ(rec.mid(3290, 10), QByteArray("\x09" "Contratto"));
}

// --- accessibility -------------------------------------------------------------------

TEST_F(FrmAnagraficaTest, EveryControlHasAnAccessibleNameAndThePositionShowsItsValue)
{
    // Walks every child widget: each line edit and button must carry an accessible name. The
    // failure output names the widget, its class and its parent.
    for (QWidget* w : frm->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString() << " " << w->metaObject()->className() << " in " << w->parentWidget()->objectName().toStdString();
        }
    }
    EXPECT_EQ(frm->lblPosizione->accessibleName(), QStringLiteral("Posizione in archivio"));
}

// Return enters the next field with its text selected, so what is typed
// replaces it: "1200" into "Importo totale" showing "0,00" is 1200,00 and
// "10" into "Giorni di preavviso" showing "0" is 10.
TEST_F(FrmAnagraficaTest, ReturnEntersTheNextFieldWithItsTextSelected)
{
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    frm->txtScadenza->setFocus();
    utente::Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), frm->txtPreavviso);
    // Entering by Return selects the whole text, so typing replaces "0" instead of appending to
    // it.
    EXPECT_EQ(frm->txtPreavviso->selectedText(), QStringLiteral("0"));
    utente::Digita(QStringLiteral("10"));
    EXPECT_EQ(frm->txtPreavviso->text(), QStringLiteral("10"));
    utente::Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), frm->txtTotale);
    EXPECT_EQ(frm->txtTotale->selectedText(), QStringLiteral("0,00"));
    utente::Digita(QStringLiteral("1200"));
    // Until Return the amount stays as typed; Return applies the exit rule ("1200,00") and moves
    // on to txtFrazionamento.
    EXPECT_EQ(frm->txtTotale->text(), QStringLiteral("1200"));
    utente::Tasto(Qt::Key_Return);
    EXPECT_EQ(frm->txtTotale->text(), QStringLiteral("1200,00"));
    EXPECT_EQ(QApplication::focusWidget(), frm->txtFrazionamento);
}

// The two province boxes upper-case each key also while their list is
// open, and a click on another field while it is open goes there at once.
TEST_F(FrmAnagraficaTest, ProvinceBoxesWithTheirListOpen)
{
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    // Each triple is the field before the province box, the box and the field after it; the helper
    // types "12" with the list open and clicks the following field.
    for (auto [prima, prov, dopo] : {std::tuple{frm->txtComuneNasc, frm->txtProvNasc, frm->txtIva},
                                     std::tuple{frm->txtComuneRes, frm->txtProvRes, frm->txtStato}}) {
        utente::ProvinciaConListaAperta(prima, prov, dopo, QStringLiteral("12"));
    }
}

// One Return in a province box with its list open goes on along the
// Return order, after taking the entry chosen with the arrows.
TEST_F(FrmAnagraficaTest, ReturnInAProvinceBoxWithItsListOpenMovesOn)
{
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->cmdNuovoClick();
    // The same triples for Return with the list open: the entry chosen with the arrows is taken
    // and the focus goes on to the field after the box.
    for (auto [prima, prov, dopo] : {std::tuple{frm->txtComuneNasc, frm->txtProvNasc, frm->txtIva},
                                     std::tuple{frm->txtComuneRes, frm->txtProvRes, frm->txtStato}}) {
        utente::ProvinciaReturnConListaAperta(prima, prov, dopo, QStringLiteral("12"));
    }
}

}  // namespace
