#include "platform/widgets.h"

#include "common/textutils.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QWindow>
#include <cmath>

namespace platform {

void TranslateKey(int qtKey, const QString& text, int& key, QChar& ch)
{
    ch = text.isEmpty() ? QChar() : text[0];
    switch (qtKey) {
    case Qt::Key_Backspace: key = vkBack; ch = QChar(); break;
    case Qt::Key_Tab: key = vkTab; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = vkReturn; ch = QChar(); break;
    case Qt::Key_Escape: key = vkEscape; ch = QChar(); break;
    case Qt::Key_Left: key = vkLeft; break;
    case Qt::Key_Up: key = vkUp; break;
    case Qt::Key_Right: key = vkRight; break;
    case Qt::Key_Down: key = vkDown; break;
    case Qt::Key_Delete: key = vkDelete; ch = QChar(); break;
    default: key = ch.isNull() ? qtKey : 0; break;
    }
}

void FiltroNumerico(int& key, QChar& ch, bool comma)
{
    if (key == vkBack || key == vkDelete || key == vkLeft || key == vkRight)
        return;
    if ((ch >= u'0' && ch <= u'9') || (comma && ch == u','))
        return;
    key = 0;
    ch = QChar();
}

void FiltroNumerico(int& key, QChar& ch, QWidget* onReturn)
{
    if (key == vkReturn) {
        if (onReturn)
            onReturn->setFocus();
        return;
    }
    FiltroNumerico(key, ch);
}

namespace {

// Refuses typing or pasting that would make the text longer than the limit;
// shortening is always allowed, even when the program set a longer text.
// The edit validates its new text before announcing it, so the validator
// keeps the last accepted text to compare with.
class LimitValidator : public QValidator {
public:
    LimitValidator(QLineEdit* edit, int limit) : QValidator(edit), m_limit(limit), m_last(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_last = t; });
    }
    State validate(QString& input, int&) const override
    {
        if (input.size() > m_limit && input.size() > m_last.size())
            return Invalid;
        return Acceptable;
    }

private:
    int m_limit;
    QString m_last;
};

// Runs the KeyDown handler on a key press; true when it discarded the key.
// A discarded key is lost to the field, but Escape still reaches the
// window, as Tab does: a dialog closes on it whatever field has the focus.
bool Discarded(const KeyHandler& onKeyDown, QKeyEvent* e, int& key, QChar& ch)
{
    TranslateKey(e->key(), e->text(), key, ch);
    if (!onKeyDown)
        return false;
    onKeyDown(key, ch);
    if (key == 0 && ch.isNull()) {
        e->setAccepted(e->key() != Qt::Key_Escape);
        return true;
    }
    return false;
}

int ToQtKey(int key)
{
    switch (key) {
    case vkBack: return Qt::Key_Backspace;
    case vkReturn: return Qt::Key_Return;
    case vkEscape: return Qt::Key_Escape;
    case vkLeft: return Qt::Key_Left;
    case vkUp: return Qt::Key_Up;
    case vkRight: return Qt::Key_Right;
    case vkDown: return Qt::Key_Down;
    case vkDelete: return Qt::Key_Delete;
    default: return key;
    }
}

// The smallest size a number is drawn in, however narrow its field.
constexpr qreal kPuntiMinimi = 1.0;

// The largest font, from `normale` down, in which a text takes no more
// than `spazio` pixels, its width in a font given by `larghezza`: `normale`
// itself when the text fits in it. The width is nearly proportional to the
// size: the search starts from the size that would just fill the room and
// moves by a tenth of a point (a pixel for a font sized in pixels).
QFont CarattereCheEntra(const QFont& normale, qreal spazio, const std::function<qreal(const QFont&)>& larghezza)
{
    const qreal w = larghezza(normale);
    if (spazio <= 0 || w <= spazio)
        return normale;
    const bool punti = normale.pointSizeF() > 0;
    const qreal passo = punti ? 0.1 : 1.0;
    const qreal minimo = punti ? kPuntiMinimi : 1.0;
    const qreal massimo = punti ? normale.pointSizeF() : qreal(normale.pixelSize());
    QFont f = normale;
    auto prova = [&](qreal d) {
        if (punti)
            f.setPointSizeF(d);
        else
            f.setPixelSize(int(d));
        return larghezza(f) <= spazio;
    };
    qreal d = qBound(minimo, std::floor(massimo * spazio / w / passo) * passo, massimo - passo);
    if (prova(d)) {
        while (d + passo < massimo && prova(d + passo))
            d += passo;
    } else {
        while (d - passo >= minimo && !prova(d - passo))
            d -= passo;
        d = qMax(minimo, d - passo);
    }
    prova(d);
    return f;
}

