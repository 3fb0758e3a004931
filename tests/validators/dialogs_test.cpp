/*
 * Tests the four check dialogs (VAT number, fiscal code, credit card, IBAN) and the opener
 * functions that show them. A RecordingHost lives through each test and collects every message the
 * dialogs show and the class name of every modal dialog an opener runs; with `onModal` set, the
 * test inspects or drives the dialog in place of a real modal run. Message tests seed the input
 * with setText and press "Controlla" through `Verifica`, while key tests type through the edit's
 * own `TypeKey`, so the key filter and typing limit apply only to the latter.
 */
#include "platform/widgets.h"
#include "recording_host.h"
#include "validators/frmcarta.h"
#include "validators/frmcodfisc.h"
#include "validators/frmiban.h"
#include "validators/frmpartitaiva.h"
#include "validators/openers.h"

#include <QPointer>
#include <gtest/gtest.h>

using platform::MsgKind;

namespace {

// The gap between the two paragraphs of a message; expected texts join their paragraphs with it.
const QString CRLF2 = QStringLiteral("\r\n\r\n");

// One check: the text the opener puts into the input, the message expected
// and whether the dialog stays open for a correction.
struct Verdetto {
    // UTF-8 text put straight into the input, so it can break the key filter and the typing limit.
    const char* input;
    // Warning for a wrong length or wrong number, Information for a valid one.
    MsgKind kind;
    // The whole message, compared exactly.
    QString text;
    // True when the dialog keeps showing after the message so the user can correct the input;
    // false when it closes.
    bool staysOpen;
};

// Shows the dialog as its opener would (input already set), moves the focus
// away from the input, presses "Controlla" and checks the one message, the
// dialog's state and, when it stays open, the focus back on the input.
template <class Dialog>
void Verifica(platform::TEdit* Dialog::*input, const Verdetto& v)
{
    // Tags every failure below with the input under test.
    SCOPED_TRACE(v.input);
    // Declared before the dialog, so it exists for the dialog's whole life and records what the
    // check shows.
    RecordingHost host;
    Dialog dlg;
    (dlg.*input)->setText(QString::fromUtf8(v.input));
    dlg.show();
    // The focus is moved off the input first, so a stay-open case proves the dialog put it back
    // rather than never moving it.
    dlg.btnControlla->setFocus();
    // The click handler is called directly; exactly one message must result.
    dlg.btnControllaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, v.kind);
    EXPECT_EQ(host.messages[0].text, v.text);
    // A closing case must leave the dialog hidden after its single message.
    EXPECT_EQ(dlg.isVisible(), v.staysOpen);
    if (v.staysOpen) {
        // Reached through the member pointer, so one template serves all four dialogs.
        EXPECT_EQ(dlg.focusWidget(), dlg.*input);
    }
    // Nothing is written back into the input.
    EXPECT_EQ((dlg.*input)->text(), QString::fromUtf8(v.input));
}

// Types the characters one by one as the user would.
void Digita(platform::TEdit* edit, const QString& chars)
{
    // Key code 0 with the character, so each one passes through the dialog's key handlers as a
    // typed key would.
    for (QChar c : chars)
        edit->TypeKey(0, c);
}

}  // namespace

// ---- VAT number ---------------------------------------------------------------

TEST(TfrmPartitaIva, Layout)
{
    // Constructed without a host: building and showing the dialog must show no message.
    TfrmPartitaIva dlg;
    EXPECT_EQ(dlg.windowTitle(), " Controllo partita IVA");
    EXPECT_EQ(dlg.lblTitolo->text(), "Immettere il numero di partita IVA e premere il pulsante di controllo.");
    EXPECT_EQ(dlg.btnControlla->text(), "Controlla");
    EXPECT_EQ(dlg.btnChiudi->text(), "Chiudi");
    // The edit refuses typing past 11 characters; text set by a caller is not cut.
    EXPECT_EQ(dlg.txtPartitaIva->TypingLimit(), 11);
    // Both the input and the logo must carry an accessible name.
    EXPECT_FALSE(dlg.txtPartitaIva->accessibleName().isEmpty());
    EXPECT_FALSE(dlg.imgLogo->accessibleName().isEmpty());
    dlg.show();
    // Once shown, the input holds the focus.
    EXPECT_EQ(dlg.focusWidget(), dlg.txtPartitaIva);
}

