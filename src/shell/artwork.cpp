/*
 * Paints all of the program's artwork in code at run time: icons, title and subtitle banners,
 * illustrated panels, caption and description boxes, the footer strip and the credits card. Every
 * picture starts from Canvas, a transparent pixmap scaled for screen density, and a painter
 * prepared by Begin. Each then draws from a shared palette with sizes taken as fractions of the
 * requested size, so one function serves any size. Some pictures are built from others: HelpHeader
 * and Credits embed ProductIcon, and the round icons share one disc. A few general widget helpers
 * sit alongside for fonts, background gradients and window centring.
 */
#include "shell/artwork.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <functional>

namespace shell {

// The name drawn in large type on the credits card.
QString MakerName()
{
    return QStringLiteral("Talvero Software");
}

// The notice drawn at the left end of SiteStrip.
QString MakerNotice()
{
    return QString::fromUtf8("© Talvero Software - Tutti i diritti riservati");
}

// Drawn at the right of SiteStrip and at the foot of the credits card.
QString MakerWebAddress()
{
    return QStringLiteral("https://www.talvero.it");
}

// A pixel size rather than a point size makes the glyph height follow the pixmap's logical pixels,
// independent of the screen's dots-per-inch setting. Every drawing below relies on this to size
// text as a fraction of its picture.
QFont PixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Opens a painter on the widget itself, so it is meant to be called from that widget's paint
// event. The gradient runs vertically over the widget's current height, top colour at row 0 and
// bottom colour at the last row.
void PaintGradient(QWidget* widget, const QColor& top, const QColor& bottom)
{
    QPainter p(widget);
    QLinearGradient g(0, 0, 0, widget->height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(widget->rect(), g);
}

void CentreOnScreen(QWidget* window)
{
    // A window not yet shown may have no screen of its own, so the primary screen is used instead;
    // with no screen at all the window is left where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame size includes the title bar and borders when the system knows it. Example: an
    // available area of 1920×1040 at the origin has centre (959, 519); an 800×600 frame is then
    // moved to (559, 219).
    const QSize size = window->frameSize().isValid() ? window->frameSize() : window->size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

namespace art {
namespace {

// The shared palette: the blues colour the icons, title and bars, and the golds colour the
// padlock, key and coin.
const QColor kDarkBlue(0x0D, 0x3D, 0x7A);
const QColor kBlue(0x1E, 0x5A, 0xA8);
const QColor kLightBlue(0xD6, 0xE6, 0xF7);
const QColor kGold(0xE0, 0xA8, 0x2E);
const QColor kDarkGold(0x9C, 0x6B, 0x12);

// A transparent pixmap of `size` logical pixels, sharp on high-density screens.
QPixmap Canvas(QSize size)
{
    // With a ratio of 2, a 32×32 request gets a 64×64 backing store but is still painted in 32×32
    // logical coordinates, so the callers' fractions need no scaling. Without an application
    // object the ratio falls back to 1.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined, so it is cleared to transparent before anything is
    // drawn.
    pm.fill(Qt::transparent);
    return pm;
}

void Begin(QPainter& p)
{
    // Every picture calls this right after opening its painter, so curves, text and scaled pixmaps
    // are drawn smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A small person: head and shoulders, centred on x, standing on `base`.
void Person(QPainter& p, qreal x, qreal base, qreal h, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Example with h = 100 and base = 200: the head has radius 17 and is centred at y = 117. The
    // body's top control points sit at y = 139, just below the head, and its width is 72. The
    // cubic bulges up between those points and closes along the base line.
    const qreal head = h * 0.34;
    p.drawEllipse(QPointF(x, base - h + head / 2), head / 2, head / 2);
    QPainterPath body;
    const qreal w = h * 0.72;
    const qreal top = base - h + head + h * 0.05;
    body.moveTo(x - w / 2, base);
    body.cubicTo(x - w / 2, top, x + w / 2, top, x + w / 2, base);
    body.closeSubpath();
    p.drawPath(body);
}

void Euro(QPainter& p, const QRectF& r, const QColor& c)
{
    // The sign is 80% of the box height, bold and centred, and is drawn with the pen in colour c.
    QFont f = PixelFont(QStringLiteral("DejaVu Sans"), int(r.height() * 0.8), true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, QString(QChar(0x20AC)));
}

}  // namespace

QPixmap ProductIcon(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kBlue.lighter(130));
    g.setColorAt(1, kDarkBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The rounded square is inset by 1 pixel so the antialiased edge is not cut off; its corner
    // radius is a fifth of each side.
    p.drawRoundedRect(r, r.width() * 0.2, r.height() * 0.2);
    // a receipt sheet with a folded corner
    const QRectF sheet(r.width() * 0.26, r.height() * 0.16, r.width() * 0.5, r.height() * 0.68);
    QPainterPath paper;
    // The fold is 28% of the sheet width. The sheet outline cuts the top-right corner diagonally,
    // and the lighter triangle drawn next shows the folded flap.
    const qreal fold = sheet.width() * 0.28;
    paper.moveTo(sheet.topLeft());
    paper.lineTo(sheet.right() - fold, sheet.top());
    paper.lineTo(sheet.right(), sheet.top() + fold);
    paper.lineTo(sheet.bottomRight());
    paper.lineTo(sheet.bottomLeft());
    paper.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(paper);
    p.setBrush(QColor(0xC8, 0xD8, 0xEE));
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    p.drawPath(corner);
    // The euro sign fills the lower part of the sheet, starting 30% down and covering 55% of its
    // height.
    Euro(p, QRectF(sheet.left(), sheet.top() + sheet.height() * 0.3, sheet.width(), sheet.height() * 0.55), kDarkBlue);
    return pm;
}

QPixmap Title(QSize size, const QString& purpose)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    // With a purpose line, the title font is 60% of the height inside the top 68% band and the
    // purpose line gets the remaining 32%. Without one, the title uses 80% of the full height.
    // Example at height 100: 60 px title over 0–68 and a 22 px purpose line over 68–100.
    const int big = purpose.isEmpty() ? int(size.height() * 0.8) : int(size.height() * 0.6);
    QFont f = PixelFont(QStringLiteral("DejaVu Serif"), big, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(f);
    const QRectF titleRect(0, 0, size.width(), purpose.isEmpty() ? size.height() : size.height() * 0.68);
    p.setPen(QColor(0, 0, 0, 50));
    // The fixed brand word is drawn twice: first as a faint black shadow shifted 2 px right and
    // down, then in dark blue on top.
    p.drawText(titleRect.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Talvero"));
    p.setPen(kDarkBlue);
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Talvero"));
    if (!purpose.isEmpty()) {
        p.setFont(PixelFont(QStringLiteral("Verdana"), int(size.height() * 0.22), false));
        p.setPen(kBlue);
        p.drawText(QRectF(2, size.height() * 0.68, size.width(), size.height() * 0.32),
                   Qt::AlignLeft | Qt::AlignVCenter, purpose);
    }
    return pm;
}

QPixmap Subtitle(QSize size, const QString& text)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    // the largest size, up to 62% of the height, at which the line fits
    QFont f = PixelFont(QStringLiteral("Verdana"), int(size.height() * 0.62), false);
    f.setItalic(true);
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > size.width())
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(QColor(0x44, 0x55, 0x66));
    p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignLeft | Qt::AlignVCenter, text);
    return pm;
}

QPixmap Padlock(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const qreal w = size.width(), h = size.height();
    // shackle
    QPen shackle(QColor(0x8A, 0x93, 0x9E), w * 0.1, Qt::SolidLine, Qt::RoundCap);
    p.setPen(shackle);
    p.setBrush(Qt::NoBrush);
    const QRectF arc(w * 0.28, h * 0.08, w * 0.44, h * 0.5);
    // Arc angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half of the ellipse.
    p.drawArc(arc, 0, 180 * 16);
    p.drawLine(QPointF(arc.left(), arc.center().y()), QPointF(arc.left(), h * 0.46));
    // The legs run from the arc's mid-height down to 46% of the height, below the body's top at
    // 42%. The body is drawn afterwards and covers their ends.
    p.drawLine(QPointF(arc.right(), arc.center().y()), QPointF(arc.right(), h * 0.46));
    // body
    const QRectF body(w * 0.16, h * 0.42, w * 0.68, h * 0.5);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, kGold.lighter(125));
    g.setColorAt(1, kDarkGold);
    p.setPen(QPen(kDarkGold, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(body, w * 0.07, w * 0.07);
    // keyhole
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x2A, 0x0A));
    const QPointF c(body.center().x(), body.top() + body.height() * 0.4);
    p.drawEllipse(c, w * 0.06, w * 0.06);
    // The keyhole is a circle with a narrow slot hanging from its centre.
    p.drawRect(QRectF(c.x() - w * 0.025, c.y(), w * 0.05, body.height() * 0.32));
    return pm;
}

QPixmap Key(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const qreal w = size.width(), h = size.height();
    p.translate(w / 2, h / 2);
    p.rotate(-35);
    // Translating to the centre, rotating and translating back turns the whole key 35°
    // counter-clockwise about the pixmap's centre instead of its corner.
    p.translate(-w / 2, -h / 2);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, kGold.lighter(130));
    g.setColorAt(1, kDarkGold);
    p.setPen(QPen(kDarkGold, 1.5));
    p.setBrush(g);
    QPainterPath key;
    const QPointF head(w * 0.26, h * 0.5);
    key.addEllipse(head, w * 0.2, w * 0.2);
    key.addRect(QRectF(w * 0.42, h * 0.46, w * 0.5, h * 0.08));
    key.addRect(QRectF(w * 0.74, h * 0.54, w * 0.06, h * 0.12));
    key.addRect(QRectF(w * 0.84, h * 0.54, w * 0.06, h * 0.16));
    key.setFillRule(Qt::WindingFill);
    // Head, shaft and two teeth overlap. Winding fill plus simplified() merges them into one
    // outline, so the pen draws only the outer edge and no seams between the pieces. The white
    // disc drawn next punches the hole in the head.
    p.drawPath(key.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(head, w * 0.07, w * 0.07);
    return pm;
}

QPixmap HelpHeader(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    // Example for 400×80: the icon is 72×72 at (4, 4), and the title is 304×72 at (92, 4), leaving
    // a 16 px gap.
    const int icon = size.height() - 8;
    p.drawPixmap(QPointF(4, 4), ProductIcon(QSize(icon, icon)));
    p.drawPixmap(QPointF(icon + 20, 4),
                 Title(QSize(size.width() - icon - 24, size.height() - 8),
                       QStringLiteral("Guida all'utilizzo del software")));
    return pm;
}

QPixmap PdfIcon(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const qreal w = size.width(), h = size.height();
    const QRectF page(w * 0.16, h * 0.04, w * 0.68, h * 0.92);
    const qreal fold = page.width() * 0.3;
    QPainterPath paper;
    paper.moveTo(page.topLeft());
    paper.lineTo(page.right() - fold, page.top());
    paper.lineTo(page.right(), page.top() + fold);
    paper.lineTo(page.bottomRight());
    paper.lineTo(page.bottomLeft());
    paper.closeSubpath();
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1));
    p.setBrush(Qt::white);
    p.drawPath(paper);
    // The red label band starts further left than the page (6% against 16% of the width), so it
    // sticks out past the page's left edge. Its font never goes below 6 px.
    const QRectF band(w * 0.06, h * 0.52, w * 0.78, h * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.drawRoundedRect(band, 2, 2);
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), qMax(6, int(band.height() * 0.72)), true));
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
    return pm;
}

