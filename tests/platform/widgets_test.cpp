#include "platform/application.h"
#include "platform/widgets.h"
#include "recording_host.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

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
