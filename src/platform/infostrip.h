#pragma once
// The info strip of the work windows: a framed strip (`shpInfo`) holding one
// line of text (`panInfo`). Moving the mouse over a button or an image button
// writes that control's hint there; moving it over the bare window, a panel,
// a frame, a caption or the strip itself empties it; edits and check boxes
// leave it as it is.
//
// The strip keeps the hints in a table by control name (the control's object
// name). A window binds each of its buttons together with the handler named
// after it (`cmdSalvaMouseMove`, which writes the hint through the strip),
// names the surfaces whose bare area empties the strip and points `OnSvuota`
// at its own `FormMouseMove`.
//
// Accessibility. Qt exposes a QLabel through one property only: its
// accessible name, which is the label's text unless an accessible name is
// set; once a name is set the text is reported nowhere (no Value, no
// Description, no text interface). A strip that is named "Informazioni"
// would so hide the hint from a screen reader. `panInfo` is therefore a
// TValueLabel: its accessible name is the caption "Informazioni" and its
// accessible interface reports the text on show as QAccessible::Value and as
// QAccessible::Description, so a screen reader reads both the caption and
// the hint; every write through the strip announces the change.

#include "platform/widgets.h"

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QFrame;

namespace platform {

class TInfoStrip : public QObject {
    Q_OBJECT
public:
    // Builds the strip as a child of `parent`, filled with `sfondo` and
    // showing `testoIniziale` until the first hint.
    TInfoStrip(QWidget* parent, const QString& testoIniziale, const QColor& sfondo);

    QFrame* const shpInfo;
    TValueLabel* const panInfo;

    // Places the strip in its parent; the text fills it but for a margin.
    void Posiziona(const QRect& rettangolo);

    // --- hints ---
    // Enters `controllo` in the table with its hint, under its object name
    // (which must be set), and runs `suMouseMove` (the window's handler named
    // after the control) when the mouse moves over it; without a handler the
    // mouse writes the hint itself.
    void Collega(TButton* controllo, const QString& suggerimento, Handler suMouseMove = {});
    void Collega(TImage* controllo, const QString& suggerimento, Handler suMouseMove = {});
    // The hint of the control named `nomeControllo` ("" when it has none).
    QString Suggerimento(const QString& nomeControllo) const;
    // Writes the hint of `controllo` into the strip ("" when it has none).
    void Suggerisci(const QWidget* controllo);
    void Scrivi(const QString& testo);
    void Svuota();

    // --- emptying ---
    // Surfaces whose bare area empties the strip: moving the mouse over one
    // of them, and not over a button, an image button or an edit placed on
    // it, runs OnSvuota. Their mouse moves are tracked from now on. The
    // strip's own frame is always one of them.
    void SvuotaSopra(const QList<QWidget*>& superfici);
    // What the bare surfaces run: the window's FormMouseMove; empties the
    // strip until the window sets it.
    Handler OnSvuota;

    // True for a control that leaves the strip as it is under the mouse: a
    // button, a check box, an image button, an edit or a part of an edit.
    static bool TieneSuggerimento(const QWidget* controllo);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void Registra(QWidget* controllo, const QString& suggerimento);

    QHash<QString, QString> m_suggerimenti;
};

}  // namespace platform
