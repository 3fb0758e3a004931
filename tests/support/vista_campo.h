#pragma once
// How much of its text a field shows. A line edit scrolls a text wider than
// its room to keep the caret in view; a label cuts it.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace vista {

// Where the edit shows `testo`: the caret's place before the first
// character and after the last, and how far the text moved to the left
// when the caret went to its end (0 when the whole text is in view). The
// edit must have the focus: the program shows the start of a text in an
// edit without it.
struct Vista {
    int inizio = 0;
    int fine = 0;
    int scorrimento = 0;
};

inline Vista Mostra(QLineEdit* e, const QString& testo)
{
    auto caret = [e] { return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    Vista v;
    e->setText(testo);
    e->setCursorPosition(0);
    e->grab();  // the edit places its text when it paints
    v.inizio = caret();
    e->setCursorPosition(int(testo.size()));
    e->grab();
    v.fine = caret();
    e->setCursorPosition(0);
    v.scorrimento = v.inizio - caret();
    return v;
}

// The right end of the room an edit leaves its text: its own width, or the
// first button inside it (the province boxes' list button).
inline int FineSpazio(QLineEdit* e)
{
    int fine = e->width();
    for (QAbstractButton* b : e->findChildren<QAbstractButton*>())
        if (!b->isHidden())
            fine = qMin(fine, b->x());
    return fine;
}

// Whether the whole of `testo` is in view in the edit (which has the focus).
inline bool Intero(QLineEdit* e, const QString& testo)
{
    const Vista v = Mostra(e, testo);
    return v.scorrimento == 0 && v.inizio >= 0 && v.fine < FineSpazio(e);
}

// Whether a label shows the whole of its text: the width the label asks
// for its text, in the font it draws with, is no more than it has. The
// label is painted first, as a number label chooses its size when it
// paints.
inline bool Intera(QLabel* l)
{
    l->grab();
    return l->sizeHint().width() <= l->width();
}

}  // namespace vista
