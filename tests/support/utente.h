#pragma once
// Typing and clicking as the running program receives them. A key goes to
// the window that holds the focus widget, which hands it to that widget or,
// while a pop-up list is open, to the list (which passes on what it does not
// use); a click goes to the window under it, which hands it to an open
// pop-up list first. Handing events straight to an edit would skip both.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace utente {

// The window the keyboard talks to: the one of the focus widget.
inline QWindow* FinestraTastiera()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    return w ? w->window()->windowHandle() : nullptr;
}

inline void Tasto(Qt::Key key, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    QTest::keyClick(FinestraTastiera(), key, modificatori);
}

// Types `testo` one key at a time (ASCII characters).
inline void Digita(const QString& testo)
{
    for (const QChar c : testo)
        QTest::keyClick(FinestraTastiera(), c.toLatin1());
}

// A left click on `w` at `punto` (its centre when none is given).
inline void Clic(QWidget* w, QPoint punto = QPoint(-1, -1))
{
    if (punto == QPoint(-1, -1))
        punto = w->rect().center();
    QWidget* finestra = w->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(finestra, punto));
}

// Shows `w` and waits until it is the active window.
inline bool MostraAttiva(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

}  // namespace utente