// A zero a number field holds before anything is typed into it.
bool SoloZero(const QString& testo)
{
    const QString t = common::Trim(testo);
    return t == u"0" || t == u"0,00";
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TCampo(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
    // Setting a text puts the caret after its end, which scrolls a long
    // text to its end: text the program sets is shown from its start.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int position) { CursorMoved(position); });
}

void TEdit::CursorMoved(int position)
{
    if (m_homing)
        return;
    m_restore = -1;
    if (m_userInput == 0 && !hasFocus() && position != 0 && !hasSelectedText())
        ShowFromStart();
}

void TEdit::ShowFromStart()
{
    // An edit already shown from its start keeps the caret place it had.
    const int position = cursorPosition();
    if (hasFocus())
        m_restore = -1;
    else if (position != 0)
        m_restore = position;
    m_homing = true;
    home(false);
    m_homing = false;
}

void TEdit::RestoreCursor()
{
    if (m_restore < 0)
        return;
    const int position = qMin(m_restore, int(text().size()));
    m_restore = -1;
    m_homing = true;
    setCursorPosition(position);
    m_homing = false;
}

void TEdit::SetNumero()
{
    if (!m_numero)
        connect(this, &QLineEdit::textChanged, this, [this] { AdattaCarattere(); });
    m_numero = true;
    m_carattere = font();
    AdattaCarattere();
}

void TEdit::AdattaCarattere()
{
    if (!m_numero)
        return;
    // The room the edit gives its text: the contents less the text margins
    // and the edit's own margin of 2 pixels each side; a text fits when its
    // width and the caret's pixel after it do not pass the room, otherwise
    // the edit scrolls it.
    QStyleOptionFrame opzioni;
    initStyleOption(&opzioni);
    const QRect contenuto =
        style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, this).marginsRemoved(textMargins());
    const QString testo = displayText();
    const QFont f = CarattereCheEntra(m_carattere, contenuto.width() - 2 * 2, [&testo](const QFont& prova) {
        return std::ceil(QFontMetricsF(prova).horizontalAdvance(testo)) + 1;
    });
    if (f != font())
        setFont(f);
}

void TEdit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    AdattaCarattere();
}

void TEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    // The press has placed the caret (a drag has selected what it covered):
    // a plain click on a lone zero takes the whole zero instead.
    if (m_numero && e->button() == Qt::LeftButton && hasFocus() && !hasSelectedText() && SoloZero(text()))
        selectAll();
}

void TEdit::SetTypingLimit(int limit)
{
    m_limit = limit;
    setValidator(limit > 0 ? new LimitValidator(this, limit) : nullptr);
}

void TEdit::TypeKey(int key, QChar ch)
{
    const int qtKey = ch.isNull() ? ToQtKey(key) : 0;
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, ch.isNull() ? QString() : QString(ch));
    keyPressEvent(&press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, ch.isNull() ? QString() : QString(ch));
    keyReleaseEvent(&release);
}

namespace {

// The focus leaves a field, or comes back to it, only because another
// window (a message box, a dialog, another program, the list of a combo
// edit) took the activation or gave it back: the field keeps the focus of
// its own window, so that is no entering or leaving of the field and runs
// neither handler. Otherwise a message box about a wrong amount would run
// the amount's exit rule and wipe what the user typed. The same holds for a
// window that goes away (hidden, or destroyed with the focus still in it):
// the form behind the handler may already be half destroyed.
bool WindowSwitch(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

}  // namespace

// The field of a window that has been entered and not left: a child of the
// window, made when a field of it first takes the focus. While the window
// is not active the program's focus moves reach no field as focus events
// (the field gets the focus only when the window comes back, and then as a
// window switch); they are followed here, through the window's focus
// object, so that they enter and leave fields at once as they do in the
// active window.
class CampoEntrato : public QObject {
public:
    // The record of `finestra`, made when missing.
    static CampoEntrato* Di(QWidget* finestra)
    {
        for (QObject* o : finestra->children())
            if (auto* c = dynamic_cast<CampoEntrato*>(o))
                return c;
        return new CampoEntrato(finestra);
    }

    // Follows the focus moves of the window's current native window.
    void Segui()
    {
        QWindow* w = m_finestra->windowHandle();
        if (!w || w == m_window)
            return;
        m_window = w;
        connect(w, &QWindow::focusObjectChanged, this, [this, w](QObject* o) {
            if (w == m_window)
                FuocoSpostato(o);
        });
    }

