#pragma once
// The common frame of the four check dialogs: a fixed-size window without
// title-bar buttons, centred on the screen, on a midnight-blue to white
// gradient, with a header picture, a title line, one large input edit and
// the "Controlla" and "Chiudi" buttons. Each dialog adds its own check.

#include "platform/widgets.h"

#include <QDialog>

class TfrmControllo : public QDialog {
    Q_OBJECT
public:
    platform::TImage* imgLogo = nullptr;
    QLabel* lblTitolo = nullptr;
    platform::TButton* btnControlla = nullptr;
    platform::TButton* btnChiudi = nullptr;

    // Runs the check and shows its verdict.
    virtual void btnControllaClick() = 0;
    // Closes the dialog.
    void btnChiudiClick();
    // Focus on the input when the dialog appears.
    virtual void FormShow();

protected:
    TfrmControllo(QWidget* owner, const QString& caption, const QString& titolo);

    // The input edit, placed and labelled by the frame.
    platform::TEdit* Input() const { return m_input; }

    // Key filters of the input. Return only moves the focus to "Controlla"
    // (the check is not run); TastoCifre also lets through nothing but the
    // digits 0-9 and Backspace, Delete, Left and Right, discarding any other
    // key by clearing both its code and its character.
    void TastoLibero(int& key, QChar& ch);
    void TastoCifre(int& key, QChar& ch);
    // After each key release the input shows its text trimmed and upper-cased.
    void InputMaiuscolo();

    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    platform::TEdit* m_input = nullptr;
};

// "\r\n\r\n": the blank line inside the verdict messages.
inline const QString kAcapo = QStringLiteral("\r\n\r\n");
