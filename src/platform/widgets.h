#pragma once
// Controls with the events the forms are written against: Enter/Exit when
// the focus arrives or leaves, KeyDown (which may discard the key by
// clearing both its code and its character; a discarded Escape still
// reaches the window, so a dialog closes on it), KeyUp, Change, Click, and
// mouse down/up/move on pictures and links. Typing limits bind typing and
// pasting only: text the program sets is never cut.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace platform {

// Key codes as the handlers see them.
enum KeyCode : int {
    vkBack = 8,
    vkTab = 9,
    vkReturn = 13,
    vkEscape = 27,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkDelete = 46,
};

using KeyHandler = std::function<void(int& key, QChar& ch)>;
using Handler = std::function<void()>;

// Translates a Qt key event into the handlers' key code and character.
void TranslateKey(int qtKey, const QString& text, int& key, QChar& ch);

// The key filter of numeric edits: Backspace, Delete, Left and Right pass,
// digits 0-9 pass, the comma too when `comma` is set; every other key is
// discarded (code and character cleared). Return is left to the caller.
void FiltroNumerico(int& key, QChar& ch, bool comma = false);
// The same for an edit whose Return moves the focus to `onReturn`.
void FiltroNumerico(int& key, QChar& ch, QWidget* onReturn);

// Entering and leaving a field, shared by edits and memos. The focus
// entering the field (by the keyboard, the mouse or the program) runs
// OnEnter, the focus going to another control of the same window runs
// OnExit. The window losing or regaining the activation (a message box, a
// dialog, another program) neither leaves nor enters the field, nor does
// the window going away (hidden, or destroyed with the focus in it).
// The program may move the focus while its window is not active (after a
// message box, while the window is hidden): that move leaves the field
// entered before and enters the new one, as it would in the active window,
// so at most one field of a window is entered, the one that has the focus.
class TCampo {
public:
    Handler OnEnter, OnExit;

    TCampo(const TCampo&) = delete;
    TCampo& operator=(const TCampo&) = delete;

protected:
    explicit TCampo(QWidget* self) : m_self(self) {}
    virtual ~TCampo() = default;

    // Called first by the field's focus-in: true when the focus enters the
    // field (the field entered before is left here); then, after the
    // widget's own handling, Entrato().
    bool Entrando(const QFocusEvent* e);
    void Entrato(const QFocusEvent* e);
    // Called by the field's focus-out after the widget's own handling.
    void Uscendo(const QFocusEvent* e);
    // What the field does when the keyboard or the program (not a mouse
    // click) brings the focus to it.
    virtual void EntrataDaTastiera() {}

private:
    friend class CampoEntrato;
    void Entra(bool daTastiera);
    void Esce();

    QWidget* m_self;
};

// An edit. When the focus enters it by the keyboard (Tab, Backtab) or by the
// program (the Return orders, a field named by a check), its whole text is
// selected, so typing replaces it; a mouse click puts the caret where it
// lands; the window regaining the activation leaves text, caret and
// selection as they were.
class TEdit : public QLineEdit, public TCampo {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // Most characters the user can type or paste; 0 is no limit.
    void SetTypingLimit(int limit);
    int TypingLimit() const { return m_limit; }
    // Masked characters for passwords.
    void SetPassword(bool on) { setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }

    Handler OnChange, OnKeyUp;
    KeyHandler OnKeyDown;

    // Delivers a key as the user would type it: KeyDown first, then the
    // edit's own handling unless the key was discarded.
    void TypeKey(int key, QChar ch = QChar());

    // Shows the text from its first character: the caret goes to the start,
    // nothing is selected. Text the program puts into an edit without the
    // focus is shown this way by itself (a text wider than the edit would
    // otherwise show its end); such an edit puts the caret back where the
    // text left it when a key comes to it, or when its window gives it the
    // focus back, so typing goes on as before (entering it by the keyboard
    // or the program selects the whole text instead, a click puts the caret
    // where it lands). In the edit with the focus the caret stays at the
    // start.
    void ShowFromStart();

