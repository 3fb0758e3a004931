/*
 * Runs the login: a fixed-size window whose OK button is enabled only while the typed password,
 * trimmed, is not blank. OK, or Return in the field, reads the stored value, decodes it and
 * compares it with the typed text; a match shows the start window and hides the login, a mismatch
 * warns, clears the field and puts the focus back in it. Failing to read or decode the stored
 * value shows an error and leaves the window as it was. Closing the window by any route ends the
 * application, so moving to another window is done with hide(), never close().
 */
#include "shell/frmpassword.h"

#include "common/textutils.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/artwork.h"
#include "shell/crypt.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/passwordstore.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>

using namespace platform;

TfrmPassword* frmPassword = nullptr;

namespace shell {
// Shown in a warning box when the typed password does not match the stored one.
QString WrongPasswordText()
{
    return QStringLiteral("Attenzione: password errata.");
}

// Shown when reading or decoding the stored value throws; the user is advised to reinstall.
QString PasswordReadErrorText()
{
    return QString::fromUtf8("Attenzione: si è verificato un errore durante la procedura di lettura della "
                             "password. Si consiglia di reinstallare il software.");
}
}  // namespace shell

namespace {

// A rounded white panel behind a group of controls; it is created before the controls it frames,
// so they stack above it.
QFrame* WhiteBox(QWidget* parent, const QRect& r)
{
    auto* f = new QFrame(parent);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9fb8d4; border-radius: 6px;"));
    return f;
}

// A label with its text, position and font set in one call.
QLabel* Line(QWidget* parent, const QString& text, const QRect& r, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(font);
    return l;
}

}  // namespace

TfrmPassword::TfrmPassword(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Talvero - Accesso al programma"));
    setFixedSize(560, 410);

    const QFont verdana = shell::PixelFont(QStringLiteral("Verdana"), 14);

    // Each panel is made before the images and labels placed over it; changing that order would
    // hide them behind it.
    shpTitolo = WhiteBox(this, QRect(12, 12, 536, 96));
    imgLogo = new TImage(this);
    imgLogo->setGeometry(24, 20, 80, 80);
    imgLogo->setAccessibleName(QStringLiteral("Talvero"));
    imgTitolo = new TImage(this);
    imgTitolo->setGeometry(120, 22, 416, 76);
    imgTitolo->setAccessibleName(QStringLiteral("Talvero - Accesso al programma"));

    lblRigo01 = Line(this, QStringLiteral("E' possibile proteggere l'accesso al programma"), QRect(24, 118, 520, 20), verdana);
    lblRigo02 = Line(this, QStringLiteral("con una password di propria scelta."), QRect(24, 138, 520, 20), verdana);

    shpAvviso = WhiteBox(this, QRect(12, 166, 536, 58));
    const QFont notice = shell::PixelFont(QStringLiteral("Verdana"), 13);
    lblRigo03 = Line(this, QStringLiteral("Per il primo accesso dopo ogni installazione del software,"),
                     QRect(24, 174, 516, 20), notice);
    lblRigo04 = Line(this, QStringLiteral("usare la password \"chiavediaccess\" (senza le virgolette)."),
                     QRect(24, 196, 516, 20), notice);
    SetTextColor(lblRigo03, QColor(0xDC, 0x14, 0x3C));
    SetTextColor(lblRigo04, QColor(0xDC, 0x14, 0x3C));

    txtPassword = new TEdit(this);
    lblRigo05 = MakeLabel(this, QStringLiteral("Immettere la password e premere OK."), txtPassword);
    lblRigo05->setGeometry(24, 236, 520, 20);
    lblRigo05->setFont(verdana);

    shpPadlock = WhiteBox(this, QRect(24, 266, 100, 100));
    imgPadlock = new TImage(this);
    imgPadlock->setGeometry(34, 276, 80, 80);
    imgPadlock->setAccessibleName(QStringLiteral("Lucchetto"));

    // The highlight frames the password field and is visible only while the field has focus
    // (txtPasswordEnter and txtPasswordExit).
    effPassword = new THighlight(this);
    txtPassword->setGeometry(144, 280, 290, 36);
    txtPassword->SetPassword(true);
    txtPassword->setFont(shell::PixelFont(QStringLiteral("Verdana"), 14, true));
    effPassword->Around(txtPassword);

    cmdOK = new TButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(448, 280, 96, 36);
    // Disabled at start because the field is empty; UpdateOK enables it later.
    cmdOK->setEnabled(false);

    btnCambiaPassword = new TButton(QStringLiteral("Cambia Password"), this);
    btnCambiaPassword->setGeometry(144, 334, 170, 32);
    cmdEsci = new TButton(QStringLiteral("Esci"), this);
    cmdEsci->setGeometry(448, 334, 96, 32);

    // Never shown; cmdOKClick uses its text to hold the stored value while it is decoded and
    // compared.
    lblMemory = new QLabel(this);
    lblMemory->hide();

    // Tab goes from the field to OK, then to Esci, then to Cambia Password.
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    txtPassword->OnEnter = [this] { txtPasswordEnter(); };
    txtPassword->OnExit = [this] { txtPasswordExit(); };
    txtPassword->OnChange = [this] { txtPasswordChange(); };
    txtPassword->OnKeyUp = [this] { txtPasswordKeyUp(); };
    txtPassword->OnKeyDown = [this](int& key, QChar& ch) { txtPasswordKeyDown(key, ch); };
    cmdOK->OnClick = [this] { cmdOKClick(); };
    cmdEsci->OnClick = [this] { cmdEsciClick(); };
    btnCambiaPassword->OnClick = [this] { btnCambiaPasswordClick(); };

    // Centred once at construction; later shows leave the window where it is.
    shell::CentreOnScreen(this);
}

