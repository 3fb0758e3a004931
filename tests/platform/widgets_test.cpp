#include "platform/application.h"
#include "platform/widgets.h"
#include "recording_host.h"
#include "utente.h"
#include "vista_campo.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;

TEST(TEdit, TypingLimitBindsTypingAndPastingOnly)
{
    TEdit e;
    e.SetTypingLimit(3);
    e.TypeKey(0, 'a');
    e.TypeKey(0, 'b');
    e.TypeKey(0, 'c');
    e.TypeKey(0, 'd');
    EXPECT_EQ(e.text(), "abc");

    e.setText("1234567890123");  // text the program sets is kept whole
    EXPECT_EQ(e.text(), "1234567890123");
    e.end(false);
    e.TypeKey(vkBack);  // shortening is allowed even past the limit
    EXPECT_EQ(e.text(), "123456789012");
    e.TypeKey(0, 'x');
    EXPECT_EQ(e.text(), "123456789012");

    e.clear();
    QApplication::clipboard()->setText("hello");
    e.paste();
    EXPECT_EQ(e.text(), "");  // a paste that would pass the limit is refused
}

TEST(TEdit, KeyDownCanDiscardKeys)
{
    TEdit e;
    std::vector<int> seen;
    e.OnKeyDown = [&](int& key, QChar& ch) {
        seen.push_back(key);
        if (!ch.isNull() && !ch.isDigit()) {
            key = 0;
            ch = QChar();
        }
    };
    e.TypeKey(0, '1');
    e.TypeKey(0, 'x');
    e.TypeKey(0, '2');
    e.TypeKey(vkReturn);
    EXPECT_EQ(e.text(), "12");
    EXPECT_EQ(seen.back(), vkReturn);
}

TEST(TEdit, EnterAndExitRunWhenTheFieldIsEnteredOrLeftNotWhenItsWindowIsSwitchedOrGoesAway)
{
    // A window that is switched away from, hidden or destroyed with the
    // focus in one of its fields must not run that field's handlers.
    for (const bool distruggi : {false, true}) {
        auto* finestra = new QWidget;
        auto* a = new TEdit(finestra);
        auto* b = new TEdit(finestra);
        b->move(0, 40);
        std::vector<QString> uscite;
        a->OnExit = [&] { uscite.push_back(QStringLiteral("a")); };
        auto* memo = new TMemo(finestra);
        memo->move(0, 80);
        memo->OnExit = [&] { uscite.push_back(QStringLiteral("memo")); };
        finestra->show();
        QApplication::setActiveWindow(finestra);
        a->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(a->hasFocus());
        b->setFocus();  // leaving the field runs its exit handler
        EXPECT_EQ(uscite, std::vector<QString>{QStringLiteral("a")});
        memo->setFocus();
        a->setFocus();
        EXPECT_EQ(uscite, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("memo")}));
        uscite.clear();
        // another window (a message box) taking the activation and giving it
        // back is no leaving of the field either: its exit rule would wipe
        // what the user typed
        int entrate = 0;
        a->OnEnter = [&] { ++entrate; };
        QWidget scatola;
        scatola.show();
        QApplication::setActiveWindow(&scatola);
        QApplication::processEvents();
        ASSERT_FALSE(a->hasFocus());
        QApplication::setActiveWindow(finestra);
        QApplication::processEvents();
        ASSERT_TRUE(a->hasFocus());
        EXPECT_TRUE(uscite.empty());
        EXPECT_EQ(entrate, 0);
        if (distruggi)
            delete finestra;
        else
            finestra->hide();
        QApplication::processEvents();
        EXPECT_TRUE(uscite.empty()) << (distruggi ? "destroyed" : "hidden");
        if (!distruggi)
            delete finestra;
    }
}

TEST(TApplication, ErrorEscapingAHandlerIsShownAndTheLoopGoesOn)
{
    RecordingHost host;
    auto* app = static_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // the test runner's application is a plain QApplication; exercise the
    // reporting path the application object uses
    ReportUnhandled("guasto");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(host.messages[0].text, "Attenzione: guasto");
}

