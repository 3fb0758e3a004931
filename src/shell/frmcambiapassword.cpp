/*
 * Runs the change-password form: the constructor lays out three masked fields, the OK and Close
 * buttons and their handlers, and every program-made show clears the fields. OK stays disabled
 * until all three trimmed fields hold text. On click, the stored value is read and unscrambled and
 * compared with the old password. The new one is then checked against its confirmation and the
 * store's limits, scrambled with TCrypt and written back. Passwords are kept upper-case, so the
 * typed old password matches regardless of case, and closing by either button shows the login form
 * again with its field emptied.
 */
#include "shell/frmcambiapassword.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "shell/artwork.h"
#include "shell/crypt.h"
#include "shell/frmpassword.h"
#include "shell/passwordstore.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>

using namespace platform;
using common::Trim;
using common::UpperCase;

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace shell {
// Message texts shown by cmdOKClick, one per outcome.
QString WrongOldPasswordText()
{
    return QStringLiteral("Attenzione: vecchia password errata.");
}

QString NotConfirmedText()
{
    return QString::fromUtf8("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                             "reinserire entrambi i valori.");
}

QString PasswordNotStorableText()
{
    return QString::fromUtf8("Attenzione: la nuova password può contenere al massimo 255 caratteri, scelti tra "
                             "lettere, cifre e simboli dell'alfabeto latino occidentale. E' necessario "
                             "reinserire entrambi i valori.");
}

QString PasswordChangedText()
{
    return QStringLiteral("Modifica della password completata con successo.");
}

QString PasswordChangeErrorText()
{
    return QString::fromUtf8("Attenzione: si è verificato un errore durante la procedura di modifica della "
                             "password. Si consiglia di reinstallare il software.");
}
}  // namespace shell

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setFixedSize(560, 360);

    // Labels use plain 14-pixel Verdana, the password fields the bold version.
    const QFont verdana = shell::PixelFont(QStringLiteral("Verdana"), 14);
    const QFont edit = shell::PixelFont(QStringLiteral("Verdana"), 14, true);

    imgLogo = new TImage(this);
    imgLogo->setGeometry(24, 16, 64, 64);
    imgLogo->setAccessibleName(QStringLiteral("Talvero"));
    imgTitolo = new TImage(this);
    imgTitolo->setGeometry(104, 14, 432, 68);
    imgTitolo->setAccessibleName(QStringLiteral("Talvero - Modifica password"));

    lblRigo01 = new QLabel(QStringLiteral("Per cambiare la password, compilare i campi"), this);
    lblRigo01->setGeometry(24, 94, 520, 20);
    lblRigo01->setFont(verdana);
    lblRigo02 = new QLabel(QStringLiteral("sottostanti e premere il pulsante OK."), this);
    lblRigo02->setGeometry(24, 114, 520, 20);
    lblRigo02->setFont(verdana);

    shpChiave = new QFrame(this);
    shpChiave->setGeometry(24, 150, 100, 100);
    shpChiave->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9fb8d4; border-radius: 6px;"));
    imgChiave = new TImage(this);
    imgChiave->setGeometry(34, 160, 80, 80);
    imgChiave->setAccessibleName(QStringLiteral("Chiave"));

    effPasswordOld = new THighlight(this);
    effPasswordNew = new THighlight(this);
    effConferma = new THighlight(this);

    // Each field is a masked edit at x 310 with its caption label to its left at x 140, 6 pixels
    // lower; the three rows sit 46 pixels apart at 150, 196 and 242.
    auto field = [&](TEdit*& e, QLabel*& l, const QString& caption, int y) {
        e = new TEdit(this);
        e->setGeometry(310, y, 226, 32);
        e->SetPassword(true);
        e->setFont(edit);
        l = MakeLabel(this, caption, e);
        l->setGeometry(140, y + 6, 166, 20);
        l->setFont(verdana);
    };
    field(txtPasswordOld, lblRigo05, QStringLiteral("Vecchia PW:"), 150);
    field(txtPasswordNew, lblRigo06, QStringLiteral("Nuova PW:"), 196);
    field(txtConferma, lblRigo07, QStringLiteral("Conferma nuova PW:"), 242);
    // Each highlight frames its field; the Enter and Exit handlers show it only while that field
    // has focus.
    effPasswordOld->Around(txtPasswordOld);
    effPasswordNew->Around(txtPasswordNew);
    effConferma->Around(txtConferma);

    cmdEsci = new TButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setGeometry(310, 302, 108, 34);
    cmdOK = new TButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(428, 302, 108, 34);
    // Disabled until UpdateOK finds all three fields filled.
    cmdOK->setEnabled(false);

    // FormShow clears this label, so no earlier value remains when the form is shown again.
    lblMemory = new QLabel(this);
    lblMemory->hide();

    // Tab runs through the fields in order, then Close before OK.
    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdEsci);
    setTabOrder(cmdEsci, cmdOK);

    txtPasswordOld->OnEnter = [this] { txtPasswordOldEnter(); };
    txtPasswordOld->OnExit = [this] { txtPasswordOldExit(); };
    txtPasswordNew->OnEnter = [this] { txtPasswordNewEnter(); };
    txtPasswordNew->OnExit = [this] { txtPasswordNewExit(); };
    txtConferma->OnEnter = [this] { txtConfermaEnter(); };
    txtConferma->OnExit = [this] { txtConfermaExit(); };
    txtPasswordOld->OnChange = [this] { txtPasswordOldChange(); };
    txtPasswordNew->OnChange = [this] { txtPasswordNewChange(); };
    txtConferma->OnChange = [this] { txtConfermaChange(); };
    txtPasswordOld->OnKeyUp = [this] { txtPasswordOldKeyUp(); };
    txtPasswordNew->OnKeyUp = [this] { txtPasswordNewKeyUp(); };
    txtConferma->OnKeyUp = [this] { txtConfermaKeyUp(); };
    txtPasswordOld->OnKeyDown = [this](int& k, QChar& c) { txtPasswordOldKeyDown(k, c); };
    txtPasswordNew->OnKeyDown = [this](int& k, QChar& c) { txtPasswordNewKeyDown(k, c); };
    txtConferma->OnKeyDown = [this](int& k, QChar& c) { txtConfermaKeyDown(k, c); };
    cmdOK->OnClick = [this] { cmdOKClick(); };
    cmdEsci->OnClick = [this] { cmdEsciClick(); };

    shell::CentreOnScreen(this);
}

