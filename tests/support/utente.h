#pragma once
// Typing and clicking as the running program receives them. A key goes to
// the window that holds the focus widget, which hands it to that widget or,
// while a pop-up list is open, to the list (which passes on what it does not
// use); a click goes to the window under it, which hands it to an open
// pop-up list first. Handing events straight to an edit would skip both.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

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

// A province box reached by Return from `prima`: "r" opens its list, "m"
// follows while the list is open and both come out in capitals; a click on
// `dopo` closes the list and goes there at once, so `cifre` typed next land
// in `dopo`.
inline void ProvinciaConListaAperta(QWidget* prima, QLineEdit* prov, QLineEdit* dopo, const QString& cifre)
{
    SCOPED_TRACE(prov->objectName().toStdString());
    prima->setFocus();
    Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), prov);
    Digita(QStringLiteral("r"));
    ASSERT_TRUE(prov->completer()->popup()->isVisible());
    EXPECT_EQ(prov->text(), QStringLiteral("R"));
    Digita(QStringLiteral("m"));
    EXPECT_EQ(prov->text(), QStringLiteral("RM"));
    Clic(dopo);
    EXPECT_FALSE(prov->completer()->popup()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dopo);
    Digita(cifre);
    EXPECT_EQ(dopo->text(), cifre);
}

// A province box whose Return goes on to `dopo`, with its list open: one
// Return after "rm" goes to `dopo` at once, keeping "RM"; an entry chosen
// with the arrows ("r", Down, Down: RC) is taken first, then the focus
// moves on; `cifre` typed next land in `dopo`.
inline void ProvinciaReturnConListaAperta(QWidget* prima, QLineEdit* prov, QLineEdit* dopo, const QString& cifre)
{
    SCOPED_TRACE(prov->objectName().toStdString());
    QAbstractItemView* lista = prov->completer()->popup();
    prima->setFocus();
    Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), prov);
    Digita(QStringLiteral("rm"));
    ASSERT_TRUE(lista->isVisible());
    Tasto(Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dopo);
    EXPECT_EQ(prov->text(), QStringLiteral("RM"));

    prima->setFocus();
    Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), prov);
    Digita(QStringLiteral("r"));  // replaces the selected RM
    ASSERT_TRUE(lista->isVisible());
    Tasto(Qt::Key_Down);  // RA, the first code beginning with R
    Tasto(Qt::Key_Down);  // RC
    Tasto(Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(prov->text(), QStringLiteral("RC"));
    EXPECT_EQ(QApplication::focusWidget(), dopo);
    Digita(cifre);
    EXPECT_EQ(dopo->text(), cifre);
}

}  // namespace utente
