#pragma once
// The pictures of the work areas' image buttons, drawn at run time, and the
// image button itself.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStyle>

namespace platform {

class TButton;

// A standard picture of the desktop style.
QIcon IconaStandard(QStyle::StandardPixmap pixmap);
// A short text (one to three characters) drawn in a rounded box.
QIcon IconaTesto(const QString& testo, const QColor& colore);
// The grey oblique arrow of the customer import.
QIcon IconaFrecciaObliqua();

// An image button: no caption, a picture, an accessible name, never takes
// the focus (as pictures do).
TButton* PulsanteImmagine(QWidget* parent, const QString& nome, const QIcon& icona, const QSize& dimensione);

}  // namespace platform
