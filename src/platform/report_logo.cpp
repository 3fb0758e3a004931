/*
 * Supplies the logo's pictures: the path of the logo file, a euro logo and two button icons
 * painted in code, reading and writing of picture files, and TPicture, a label-based control that
 * paints its stored image scaled to fit. LoadPicture feeds TPicture::LoadFromFile. SaveBitmap
 * encodes into memory first, so a failed encode returns before the file on disk is touched.
 */
#include "platform/report_logo.h"

#include "platform/atomicfile.h"
#include "platform/paths.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace platform {

QString LogoPath()
{
    // The name is appended with no separator added, so this relies on ProgramFolder ending in one.
    return ProgramFolder() + QStringLiteral("Logo.bmp");
}

QImage EuroLogo()
{
    // Drawn once: every window that shows it holds the very same picture.
    static const QImage logo = [] {
        QImage img(297, 184, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(150);
        p.setFont(f);
        p.setPen(QColor(0, 70, 190));
        p.drawText(QRect(0, 0, 297, 184), Qt::AlignCenter, QString(QChar(0x20AC)));
        p.end();
        return img;
    }();
    return logo;
}

QImage EuroIcon(int size)
{
    // Premultiplied alpha, cleared to transparent, so everything outside the circle stays
    // see-through.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(QColor(0, 70, 190));
    p.setPen(Qt::NoPen);
    // Keeps the circle one pixel inside each edge, e.g. from 1 to 31 for size 32.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Integer division: size 32 gives a 21-pixel font.
    f.setPixelSize(size * 2 / 3);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(0x20AC)));
    return img;
}

QImage EraserIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Rotation is about the image centre, so both rectangles below are placed around the origin.
    p.translate(size / 2.0, size / 2.0);
    p.rotate(-35);
    const double w = size * 0.8, h = size * 0.38;
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(QColor(230, 90, 110));
    // The pink end takes 60% of the length and the blue end the other 40%, e.g. size 32: w = 25.6,
    // pink from -12.8 to 2.56, blue from 2.56 to 12.8.
    p.drawRoundedRect(QRectF(-w / 2, -h / 2, w * 0.6, h), 2, 2);
    p.setBrush(QColor(120, 160, 230));
    p.drawRoundedRect(QRectF(-w / 2 + w * 0.6, -h / 2, w * 0.4, h), 2, 2);
    return img;
}

QImage LoadPicture(const QString& path)
{
    QImageReader reader(path);
    // The content decides the format, so a file whose extension does not match what it holds still
    // reads.
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    // No image with zero width or height ever comes out of here, so paintEvent never divides by
    // zero for a loaded file.
    if (img.isNull() || img.width() <= 0 || img.height() <= 0)
        return QImage();
    return img;
}

bool SaveBitmap(const QString& path, const QImage& picture)
{
    if (picture.isNull())
        return false;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "BMP"))
            return false;
    }
    return WriteFileAtomically(path, bytes);
}

TPicture::TPicture(QWidget* parent) : TImage(parent) {}

void TPicture::SetBitmap(const QImage& bitmap)
{
    m_bitmap = bitmap;
    update();
}

bool TPicture::LoadFromFile(const QString& path)
{
    QImage img = LoadPicture(path);
    if (img.isNull())
        return false;
    SetBitmap(img);
    return true;
}

void TPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_bitmap.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QRectF box = contentsRect();
        // The smaller ratio keeps the whole picture inside: box 200 x 100 with 297 x 184 gives s =
        // 0.543, drawn 161.4 x 100, offset 19.3 pixels from the left.
        const double s = std::min(box.width() / m_bitmap.width(), box.height() / m_bitmap.height());
        const QSizeF drawn(m_bitmap.width() * s, m_bitmap.height() * s);
        const QRectF target(box.topLeft() + QPointF((box.width() - drawn.width()) / 2,
                                                    (box.height() - drawn.height()) / 2),
                            drawn);
        p.drawImage(target, m_bitmap);
    }
    // Painted after the image so the frame lies on top of it.
    drawFrame(&p);
}

}  // namespace platform