// A plain label with an accessible name hides its text from a screen reader;
// a value label gives its caption as name and what it shows as value and
// description, following every change of the text.
TEST(ValueLabel, ExposesTheCaptionAsNameAndTheShownTextAsValue)
{
    QWidget w;
    auto* plain = new QLabel(QStringLiteral("12,50"), &w);
    plain->setAccessibleName(QStringLiteral("TOTALE:"));
    auto* value = new QLabel(QStringLiteral("12,50"), &w);
    ValueLabel(value, QStringLiteral("&TOTALE: "));

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plain);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("TOTALE:"));
    EXPECT_EQ(a->text(QAccessible::Value), QString());  // why the helper exists

    QAccessibleInterface* v = QAccessible::queryAccessibleInterface(value);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->role(), QAccessible::StaticText);
    for (const QString& testo : {QStringLiteral("12,50"), QStringLiteral("€ 1.234,5678"), QString()}) {
        value->setText(testo);
        EXPECT_EQ(v->text(QAccessible::Name), QStringLiteral("TOTALE:"));
        EXPECT_EQ(v->text(QAccessible::Value), testo);
        EXPECT_EQ(v->text(QAccessible::Description), testo);
    }
    EXPECT_EQ(value->accessibleName(), QStringLiteral("TOTALE:"));
}

namespace {

// Where the caret of an edit is drawn after the edit has been painted (the
// edit scrolls its text when it paints).
int CaretX(QLineEdit& e)
{
    e.grab();
    return e.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

}  // namespace

// A text the program sets into an edit without the focus is shown from its
// first character, not scrolled to its end; typing afterwards goes on where
// the text left the caret, and the upper-casing done on key release while
// typing keeps the caret after the last key.
TEST(TEdit, ProgramTextShowsFromItsStartAndTypingIsUnaffected)
{
    const QString lungo = QStringLiteral("3 712345 - Cell. 347 1234567");
    QWidget w;
    auto* e = new TEdit(&w);
    auto* altro = new TEdit(&w);
    e->setGeometry(0, 0, 60, 24);
    altro->setGeometry(0, 30, 60, 24);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    altro->setFocus();

    QLineEdit plain(&w);  // what a plain edit does with the same text
    plain.setGeometry(0, 60, 60, 24);
    plain.setText(lungo);
    EXPECT_EQ(plain.cursorPosition(), lungo.size());
    EXPECT_GT(CaretX(plain), 40);

    for (int volta = 0; volta < 2; ++volta) {  // the same text again too
        e->setText(lungo);
        EXPECT_EQ(e->cursorPosition(), 0);
        EXPECT_FALSE(e->hasSelectedText());
        EXPECT_LT(CaretX(*e), 8);
    }

    // unfocused typing (as the tests drive it) appends, as before
    e->TypeKey(0, 'x');
    EXPECT_EQ(e->text(), lungo + "x");
    // upper-casing on key release keeps the caret after the typed key
    e->OnKeyUp = [e] { e->setText(e->text().toUpper()); };
    e->TypeKey(0, 'y');
    e->TypeKey(0, 'z');
    EXPECT_EQ(e->text(), (lungo + "xyz").toUpper());
    e->OnKeyUp = nullptr;

    // the program bringing the focus to the edit selects its whole text,
    // which typing replaces
    e->setText(lungo);
    ASSERT_EQ(e->cursorPosition(), 0);
    e->setFocus();
    ASSERT_TRUE(e->hasFocus());
    EXPECT_EQ(e->selectedText(), lungo);
    e->TypeKey(0, '8');
    EXPECT_EQ(e->text(), QStringLiteral("8"));
    // the window giving the focus back puts the caret where the text left it
    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    QApplication::processEvents();
    ASSERT_FALSE(e->hasFocus());
    e->setText(lungo);
    ASSERT_EQ(e->cursorPosition(), 0);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    ASSERT_TRUE(e->hasFocus());
    EXPECT_FALSE(e->hasSelectedText());
    EXPECT_EQ(e->cursorPosition(), lungo.size());
    e->TypeKey(0, '8');
    EXPECT_EQ(e->text(), lungo + "8");
    // in the edit with the focus a program text keeps Qt's caret...
    e->setText(lungo);
    EXPECT_EQ(e->cursorPosition(), lungo.size());
    // ...unless it is asked to show the start, where typing then goes
    e->ShowFromStart();
    EXPECT_EQ(e->cursorPosition(), 0);
    e->TypeKey(0, '9');
    EXPECT_EQ(e->text(), "9" + lungo);

    // a selection made by the program is left alone
    altro->setFocus();
    e->selectAll();
    EXPECT_EQ(e->selectedText(), "9" + lungo);
}

namespace {

// A window of three edits with their highlights, shown and active, that
// records which handlers ran.
struct TreCampi {
    QWidget finestra;
    TEdit* prima = new TEdit(&finestra);
    TEdit* campo = new TEdit(&finestra);
    TEdit* dopo = new TEdit(&finestra);
    std::vector<THighlight*> evidenze;
    std::vector<QString> eventi;