TEST(TfrmPartitaIva, Messages)
{
    // Shown for any length other than 11, empty included, and the dialog stays open.
    const QString lunghezza = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
    // Ends at "Comune di "; each case appends the office name, if any, and the full stop.
    const QString valido = "Il numero di partita IVA digitato risulta VALIDO." + CRLF2 +
                           "E' stato rilasciato dall'Ufficio IVA del Comune di ";
    const QString errato = "Attenzione: il numero di partita IVA digitato risulta ERRATO!" + CRLF2 +
                           "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                           "rilasciato.";
    // The office code is the 8th to 10th digit: "12345678903" gives 890, not in the table, so
    // nothing precedes the stop; "01234560405" gives 040, Forlì; "00000001016" and "00000001206"
    // give 101 and 120, both Bologna 2; "00000001032" gives 103, outside the table.
    const Verdetto casi[] = {
        {"", MsgKind::Warning, lunghezza, true},
        {"1234567890", MsgKind::Warning, lunghezza, true},
        // A longer number passed by a caller is judged whole, not on its first 11 digits.
        {"123456789031", MsgKind::Warning, lunghezza, true},
        {"12345678903", MsgKind::Information, valido + ".", false},  // office code 890
        {"01234560405", MsgKind::Information, valido + QString::fromUtf8("Forlì") + ".", false},
        {"00000001016", MsgKind::Information, valido + "Bologna 2.", false},
        {"00000001206", MsgKind::Information, valido + "Bologna 2.", false},
        // Valid, but the office code is not in the table: nothing before the full stop.
        {"00000001032", MsgKind::Information, valido + ".", false},
        {"00000000000", MsgKind::Information, valido + ".", false},
        {"12345678904", MsgKind::Warning, errato, false},
        // Eleven characters that are not all digits (only a caller can pass them).
        {"1234567890A", MsgKind::Warning, errato, false},
        {"12345 78903", MsgKind::Warning, errato, false},
    };
    // Each case gets its own host and a fresh dialog.
    for (const auto& v : casi)
        Verifica(&TfrmPartitaIva::txtPartitaIva, v);
}

TEST(TfrmPartitaIva, KeyFilterAndTypingLimit)
{
    RecordingHost host;
    TfrmPartitaIva dlg;
    dlg.show();
    // Only digits pass the filter: the letter, blank, minus and dot are dropped.
    Digita(dlg.txtPartitaIva, "12a 3-4.");
    EXPECT_EQ(dlg.txtPartitaIva->text(), "1234");
    // Backspace is not filtered and deletes the last digit.
    dlg.txtPartitaIva->TypeKey(platform::vkBack);
    EXPECT_EQ(dlg.txtPartitaIva->text(), "123");
    Digita(dlg.txtPartitaIva, "4567890312");
    // After "123" plus ten typed digits, the eleventh is the last one taken.
    EXPECT_EQ(dlg.txtPartitaIva->text(), "12345678903");  // the twelfth digit is refused
    // Return moves the focus to "Controlla" and runs no check.
    dlg.txtPartitaIva->TypeKey(platform::vkReturn);
    EXPECT_EQ(dlg.focusWidget(), dlg.btnControlla);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(dlg.isVisible());

    int key = 'A';
    QChar ch = u'a';
    // A letter reaching the key handler is cancelled by clearing both the key code and the
    // character.
    dlg.txtPartitaIvaKeyDown(key, ch);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(ch.isNull());
    // Delete is an editing key and must come back unchanged.
    key = platform::vkDelete;
    ch = QChar();
    dlg.txtPartitaIvaKeyDown(key, ch);
    EXPECT_EQ(key, int(platform::vkDelete));
}

// Chiudi hides the dialog and shows no message.
TEST(TfrmPartitaIva, ChiudiCloses)
{
    RecordingHost host;
    TfrmPartitaIva dlg;
    dlg.show();
    dlg.btnChiudiClick();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(host.messages.empty());
}

// ---- Fiscal code -----------------------------------------------------------------