QPixmap WebIcon(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    // The radial centre is shifted up and left by a fifth of the size, giving the globe a
    // highlight in that corner.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, QColor(0x7F, 0xC4, 0xF5));
    g.setColorAt(1, kBlue);
    p.setPen(QPen(kDarkBlue, 1.2));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    // The meridian ellipse is 44% of the width. The two straight lines cross at the centre, and
    // the parallels at 28% and 72% of the height are shortened by a tenth on each side to stay
    // roughly inside the circle.
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.22, r.top(), r.width() * 0.44, r.height()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.28),
               QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.28));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.72),
               QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.72));
    return pm;
}

namespace {
// Draws the shared disc: a 2 px inset, a radial gradient from a lighter tint to the given colour,
// and an outline in a darker tint. It then lets `mark` paint on top with the same painter and the
// disc's rectangle.
QPixmap RoundIcon(QSize size, const QColor& colour, const std::function<void(QPainter&, const QRectF&)>& mark)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.25), r.width() * 0.75);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(g);
    p.drawEllipse(r);
    mark(p, r);
    return pm;
}
}  // namespace

QPixmap HelpIcon(QSize size)
{
    return RoundIcon(size, kBlue, [](QPainter& p, const QRectF& r) {
        // The glyph is bold white at 66% of the disc height, centred in the disc.
        p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), int(r.height() * 0.66), true));
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap CopyrightIcon(QSize size)
{
    return RoundIcon(size, QColor(0x6B, 0x75, 0x80), [](QPainter& p, const QRectF& r) {
        p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), int(r.height() * 0.66), true));
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QString(QChar(0x00A9)));
    });
}