    TreCampi()
    {
        finestra.resize(300, 200);
        int y = 10;
        for (TEdit* e : {prima, campo, dopo}) {
            e->setGeometry(10, y, 200, 26);
            y += 40;
            auto* h = new THighlight(&finestra);
            h->Around(e);
            evidenze.push_back(h);
            const QString nome = e == prima ? QStringLiteral("prima") : e == campo ? QStringLiteral("campo") : QStringLiteral("dopo");
            e->setAccessibleName(nome);
            e->OnEnter = [this, nome] { eventi.push_back(QStringLiteral("entra ") + nome); };
            e->OnExit = [this, nome] { eventi.push_back(QStringLiteral("esce ") + nome); };
            BindHighlight(e, h);
        }
        prima->setText(QStringLiteral("abc"));
        campo->setText(QStringLiteral("0,00"));
        dopo->setText(QStringLiteral("xyz"));
    }

    // The edits whose highlight is on.
    std::vector<TEdit*> Evidenziati() const
    {
        std::vector<TEdit*> accesi;
        const TEdit* campi[] = {prima, campo, dopo};
        for (std::size_t i = 0; i < evidenze.size(); ++i)
            if (!evidenze[i]->isHidden())
                accesi.push_back(const_cast<TEdit*>(campi[i]));
        return accesi;
    }
};

// Gives the activation to another window and waits for it.
struct AltraFinestra {
    QWidget w;
    bool Attiva() { return utente::MostraAttiva(&w); }
};

}  // namespace

// However the focus enters an edit by the keyboard or by the program, the
// whole text is selected and typing replaces it; a mouse click puts the
// caret where it lands instead.
TEST(TEdit, EnteringByKeyboardOrProgramSelectsTheWholeTextAClickPlacesTheCaret)
{
    struct Caso {
        const char* come;
        std::function<void(TreCampi&)> entra;
        bool selezionato;
        QString dopoDigitato;  // the text after typing "1200"
    };
    const std::vector<Caso> casi = {
        {"Tab", [](TreCampi& t) { t.prima->setFocus(); utente::Tasto(Qt::Key_Tab); }, true, "1200"},
        {"Backtab", [](TreCampi& t) { t.dopo->setFocus(); utente::Tasto(Qt::Key_Tab, Qt::ShiftModifier); }, true, "1200"},
        {"program", [](TreCampi& t) { t.prima->setFocus(); t.campo->setFocus(); }, true, "1200"},
        {"Return order",
         [](TreCampi& t) {
             t.prima->OnKeyDown = [&t](int& key, QChar&) {
                 if (key == vkReturn)
                     t.campo->setFocus();
             };
             t.prima->setFocus();
             utente::Tasto(Qt::Key_Return);
         },
         true, "1200"},
        {"shortcut", [](TreCampi& t) { t.prima->setFocus(); t.campo->setFocus(Qt::ShortcutFocusReason); }, true, "1200"},
        // a click right of the text puts the caret after it
        {"click",
         [](TreCampi& t) {
             t.prima->setFocus();
             utente::Clic(t.campo, QPoint(t.campo->width() - 8, t.campo->height() / 2));
         },
         false, "0,001200"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.come);
        TreCampi t;
        ASSERT_TRUE(utente::MostraAttiva(&t.finestra));
        t.eventi.clear();
        caso.entra(t);
        ASSERT_EQ(QApplication::focusWidget(), t.campo);
        EXPECT_EQ(t.campo->selectedText(), caso.selezionato ? QStringLiteral("0,00") : QString());
        EXPECT_EQ(t.eventi.back(), QStringLiteral("entra campo"));
        EXPECT_EQ(t.Evidenziati(), std::vector<TEdit*>{t.campo});
        utente::Digita(QStringLiteral("1200"));
        EXPECT_EQ(t.campo->text(), caso.dopoDigitato);
    }
}

// Another window taking the activation and giving it back (a message box)
// neither leaves nor enters the field, and keeps its text and selection;
// the program moving the focus while its window is not active (after the
// message box) enters the new field at once, with its text selected, and
// leaves the one before: one highlight, on the field with the focus.
TEST(TEdit, FocusMovesOfTheProgramInAnInactiveWindowEnterAndLeaveFields)
{
    TreCampi t;
    AltraFinestra scatola;
    ASSERT_TRUE(utente::MostraAttiva(&t.finestra));
    utente::Clic(t.campo, QPoint(4, t.campo->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), t.campo);
    t.campo->setCursorPosition(1);
    t.eventi.clear();

    // a message box comes and goes: nothing entered or left, caret kept
    ASSERT_TRUE(scatola.Attiva());
    EXPECT_FALSE(t.campo->hasFocus());
    ASSERT_TRUE(utente::MostraAttiva(&t.finestra));
    EXPECT_EQ(QApplication::focusWidget(), t.campo);
    EXPECT_TRUE(t.eventi.empty());
    EXPECT_EQ(t.campo->cursorPosition(), 1);
    EXPECT_FALSE(t.campo->hasSelectedText());
    EXPECT_EQ(t.Evidenziati(), std::vector<TEdit*>{t.campo});

    // a message box, then the program puts the focus on another field
    ASSERT_TRUE(scatola.Attiva());
    t.dopo->setFocus();
    EXPECT_EQ(t.eventi, (std::vector<QString>{QStringLiteral("esce campo"), QStringLiteral("entra dopo")}));
    EXPECT_EQ(t.Evidenziati(), std::vector<TEdit*>{t.dopo});
    ASSERT_TRUE(utente::MostraAttiva(&t.finestra));
    EXPECT_EQ(QApplication::focusWidget(), t.dopo);
    EXPECT_EQ(t.eventi.size(), 2u);  // coming back enters nothing more
    EXPECT_EQ(t.Evidenziati(), std::vector<TEdit*>{t.dopo});
    utente::Digita(QStringLiteral("10"));
    EXPECT_EQ(t.dopo->text(), QStringLiteral("10"));

    // ...or on the field that already had it: its text is selected again,
    // its enter handler does not run twice
    t.dopo->setText(QStringLiteral("xyz"));
    t.dopo->setCursorPosition(3);
    t.eventi.clear();
    ASSERT_TRUE(scatola.Attiva());
    t.dopo->setFocus();
    ASSERT_TRUE(utente::MostraAttiva(&t.finestra));
    EXPECT_TRUE(t.eventi.empty());
    EXPECT_EQ(t.dopo->selectedText(), QStringLiteral("xyz"));
    EXPECT_EQ(t.Evidenziati(), std::vector<TEdit*>{t.dopo});

    // the window closed with a field entered and shown again with the
    // program's focus on another one
    t.finestra.hide();
    QApplication::processEvents();
    EXPECT_TRUE(t.eventi.empty());
    EXPECT_EQ(t.Evidenziati(), std::vector<TEdit*>{t.dopo});
    ASSERT_TRUE(scatola.Attiva());  // (the window that shows up instead)
    t.prima->setFocus();
    EXPECT_EQ(t.eventi, (std::vector<QString>{QStringLiteral("esce dopo"), QStringLiteral("entra prima")}));
    ASSERT_TRUE(utente::MostraAttiva(&t.finestra));
    EXPECT_EQ(t.eventi.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), t.prima);
    EXPECT_EQ(t.Evidenziati(), std::vector<TEdit*>{t.prima});
    EXPECT_EQ(t.prima->selectedText(), QStringLiteral("abc"));
}

