/*
 * Builds and runs the logo dialog: a title banner, two instruction lines, the logo being edited
 * and two hidden pictures that the buttons copy into it (the built-in euro image and a white one).
 * Each non-spontaneous show loads the saved logo from LogoPath(), or the built-in picture when
 * that fails. Browsing, erasing and the euro icon change only the picture on screen; the apply
 * button is the only step that calls SaveBitmap. ApriLogo builds the dialog on the stack and shows
 * it modally.
 */
#include "receipts/frmlogo.h"

#include "platform/dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>

using namespace platform;

// Stays null here, because ApriLogo uses a local dialog instead.
TfrmLogo* frmLogo = nullptr;

namespace {

constexpr int kLarghezza = 400;
constexpr int kAltezza = 470;

// Draws the banner as a rounded rectangle shaded left to right from dark blue to grey blue. The
// caption is bold white at half the banner height, so the 44-pixel banner gets 22-pixel text.
QPixmap Titolo(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0, 70, 190));
    g.setColorAt(1, QColor(116, 148, 179));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size.height() / 2);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("Logo della Ditta"));
    return pm;
}

// When assigned to imgLogo, this opaque white image stands for an erased logo.
QImage Bianco()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

}  // namespace

// CustomizeWindowHint together with only the title hint keeps the title bar but drops the other
// window buttons, so the two buttons below are the way out.
TfrmLogo::TfrmLogo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));
    setFixedSize(kLarghezza, kAltezza);

    imgTitolo = new QLabel(this);
    imgTitolo->setPixmap(Titolo(QSize(kLarghezza - 24, 44)));
    imgTitolo->setGeometry(12, 10, kLarghezza - 24, 44);
    imgTitolo->setAccessibleName(QStringLiteral("Logo della Ditta"));

    shpIstruzioni = new QFrame(this);
    shpIstruzioni->setAutoFillBackground(true);
    QPalette pw = shpIstruzioni->palette();
    pw.setColor(QPalette::Window, Qt::white);
    shpIstruzioni->setPalette(pw);
    shpIstruzioni->setFrameShape(QFrame::Box);
    shpIstruzioni->setGeometry(12, 62, kLarghezza - 24, 50);
    lblRigo01 = new QLabel(QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), shpIstruzioni);
    lblRigo01->setGeometry(8, 5, shpIstruzioni->width() - 16, 20);
    lblRigo02 = new QLabel(QStringLiteral("con dimensioni uguali a 297x184 pixel."), shpIstruzioni);
    lblRigo02->setGeometry(8, 25, shpIstruzioni->width() - 16, 20);
    for (QLabel* l : {lblRigo01, lblRigo02})
        SetTextColor(l, Qt::black);

    imgLogo = new TPicture(this);
    // (400 - 299) / 2 = 50 centres the frame. The frame is 299 x 186: a 297 x 184 logo plus a
    // one-pixel border on each side.
    imgLogo->setGeometry((kLarghezza - 299) / 2, 122, 299, 186);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setLineWidth(1);
    imgLogo->setAccessibleName(QStringLiteral("Logo della Ditta"));
    imgTemp = new TPicture(this);
    imgTemp->SetBitmap(EuroLogo());
    imgTemp->setAccessibleName(QStringLiteral("Logo predefinito"));
    imgTemp->hide();
    imgBianco = new TPicture(this);
    imgBianco->SetBitmap(Bianco());
    imgBianco->setAccessibleName(QStringLiteral("Logo bianco"));
    imgBianco->hide();

    imgEuro = new TImage(this);
    imgEuro->setPixmap(QPixmap::fromImage(EuroIcon(32)));
    // The euro icon lines up with the frame's left edge; the eraser below lines up with its right
    // edge (50 + 299 - 32 = 317).
    imgEuro->setGeometry(imgLogo->x(), 316, 32, 32);
    imgEuro->SetClickable(QStringLiteral("Logo predefinito"));
    imgEuro->OnClick = [this] { imgEuroClick(); };
    btnCancLogo = new TImage(this);
    btnCancLogo->setPixmap(QPixmap::fromImage(EraserIcon(32)));
    btnCancLogo->setGeometry(imgLogo->x() + imgLogo->width() - 32, 316, 32, 32);
    btnCancLogo->SetClickable(QStringLiteral("Cancella logo"));
    btnCancLogo->OnClick = [this] { btnCancLogoClick(); };

    btnSfoglia = new TButton(QStringLiteral("Sfoglia..."), this);
    btnSfoglia->setGeometry(12, 362, kLarghezza - 24, 34);
    btnAnnulla = new TButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setGeometry(12, 414, 150, 34);
    btnApplica = new TButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setGeometry(kLarghezza - 162, 414, 150, 34);
    btnApplica->setDefault(true);
    // The default button comes first in the Tab order, followed by cancel and then browse.
    setTabOrder(btnApplica, btnAnnulla);
    setTabOrder(btnAnnulla, btnSfoglia);
    btnSfoglia->OnClick = [this] { btnSfogliaClick(); };
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };
    btnApplica->OnClick = [this] { btnApplicaClick(); };
}

void TfrmLogo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only the dialog's own show reloads the logo, so a picture the user is editing is
    // not thrown away.
    if (!e->spontaneous())
        FormShow();
}

void TfrmLogo::FormShow()
{
    // A missing or unreadable file falls back to the built-in picture, so the frame never stays
    // empty.
    if (!imgLogo->LoadFromFile(LogoPath()))
        imgLogo->Assign(*imgTemp);
}

void TfrmLogo::btnSfogliaClick()
{
    const QString file = Host().OpenFileName(this, TitoloSfoglia(), FiltroSfoglia());
    // An empty name means the file dialog was cancelled, and the current picture stays.
    if (file.isEmpty())
        return;
    if (!imgLogo->LoadFromFile(file))
        imgLogo->Assign(*imgTemp);
}

void TfrmLogo::btnApplicaClick()
{
    // When the save fails, the user is warned, the screen picture goes back to the built-in one,
    // and the dialog closes anyway.
    if (!SaveBitmap(LogoPath(), imgLogo->Bitmap())) {
        MessageDlg(MsgKind::Warning, MsgLogoNonSalvato());
        imgLogo->Assign(*imgTemp);
    }
    close();
}

void TfrmLogo::btnAnnullaClick()
{
    close();
}

void TfrmLogo::btnCancLogoClick()
{
    imgLogo->Assign(*imgBianco);
}

void TfrmLogo::imgEuroClick()
{
    imgLogo->Assign(*imgTemp);
}

QString TfrmLogo::TitoloSfoglia()
{
    return QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
}

QString TfrmLogo::FiltroSfoglia()
{
    return QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
}

QString TfrmLogo::MsgLogoNonSalvato()
{
    return QStringLiteral("Attenzione: il sistema non permette di salvare il logo della Ditta.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.");
}

namespace receipts {

// ShowModal returns when the dialog closes, and the dialog is destroyed when this scope ends;
// frmLogo is never set.
void ApriLogo(QWidget* owner)
{
    TfrmLogo dlg(owner);
    ShowModal(dlg);
}

}  // namespace receipts
