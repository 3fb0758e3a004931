#include "platform/comboedit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QStringListModel>
#include <QStyle>

namespace platform {

TComboEdit::TComboEdit(QWidget* parent) : TEdit(parent)
{
    m_model = new QStringListModel(this);
    m_completer = new QCompleter(m_model, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(12);
    setCompleter(m_completer);
    connect(m_completer, QOverload<const QString&>::of(&QCompleter::activated), this,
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