QPixmap ExitIcon(QSize size)
{
    return RoundIcon(size, QColor(0xC6, 0x28, 0x28), [](QPainter& p, const QRectF& r) {
        // The ring is the disc shrunk by 27% on each side, drawn with a white pen at least 2 px
        // wide.
        const QRectF ring = r.adjusted(r.width() * 0.27, r.height() * 0.27, -r.width() * 0.27, -r.height() * 0.27);
        p.setPen(QPen(Qt::white, qMax(2.0, r.width() * 0.08), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt angles grow counter-clockwise from three o'clock. Starting at 60° and sweeping −300°
        // ends at 120°, leaving the 60° gap centred at 90°, the top.
        p.drawArc(ring, 60 * 16, -300 * 16);  // open at the top
        // The stroke starts slightly above the ring and ends at the centre, through the gap.
        p.drawLine(QPointF(r.center().x(), ring.top() - r.height() * 0.06), QPointF(r.center().x(), r.center().y()));
    });
}

QPixmap CustomersPhoto(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xB9, 0xD7, 0xF2));
    sky.setColorAt(1, QColor(0xEE, 0xF5, 0xFC));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, w, h), 8, 8);
    // two people behind the card
    Person(p, w * 0.72, h * 0.78, h * 0.55, QColor(0x5B, 0x86, 0xB8));
    Person(p, w * 0.86, h * 0.82, h * 0.48, QColor(0x7E, 0xA3, 0xCC));
    // the address card
    const QRectF card(w * 0.07, h * 0.16, w * 0.58, h * 0.66);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the card shifted 4 px right and 5 px down in translucent black, painted first
    // so the card covers all but its offset edge.
    p.drawRoundedRect(card.translated(4, 5), 8, 8);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x9F, 0xB8, 0xD4), 1.5));
    p.drawRoundedRect(card, 8, 8);
    const QRectF photo(card.left() + card.width() * 0.07, card.top() + card.height() * 0.14,
                       card.width() * 0.3, card.height() * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightBlue);
    p.drawRoundedRect(photo, 4, 4);
    p.save();
    // The clip keeps the person's body inside the rounded photo box; restore() removes it before
    // the text bars.
    p.setClipRect(photo);
    Person(p, photo.center().x(), photo.bottom(), photo.height() * 0.85, kBlue);
    p.restore();
    p.setBrush(QColor(0xC9, 0xD3, 0xDE));
    const qreal lx = photo.right() + card.width() * 0.07;
    for (int i = 0; i < 4; ++i) {
        // Bar lengths are 48%, then 36%, 30% and 24% of the card width, spaced 27% of the photo
        // height apart, to suggest lines of text beside the photo.
        const qreal len = (i == 0 ? 0.48 : 0.42 - i * 0.06) * card.width();
        p.drawRoundedRect(QRectF(lx, photo.top() + i * photo.height() * 0.27, len, card.height() * 0.06), 2, 2);
    }
    p.setBrush(QColor(0xE6, 0xEC, 0xF2));
    p.drawRoundedRect(QRectF(photo.left(), card.bottom() - card.height() * 0.2, card.width() * 0.86,
                             card.height() * 0.07), 2, 2);
    return pm;
}