TEST(TfrmCodFisc, Layout)
{
    TfrmCodFisc dlg;
    EXPECT_EQ(dlg.windowTitle(), " Controllo codice fiscale");
    EXPECT_EQ(dlg.lblTitolo->text(), "Immettere il codice fiscale e premere il pulsante di controllo.");
    // Sixteen characters may be typed.
    EXPECT_EQ(dlg.txtCodFisc->TypingLimit(), 16);
    dlg.show();
    EXPECT_EQ(dlg.focusWidget(), dlg.txtCodFisc);
}

TEST(TfrmCodFisc, Messages)
{
    // Shown for any length but 16; the dialog stays open.
    const QString lunghezza = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
    const QString valido = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
    const QString errato = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
    // Only the check letter is verified, so digits in letter positions pass; lower case is
    // upper-cased before the check, while a blank, an accented letter or a sign outside the
    // accepted range makes it ERRATO and closes the dialog.
    const Verdetto casi[] = {
        {"", MsgKind::Warning, lunghezza, true},
        {"RSSMRA85T10A562", MsgKind::Warning, lunghezza, true},
        {"RSSMRA85T10A562SX", MsgKind::Warning, lunghezza, true},  // judged whole
        {"RSSMRA85T10A562S", MsgKind::Information, valido, false},
        {"rssmra85t10a562s", MsgKind::Information, valido, false},  // upper-cased first
        {"123456789012345A", MsgKind::Information, valido, false},
        {"RSSMRA85T10A562T", MsgKind::Warning, errato, false},
        {"RSSMRA 5T10A562S", MsgKind::Warning, errato, false},  // blank inside
        {"RSSMRÀ85T10A562S", MsgKind::Warning, errato, false},  // accented letter
        {"RSSMRA85T10A562*", MsgKind::Warning, errato, false},
    };
    // Same steps as for the VAT number, on the fiscal code input.
    for (const auto& v : casi)
        Verifica(&TfrmCodFisc::txtCodFisc, v);
}

// Unlike the VAT and card inputs, nothing is refused while typing here.
TEST(TfrmCodFisc, KeysAreNotFilteredAndTextIsUpperCased)
{
    RecordingHost host;
    TfrmCodFisc dlg;
    dlg.show();
    // The trailing blank is trimmed at its key release, and "à" is left as typed because only
    // ASCII letters are upper-cased.
    Digita(dlg.txtCodFisc, "rss-mrà ");
    // Each key release trims and upper-cases (ASCII letters only).
    EXPECT_EQ(dlg.txtCodFisc->text(), QString::fromUtf8("RSS-MRà"));
    // A correction typed in the middle stays where it was typed: the caret
    // does not jump to the end when the text is upper-cased.
    for (int i = 0; i < 3; ++i)
        dlg.txtCodFisc->TypeKey(platform::vkLeft);
    // With "RSS-MRà" (7 characters) the caret starts at 7; three Lefts bring it to 4, so "x" and
    // "y" go in before "M", leaving the caret at 6.
    Digita(dlg.txtCodFisc, "xy");
    EXPECT_EQ(dlg.txtCodFisc->text(), QString::fromUtf8("RSS-XYMRà"));
    EXPECT_EQ(dlg.txtCodFisc->cursorPosition(), 6);
    dlg.txtCodFisc->setCursorPosition(0);
    // The blank typed at 0 is trimmed on release, the caret falling back to 0, so "a" then lands
    // first and the caret ends at 1.
    Digita(dlg.txtCodFisc, " a");  // a leading blank is trimmed away
    EXPECT_EQ(dlg.txtCodFisc->text(), QString::fromUtf8("ARSS-XYMRà"));
    EXPECT_EQ(dlg.txtCodFisc->cursorPosition(), 1);
    // Return moves on to "Controlla" without checking.
    dlg.txtCodFisc->TypeKey(platform::vkReturn);
    EXPECT_EQ(dlg.focusWidget(), dlg.btnControlla);
    EXPECT_TRUE(host.messages.empty());
}

// ---- Credit card -------------------------------------------------------------------

TEST(TfrmCarta, Layout)
{
    TfrmCarta dlg;
    EXPECT_EQ(dlg.windowTitle(), " Controllo carta di credito");
    EXPECT_EQ(dlg.lblTitolo->text(),
              "Immettere il numero di carta di credito e premere il pulsante di controllo.");
    // Thirty characters leave room for separators between the digits.
    EXPECT_EQ(dlg.txtNumero->TypingLimit(), 30);
    dlg.show();
    EXPECT_EQ(dlg.focusWidget(), dlg.txtNumero);
}

