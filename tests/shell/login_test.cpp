/*
 * Tests the login form and the change-password form that the ShellForms fixture builds over a
 * store holding the default password. Login types a password and confirms. Before comparing, the
 * typed text is trimmed and its ASCII letters are upper-cased, while accented letters are left as
 * typed. Change-password checks the old password, then the confirmation, then whether the new one
 * fits the store, and only then rewrites the store. It reports every read or write failure with
 * one message, leaves the old file intact and leaves no other file in the folder. Messages go
 * through the recording host, so each test checks their kind and exact text.
 */
#include "shell_fixture.h"
#include "write_failures.h"

#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "shell/passwordstore.h"

#include <QCloseEvent>
#include <QDir>

using platform::MsgKind;
using platform::vkReturn;

namespace {

// This is the only message shown when reading or writing the store fails during a change.
const QString kErroreModifica = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia "
    "di reinstallare il software.");

}  // namespace

TEST_F(ShellForms, RightPasswordOpensTheStartMenu)
{
    // Trimming and upper-casing make all three spellings match the stored default.
    for (const char* typed : {"chiavediaccess", "  ChiaveDiAccess \t", "CHIAVEDIACCESS"}) {
        login->show();
        menu->hide();
        Login(QString::fromLatin1(typed));
        EXPECT_TRUE(menu->isVisible()) << typed;
        EXPECT_TRUE(login->isHidden()) << typed;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(menu->windowState() & Qt::WindowMaximized);
    // After logging in, the store still holds exactly the default entry.
    EXPECT_EQ(Store(), "[Accesso]\r\nValore=" + TCrypt::Encripta("CHIAVEDIACCESS").toLatin1() + "\r\n");
}

TEST_F(ShellForms, AccentedLettersMustBeTypedAsStored)
{
    // Stored "CITTà" rejects "CITTÀ" but accepts "città". So upper-casing leaves the accented
    // letter alone, and it must be typed as stored.
    WriteStore(QString::fromUtf8("CITTà"));
    Login(QString::fromUtf8("CITTÀ"));
    EXPECT_FALSE(menu->isVisible());
    Login(QString::fromUtf8("città"));
    EXPECT_TRUE(menu->isVisible());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Attenzione: password errata.");
}

TEST_F(ShellForms, WrongPasswordWarnsAndEmptiesTheField)
{
    // Focus is moved away first, to prove that the warning puts it back on the password field.
    login->cmdEsci->setFocus();
    Login("chiave");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(host.messages[0].text, "Attenzione: password errata.");
    EXPECT_EQ(login->txtPassword->text(), "");
    EXPECT_FALSE(login->cmdOK->isEnabled());
    EXPECT_EQ(login->focusWidget(), login->txtPassword);
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ShellForms, MissingStoreIsAWrongPasswordAndIsNotCreated)
{
    // A missing store is treated as a wrong password, not as a read error, and no file is created.
    QFile::remove(folder.Path("unins000.dll"));
    Login("chiavediaccess");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Attenzione: password errata.");
    EXPECT_FALSE(folder.Exists("unins000.dll"));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ShellForms, UnreadableStoreReportsTheReadErrorAndKeepsTheText)
{
    const QString readError = QString::fromUtf8(
        "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia "
        "di reinstallare il software.");
    // Each of the three spoiled stores must fail to read: a pair like "4G", a pair holding a
    // blank, and a directory in the file's place. Each gives the plain read error and keeps the
    // typed text.
    const std::function<void()> spoil[] = {
        [&] { folder.Write("unins000.dll", "[Accesso]\r\nValore=A74G\r\n"); },
        [&] { folder.Write("unins000.dll", "[Accesso]\r\nValore=A7 4252\r\n"); },
        [&] {
            QFile::remove(folder.Path("unins000.dll"));
            QDir(folder.Path("")).mkdir("unins000.dll");
        },
    };
    for (const auto& s : spoil) {
        s();
        host.Clear();
        Login("chiavediaccess");
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
        EXPECT_EQ(host.messages[0].text, readError);
        EXPECT_EQ(login->txtPassword->text(), "chiavediaccess");
        EXPECT_TRUE(login->isVisible());
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST_F(ShellForms, ReturnKeyActsLikeOKOnlyWithText)
{
    // Blank-only text keeps OK disabled, and Return then does nothing.
    login->txtPassword->setText("   ");
    EXPECT_FALSE(login->cmdOK->isEnabled());
    login->txtPassword->TypeKey(vkReturn);
    EXPECT_TRUE(host.messages.empty());

    login->txtPassword->setText("");
    // Typing characters one by one enables OK, and Return then behaves exactly as pressing OK.
    for (QChar c : QStringLiteral("sbagliata"))
        login->txtPassword->TypeKey(0, c);
    EXPECT_TRUE(login->cmdOK->isEnabled());
    login->txtPassword->TypeKey(vkReturn);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Attenzione: password errata.");
    EXPECT_EQ(login->txtPassword->text(), "");

    login->txtPassword->setText("chiavediaccess");
    login->txtPassword->TypeKey(vkReturn);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(login->isHidden());
}

TEST_F(ShellForms, BlankPasswordIsIgnoredEvenWhenOKIsCalled)
{
    QFile::remove(folder.Path("unins000.dll"));
    // Any read of a directory would show an error, so the lack of messages proves that blank input
    // never reaches the store.
    QDir(folder.Path("")).mkdir("unins000.dll");  // any read would fail loudly
    for (const char* blank : {"", "   ", "\t \r"}) {
        Login(QString::fromLatin1(blank));
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ShellForms, EsciAndWindowCloseEndTheProgram)
{
    // Each way out ends the loop with 0. A run in which nothing quits returns 99, so the zeros
    // come from the form.
    EXPECT_EQ(RunEventLoop([&] { login->cmdEsciClick(); }), 0);
    login->show();
    EXPECT_EQ(RunEventLoop([&] { login->close(); }), 0);
    login->show();
    EXPECT_EQ(RunEventLoop([&] {
                  QCloseEvent e;
                  QCoreApplication::sendEvent(login.get(), &e);
              }),
              0);
    EXPECT_EQ(RunEventLoop([] {}), 99);
}

// The fixture opens the change form from the login after typing into the login field. Fill sets
// the three fields, and Change also presses OK.
class ChangePassword : public ShellForms {
protected:
    void SetUp() override
    {
        ShellForms::SetUp();
        login->txtPassword->setText("resto");
        login->btnCambiaPasswordClick();
    }
    void Fill(const QString& old, const QString& nuova, const QString& conferma)
    {
        change->txtPasswordOld->setText(old);
        change->txtPasswordNew->setText(nuova);
        change->txtConferma->setText(conferma);
    }
    void Change(const QString& old, const QString& nuova, const QString& conferma)
    {
        Fill(old, nuova, conferma);
        change->cmdOKClick();
    }
};

TEST_F(ChangePassword, OpensFromTheLoginWithEmptyFields)
{
    EXPECT_TRUE(change->isVisible());
    EXPECT_TRUE(login->isHidden());
    change->hide();
    // Fields filled while the form is hidden are emptied when it is shown again. OK is disabled
    // and focus is on the old-password field.
    Fill("a", "b", "c");
    change->lblMemory->setText("x");
    change->show();
    EXPECT_EQ(change->txtPasswordOld->text(), "");
    EXPECT_EQ(change->txtPasswordNew->text(), "");
    EXPECT_EQ(change->txtConferma->text(), "");
    EXPECT_EQ(change->lblMemory->text(), "");
    EXPECT_FALSE(change->cmdOK->isEnabled());
    EXPECT_EQ(change->focusWidget(), change->txtPasswordOld);
}

TEST_F(ChangePassword, EachCheckInTurnThenTheStoreIsRewritten)
{
    const QByteArray before = Store();

    // A wrong old password clears only that field and focuses it.
    Change("sbagliata", "Nuova", "Nuova");
    EXPECT_EQ(change->txtPasswordOld->text(), "");
    EXPECT_EQ(change->txtPasswordNew->text(), "Nuova");
    EXPECT_EQ(change->txtConferma->text(), "Nuova");
    EXPECT_EQ(change->focusWidget(), change->txtPasswordOld);

    // A mismatched confirmation clears the new and confirmation fields but keeps the old one.
    Change("chiavediaccess", "Nuova1", "nuova1");
    EXPECT_EQ(change->txtPasswordOld->text(), "chiavediaccess");
    EXPECT_EQ(change->txtPasswordNew->text(), "");
    EXPECT_EQ(change->txtConferma->text(), "");
    EXPECT_EQ(change->focusWidget(), change->txtPasswordNew);

    // 256 characters, and then a euro sign, fail the fit check. The first four attempts leave the
    // store untouched.
    Change("chiavediaccess", QString(256, u'x'), QString(256, u'x'));
    EXPECT_EQ(change->txtPasswordNew->text(), "");
    Change("chiavediaccess", QString::fromUtf8("€uro"), QString::fromUtf8("€uro"));
    EXPECT_EQ(change->txtConferma->text(), "");
    EXPECT_EQ(change->focusWidget(), change->txtPasswordNew);
    EXPECT_EQ(Store(), before);
    EXPECT_TRUE(change->isVisible());

    // Old, new and confirmation are all trimmed and ASCII-upper-cased. So "  Segreta-è " and
    // "Segreta-è" agree, and "SEGRETA-è" is stored.
    Change(" ChiaveDiAccess ", QString::fromUtf8("  Segreta-è "), QString::fromUtf8("Segreta-è"));
    const QString nonArchiviabile = QString::fromUtf8(
        "Attenzione: la nuova password può contenere al massimo 255 caratteri, scelti tra lettere, cifre e simboli "
        "dell'alfabeto latino occidentale. E' necessario reinserire entrambi i valori.");
    const std::vector<QString> expected = {
        "Attenzione: vecchia password errata.",
        QString::fromUtf8("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                          "reinserire entrambi i valori."),
        nonArchiviabile,
        nonArchiviabile,
        "Modifica della password completata con successo.",
    };
    // These are the messages in the order the attempts were made, each of Plain kind rather than
    // Warning.
    EXPECT_EQ(host.Texts(), expected);
    for (const auto& m : host.messages)
        EXPECT_EQ(m.kind, MsgKind::Plain);

    EXPECT_EQ(Store(), "[Accesso]\r\nValore=" + TCrypt::Encripta(QString::fromUtf8("SEGRETA-è")).toLatin1() + "\r\n");
    // On success the change form hides, and the login returns empty and focused.
    EXPECT_TRUE(change->isHidden());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->txtPassword->text(), "");
    EXPECT_EQ(login->lblMemory->text(), "");
    EXPECT_EQ(login->focusWidget(), login->txtPassword);

    host.Clear();
    // The old password is now refused. The new one, typed in lower case with a leading blank, is
    // accepted.
    Login("chiavediaccess");
    EXPECT_EQ(host.Texts(), std::vector<QString>{"Attenzione: password errata."});
    Login(QString::fromUtf8(" segreta-è"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(login->isHidden());
}

TEST_F(ChangePassword, KeepsTheStoresOtherEntries)
{
    // A comment line and a second key in the same section must survive the rewrite.
    folder.Write("unins000.dll", "; copia\r\n[Accesso]\r\nValore=" + TCrypt::Encripta("VECCHIA").toLatin1() +
                                     "\r\nAltro=1\r\n");
    Change("vecchia", "nuova", "nuova");
    const QByteArray after = Store();
    EXPECT_TRUE(after.contains("; copia")) << after.constData();
    EXPECT_TRUE(after.contains("Altro=1")) << after.constData();
    EXPECT_TRUE(after.contains("Valore=" + TCrypt::Encripta("NUOVA").toLatin1())) << after.constData();
}

TEST_F(ChangePassword, MissingStoreIsNeverCreated)
{
    QFile::remove(folder.Path("unins000.dll"));
    // A missing store fails at the old-password check, and no file is created.
    Change("chiavediaccess", "nuova", "nuova");
    EXPECT_EQ(host.Texts(), std::vector<QString>{"Attenzione: vecchia password errata."});
    EXPECT_FALSE(folder.Exists("unins000.dll"));
}

TEST_F(ChangePassword, ReadOrWriteFailureShowsOnlyTheModifyError)
{
    // An unreadable stored value gives the modify error and leaves the file as it was.
    folder.Write("unins000.dll", "[Accesso]\r\nValore=XY\r\n");
    Change("chiavediaccess", "nuova", "nuova");
    EXPECT_EQ(host.Texts(), std::vector<QString>{kErroreModifica});
    EXPECT_EQ(Store(), "[Accesso]\r\nValore=XY\r\n");

    WriteStore("CHIAVEDIACCESS");
    const QByteArray before = Store();
    {
        // The store is made unwritable only for this block, and the test is skipped where that is
        // not possible. On failure the form stays open with every field kept.
        UnwritableStore lock(folder.Path(""), folder.Path("unins000.dll"));
        if (!lock.Ok())
            GTEST_SKIP() << "cannot make the store unwritable here";
        host.Clear();
        Change("chiavediaccess", "nuova", "nuova");
        EXPECT_EQ(host.Texts(), std::vector<QString>{kErroreModifica});
        EXPECT_EQ(host.messages[0].kind, MsgKind::Plain);
        EXPECT_TRUE(change->isVisible());
        EXPECT_EQ(change->txtPasswordOld->text(), "chiavediaccess");
        EXPECT_EQ(change->txtPasswordNew->text(), "nuova");
        EXPECT_EQ(change->txtConferma->text(), "nuova");
    }
    EXPECT_EQ(Store(), before);
    // No temporary or backup file is left beside the store.
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files), QStringList{"unins000.dll"});
}

TEST_F(ChangePassword, AStoreWriteFailingAtAnyStepIsNeverReportedAsDone)
{
    const QByteArray before = Store();
    // A fault is injected at each write step in turn. Hits of 1 shows the step was reached once.
    // The store must then keep its old bytes, no hidden file may remain, and no success message
    // may appear.
    for (const auto& [step, name] : kWriteSteps) {
        host.Clear();
        InjectedFault fault(step);
        Change("chiavediaccess", "nuova", "nuova");
        EXPECT_EQ(fault.Hits(), 1) << name;
        EXPECT_EQ(host.Texts(), std::vector<QString>{kErroreModifica}) << name;
        EXPECT_EQ(Store(), before) << name;
        EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"}) << name;
        EXPECT_TRUE(change->isVisible()) << name;
    }
}

TEST_F(ChangePassword, OnAFullDiskTheOldPasswordStaysAndNoSuccessIsShown)
{
    // The test needs a mountable small disk and is skipped otherwise. The disk is filled after the
    // store is written, so the rewrite runs out of space.
    FullDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    disk.UseAsProgramFolder();
    disk.Write("unins000.dll", "[Accesso]\r\nValore=" + TCrypt::Encripta("CHIAVEDIACCESS").toLatin1() + "\r\n");
    const QByteArray before = disk.Read("unins000.dll");
    ASSERT_TRUE(disk.Fill());

    Change("chiavediaccess", "nuova", "nuova");
    EXPECT_EQ(host.Texts(), std::vector<QString>{kErroreModifica});
    EXPECT_EQ(disk.Read("unins000.dll"), before);
    EXPECT_EQ(disk.Files(), QStringList{"unins000.dll"});
    EXPECT_EQ(shell::StoredPassword(), "CHIAVEDIACCESS");
    EXPECT_TRUE(change->isVisible());
}

TEST_F(ChangePassword, BlankFieldsNeverReachTheStore)
{
    const QByteArray before = Store();
    // Blank new and confirmation fields, or an empty confirmation, keep OK disabled. Calling the
    // click handler directly does nothing either.
    Fill("chiavediaccess", "  ", "  ");
    EXPECT_FALSE(change->cmdOK->isEnabled());
    change->cmdOKClick();
    Fill("chiavediaccess", "x", "");
    EXPECT_FALSE(change->cmdOK->isEnabled());
    change->cmdOKClick();
    Fill("chiavediaccess", "x", "x");
    EXPECT_TRUE(change->cmdOK->isEnabled());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Store(), before);
}

TEST_F(ChangePassword, ReturnMovesAlongTheFieldsAndNeverPressesOK)
{
    // Return moves focus old → new → confirmation and back to old, and never submits.
    Fill("chiavediaccess", "nuova", "nuova");
    change->txtPasswordOld->TypeKey(vkReturn);
    EXPECT_EQ(change->focusWidget(), change->txtPasswordNew);
    change->txtPasswordNew->TypeKey(vkReturn);
    EXPECT_EQ(change->focusWidget(), change->txtConferma);
    change->txtConferma->TypeKey(vkReturn);
    EXPECT_EQ(change->focusWidget(), change->txtPasswordOld);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(change->isVisible());
}

TEST_F(ChangePassword, ChiudiBringsBackAnEmptyLogin)
{
    // The login's lblMemory is set beforehand, to show that closing the change form clears it.
    login->lblMemory->setText("CHIAVEDIACCESS");
    Fill("a", "b", "c");
    change->cmdEsciClick();
    EXPECT_TRUE(change->isHidden());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->txtPassword->text(), "");
    EXPECT_EQ(login->lblMemory->text(), "");
    EXPECT_EQ(login->focusWidget(), login->txtPassword);
    EXPECT_TRUE(host.messages.empty());
}