QPixmap WarehousePhoto(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const qreal w = size.width(), h = size.height();
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(0xF3, 0xE9, 0xD8));
    wall.setColorAt(1, QColor(0xE2, 0xD2, 0xB6));
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRoundedRect(QRectF(0, 0, w, h), 8, 8);
    p.setBrush(QColor(0xB8, 0xA4, 0x86));
    // The bottom 10% is a darker floor band.
    p.drawRect(QRectF(0, h * 0.9, w, h * 0.1));
    // shelving: three shelves with uprights
    const QColor steel(0x55, 0x62, 0x70);
    const qreal left = w * 0.08, right = w * 0.92;
    p.setBrush(steel);
    // The two uprights are 6 px wide and sit just outside the span between left and right, which
    // the boxes use.
    p.drawRect(QRectF(left - 5, h * 0.06, 6, h * 0.84));
    p.drawRect(QRectF(right - 1, h * 0.06, 6, h * 0.84));
    const qreal shelves[3] = {0.32, 0.6, 0.88};
    const QColor box(0xC8, 0x93, 0x55);
    struct B { qreal x, wd, ht; };
    const B rows[3][4] = {
        {{0.02, 0.2, 0.18}, {0.25, 0.16, 0.14}, {0.45, 0.24, 0.2}, {0.73, 0.2, 0.16}},
        {{0.03, 0.26, 0.2}, {0.33, 0.18, 0.12}, {0.55, 0.18, 0.18}, {0.77, 0.18, 0.14}},
        {{0.02, 0.18, 0.16}, {0.23, 0.28, 0.22}, {0.55, 0.16, 0.14}, {0.74, 0.22, 0.2}},
    };
    for (int s = 0; s < 3; ++s) {
        const qreal y = h * shelves[s];
        for (const B& b : rows[s]) {
            // Box positions and widths are fractions of the span between the uprights, and each
            // box stands on the shelf line. Example: at width 300 the span is 24 to 276 (252 px),
            // so a box at 0.02 starts at x ≈ 29.
            const QRectF r(left + b.x * (right - left), y - b.ht * h, b.wd * (right - left), b.ht * h);
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, box.lighter(115));
            g.setColorAt(1, box.darker(110));
            p.setPen(QPen(box.darker(150), 1));
            p.setBrush(g);
            p.drawRect(r);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE8, 0xD3, 0xA8));
            // A lighter strip down the middle top of each box, 16% of its width and 45% of its
            // height.
            p.drawRect(QRectF(r.center().x() - r.width() * 0.08, r.top(), r.width() * 0.16, r.height() * 0.45));
        }
        p.setBrush(steel);
        // The plank is drawn after the boxes, so it overlaps their bottom edges.
        p.drawRect(QRectF(left - 5, y, right - left + 10, 5));
    }
    return pm;
}