namespace {

// A window with two number fields, 12 points bold and right-aligned as the
// program's amounts are: one 100 pixels wide, one 300.
struct DueNumeri {
    QWidget finestra;
    TEdit* stretto = new TEdit(&finestra);
    TEdit* largo = new TEdit(&finestra);

    DueNumeri()
    {
        finestra.resize(400, 140);
        stretto->setGeometry(10, 10, 100, 26);
        largo->setGeometry(10, 50, 300, 26);
        for (TEdit* e : {stretto, largo}) {
            QFont f = e->font();
            f.setBold(true);
            f.setPointSize(12);
            e->setFont(f);
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->SetNumero();
        }
    }
};

// A press at `da`, a move to `a` and a release there, with the left button.
void Trascina(QWidget* w, QPoint da, QPoint a)
{
    QWindow* finestra = w->window()->windowHandle();
    QTest::mousePress(finestra, Qt::LeftButton, Qt::NoModifier, w->mapTo(w->window(), da));
    QTest::mouseMove(finestra, w->mapTo(w->window(), a));
    QTest::mouseRelease(finestra, Qt::LeftButton, Qt::NoModifier, w->mapTo(w->window(), a));
}

// Where the caret stands before character `posizione` of the edit's text
// (asked of the edit with the focus, which then goes back where it was).
QPoint PuntoDelCarattere(TEdit* e, int posizione)
{
    QWidget* fuoco = QApplication::focusWidget();
    e->setFocus();
    const int prima = e->cursorPosition();
    e->setCursorPosition(posizione);
    e->grab();  // the edit places its text when it paints
    const QPoint p = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    e->setCursorPosition(prima);
    if (fuoco)
        fuoco->setFocus();
    return p;
}

}  // namespace

