#include "platform/comboedit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringListModel>
#include <QStyle>
#include <QWindow>

namespace platform {

TComboEdit::TComboEdit(QWidget* parent) : TEdit(parent)
{
    m_model = new QStringListModel(this);
    m_completer = new QCompleter(m_model, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(12);
    setCompleter(m_completer);
    // Filters installed later see the events first: this one comes before
    // the completer's own filter on its list.
    m_completer->popup()->installEventFilter(this);
    // (QLineEdit cuts every connection from its completer to the edit when
    // the edit loses the focus: the completer itself holds this one)
    connect(m_completer, QOverload<const QString&>::of(&QCompleter::activated), m_completer,
            [this](const QString& text) { SetItemIndex(int(m_items.indexOf(text))); });

    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setText(QStringLiteral("Elenco"));
    connect(drop, &QAction::triggered, this, &TComboEdit::DropDown);
    // the button the edit makes for the action is named as the action
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->accessibleName().isEmpty())
            b->setAccessibleName(drop->text());
}

void TComboEdit::SetItems(const QStringList& items)
{
    m_items = items;
    m_model->setStringList(items);
    m_itemIndex = -1;
}

void TComboEdit::SetItemIndex(int index)
{
    if (index < 0 || index >= m_items.size()) {
        m_itemIndex = -1;
        return;
    }
    m_itemIndex = index;
    setText(m_items[index]);
}

void TComboEdit::DropDown()
{
    setFocus();
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCompletionPrefix(QString());
    m_completer->complete();
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
}

bool TComboEdit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_completer->popup())
        return TEdit::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyRelease:
        // The list hands the key presses on to the edit, not the releases.
        QCoreApplication::sendEvent(this, e);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return PressioneFuori(static_cast<QMouseEvent*>(e));
    default:
        return false;
    }
}

void TComboEdit::keyPressEvent(QKeyEvent* e)
{
    // Return with the list open takes the entry chosen in it with the
    // arrows, then goes on as Return does in the edit (the forms move the
    // focus along their Return order) and closes the list. The key is
    // accepted, so the list does nothing more with it.
    QAbstractItemView* lista = m_completer->popup();
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || !lista->isVisible()) {
        TEdit::keyPressEvent(e);
        return;
    }
    // (the entry the arrows reached is selected; the whole list opened from
    // its arrow has a current entry that nobody chose)
    const QModelIndexList scelte = lista->selectionModel()->selectedIndexes();
    if (!scelte.isEmpty())
        SetItemIndex(int(m_items.indexOf(scelte.first().data(m_completer->completionRole()).toString())));
    TEdit::keyPressEvent(e);
    lista->hide();
}

bool TComboEdit::PressioneFuori(QMouseEvent* e)
{
    QAbstractItemView* lista = m_completer->popup();
    const QPointF globale = e->globalPosition();
    if (lista->rect().contains(lista->mapFromGlobal(globale.toPoint())))
        return false;  // a choice from the list
    // Closing the list would otherwise swallow the click; it is handed on
    // here, so Qt must not hand it on again.
    lista->setAttribute(Qt::WA_NoMouseReplay);
    lista->hide();
    QWidget* sotto = QApplication::widgetAt(globale.toPoint());
    // a click on the edit or its arrow only closes the list
    if (!sotto || sotto == this || isAncestorOf(sotto))
        return true;
    if (QWindow* finestra = sotto->window()->windowHandle()) {
        QMouseEvent pressione(QEvent::MouseButtonPress, finestra->mapFromGlobal(globale), globale, e->button(),
                              e->buttons(), e->modifiers(), e->pointingDevice());
        QCoreApplication::sendEvent(finestra, &pressione);
    }
    return true;
}

const QStringList& CodiciProvincia()
{
    static const QStringList codici = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT "
        "CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS "
        "MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
        "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV").split(u' ');
    return codici;
}

}  // namespace platform
