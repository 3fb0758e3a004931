#pragma once
// The change-password form: checks the old password, takes the new one
// twice and rewrites the password store. Every way out leads back to the
// login form with an empty password field.

#include "platform/widgets.h"

#include <QWidget>

class QFrame;
class QLabel;

class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

    platform::TImage* imgLogo;
    platform::TImage* imgTitolo;
    QFrame* shpChiave;
    platform::TImage* imgChiave;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo05;
    platform::TEdit* txtPasswordOld;
    QLabel* lblRigo06;
    platform::TEdit* txtPasswordNew;
    QLabel* lblRigo07;
    platform::TEdit* txtConferma;
    platform::THighlight* effPasswordOld;
    platform::THighlight* effPasswordNew;
    platform::THighlight* effConferma;
    platform::TButton* cmdEsci;
    platform::TButton* cmdOK;
    QLabel* lblMemory;  // hidden: the stored value, then the new scrambled value

    void FormShow();
    void FormClose();
    void txtPasswordOldEnter();
    void txtPasswordOldExit();
    void txtPasswordNewEnter();
    void txtPasswordNewExit();
    void txtConfermaEnter();
    void txtConfermaExit();
    void txtPasswordOldChange();
    void txtPasswordNewChange();
    void txtConfermaChange();
    void txtPasswordOldKeyUp();
    void txtPasswordNewKeyUp();
    void txtConfermaKeyUp();
    void txtPasswordOldKeyDown(int& key, QChar& ch);
    void txtPasswordNewKeyDown(int& key, QChar& ch);
    void txtConfermaKeyDown(int& key, QChar& ch);
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void UpdateOK();
    bool m_artDrawn = false;
};

extern TfrmCambiaPassword* frmCambiaPassword;

namespace shell {
// The messages of the password change.
QString WrongOldPasswordText();
QString NotConfirmedText();
QString PasswordNotStorableText();
QString PasswordChangedText();
QString PasswordChangeErrorText();
}  // namespace shell
