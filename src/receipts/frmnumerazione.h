#pragma once
// The numbering dialog: the first number of the receipts' automatic
// numbering and whether the year follows the number. Opened by the receipt
// form with the caller tag "ricevute".

#include "platform/widgets.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;

class TfrmNumerazione : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* owner = nullptr);

    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLabel* lblRigo06;
    QGroupBox* grpNumerazione;
    platform::TEdit* txtInizio;
    platform::THighlight* effInizio;
    QCheckBox* chkTipo;
    platform::TButton* btnAnnulla;
    platform::TButton* btnApplica;
    QLabel* lblMemory;  // caller tag

    void FormCreate();
    void FormShow();
    void txtInizioEnter();
    void txtInizioExit();
    void txtInizioKeyDown(int& key, QChar& ch);
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TfrmNumerazione* frmNumerazione;
