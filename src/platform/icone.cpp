/*
 * Makes button pictures, either from the application style or drawn at run time on transparent 64
 * by 64 pixmaps. PulsanteImmagine wraps one picture in a button that has no caption and never
 * takes the focus.
 */
#include "platform/icone.h"

#include "platform/widgets.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

QIcon IconaStandard(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

QIcon IconaTesto(const QString& testo, const QColor& colore)
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    QFont f = p.font();
    f.setBold(true);
    // The font shrinks as the text grows so that it fits the 56-pixel box: 38 pixels for one
    // character (or none), 28 for two, and 20 for three or more.
    f.setPixelSize(testo.size() <= 1 ? 38 : testo.size() == 2 ? 28 : 20);
    p.setFont(f);
    p.drawText(QRect(4, 4, 56, 56), Qt::AlignCenter, testo);
    p.end();
    return QIcon(pm);
}

QIcon IconaFrecciaObliqua()
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grigio(110, 110, 110);
    p.setPen(QPen(grigio, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 50), QPointF(44, 20));
    QPainterPath punta;
    punta.moveTo(52, 12);
    punta.lineTo(24, 16);
    punta.lineTo(48, 40);
    punta.closeSubpath();
    p.fillPath(punta, grigio);
    p.end();
    return QIcon(pm);
}

platform::TButton* PulsanteImmagine(QWidget* parent, const QString& nome, const QIcon& icona,
                                    const QSize& dimensione)
{
    auto* b = new platform::TButton(QString(), parent);
    b->setAccessibleName(nome);
    b->setToolTip(nome);
    b->setIcon(icona);
    // The picture is 10 pixels smaller than the button on each axis; a 40 by 40 button shows a 30
    // by 30 picture.
    b->setIconSize(dimensione - QSize(10, 10));
    b->resize(dimensione);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace platform
