#pragma once
// The pictures of the shell's windows, drawn at run time, and the few
// looks the windows share (fonts by pixel size, gradient backgrounds,
// centring on the screen). The maker's name and web address live here.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace shell {

// The maker of the product, as shown on the start menu and the credits.
QString MakerName();
QString MakerNotice();
QString MakerWebAddress();

// A font with its size in pixels.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);
// Paints a top-to-bottom gradient over the whole widget (from a paintEvent).
void PaintGradient(QWidget* widget, const QColor& top, const QColor& bottom);
// Moves a window to the centre of its screen's available area.
void CentreOnScreen(QWidget* window);

namespace art {

QPixmap ProductIcon(QSize size);                  // the product's icon
QPixmap Title(QSize size, const QString& purpose);  // "Talvero" in large letters, optional purpose line
QPixmap Subtitle(QSize size, const QString& text);
QPixmap Padlock(QSize size);
QPixmap Key(QSize size);
QPixmap HelpHeader(QSize size);
QPixmap PdfIcon(QSize size);
QPixmap WebIcon(QSize size);
QPixmap HelpIcon(QSize size);
QPixmap CopyrightIcon(QSize size);
QPixmap ExitIcon(QSize size);
QPixmap CustomersPhoto(QSize size);
QPixmap WarehousePhoto(QSize size);
QPixmap ReceiptsPhoto(QSize size);
QPixmap CaptionBar(QSize size, const QString& text);
QPixmap DescriptionBox(QSize size, const QString& text);
QPixmap SiteStrip(QSize size);
QPixmap Credits(QSize size);

}  // namespace art
}  // namespace shell