TEST(TfrmCarta, Messages)
{
    const QString vuoto = "Attenzione: immettere il numero di carta di credito prima di premere il pulsante "
                          "di controllo.";
    // The valid message repeats the number exactly as given, separators included, and names the
    // brand.
    auto valido = [](const QString& numero, const QString& tipo) {
        return "Il numero di carta di credito " + numero + " risulta valido." + CRLF2 +
               QString::fromUtf8("La carta di credito è del tipo ") + tipo + ".";
    };
    const QString errato = "Attenzione: il numero digitato risulta ERRATO!" + CRLF2 +
                           QString::fromUtf8("Non è quindi possibile fornire informazioni relative al tipo "
                                             "di carta di credito.");
    // A valid number whose first two digits match no brand gets its own message.
    const QString senzaTipo = "Il numero di carta di credito 3200000000000002 risulta valido." + CRLF2 +
                              QString::fromUtf8("Non è possibile stabilire il tipo di carta di credito.");
    // Blank-only input counts as empty; a valid number with first digit 2 or 7, a lone "0" and
    // separators alone all count as ERRATO.
    const Verdetto casi[] = {
        {"", MsgKind::Warning, vuoto, true},
        {"    ", MsgKind::Warning, vuoto, true},
        {"4111111111111111", MsgKind::Information, valido("4111111111111111", "Visa"), false},
        {"5555555555554444", MsgKind::Information, valido("5555555555554444", "MasterCard"), false},
        {"6011111111111117", MsgKind::Information, valido("6011111111111117", "Discover"), false},
        {"378282246310005", MsgKind::Information, valido("378282246310005", "American Express"), false},
        {"30569309025904", MsgKind::Information,
         valido("30569309025904", "Diner's Club / Carte Blanche"), false},
        {"3530111333300000", MsgKind::Information, valido("3530111333300000", "JCB"), false},
        // The message repeats the text with its separators; the brand comes
        // from the digits, so a separator after the first digit hides nothing.
        {"4111-1111-1111-1111", MsgKind::Information, valido("4111-1111-1111-1111", "Visa"), false},
        {"3 7828 224631 0005", MsgKind::Information, valido("3 7828 224631 0005", "American Express"), false},
        // Every digit counts, also those beyond the 20th character.
        {"4111   1111   1111   1111", MsgKind::Information,
         valido("4111   1111   1111   1111", "Visa"), false},
        {"4111   1111   1111   1112", MsgKind::Warning, errato, false},
        // Valid, but no brand row for 32: said plainly instead of closing silently.
        {"3200000000000002", MsgKind::Information, senzaTipo, false},
        {"4111111111111112", MsgKind::Warning, errato, false},
        {"2223000048400011", MsgKind::Warning, errato, false},  // first digit 2
        {"7111111111111114", MsgKind::Warning, errato, false},
        {"0", MsgKind::Warning, errato, false},
        {"--", MsgKind::Warning, errato, false},
    };
    // Same steps on the card number input.
    for (const auto& v : casi)
        Verifica(&TfrmCarta::txtNumero, v);
}

TEST(TfrmCarta, KeyFilter)
{
    RecordingHost host;
    TfrmCarta dlg;
    dlg.show();
    // The key filter keeps digits only, though a caller's text may hold separators.
    Digita(dlg.txtNumero, "4111 x-1111");
    EXPECT_EQ(dlg.txtNumero->text(), "41111111");
    // Left brings the caret from 8 to 7, so Backspace removes the seventh digit, not the last:
    // "41111111" becomes "4111111".
    dlg.txtNumero->TypeKey(platform::vkLeft);
    dlg.txtNumero->TypeKey(platform::vkBack);
    EXPECT_EQ(dlg.txtNumero->text(), "4111111");
    // Return only moves the focus; no message appears.
    dlg.txtNumero->TypeKey(platform::vkReturn);
    EXPECT_EQ(dlg.focusWidget(), dlg.btnControlla);
    EXPECT_TRUE(host.messages.empty());
}

// ---- IBAN ---------------------------------------------------------------------------