    // Leaves the entered field, if any: its exit handler runs.
    void Lascia()
    {
        const QPointer<QWidget> w = campo;
        campo = nullptr;
        if (w && w->window() == m_finestra)
            if (auto* c = dynamic_cast<TCampo*>(w.data()))
                c->Esce();
    }

    QPointer<QWidget> campo;

private:
    explicit CampoEntrato(QWidget* finestra) : QObject(finestra), m_finestra(finestra) {}

    // The program moved the focus of the window while it is not active.
    void FuocoSpostato(QObject* o)
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == m_finestra || m_finestra->isActiveWindow() || w->window() != m_finestra)
            return;
        auto* nuovo = dynamic_cast<TCampo*>(w);
        if (nuovo && w == campo) {
            // the field already entered is named again: it is entered anew
            // for typing, without running its enter handler twice
            nuovo->EntrataDaTastiera();
            return;
        }
        Lascia();
        if (nuovo) {
            campo = w;
            nuovo->Entra(true);
        }
    }

    QWidget* m_finestra;
    QPointer<QWindow> m_window;
};

bool TCampo::Entrando(const QFocusEvent* e)
{
    Q_UNUSED(e);
    CampoEntrato* c = CampoEntrato::Di(m_self->window());
    c->Segui();
    if (c->campo == m_self)
        return false;  // the window gives the field its focus back
    c->Lascia();
    c->campo = m_self;
    return true;
}

void TCampo::Entrato(const QFocusEvent* e)
{
    Entra(e->reason() != Qt::MouseFocusReason);
}

void TCampo::Entra(bool daTastiera)
{
    if (OnEnter)
        OnEnter();
    // (the enter handler may have sent the focus on elsewhere)
    if (daTastiera && CampoEntrato::Di(m_self->window())->campo == m_self)
        EntrataDaTastiera();
}

void TCampo::Uscendo(const QFocusEvent* e)
{
    if (WindowSwitch(e) || m_self->window()->isHidden())
        return;
    CampoEntrato* c = CampoEntrato::Di(m_self->window());
    if (c->campo == m_self)
        c->campo = nullptr;
    Esce();
}

void TCampo::Esce()
{
    if (OnExit)
        OnExit();
}

void TEdit::EntrataDaTastiera()
{
    selectAll();
}

void TEdit::focusInEvent(QFocusEvent* e)
{
    const bool entra = Entrando(e);
    if (entra)
        m_restore = -1;  // the selection or the click places the caret
    else
        RestoreCursor();
    QLineEdit::focusInEvent(e);
    if (entra)
        Entrato(e);
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    Uscendo(e);
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    RestoreCursor();
    ++m_userInput;
    const auto done = qScopeGuard([this] { --m_userInput; });
    int key = 0;
    QChar ch;
    if (Discarded(OnKeyDown, e, key, ch))
        return;
    if (key == vkReturn) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::keyReleaseEvent(QKeyEvent* e)
{
    ++m_userInput;
    const auto done = qScopeGuard([this] { --m_userInput; });
    QLineEdit::keyReleaseEvent(e);
    if (OnKeyUp)
        OnKeyUp();
}

void TEdit::inputMethodEvent(QInputMethodEvent* e)
{
    RestoreCursor();
    ++m_userInput;
    const auto done = qScopeGuard([this] { --m_userInput; });
    QLineEdit::inputMethodEvent(e);
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TCampo(this)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TMemo::focusInEvent(QFocusEvent* e)
{
    const bool entra = Entrando(e);
    QPlainTextEdit::focusInEvent(e);
    if (entra)
        Entrato(e);
}

void TMemo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    Uscendo(e);
}

void TMemo::keyPressEvent(QKeyEvent* e)
{
    int key = 0;
    QChar ch;
    if (Discarded(OnKeyDown, e, key, ch))
        return;
    if (m_limit > 0 && !ch.isNull() && ch.isPrint() && toPlainText().size() >= m_limit &&
        !textCursor().hasSelection()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (m_limit <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const qsizetype room = m_limit - (toPlainText().size() - textCursor().selectedText().size());
    if (room > 0)
        textCursor().insertText(source->text().left(room));
}

TImage::TImage(QWidget* parent) : QLabel(parent) {}

void TImage::SetClickable(const QString& name)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setToolTip(name);
}

void TImage::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    if (OnMouseDown)
        OnMouseDown();
}

void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (OnMouseUp)
        OnMouseUp();
    if (rect().contains(e->position().toPoint()) && OnClick)
        OnClick();
}