QPixmap ReceiptsPhoto(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const qreal w = size.width(), h = size.height();
    QLinearGradient desk(0, 0, w, h);
    desk.setColorAt(0, QColor(0xD9, 0xE8, 0xD2));
    desk.setColorAt(1, QColor(0xB6, 0xCF, 0xAA));
    p.setPen(Qt::NoPen);
    p.setBrush(desk);
    p.drawRoundedRect(QRectF(0, 0, w, h), 8, 8);
    // the receipt sheet, slightly turned
    p.save();
    p.translate(w * 0.42, h * 0.52);
    p.rotate(-6);
    // The sheet is laid out around the rotation centre at (0.42w, 0.52h), so it turns about its
    // own middle.
    const QRectF sheet(-w * 0.26, -h * 0.42, w * 0.52, h * 0.84);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRect(sheet.translated(5, 5));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), qMax(8, int(h * 0.07)), true));
    p.setPen(kDarkBlue);
    p.drawText(QRectF(sheet.left(), sheet.top() + h * 0.04, sheet.width(), h * 0.09), Qt::AlignCenter,
               QStringLiteral("RICEVUTA"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCF, 0xD6, 0xDE));
    for (int i = 0; i < 6; ++i) {
        const qreal y = sheet.top() + h * (0.2 + i * 0.075);
        // Six rows, each with a text bar (alternating 62% and 55% of the sheet width) and a short
        // amount bar at the right.
        p.drawRect(QRectF(sheet.left() + sheet.width() * 0.1, y, sheet.width() * (i % 2 ? 0.55 : 0.62), h * 0.025));
        p.drawRect(QRectF(sheet.left() + sheet.width() * 0.72, y, sheet.width() * 0.18, h * 0.025));
    }
    p.setBrush(kDarkBlue);
    p.drawRect(QRectF(sheet.left() + sheet.width() * 0.1, sheet.bottom() - h * 0.12, sheet.width() * 0.8, 2));
    p.restore();
    // a coin with the euro sign
    const QRectF coin(w * 0.66, h * 0.5, h * 0.4, h * 0.4);
    QRadialGradient g(coin.center() - QPointF(coin.width() * 0.15, coin.height() * 0.15), coin.width() * 0.6);
    g.setColorAt(0, kGold.lighter(140));
    g.setColorAt(1, kDarkGold);
    p.setBrush(g);
    p.setPen(QPen(kDarkGold.darker(120), 1.5));
    p.drawEllipse(coin);
    // The sign box is trimmed by 8% at top and bottom so the euro sign sits inside the rim.
    Euro(p, coin.adjusted(0, coin.height() * 0.08, 0, -coin.height() * 0.08), Qt::white);
    return pm;
}

