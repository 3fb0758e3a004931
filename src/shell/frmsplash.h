#pragma once
// The credits window: who made the product, with a link to the maker's web
// site. The start menu opens a fresh one modally and frees it.

#include "platform/widgets.h"

#include <QDialog>

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    platform::TImage* imgLogo;
    platform::TButton* btnChiudi;
    platform::TImage* imgWeb;
    platform::TImage* lnkWeb;

    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_artDrawn = false;
};

extern TfrmSplash* frmSplash;