void TImage::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    if (OnMouseMove)
        OnMouseMove();
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAccessibleName(caption);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void TButton::Click()
{
    if (isEnabled() && OnClick)
        OnClick();
}

void TButton::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    if (OnMouseMove)
        OnMouseMove();
}

void TButton::keyPressEvent(QKeyEvent* e)
{
    // A plain push button takes Return only as a dialog's default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void NessunPulsantePredefinito(QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
}

THighlight::THighlight(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(p);
    setFrameShape(QFrame::NoFrame);
    hide();
}

void THighlight::Around(QWidget* edit, int margin)
{
    setGeometry(edit->geometry().adjusted(-margin, -margin, margin, margin));
    stackUnder(edit);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    if (buddy) {
        l->setBuddy(buddy);
        QString name = text;
        name.remove(u'&');
        buddy->setAccessibleName(name.trimmed());
    }
    return l;
}

namespace {

const char* const kValueLabel = "platformValueLabel";

// The accessibility of a value label: its caption as name, its text as value
// and description.
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName();
        case QAccessible::Value:
        case QAccessible::Description:
            return static_cast<QLabel*>(widget())->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* ValueLabelFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kValueLabel).toBool())
        return new ValueLabelAccessible(label);
    return nullptr;
}

}  // namespace

void ValueLabel(QLabel* label, const QString& caption)
{
    static const bool installed = [] {
        QAccessible::installFactory(ValueLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kValueLabel, true);
    QString name = caption;
    name.remove(u'&');
    label->setAccessibleName(name.trimmed());
    // Qt keeps the first interface made for a widget (setting a name or a
    // buddy's name already makes one): a plain label's is dropped so that
    // the next request builds the value label's.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<ValueLabelAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

TValueLabel::TValueLabel(const QString& caption, const QString& text, QWidget* parent) : QLabel(text, parent)
{
    ValueLabel(this, caption);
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

void RifinisciTesto(QLineEdit* e, bool maiuscolo)
{
    const QString testo = e->text();
    const QString t = maiuscolo ? common::UpperCase(common::Trim(testo)) : common::Trim(testo);
    if (t == testo)
        return;
    const int caret = e->cursorPosition();
    int iniziali = 0;
    while (iniziali < testo.size() && testo[iniziali].unicode() <= 32)
        ++iniziali;
    e->setText(t);
    e->setCursorPosition(qBound(0, caret - iniziali, int(t.size())));
}

namespace {

// Draws a number label's text in the largest size, up to the label's own,
// in which the whole text shows; run before every paint.
class AdattaEtichetta : public QObject {
public:
    explicit AdattaEtichetta(QLabel* etichetta) : QObject(etichetta), m_etichetta(etichetta), m_carattere(etichetta->font())
    {
        etichetta->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_etichetta && e->type() == QEvent::Paint)
            Adatta();
        return false;
    }

private:
    void Adatta()
    {
        QLabel* l = m_etichetta;
        const QString testo = l->text();
        // The room as the label measures the text it needs: its contents
        // less the margins and, beside a frame, the indent of an "x" on the
        // side the text is aligned to.
        const bool laterale = l->alignment() & (Qt::AlignLeft | Qt::AlignRight);
        const QFont f = CarattereCheEntra(m_carattere, l->contentsRect().width(), [l, &testo, laterale](const QFont& prova) {
            const QFontMetrics fm(prova);
            int rientro = l->indent();
            if (rientro < 0 && l->frameWidth() > 0)
                rientro = fm.horizontalAdvance(u'x') - 2 * l->margin();
            const int testoLargo = fm.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, testo).width();
            return qreal(testoLargo + 2 * l->margin() + (laterale && rientro > 0 ? rientro : 0));
        });
        if (f != l->font())
            l->setFont(f);
    }

    QLabel* m_etichetta;
    QFont m_carattere;
};

}  // namespace

void EtichettaNumero(QLabel* label)
{
    new AdattaEtichetta(label);
}

void BindHighlight(TEdit* edit, THighlight* h)
{
    auto enter = edit->OnEnter, exit = edit->OnExit;
    edit->OnEnter = [h, enter] {
        h->show();
        if (enter)
            enter();
    };
    edit->OnExit = [h, exit] {
        h->hide();
        if (exit)
            exit();
    };
}

QColor Argb(quint32 argb)
{
    return QColor::fromRgba(argb);
}

void SetTextColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

}  // namespace platform