QPixmap CaptionBar(QSize size, const QString& text)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const QRectF r(0, 0, size.width(), size.height());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kBlue.lighter(120));
    g.setColorAt(1, kDarkBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    // White bold text at 40% of the bar height, centred over a vertical blue gradient.
    p.setFont(PixelFont(QStringLiteral("Verdana"), int(size.height() * 0.4), true));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
    return pm;
}

QPixmap DescriptionBox(QSize size, const QString& text)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(QColor(0x9F, 0xB8, 0xD4), 1.5));
    p.setBrush(QColor(0xF5, 0xF9, 0xFD));
    p.drawRoundedRect(r, 6, 6);
    p.setFont(PixelFont(QStringLiteral("Verdana"), 13));
    p.setPen(QColor(0x2B, 0x35, 0x40));
    // A fixed 13 px font, word-wrapped from the top left with 12 px side and 10 px top and bottom
    // padding inside the bordered box.
    p.drawText(r.adjusted(12, 10, -12, -10), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return pm;
}

QPixmap SiteStrip(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const QRectF r(0, 0, size.width(), size.height());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kDarkBlue.lighter(115));
    g.setColorAt(1, kDarkBlue.darker(120));
    p.fillRect(r, g);
    p.setFont(PixelFont(QStringLiteral("Verdana"), 13));
    p.setPen(QColor(0xDD, 0xE6, 0xF0));
    // The notice and the address share the same 20 px-padded rectangle; one is aligned left and
    // the other right.
    p.drawText(r.adjusted(20, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter, MakerNotice());
    p.setFont(PixelFont(QStringLiteral("Verdana"), 14, true));
    p.setPen(Qt::white);
    p.drawText(r.adjusted(20, 0, -20, 0), Qt::AlignRight | Qt::AlignVCenter, MakerWebAddress());
    return pm;
}

