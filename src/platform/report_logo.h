#pragma once
// The issuer's logo "Logo.bmp" in the program's folder, the built-in euro
// picture that stands in for it, and the picture control that holds a
// bitmap on a window (the logo dialog and the receipt output dialogs).

#include "platform/widgets.h"

#include <QImage>
#include <QString>

namespace platform {

// The program's folder + "Logo.bmp", built afresh at every call.
QString LogoPath();
// The built-in logo: a blue euro sign on white, 297 x 184 pixels.
QImage EuroLogo();
// A small euro icon and an eraser icon for the logo dialog's image buttons.
QImage EuroIcon(int size = 32);
QImage EraserIcon(int size = 32);

// Reads a picture file (any format Qt reads, recognised by its content);
// a null image when the file is missing or not a picture.
QImage LoadPicture(const QString& path);
// Writes `picture` as a bitmap file through a temporary file renamed over
// `path`; false (and the old file untouched) when it cannot.
bool SaveBitmap(const QString& path, const QImage& picture);

// A picture control: holds a bitmap and shows it scaled to fit, with its
// proportions kept, centred.
class TPicture : public TImage {
    Q_OBJECT
public:
    explicit TPicture(QWidget* parent = nullptr);
    const QImage& Bitmap() const { return m_bitmap; }
    void SetBitmap(const QImage& bitmap);
    // Copies another control's picture.
    void Assign(const TPicture& other) { SetBitmap(other.Bitmap()); }
    // Loads the bitmap from a file; false (and the picture unchanged) on failure.
    bool LoadFromFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_bitmap;
};

}  // namespace platform