void TfrmPassword::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The artwork is painted on the first show only, once the images have their sizes.
    if (!m_artDrawn) {
        m_artDrawn = true;
        imgLogo->setPixmap(shell::art::ProductIcon(imgLogo->size()));
        imgTitolo->setPixmap(shell::art::Title(imgTitolo->size(), QStringLiteral("Accesso al programma")));
        imgPadlock->setPixmap(shell::art::Padlock(imgPadlock->size()));
    }
    // On each explicit show the focus goes to the password field.
    if (!e->spontaneous())
        FormShow();
}

void TfrmPassword::closeEvent(QCloseEvent* e)
{
    // There is no close control in the title bar; a close asked by the
    // window manager leaves the program like "Esci".
    e->accept();
    // The close is accepted and the whole application ends.
    TApplication::Terminate();
}

void TfrmPassword::paintEvent(QPaintEvent*)
{
    shell::PaintGradient(this, QColor(0xC9, 0xDD, 0xF2), Qt::white);
}

void TfrmPassword::FormShow()
{
    txtPassword->setFocus();
}

void TfrmPassword::txtPasswordEnter()
{
    effPassword->show();
}

void TfrmPassword::txtPasswordExit()
{
    effPassword->hide();
}

void TfrmPassword::UpdateOK()
{
    // Example: "   " trims to empty, so OK stays disabled; " a " enables it.
    cmdOK->setEnabled(!common::Trim(txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordChange()
{
    UpdateOK();
}

// Change and KeyUp both call UpdateOK, so the button follows every edit.
void TfrmPassword::txtPasswordKeyUp()
{
    UpdateOK();
}

void TfrmPassword::txtPasswordKeyDown(int& key, QChar&)
{
    // Return submits only when the trimmed text is not blank, which is the same test that enables
    // OK.
    if (key == vkReturn && !common::Trim(txtPassword->text()).isEmpty())
        cmdOKClick();
}

void TfrmPassword::cmdOKClick()
{
    // A blank password is never checked, however the handler is reached.
    if (common::Trim(txtPassword->text()).isEmpty())
        return;
    try {
        // Any std::exception thrown while reading or decoding goes to the catch below, which skips
        // the comparison.
        lblMemory->setText(shell::ReadPasswordValue());
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));
        // The typed text is upper-cased and trimmed and the stored value is only trimmed. Example:
        // typed " abc " becomes "ABC", which matches a stored "ABC ". A stored value with
        // lower-case letters can therefore never match.
        if (common::Trim(lblMemory->text()) != common::Trim(common::UpperCase(txtPassword->text()))) {
            MessageDlg(MsgKind::Warning, shell::WrongPasswordText());
            txtPassword->clear();
            txtPassword->setFocus();
            return;
        }
        // The start window is shown only if it exists, but the login is hidden either way.
        if (frmAvvio)
            frmAvvio->show();
        // hide() rather than close(), because closeEvent would end the program.
        hide();
    } catch (const std::exception&) {
        // The typed text is kept and the window stays visible.
        ShowMessage(shell::PasswordReadErrorText());
    }
}

void TfrmPassword::cmdEsciClick()
{
    // Leaves the program; close() also goes through closeEvent.
    close();
    TApplication::Terminate();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // If the change-password window does not exist, nothing happens and the login stays visible.
    if (!frmCambiaPassword)
        return;
    frmCambiaPassword->show();
    // Hidden rather than closed, so closeEvent does not end the program.
    hide();
}