void TfrmCambiaPassword::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_artDrawn) {
        m_artDrawn = true;
        imgLogo->setPixmap(shell::art::ProductIcon(imgLogo->size()));
        imgTitolo->setPixmap(shell::art::Title(imgTitolo->size(), QStringLiteral("Modifica della password")));
        imgChiave->setPixmap(shell::art::Key(imgChiave->size()));
    }
    // Only shows the program asks for reset the form; a show from the window system, such as a
    // restore, keeps what was typed.
    if (!e->spontaneous())
        FormShow();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* e)
{
    e->accept();
    FormClose();
}

void TfrmCambiaPassword::paintEvent(QPaintEvent*)
{
    shell::PaintGradient(this, QColor(0xC9, 0xDD, 0xF2), Qt::white);
}

void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

// Hands control back to the login form if it exists, emptied and focused, so each close of this
// form, by OK or Close, ends on the login screen.
void TfrmCambiaPassword::FormClose()
{
    if (!frmPassword)
        return;
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->show();
    frmPassword->txtPassword->setFocus();
}

void TfrmCambiaPassword::txtPasswordOldEnter() { effPasswordOld->show(); }
void TfrmCambiaPassword::txtPasswordOldExit() { effPasswordOld->hide(); }
void TfrmCambiaPassword::txtPasswordNewEnter() { effPasswordNew->show(); }
void TfrmCambiaPassword::txtPasswordNewExit() { effPasswordNew->hide(); }
void TfrmCambiaPassword::txtConfermaEnter() { effConferma->show(); }
void TfrmCambiaPassword::txtConfermaExit() { effConferma->hide(); }

void TfrmCambiaPassword::UpdateOK()
{
    // Trim makes fields holding only spaces count as empty.
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                      !Trim(txtConferma->text()).isEmpty());
}

// Both the change and key-up events recheck the button, so it follows every edit.
void TfrmCambiaPassword::txtPasswordOldChange() { UpdateOK(); }
void TfrmCambiaPassword::txtPasswordNewChange() { UpdateOK(); }
void TfrmCambiaPassword::txtConfermaChange() { UpdateOK(); }
void TfrmCambiaPassword::txtPasswordOldKeyUp() { UpdateOK(); }
void TfrmCambiaPassword::txtPasswordNewKeyUp() { UpdateOK(); }
void TfrmCambiaPassword::txtConfermaKeyUp() { UpdateOK(); }

// Return moves focus down one field instead of submitting.
void TfrmCambiaPassword::txtPasswordOldKeyDown(int& key, QChar&)
{
    if (key == vkReturn)
        txtPasswordNew->setFocus();
}

void TfrmCambiaPassword::txtPasswordNewKeyDown(int& key, QChar&)
{
    if (key == vkReturn)
        txtConferma->setFocus();
}

void TfrmCambiaPassword::txtConfermaKeyDown(int& key, QChar&)
{
    // Return never presses OK here: it goes back to the first field.
    if (key == vkReturn)
        txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::cmdOKClick()
{
    // OK is meant only with all three fields filled in; a blank new password
    // would lock every user out.
    if (Trim(txtPasswordOld->text()).isEmpty() || Trim(txtPasswordNew->text()).isEmpty() ||
        Trim(txtConferma->text()).isEmpty())
        return;
    // Any std::exception thrown while reading, unscrambling or writing ends here with the
    // reinstall message, and the form stays open. One example is TCrypt::ConversionError on a
    // damaged stored value.
    try {
        lblMemory->setText(shell::ReadPasswordValue());
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));
        // The stored plain text is compared with the typed old password upper-cased, both trimmed:
        // a stored "ROSSI" is matched by " rossi ".
        if (Trim(lblMemory->text()) != Trim(UpperCase(txtPasswordOld->text()))) {
            ShowMessage(shell::WrongOldPasswordText());
            txtPasswordOld->clear();
            txtPasswordOld->setFocus();
            return;
        }
        // The confirmation is compared trimmed but without upper-casing, so "abc" against "ABC"
        // counts as not confirmed, though both would be stored as "ABC".
        if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
            ShowMessage(shell::NotConfirmedText());
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        // What is stored is upper-case and trimmed, which is why the old-password check
        // upper-cases its input.
        const QString plain = Trim(UpperCase(txtPasswordNew->text()));
        // The store keeps 8-bit characters and at most 255 of them: anything
        // else could never be typed back to match.
        if (!shell::PasswordFitsStore(plain)) {
            ShowMessage(shell::PasswordNotStorableText());
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        lblMemory->setText(plain);
        lblMemory->setText(TCrypt::Encripta(lblMemory->text()));
        // The scrambled text holds only hex digits, so this Trim leaves it unchanged.
        shell::WritePasswordValue(Trim(lblMemory->text()));
    } catch (const std::exception&) {
        ShowMessage(shell::PasswordChangeErrorText());
        return;
    }
    // The success message comes only after the write returned without throwing; close then leads
    // back to the login form through FormClose.
    ShowMessage(shell::PasswordChangedText());
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}