// A number wider than its field is drawn smaller, just as far as it needs,
// and keeps its text; a number that fits, or a field made wide enough,
// shows the field's own size again. An edit that is not a number field
// keeps its size and scrolls.
TEST(TEdit, ANumberFieldShowsTheWholeNumberInTheLargestSizeThatHoldsIt)
{
    DueNumeri d;
    ASSERT_TRUE(utente::MostraAttiva(&d.finestra));
    const QString numero = QStringLiteral("123456789012345,00");
    d.stretto->setFocus();
    EXPECT_TRUE(vista::Intero(d.stretto, numero));
    EXPECT_EQ(d.stretto->text(), numero);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d.stretto)->text(QAccessible::Value), numero);
    const qreal punti = d.stretto->font().pointSizeF();
    EXPECT_LT(punti, 12);
    EXPECT_TRUE(d.stretto->font().bold());
    // half a point more and the number would scroll
    const QFont adatto = d.stretto->font();
    QFont grande = adatto;
    grande.setPointSizeF(punti + 0.5);
    d.stretto->setFont(grande);
    EXPECT_FALSE(vista::Intero(d.stretto, numero));
    d.stretto->setFont(adatto);

    // the wide field shows it in its own size
    d.largo->setFocus();
    EXPECT_TRUE(vista::Intero(d.largo, numero));
    EXPECT_EQ(d.largo->font().pointSizeF(), 12);

    // typed digit by digit, the number shrinks as it grows past the room
    d.stretto->setFocus();
    utente::Digita(QStringLiteral("1234567"));
    EXPECT_EQ(d.stretto->font().pointSizeF(), 12);
    utente::Digita(QStringLiteral("89012345"));
    EXPECT_EQ(d.stretto->text(), QStringLiteral("123456789012345"));
    EXPECT_LT(d.stretto->font().pointSizeF(), 12);
    EXPECT_GT(d.stretto->font().pointSizeF(), punti);
    EXPECT_TRUE(vista::Intero(d.stretto, d.stretto->text()));
    // Backspace back to a short number: the own size again
    d.stretto->end(false);
    for (int i = 0; i < 8; ++i)
        utente::Tasto(Qt::Key_Backspace);
    EXPECT_EQ(d.stretto->text(), QStringLiteral("1234567"));
    EXPECT_EQ(d.stretto->font().pointSizeF(), 12);

    // a field made wider takes its own size back
    d.stretto->setText(numero);
    EXPECT_LT(d.stretto->font().pointSizeF(), 12);
    d.stretto->resize(300, 26);
    EXPECT_EQ(d.stretto->font().pointSizeF(), 12);
    EXPECT_TRUE(vista::Intero(d.stretto, numero));

    // a plain edit of the same size keeps its size and scrolls
    auto* testo = new TEdit(&d.finestra);
    testo->setGeometry(10, 90, 100, 26);
    testo->setFont(d.largo->font());
    testo->show();
    testo->setFocus();
    EXPECT_FALSE(vista::Intero(testo, numero));
    EXPECT_EQ(testo->font().pointSizeF(), 12);
}

