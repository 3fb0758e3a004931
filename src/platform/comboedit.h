#pragma once
// An edit with a drop-down list of fixed entries (the province codes): any
// text may be typed, an entry picked from the list replaces the text.
// Typing opens the list of the entries that begin with the text; while it is
// open it takes the keys, which still reach the edit as typed (the releases
// too, so the edit's key-up rule keeps working), and a click outside it
// closes it and goes to the control under the pointer. Return while the
// list is open takes the entry chosen in it with the arrows, if any, closes
// the list and goes on as Return does in the edit.

#include "platform/widgets.h"

#include <QStringList>

class QCompleter;
class QMouseEvent;
class QStringListModel;

namespace platform {

class TComboEdit : public TEdit {
    Q_OBJECT
public:
    explicit TComboEdit(QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    const QStringList& Items() const { return m_items; }
    // The entry picked from the list, -1 for none.
    int ItemIndex() const { return m_itemIndex; }
    // Selects an entry (its text becomes the edit's text); -1 only clears
    // the selection and leaves the text.
    void SetItemIndex(int index);
    // Opens the list.
    void DropDown();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A mouse press outside the open list: closes it and hands the press to
    // the control under the pointer. True when the press was outside.
    bool PressioneFuori(QMouseEvent* e);

    QStringList m_items;
    int m_itemIndex = -1;
    QCompleter* m_completer;
    QStringListModel* m_model;
};

// The 112 province codes of the province lists (receipt form, customer card), in list order.
const QStringList& CodiciProvincia();

}  // namespace platform
