#pragma once
// The folder dialog: opens the folder of the program's folder reserved to
// one saved customer card ("Cliente_" and the card's position), creating it
// on first use. The card writes its position into the caller tag.

#include "platform/widgets.h"

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;

namespace customers {

// The folder of the card at `posizione` (blanks removed): the program's
// folder + "Cliente_" + the position. Nothing for a position that is not
// made of one or more digits, so no other name can be built.
std::optional<QString> CartellaCliente(const QString& posizione);

// The message when the folder cannot be created.
QString MsgCartellaNonCreata();

}  // namespace customers

class TfrmCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget* owner = nullptr);

    QLabel* lblMemory;  // the card's 1-based position
    QLabel* lblTitolo;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;
    platform::TImage* icoCartella;
    platform::TButton* btnApriCartella;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLabel* lblRigo06;
    platform::TButton* btnChiudi;

    void btnApriCartellaClick();
    void btnChiudiClick();
};

extern TfrmCartella* frmCartella;