QPixmap Credits(QSize size)
{
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    Begin(p);
    const qreal w = size.width(), h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xFB, 0xF7, 0xF0));
    g.setColorAt(1, QColor(0xE4, 0xD5, 0xC0));
    p.setPen(QPen(QColor(0x8B, 0x6F, 0x4E), 1));
    p.setBrush(g);
    // The half-pixel inset puts the 1 px border on pixel centres, so it is drawn sharp instead of
    // smeared over two rows.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 10, 10);
    // the maker's mark
    p.drawPixmap(QPointF(w * 0.05, h * 0.1), ProductIcon(QSize(int(h * 0.28), int(h * 0.28))));
    p.setFont(PixelFont(QStringLiteral("DejaVu Serif"), int(h * 0.085), true));
    p.setPen(QColor(0x3B, 0x2A, 0x1A));
    p.drawText(QRectF(w * 0.05, h * 0.42, w * 0.55, h * 0.14), Qt::AlignLeft | Qt::AlignVCenter, MakerName());
    p.setFont(PixelFont(QStringLiteral("Verdana"), int(h * 0.045)));
    p.setPen(QColor(0x5A, 0x46, 0x32));
    p.drawText(QRectF(w * 0.05, h * 0.57, w * 0.55, h * 0.18), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromUtf8("Talvero: ricevute, anagrafica clienti e magazzino prodotti e servizi.\n"
                                 "Progettato e realizzato in Italia."));
    p.setFont(PixelFont(QStringLiteral("Verdana"), int(h * 0.05), true));
    p.setPen(QColor(0x00, 0x00, 0x8B));
    p.drawText(QRectF(w * 0.05, h * 0.8, w * 0.9, h * 0.12), Qt::AlignLeft | Qt::AlignVCenter,
               MakerWebAddress());
    // the portrait in an oval frame
    const QRectF frame(w * 0.66, h * 0.08, w * 0.28, h * 0.66);
    p.setPen(QPen(QColor(0x8B, 0x6F, 0x4E), 4));
    QLinearGradient bg(frame.topLeft(), frame.bottomLeft());
    bg.setColorAt(0, QColor(0xDC, 0xE7, 0xF0));
    bg.setColorAt(1, QColor(0xA9, 0xBE, 0xD0));
    p.setBrush(bg);
    p.drawEllipse(frame);
    QPainterPath oval;
    // The frame is drawn with a 4 px pen whose inner half reaches 2 px inward. Clipping to the
    // ellipse shrunk by 2 px keeps the figure from covering the frame line.
    oval.addEllipse(frame.adjusted(2, 2, -2, -2));
    p.save();
    p.setClipPath(oval);
    const qreal cx = frame.center().x();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2F, 0x3B, 0x4C));  // jacket
    QPainterPath body;
    body.moveTo(frame.left(), frame.bottom());
    body.cubicTo(frame.left() + frame.width() * 0.1, frame.top() + frame.height() * 0.62,
                 frame.right() - frame.width() * 0.1, frame.top() + frame.height() * 0.62, frame.right(),
                 frame.bottom());
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::white);  // collar
    QPainterPath collar;
    collar.moveTo(cx - frame.width() * 0.1, frame.top() + frame.height() * 0.66);
    collar.lineTo(cx, frame.top() + frame.height() * 0.8);
    collar.lineTo(cx + frame.width() * 0.1, frame.top() + frame.height() * 0.66);
    collar.closeSubpath();
    p.drawPath(collar);
    p.setBrush(QColor(0xE9, 0xC2, 0x9F));  // face
    // The face oval is drawn over the jacket and collar. The hair drawn next is the upper half of
    // an ellipse laid over the top of the face.
    p.drawEllipse(QPointF(cx, frame.top() + frame.height() * 0.42), frame.width() * 0.2, frame.height() * 0.17);
    p.setBrush(QColor(0x4A, 0x33, 0x22));  // hair
    p.drawChord(QRectF(cx - frame.width() * 0.21, frame.top() + frame.height() * 0.23, frame.width() * 0.42,
                       frame.height() * 0.2),
                0, 180 * 16);
    p.restore();
    return pm;
}

}  // namespace art
}  // namespace shell
