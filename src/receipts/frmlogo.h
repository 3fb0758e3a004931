#pragma once
// "Impostazione logo Ditta": shows the issuer's logo "Logo.bmp", lets the
// user pick a JPEG or bitmap file, blank the logo or go back to the
// built-in euro picture, and saves the result as "Logo.bmp" in the
// program's folder. Nothing is written until "Applica e chiudi".

#include "platform/report_logo.h"
#include "platform/widgets.h"

#include <QDialog>

class QFrame;
class QLabel;

class TfrmLogo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* parent = nullptr);

    QLabel* imgTitolo;
    QFrame* shpIstruzioni;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    platform::TPicture* imgLogo;    // the logo being edited, 297 x 184
    platform::TPicture* imgTemp;    // hidden: the built-in euro picture
    platform::TPicture* imgBianco;  // hidden: 2 x 2 opaque white
    platform::TImage* imgEuro;      // back to the built-in picture
    platform::TImage* btnCancLogo;  // blank logo
    platform::TButton* btnApplica;
    platform::TButton* btnAnnulla;
    platform::TButton* btnSfoglia;

    // Loads "Logo.bmp", or the built-in picture when it cannot be read.
    void FormShow();
    // Picks a JPEG or bitmap file; a file that is not a picture gives the
    // built-in picture; cancelling changes nothing.
    void btnSfogliaClick();
    // Saves the picture as "Logo.bmp" (through a temporary file, so a
    // failed save keeps the old logo and is reported) and closes.
    void btnApplicaClick();
    void btnAnnullaClick();
    void btnCancLogoClick();
    void imgEuroClick();

    // The file dialog's title and filter.
    static QString TitoloSfoglia();
    static QString FiltroSfoglia();
    // The warning shown when "Logo.bmp" cannot be written.
    static QString MsgLogoNonSalvato();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TfrmLogo* frmLogo;

namespace receipts {
// The receipt form's logo button: a fresh dialog owned by `owner`, shown modally, freed.
void ApriLogo(QWidget* owner);
}  // namespace receipts