    // Makes the edit a number field (amounts, quantities, stocks). A number
    // shown cut reads as another number, so the whole text is always in
    // view: a text wider than the edit is drawn in a smaller point size,
    // just as small as it needs, and a text that fits is drawn in the
    // edit's own font (the one it has when this is called). The text itself
    // stays as it is. A click into the field while it holds only a zero
    // ("0" or "0,00") selects that zero, so typing replaces it; a click into
    // any other text puts the caret where it lands, and a drag or a double
    // click selects as in any edit.
    void SetNumero();
    bool Numero() const { return m_numero; }

protected:
    void EntrataDaTastiera() override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CursorMoved(int position);
    void RestoreCursor();
    // Draws a number field's text in the largest size, up to its own, in
    // which the whole text is in view.
    void AdattaCarattere();

    int m_limit = 0;
    int m_userInput = 0;  // > 0 while a key or an input method works on the edit
    int m_restore = -1;   // where the caret was before it went to the start
    bool m_homing = false;
    bool m_numero = false;
    QFont m_carattere;    // a number field's own font
};

class TMemo : public QPlainTextEdit, public TCampo {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& t) { setPlainText(t); }
    void SetTypingLimit(int limit) { m_limit = limit; }

    Handler OnChange;
    KeyHandler OnKeyDown;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int m_limit = 0;
};

// A picture or a text that acts on a click (image buttons, links).
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    // Makes it clickable: hand cursor, focusable by nothing, accessible name.
    void SetClickable(const QString& accessibleName);
    Handler OnClick, OnMouseDown, OnMouseUp, OnMouseMove;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
};

// A push button whose hover can write a hint. Return (or Enter) on the
// button with the focus presses it, in every window.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(const QString& caption, QWidget* parent = nullptr);
    Handler OnClick, OnMouseMove;
    // Runs OnClick only when the button is enabled, as a user click would.
    void Click();

protected:
    void enterEvent(QEnterEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Makes no push button of `window` a default button: none is drawn as such
// and Return pressed outside a button presses none (Return on a button with
// the focus still presses that button).
void NessunPulsantePredefinito(QWidget* window);

// The yellow focus highlight behind an edit.
class THighlight : public QFrame {
    Q_OBJECT
public:
    explicit THighlight(QWidget* parent = nullptr);
    // Places the highlight around `edit` (a few pixels larger, behind it).
    void Around(QWidget* edit, int margin = 3);
};

// The typing rule of code fields: the text trimmed and, with `maiuscolo`,
// its letters a to z in capitals; the caret stays after the character just
// typed, moved left only by the blanks trimmed away before it. Nothing
// changes when the text already follows the rule.
void RifinisciTesto(QLineEdit* edit, bool maiuscolo = true);
// A label tied to its edit: the edit's accessible name is the label's text.
QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy = nullptr);
// Makes `label`, a label that shows a value (a total, a position), read by
// a screen reader as its caption and its value: the accessible name is the
// caption, the accessible value and description are the text the label
// shows at the moment they are asked for, so they follow every change. (A
// plain label with an accessible name exposes only that name: its text is
// lost.) The value serves the platforms that read a static text's value,
// the description those that export no value for static text. Call it when
// the label is created, before anything asks for its accessibility.
void ValueLabel(QLabel* label, const QString& caption);
// A value label made with ValueLabel() from the start, whose SetValue()
// also tells assistive tools that the value changed.
class TValueLabel : public QLabel {
    Q_OBJECT
public:
    TValueLabel(const QString& caption, const QString& text, QWidget* parent = nullptr);
    // Shows `text` and announces the change.
    void SetValue(const QString& text);
};
// Makes `label`, a label that shows a number (a total), show the whole
// number, as a number field does (TEdit::SetNumero): a text wider than the
// label is drawn in a smaller point size, just as small as it needs, a text
// that fits in the label's own font (the one it has when this is called) is
// drawn in it, and the text stays as it is. The size is chosen when the
// label paints.
void EtichettaNumero(QLabel* label);
// Binds a highlight to an edit's Enter and Exit (keeping earlier handlers).
void BindHighlight(TEdit* edit, THighlight* highlight);

// Colours from ARGB values.
QColor Argb(quint32 argb);
void SetTextColor(QWidget* w, const QColor& c);

}  // namespace platform
