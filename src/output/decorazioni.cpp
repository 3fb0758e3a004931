/*
 * Builds the decorative pictures of the receipt output dialogs. Each one is a QLabel exactly the
 * size of its pixmap, placed at a fixed point of the parent. The printer is painted in code at any
 * size; the program icon and the PDF icon come from the shell's artwork at 96 by 96.
 */
#include "output/decorazioni.h"

#include "shell/artwork.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace output {
namespace {

QPixmap Stampante(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The printer is drawn on a 16 by 16 grid of units, so a side of 80 gives u = 5 and the body
    // spans x 5 to 75.
    const double u = lato / 16.0;
    p.setPen(QPen(QColor(60, 60, 60), u * 0.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 1 * u, 8 * u, 5 * u));  // paper in
    p.setBrush(QColor(90, 100, 115));
    p.drawRoundedRect(QRectF(1 * u, 5.5 * u, 14 * u, 6 * u), u, u);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 9.5 * u, 8 * u, 5.5 * u));  // paper out
    p.setPen(QPen(QColor(150, 150, 150), u * 0.4));
    // Three grey lines on the outgoing sheet, 1.2 units apart, stand for printed text.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(5 * u, (11 + 1.2 * i) * u), QPointF(11 * u, (11 + 1.2 * i) * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 200, 90));
    p.drawEllipse(QPointF(13 * u, 7.3 * u), 0.7 * u, 0.7 * u);
    return pm;
}

QLabel* Immagine(QWidget* parent, const QPixmap& pm, int x, int y, const QString& nome)
{
    auto* l = new QLabel(parent);
    l->setPixmap(pm);
    // The label takes the pixmap's size, so the 96 by 96 logo placed at (18, 62) covers x 18 to
    // 114 and y 62 to 158, inside the 130-pixel column left of the instruction panel.
    l->setGeometry(x, y, pm.width(), pm.height());
    l->setAccessibleName(nome);
    return l;
}

}  // namespace

QLabel* ImmagineLogoProgramma(QWidget* parent)
{
    return Immagine(parent, shell::art::ProductIcon(QSize(96, 96)), 18, 62, QStringLiteral("Talvero"));
}

QLabel* ImmagineStampante(QWidget* parent)
{
    return Immagine(parent, Stampante(80), 26, 168, QStringLiteral("Stampante"));
}

QLabel* ImmaginePDF(QWidget* parent)
{
    return Immagine(parent, shell::art::PdfIcon(QSize(96, 96)), 18, 100, QStringLiteral("PDF"));
}

}  // namespace output