// A number label: the same for a total that only shows a number.
TEST(EtichettaNumero, ShowsTheWholeNumberInTheLargestSizeThatHoldsIt)
{
    QWidget finestra;
    auto* l = new QLabel(&finestra);
    l->setGeometry(10, 10, 120, 26);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(12);
    l->setFont(f);
    ValueLabel(l, QStringLiteral("Totale"));
    EtichettaNumero(l);
    finestra.show();

    l->setText(QStringLiteral("-9999999999,00"));
    EXPECT_TRUE(vista::Intera(l));
    const qreal punti = l->font().pointSizeF();
    EXPECT_LT(punti, 12);
    EXPECT_EQ(l->text(), QStringLiteral("-9999999999,00"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Value), QStringLiteral("-9999999999,00"));
    QFont grande = l->font();
    grande.setPointSizeF(punti + 0.5);
    l->setFont(grande);
    EXPECT_GT(l->sizeHint().width(), l->width());  // half a point more would be cut

    l->setText(QStringLiteral("12,50"));
    EXPECT_TRUE(vista::Intera(l));
    EXPECT_EQ(l->font().pointSizeF(), 12);
    EXPECT_TRUE(l->font().bold());

    // a plain label of the same size cuts the number
    auto* semplice = new QLabel(&finestra);
    semplice->setGeometry(10, 50, 120, 26);
    semplice->setFrameShape(QFrame::Panel);
    semplice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    semplice->setFont(f);
    semplice->setText(QStringLiteral("-9999999999,00"));
    semplice->show();
    EXPECT_FALSE(vista::Intera(semplice));
}

