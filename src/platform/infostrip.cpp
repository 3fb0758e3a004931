#include "platform/infostrip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>

namespace platform {
namespace {

constexpr int kAltezzaTesto = 26;
constexpr int kMargine = 10;

// The accessible side of a TValueLabel: the caption as its name, the text
// on show as its value and (unless one is set) its description.
class AccessibleValueLabel : public QAccessibleWidget {
public:
    explicit AccessibleValueLabel(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* l = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            return l->accessibleName().isEmpty() ? l->text() : l->accessibleName();
        case QAccessible::Value:
            return l->text();
        case QAccessible::Description:
            return l->accessibleDescription().isEmpty() ? l->text() : l->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* FabbricaAccessibile(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String(TValueLabel::staticMetaObject.className()) && oggetto && oggetto->isWidgetType())
        return new AccessibleValueLabel(static_cast<QWidget*>(oggetto));
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- value label

TValueLabel::TValueLabel(const QString& caption, const QString& text, QWidget* parent) : QLabel(text, parent)
{
    static const bool fabbricaInstallata = [] {
        QAccessible::installFactory(FabbricaAccessibile);
        return true;
    }();
    Q_UNUSED(fabbricaInstallata);
    setAccessibleName(caption);
}

void TValueLabel::SetValue(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent valore(this, text);
        QAccessible::updateAccessibility(&valore);
        QAccessibleEvent descrizione(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descrizione);
    }
}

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
    panInfo->setGeometry(kMargine, (r.height() - kAltezzaTesto) / 2, r.width() - 2 * kMargine, kAltezzaTesto);
}

void TInfoStrip::Registra(QWidget* controllo, const QString& suggerimento)
{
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
    return w->parentWidget() && qobject_cast<const QLineEdit*>(w->parentWidget());
}

bool TInfoStrip::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::MouseMove && obj->isWidgetType()) {
        auto* w = static_cast<QWidget*>(obj);
        const QWidget* sotto = w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (!TieneSuggerimento(sotto)) {
            if (OnSvuota)
                OnSvuota();
            else
                Svuota();
        }
    }
    return QObject::eventFilter(obj, e);
}

}  // namespace platform
