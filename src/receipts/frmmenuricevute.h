#pragma once
// The entrance to the receipts area: the user types a year and opens that
// year's archive in the receipt form, or opens the chart of monthly takings.
// Where the window goes when it closes is decided by the token in lblMemory:
// "avvio" (the start menu), "ricevute" (the receipt form) or
// "statistiche_ric" (the chart).

#include "platform/widgets.h"

#include <QWidget>

class QLabel;

class TfrmMenuRicevute : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuRicevute(QWidget* parent = nullptr);

    QWidget* panContainer;
    platform::TEdit* txtAnnoFatture;
    platform::TButton* btnApriFatture;
    platform::TButton* btnApriRiepStats;
    platform::TImage* imgEsci;
    platform::TImage* imgGuida;
    QLabel* lblMemory;
    QLabel* lblInformazioni;
    QLabel* imgTitolo;  // the product name and the area

    void FormCreate();
    void FormShow();
    void FormClose();
    void txtAnnoFattureKeyDown(int& key, QChar& ch);
    void btnApriFattureClick();
    void btnApriRiepStatsClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

extern TfrmMenuRicevute* frmMenuRicevute;
