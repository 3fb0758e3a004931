/*
 * Shows one line of hint text in a framed strip. Collega stores each control's hint under its
 * object name and hooks the control's mouse move, and Suggerisci looks the hint up and writes it.
 * An event filter on the surfaces passed to SvuotaSopra (the strip's frame from construction on)
 * empties the strip, or runs OnSvuota, when the mouse is over bare area rather than over a control
 * that holds a hint.
 */
#include "platform/infostrip.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>

namespace platform {
namespace {

constexpr int kAltezzaTesto = 26;
constexpr int kMargine = 10;

}  // namespace

// ---------------------------------------------------------------- strip

TInfoStrip::TInfoStrip(QWidget* parent, const QString& testoIniziale, const QColor& sfondo)
    : QObject(parent),
      shpInfo(new QFrame(parent)),
      panInfo(new TValueLabel(QStringLiteral("Informazioni"), testoIniziale, shpInfo))
{
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setFrameShape(QFrame::StyledPanel);
    shpInfo->setAutoFillBackground(true);
    QPalette pal = shpInfo->palette();
    pal.setColor(QPalette::Window, sfondo);
    shpInfo->setPalette(pal);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    SvuotaSopra({shpInfo});
}

void TInfoStrip::Posiziona(const QRect& r)
{
    shpInfo->setGeometry(r);
    // The text row is kAltezzaTesto high, centred vertically and inset by kMargine on both sides;
    // in a 400 by 40 strip it sits at (10, 7) and is 380 by 26.
    panInfo->setGeometry(kMargine, (r.height() - kAltezzaTesto) / 2, r.width() - 2 * kMargine, kAltezzaTesto);
}

void TInfoStrip::Registra(QWidget* controllo, const QString& suggerimento)
{
    // The object name is the table key, and a second registration under the same name replaces the
    // earlier hint.
    Q_ASSERT(!controllo->objectName().isEmpty());
    m_suggerimenti.insert(controllo->objectName(), suggerimento);
}

void TInfoStrip::Collega(TButton* controllo, const QString& suggerimento, Handler suMouseMove)
{
    Registra(controllo, suggerimento);
    if (suMouseMove)
        controllo->OnMouseMove = std::move(suMouseMove);
    else
        controllo->OnMouseMove = [this, controllo] { Suggerisci(controllo); };
}

void TInfoStrip::Collega(TImage* controllo, const QString& suggerimento, Handler suMouseMove)
{
    Registra(controllo, suggerimento);
    if (suMouseMove)
        controllo->OnMouseMove = std::move(suMouseMove);
    else
        controllo->OnMouseMove = [this, controllo] { Suggerisci(controllo); };
}

QString TInfoStrip::Suggerimento(const QString& nomeControllo) const
{
    return m_suggerimenti.value(nomeControllo);
}

void TInfoStrip::Suggerisci(const QWidget* controllo)
{
    Scrivi(Suggerimento(controllo->objectName()));
}

void TInfoStrip::Scrivi(const QString& testo)
{
    panInfo->SetValue(testo);
}

void TInfoStrip::Svuota()
{
    panInfo->SetValue(QString());
}

void TInfoStrip::SvuotaSopra(const QList<QWidget*>& superfici)
{
    for (QWidget* w : superfici) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool TInfoStrip::TieneSuggerimento(const QWidget* w)
{
    if (!w)
        return false;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const TImage*>(w) || qobject_cast<const QLineEdit*>(w))
        return true;
    // A child of an edit also counts, so moving over a part of an edit does not empty the strip.
    return w->parentWidget() && qobject_cast<const QLineEdit*>(w->parentWidget());
}

bool TInfoStrip::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::MouseMove && obj->isWidgetType()) {
        auto* w = static_cast<QWidget*>(obj);
        // childAt takes coordinates relative to the filtered surface and returns the deepest child
        // under the mouse. Over the surface's bare area it returns null, which TieneSuggerimento
        // treats as emptying.
        const QWidget* sotto = w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (!TieneSuggerimento(sotto)) {
            if (OnSvuota)
                OnSvuota();
            else
                Svuota();
        }
    }
    // The event is passed on, not consumed, so the surface still gets its mouse moves.
    return QObject::eventFilter(obj, e);
}

}  // namespace platform