TEST(TfrmIban, Layout)
{
    TfrmIban dlg;
    EXPECT_EQ(dlg.windowTitle(), " Controllo IBAN");
    EXPECT_EQ(dlg.lblTitolo->text(), "Immettere l'IBAN e premere il pulsante di controllo.");
    // Typing stops at 27 characters, the length the message demands.
    EXPECT_EQ(dlg.txtIban->TypingLimit(), 27);
    dlg.show();
    EXPECT_EQ(dlg.focusWidget(), dlg.txtIban);
}

TEST(TfrmIban, Messages)
{
    const QString lunghezza = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
    const QString valido = QString::fromUtf8("L'IBAN digitato è VALIDO.");
    const QString errato = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");
    // Length is judged after trimming: a trailing blank brings 27 characters to 26 and a length
    // warning, while a blank inside passes the length test and the number ends ERRATO.
    const Verdetto casi[] = {
        {"", MsgKind::Warning, lunghezza, true},
        {"DE89370400440532013000", MsgKind::Warning, lunghezza, true},  // foreign length
        {"IT60 X054 2811 1010 0000 0123 456", MsgKind::Warning, lunghezza, true},
        {"IT60X05428111010000001234567", MsgKind::Warning, lunghezza, true},  // judged whole
        {"IT60X0542811101000000123456", MsgKind::Information, valido, false},
        {"it60x0542811101000000123456", MsgKind::Information, valido, false},
        {"IT73X0542811101IBAN00123456", MsgKind::Information, valido, false},
        {"IT60X0542811101000000123465", MsgKind::Warning, errato, false},
        // 27 characters with a blank: passes the length test, loses the blank.
        {"IT60X054281110100000012345 ", MsgKind::Warning, lunghezza, true},  // trailing blank is trimmed
        {"IT60X05428111 1000000123456", MsgKind::Warning, errato, false},
        {"IT60X0542811101000000-23456", MsgKind::Warning, errato, false},
    };
    // Same steps on the IBAN input.
    for (const auto& v : casi)
        Verifica(&TfrmIban::txtIban, v);
}

TEST(TfrmIban, KeyUpUpperCases)
{
    RecordingHost host;
    TfrmIban dlg;
    dlg.show();
    // A blank typed at the end disappears at its key release.
    Digita(dlg.txtIban, "it60 x");
    // The blank typed after "it60" is gone by the time "x" is typed, and letters come out in
    // capitals.
    EXPECT_EQ(dlg.txtIban->text(), "IT60X");
    dlg.txtIban->TypeKey(platform::vkReturn);
    EXPECT_EQ(dlg.focusWidget(), dlg.btnControlla);
    EXPECT_TRUE(host.messages.empty());
}

// ---- Openers ----------------------------------------------------------------------------

namespace {

// Runs an opener and reports the class shown, the text of its input, and
// whether the dialog was freed afterwards.
struct Aperto {
    // Class name the host recorded for the modal dialog.
    QString classe;
    // Text of the dialog's input as it stood when the dialog was run.
    QString testo;
    // True when the dialog no longer existed once the opener returned.
    bool liberato = false;
    // Parent of the dialog, compared with the widget passed to the opener.
    QWidget* owner = nullptr;
};

// Runs one opener on `text` with a fresh host and owner, reading the dialog while the host stands
// in for its modal run.
template <class Opener>
Aperto Apri(Opener opener, const QString& text)
{
    RecordingHost host;
    QWidget owner;
    Aperto r;
    // QPointer becomes null when the dialog is destroyed, which is how freeing is detected after
    // the opener returns.
    QPointer<QDialog> shown;
    host.onModal = [&](QDialog& dlg) {
        shown = &dlg;
        r.owner = dlg.parentWidget();
        // Each dialog class keeps its text in a differently named edit, so the right one is found
        // by cast.
        if (auto* d = qobject_cast<TfrmPartitaIva*>(&dlg))
            r.testo = d->txtPartitaIva->text();
        else if (auto* d = qobject_cast<TfrmCodFisc*>(&dlg))
            r.testo = d->txtCodFisc->text();
        else if (auto* d = qobject_cast<TfrmCarta*>(&dlg))
            r.testo = d->txtNumero->text();
        else if (auto* d = qobject_cast<TfrmIban*>(&dlg))
            r.testo = d->txtIban->text();
        // Taken as the result of the modal run; the dialog is never shown.
        return 0;
    };
    opener(&owner, text);
    // Each opening must run exactly one modal dialog.
    EXPECT_EQ(host.modalDialogs.size(), 1u);
    if (!host.modalDialogs.empty())
        r.classe = host.modalDialogs[0];
    r.liberato = shown.isNull();
    // The opener must parent the dialog to the widget it was given.
    if (r.owner != &owner)
        ADD_FAILURE() << "dialog not owned by the opener";
    return r;
}

}  // namespace

