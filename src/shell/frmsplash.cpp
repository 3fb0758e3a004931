/*
 * Shows a credits dialog: one large picture, a web icon and an underlined text link that both open
 * the maker's web address, and a Chiudi button. The title bar has no close button. The artwork is
 * painted on the first show, to the sizes of the images. The background is a vertical gradient
 * that grows dark toward the bottom, with a light rounded plate painted under the link row so that
 * the link stays readable.
 */
#include "shell/frmsplash.h"

#include "shell/artwork.h"
#include "shell/misc.h"

#include <QPainter>
#include <QShowEvent>

using namespace platform;

// The start menu builds and frees its own instance; nothing in this file assigns this pointer.
TfrmSplash* frmSplash = nullptr;

namespace {
// Link text colour at rest, and colour while the mouse button is held on either link.
const quint32 kLinkBlue = 0xFF00008B;
const quint32 kLinkPressed = 0xFFFFA500;
}  // namespace

TfrmSplash::TfrmSplash(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Talvero - ") + shell::MakerNotice());
    setFixedSize(645, 450);

    imgLogo = new TImage(this);
    imgLogo->setGeometry(10, 10, 625, 380);
    imgLogo->setAccessibleName(shell::MakerName());

    imgWeb = new TImage(this);
    imgWeb->setGeometry(14, 404, 30, 30);
    imgWeb->SetClickable(shell::MakerWebAddress());

    lnkWeb = new TImage(this);
    lnkWeb->setText(shell::MakerWebAddress());
    lnkWeb->setGeometry(52, 408, 320, 24);
    QFont link = shell::PixelFont(QStringLiteral("Tahoma"), 14);
    link.setUnderline(true);
    lnkWeb->setFont(link);
    SetTextColor(lnkWeb, Argb(kLinkBlue));
    lnkWeb->SetClickable(shell::MakerWebAddress());

    btnChiudi = new TButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setGeometry(525, 402, 110, 34);
    btnChiudi->setFont(shell::PixelFont(QStringLiteral("Verdana"), 12));

    btnChiudi->OnClick = [this] { btnChiudiClick(); };
    // The icon and the text link share the three handlers, so pressing the icon recolours the text
    // link too.
    for (TImage* l : {lnkWeb, imgWeb}) {
        l->OnMouseDown = [this] { lnkWebMouseDown(); };
        l->OnMouseUp = [this] { lnkWebMouseUp(); };
        l->OnClick = [this] { lnkWebClick(); };
    }
}

void TfrmSplash::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The artwork is drawn only once; later shows reuse the pixmaps already set.
    if (!m_artDrawn) {
        m_artDrawn = true;
        imgLogo->setPixmap(shell::art::Credits(imgLogo->size()));
        imgWeb->setPixmap(shell::art::WebIcon(imgWeb->size()));
    }
}

void TfrmSplash::paintEvent(QPaintEvent*)
{
    // white at the top to a very dark brown at the bottom
    shell::PaintGradient(this, Qt::white, QColor(0x2B, 0x1B, 0x0E));
    // a light plate under the link, readable over the dark bottom
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    // The plate runs from x 8 to 380 and y 400 to 438, so it covers the icon (x 14 to 44, y 404 to
    // 434) and the link (x 52 to 372, y 408 to 432). If either control is moved, this rectangle
    // has to be moved with it.
    p.drawRoundedRect(QRectF(8, 400, 372, 38), 6, 6);
}

void TfrmSplash::btnChiudiClick()
{
    close();
}

void TfrmSplash::lnkWebMouseDown()
{
    SetTextColor(lnkWeb, Argb(kLinkPressed));
}

void TfrmSplash::lnkWebMouseUp()
{
    SetTextColor(lnkWeb, Argb(kLinkBlue));
}

void TfrmSplash::lnkWebClick()
{
    SetTextColor(lnkWeb, Argb(kLinkBlue));
    // The address is passed as it is, without the quotes the help viewer adds around its file
    // path.
    TMisc::Open(shell::MakerWebAddress());
}
