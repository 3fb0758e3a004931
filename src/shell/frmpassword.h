#pragma once
// The login form, the program's main window: the typed password is checked
// against the password store; a match hides the login and shows the start
// menu. From here the user can also change the password or leave.

#include "platform/widgets.h"

#include <QWidget>

class QFrame;
class QLabel;

class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    QFrame* shpTitolo;
    platform::TImage* imgLogo;
    platform::TImage* imgTitolo;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QFrame* shpAvviso;
    QLabel* lblRigo03;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QFrame* shpPadlock;
    platform::TImage* imgPadlock;
    platform::THighlight* effPassword;
    platform::TEdit* txtPassword;
    platform::TButton* cmdOK;
    platform::TButton* cmdEsci;
    platform::TButton* btnCambiaPassword;
    QLabel* lblMemory;  // hidden: the stored value while it is decoded and compared

    void FormShow();
    void txtPasswordEnter();
    void txtPasswordExit();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    void txtPasswordKeyDown(int& key, QChar& ch);
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void UpdateOK();
    bool m_artDrawn = false;
};

extern TfrmPassword* frmPassword;

namespace shell {
// The messages of the login.
QString WrongPasswordText();
QString PasswordReadErrorText();
}  // namespace shell