// An opener trims the text but never cuts it to the dialog's typing limit.
TEST(Openers, PassTheTrimmedTextWholeAndFreeTheDialog)
{
    using namespace validators;
    // One opening: the opener, the caller's text, the class expected and the input text expected.
    const struct {
        void (*opener)(QWidget*, const QString&);
        const char* text;
        const char* classe;
        const char* testo;
    } casi[] = {
        {ApriPartitaIva, "  12345678903 ", "TfrmPartitaIva", "12345678903"},
        {ApriPartitaIva, "", "TfrmPartitaIva", ""},
        {ApriPartitaIva, "1234567890312345", "TfrmPartitaIva", "1234567890312345"},  // not cut
        {ApriCodFisc, "", "TfrmCodFisc", ""},
        {ApriCodFisc, "   ", "TfrmCodFisc", ""},
        {ApriCodFisc, " rssmra85t10a562s ", "TfrmCodFisc", "rssmra85t10a562s"},
        {ApriCodFisc, "RSSMRA85T10A562SXYZ", "TfrmCodFisc", "RSSMRA85T10A562SXYZ"},
        {ApriCodFisc, " 12345678903 ", "TfrmPartitaIva", "12345678903"},
        {ApriCodFisc, "123", "TfrmPartitaIva", "123"},
        {ApriCodFisc, "123 456", "TfrmCodFisc", "123 456"},
        {ApriCarta, " 4111 1111 1111 1111 1111 1111 1111 ", "TfrmCarta",
         "4111 1111 1111 1111 1111 1111 1111"},
        {ApriIban, "\tIT60X0542811101000000123456 ", "TfrmIban", "IT60X0542811101000000123456"},
    };
    // Every case must free its dialog before the opener returns.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.text);
        const Aperto r = Apri(c.opener, QString::fromUtf8(c.text));
        EXPECT_EQ(r.classe, c.classe);
        EXPECT_EQ(r.testo, c.testo);
        EXPECT_TRUE(r.liberato);
    }
}

TEST(Openers, EachOpeningIsAFreshDialog)
{
    RecordingHost host;
    QWidget owner;
    std::vector<QString> seen;
    host.onModal = [&](QDialog& dlg) {
        // Both texts below hold letters or nothing, so ApriCodFisc shows its own dialog each time
        // and the cast holds.
        auto& d = static_cast<TfrmCodFisc&>(dlg);
        seen.push_back(d.txtCodFisc->text());
        // Text changed during the first opening must not show up in the second.
        d.txtCodFisc->setText("TYPED");  // what the user typed dies with the dialog
        return 0;
    };
    validators::ApriCodFisc(&owner, "ABC");
    validators::ApriCodFisc(&owner, "");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "ABC");
    EXPECT_EQ(seen[1], "");
    // No dialog is left behind as a child of the owner.
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}

TEST(Openers, TheOpenedDialogChecksWhatItWasGiven)
{
    RecordingHost host;
    QWidget owner;
    host.onModal = [](QDialog& dlg) {
        dlg.show();
        // All four dialogs share TfrmControllo, so one cast reaches the check of whichever dialog
        // opened.
        static_cast<TfrmControllo&>(dlg).btnControllaClick();
        // A valid input closes its dialog after the message.
        EXPECT_FALSE(dlg.isVisible());
        return 0;
    };
    validators::ApriPartitaIva(&owner, " 01234560405 ");
    validators::ApriIban(&owner, "it60x0542811101000000123456");
    ASSERT_EQ(host.messages.size(), 2u);
    // The blanks around " 01234560405 " were trimmed before the check, so office 040 is named.
    EXPECT_TRUE(host.messages[0].text.contains(QString::fromUtf8("del Comune di Forlì.")));
    // The lower-case IBAN passes as given to the opener.
    EXPECT_EQ(host.messages[1].text, QString::fromUtf8("L'IBAN digitato è VALIDO."));
}