// A click into a number field that holds only a zero selects it, so typing
// replaces it; a click into another number puts the caret where it lands;
// a drag and a double click select as they do in a plain edit.
TEST(TEdit, AClickIntoALoneZeroSelectsItSoTypingReplacesIt)
{
    struct Caso {
        const char* testo;
        const char* digitato;
        const char* atteso;
    };
    // clicks left of the right-aligned text: the caret would stand first
    for (const Caso c : {Caso{"0,00", "1200", "1200"}, Caso{"0", "12", "12"}, Caso{" 0,00 ", "5,5", "5,5"},
                         Caso{"12,50", "3", "312,50"}, Caso{"0,50", "1", "10,50"}, Caso{"00", "7", "700"}}) {
        SCOPED_TRACE(c.testo);
        DueNumeri d;
        ASSERT_TRUE(utente::MostraAttiva(&d.finestra));
        d.stretto->setFocus();
        d.largo->setText(QString::fromLatin1(c.testo));
        utente::Clic(d.largo, QPoint(8, d.largo->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), d.largo);
        utente::Digita(QString::fromLatin1(c.digitato));
        EXPECT_EQ(d.largo->text(), QString::fromLatin1(c.atteso));
    }
    {
        // also a click into the zero of the field that already has the focus
        DueNumeri d;
        ASSERT_TRUE(utente::MostraAttiva(&d.finestra));
        d.largo->setText(QStringLiteral("0,00"));
        d.largo->setFocus();
        d.largo->setCursorPosition(4);
        const QPoint punto = PuntoDelCarattere(d.largo, 1);
        ASSERT_FALSE(d.largo->hasSelectedText());
        utente::Clic(d.largo, punto);
        EXPECT_EQ(d.largo->selectedText(), QStringLiteral("0,00"));
    }
    {
        // a drag over part of the zero selects that part
        DueNumeri d;
        ASSERT_TRUE(utente::MostraAttiva(&d.finestra));
        d.largo->setText(QStringLiteral("0,00"));
        d.largo->grab();
        Trascina(d.largo, QPoint(d.largo->width() - 4, d.largo->height() / 2), PuntoDelCarattere(d.largo, 1));
        ASSERT_EQ(QApplication::focusWidget(), d.largo);
        EXPECT_EQ(d.largo->selectedText(), QStringLiteral(",00"));
    }
    // a double click selects what it selects in an edit that is no number
    // field
    for (const char* testo : {"0,00", "12,50"}) {
        SCOPED_TRACE(testo);
        DueNumeri d;
        auto* semplice = new TEdit(&d.finestra);
        semplice->setGeometry(d.largo->geometry().translated(0, 40));
        semplice->setFont(d.largo->font());
        semplice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ASSERT_TRUE(utente::MostraAttiva(&d.finestra));
        QString selezione[2];
        int i = 0;
        for (TEdit* e : {d.largo, semplice}) {
            e->setText(QString::fromLatin1(testo));
            const QPoint p = PuntoDelCarattere(e, 1) + QPoint(2, 0);
            QTest::mouseDClick(d.finestra.windowHandle(), Qt::LeftButton, Qt::NoModifier, e->mapTo(&d.finestra, p));
            ASSERT_EQ(QApplication::focusWidget(), e);
            selezione[i++] = e->selectedText();  // (leaving the edit clears it)
        }
        EXPECT_FALSE(selezione[1].isEmpty());
        EXPECT_EQ(selezione[0], selezione[1]);
    }
}

// Return, or Enter, on a button with the focus presses it, in a plain
// window as in a dialog; a window without default button draws none and
// presses none when Return reaches it from elsewhere.
TEST(TButton, ReturnOnTheFocusedButtonPressesIt)
{
    for (const bool dialogo : {false, true}) {
        for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(dialogo ? "dialog" : "window");
            std::unique_ptr<QWidget> finestra(dialogo ? new QDialog : new QWidget);
            finestra->resize(300, 120);
            auto* primo = new TButton(QStringLiteral("Primo"), finestra.get());
            auto* secondo = new TButton(QStringLiteral("Secondo"), finestra.get());
            secondo->move(0, 50);
            auto* casella = new QCheckBox(QStringLiteral("Casella"), finestra.get());
            casella->move(150, 0);
            int premuti[2] = {0, 0};
            primo->OnClick = [&] { ++premuti[0]; };
            secondo->OnClick = [&] { ++premuti[1]; };
            NessunPulsantePredefinito(finestra.get());
            ASSERT_TRUE(utente::MostraAttiva(finestra.get()));
            secondo->setFocus();
            utente::Tasto(tasto);
            EXPECT_EQ(premuti[0], 0);
            EXPECT_EQ(premuti[1], 1);
            EXPECT_TRUE(finestra->isVisible());
            casella->setFocus();
            utente::Tasto(tasto);
            EXPECT_EQ(premuti[0] + premuti[1], 1);
            EXPECT_FALSE(primo->isDefault());
            EXPECT_FALSE(secondo->isDefault());
        }
    }
}
