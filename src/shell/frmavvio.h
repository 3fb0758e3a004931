#pragma once
// The start menu: a maximised window with one centred panel of pictures
// that open the three work areas (customers, warehouse, receipts), the
// general help, the credits and the maker's web site, and end the program.
// Each work area is reached through its photo, its caption bar and its
// description box alike.

#include "platform/widgets.h"
#include "shell/workarea.h"

#include <QWidget>

class QFrame;

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

    QWidget* panContainer;
    QFrame* shpSfondo;
    platform::TImage* imgIcona;
    platform::TImage* imgTitolo;
    platform::TImage* imgSottotitolo;
    platform::TImage* imgAnagrafica;
    platform::TImage* btnAnagrafica;
    platform::TImage* infAnagrafica;
    platform::TImage* imgBollettino;
    platform::TImage* btnBollettino;
    platform::TImage* infBollettino;
    platform::TImage* imgRiepilogo;
    platform::TImage* btnRiepilogo;
    platform::TImage* infRiepilogo;
    platform::TImage* imgGuida;
    platform::TImage* imgCopyright;
    platform::TImage* imgSito;
    platform::TImage* imgEsci;

    void FormCreate();
    void FormClose();
    void imgAnagraficaClick();
    void imgBollettinoClick();
    void imgRiepilogoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void OpenWorkArea(shell::Area area);
    void DrawArtwork();
    bool m_artDrawn = false;
};

extern TfrmAvvio* frmAvvio;
