/*
 * Builds the shared frame of the check dialogs. The constructor lays every widget out at fixed
 * pixel positions inside the 560 by 250 window and wires both buttons; "Controlla" reaches each
 * dialog's own check through the pure virtual btnControllaClick. When the window is shown,
 * showEvent first centres it on its screen and then calls the virtual FormShow, so the focus lands
 * on the input. paintEvent draws the background gradient beneath all child widgets, and the header
 * picture is painted in code each time a dialog is built.
 */
#include "validators/frmcontrollo.h"

#include "common/textutils.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

using namespace platform;

namespace {

constexpr int kLarghezza = 560;
constexpr int kAltezza = 250;
const QColor kMidnightBlue(25, 25, 112);

// The header picture: a white shield with a blue check mark.
QPixmap LogoControllo()
{
    // A 64 by 64 transparent canvas, the same size as the image widget it fills.
    QPixmap pix(64, 64);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath scudo;
    scudo.moveTo(32, 4);
    scudo.lineTo(58, 14);
    // The two cubic curves run from the right top corner down to the point at (32, 60) and back up
    // to the left corner, symmetric around x = 32.
    scudo.cubicTo(58, 40, 46, 54, 32, 60);
    scudo.cubicTo(18, 54, 6, 40, 6, 14);
    scudo.closeSubpath();
    p.setPen(QPen(QColor(200, 200, 230), 2));
    p.setBrush(Qt::white);
    p.drawPath(scudo);
    p.setPen(QPen(kMidnightBlue, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(19, 32), QPointF(29, 43), QPointF(46, 22)}));
    return pix;
}

}  // namespace

TfrmControllo::TfrmControllo(QWidget* owner, const QString& caption, const QString& titolo)
    : QDialog(owner)
{
    setWindowTitle(caption);
    // With CustomizeWindowHint and only WindowTitleHint, the title bar shows the caption but no
    // close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kLarghezza, kAltezza);

    imgLogo = new TImage(this);
    imgLogo->setGeometry(16, 14, 64, 64);
    imgLogo->setPixmap(LogoControllo());
    // The captions passed by the dialogs begin with a blank (" Controllo IBAN"), which the
    // accessible name drops.
    imgLogo->setAccessibleName(caption.trimmed());

    m_input = new TEdit(this);
    m_input->setGeometry(16, 104, kLarghezza - 32, 46);
    QFont courier(QStringLiteral("Courier New"), 20, QFont::Bold);
    courier.setStyleHint(QFont::Monospace);
    m_input->setFont(courier);

    lblTitolo = MakeLabel(this, titolo, m_input);
    lblTitolo->setGeometry(96, 14, kLarghezza - 112, 64);
    lblTitolo->setWordWrap(true);
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 12));
    // White text, as the label sits on the dark top of the gradient.
    SetTextColor(lblTitolo, Qt::white);

    btnControlla = new TButton(QStringLiteral("Controlla"), this);
    // A right-aligned pair at y 198: "Controlla" spans x 312 to 422 and "Chiudi" x 434 to 544,
    // leaving a 12 pixel gap and a 16 pixel margin.
    btnControlla->setGeometry(kLarghezza - 248, kAltezza - 52, 110, 34);
    btnChiudi = new TButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setGeometry(kLarghezza - 126, kAltezza - 52, 110, 34);
    // The lambda calls through the virtual, so each dialog's override runs.
    btnControlla->OnClick = [this] { btnControllaClick(); };
    btnChiudi->OnClick = [this] { btnChiudiClick(); };

    // The input comes first in the tab order.
    setTabOrder(m_input, btnControlla);
    setTabOrder(btnControlla, btnChiudi);
}

void TfrmControllo::btnChiudiClick()
{
    close();
}

void TfrmControllo::TastoLibero(int& key, QChar&)
{
    if (key == vkReturn)
        btnControlla->setFocus();
}

void TfrmControllo::TastoCifre(int& key, QChar& ch)
{
    FiltroNumerico(key, ch, btnControlla);
}

void TfrmControllo::InputMaiuscolo()
{
    RifinisciTesto(m_input);
}

void TfrmControllo::FormShow()
{
    m_input->setFocus();
}

void TfrmControllo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // screen() can be null before the window is placed, so the primary screen is used instead;
    // with no screen at all the dialog stays where it is.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // Moves the top left corner so the dialog's centre meets the centre of the usable area of
        // the screen.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FormShow();
}

void TfrmControllo::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, kMidnightBlue);
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
    // Gradient first, then the base painting, over the whole window rectangle.
    QDialog::paintEvent(e);
}
