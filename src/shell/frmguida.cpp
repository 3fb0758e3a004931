/*
 * Shows one help topic, a title over a read-only wrapping text, in a fixed-size dialog whose title
 * bar carries no close button, so it is left with the Chiudi button. ShowTopic is the way in: it
 * builds a fresh viewer under the calling window, sets the title, joins the paragraphs into the
 * text, shows the viewer modally and frees it on return. Each time the viewer is shown it is
 * centred on the screen, and the first time its artwork is painted to the sizes of its images. The
 * PDF icon and the underlined text link share the same three mouse handlers, which recolour the
 * text link and open the guide file.
 */
#include "shell/frmguida.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "shell/artwork.h"
#include "shell/misc.h"

#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <memory>

using namespace platform;

// ShowTopic does not go through this pointer; it builds and frees its own viewer each time.
TfrmGuida* frmGuida = nullptr;

namespace {
// Link text colour at rest, and colour while the mouse button is held on either link.
const quint32 kLinkBlue = 0xFF00008B;
const quint32 kLinkPressed = 0xFFFFA500;
}  // namespace

// CustomizeWindowHint with only WindowTitleHint keeps a title bar but no close, minimise or
// maximise buttons. Every child is placed at fixed coordinates inside the 676 by 598 client area.
TfrmGuida::TfrmGuida(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(676, 598);

    shpSfondo = new QFrame(this);
    shpSfondo->setGeometry(12, 12, 652, 84);
    shpSfondo->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9fb8d4; border-radius: 6px;"));

    // Left empty here; FormShow paints the artwork once the widget has its final size.
    imgLogo = new TImage(this);
    imgLogo->setGeometry(22, 16, 632, 76);
    imgLogo->setAccessibleName(QStringLiteral("Talvero - Guida all'utilizzo del software"));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setGeometry(16, 104, 644, 30);
    lblTitolo->setFont(shell::PixelFont(QStringLiteral("Arial"), 16, true));
    SetTextColor(lblTitolo, QColor(0xDC, 0x14, 0x3C));

    txtGuida = new TMemo(this);
    txtGuida->setGeometry(16, 140, 644, 380);
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(shell::PixelFont(QStringLiteral("Verdana"), 12, true));
    txtGuida->setAccessibleName(QStringLiteral("Testo della guida"));

    imgPDF = new TImage(this);
    imgPDF->setGeometry(16, 534, 32, 36);
    imgPDF->SetClickable(QStringLiteral("Visualizza guida in formato PDF"));

    lnkWeb = new TImage(this);
    lnkWeb->setText(QStringLiteral("Visualizza guida in formato PDF"));
    lnkWeb->setGeometry(56, 540, 330, 24);
    QFont link = shell::PixelFont(QStringLiteral("Tahoma"), 14);
    link.setUnderline(true);
    lnkWeb->setFont(link);
    SetTextColor(lnkWeb, Argb(kLinkBlue));
    lnkWeb->SetClickable(QStringLiteral("Visualizza guida in formato PDF"));

    btnChiudi = new TButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setGeometry(556, 534, 104, 34);
    btnChiudi->setFont(shell::PixelFont(QStringLiteral("Verdana"), 12));

    btnChiudi->OnClick = [this] { btnChiudiClick(); };
    // Both the PDF icon and the text link get the same handlers, so pressing the icon recolours
    // the text link as well.
    for (TImage* link : {lnkWeb, imgPDF}) {
        link->OnMouseDown = [this] { lnkWebMouseDown(); };
        link->OnMouseUp = [this] { lnkWebMouseUp(); };
        link->OnClick = [this] { lnkWebClick(); };
    }
    setTabOrder(txtGuida, btnChiudi);
}

void TfrmGuida::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events, such as the system restoring the window, do not rerun FormShow;
    // only an explicit show does.
    if (!e->spontaneous())
        FormShow();
}

void TfrmGuida::paintEvent(QPaintEvent*)
{
    // white at the top to light blue at the bottom
    shell::PaintGradient(this, Qt::white, QColor(0xAD, 0xD8, 0xE6));
}

void TfrmGuida::FormShow()
{
    // The size is set again before centring so that CentreOnScreen works from the final size.
    setFixedSize(676, 598);
    // In the middle of the screen, not over the window that opened it.
    shell::CentreOnScreen(this);
    // The artwork is drawn only on the first show; later shows reuse the pixmaps already set.
    if (!m_artDrawn) {
        m_artDrawn = true;
        imgLogo->setPixmap(shell::art::HelpHeader(imgLogo->size()));
        imgPDF->setPixmap(shell::art::PdfIcon(imgPDF->size()));
    }
}

void TfrmGuida::btnChiudiClick()
{
    close();
}

void TfrmGuida::lnkWebMouseDown()
{
    SetTextColor(lnkWeb, Argb(kLinkPressed));
}

void TfrmGuida::lnkWebMouseUp()
{
    SetTextColor(lnkWeb, Argb(kLinkBlue));
}

void TfrmGuida::lnkWebClick()
{
    SetTextColor(lnkWeb, Argb(kLinkBlue));
    // The file name is appended straight to ProgramFolder(), so that folder must end with a
    // separator; the quotes keep a path with spaces as one argument.
    TMisc::Open(QLatin1Char('"') + ProgramFolder() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}

QString TfrmGuida::JoinParagraphs(const QStringList& paragraphs)
{
    // Example: {"A", "B", "C"} gives "A\r\n\r\nB\r\n\r\nC"; a single paragraph comes back
    // unchanged and an empty list gives an empty string.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void TfrmGuida::ShowTopic(QWidget* owner, const QString& title, const QStringList& paragraphs)
{
    // The viewer is a child of owner, but deleting a child takes it out of its parent's children,
    // so unique_ptr alone frees it when ShowTopic returns.
    std::unique_ptr<TfrmGuida> viewer(new TfrmGuida(owner));
    viewer->lblTitolo->setText(title);
    viewer->txtGuida->setText(JoinParagraphs(paragraphs));
    ShowModal(*viewer);
}
