// The Qt host's input box: the window manager draws its caption in the
// title bar and cuts it where the window is too narrow.

#include "platform/dialogs.h"

#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A title bar as a usual window manager draws it on a 1366x768 screen:
// the caption in bold 11-point sans-serif type (DejaVu Sans here), then
// the window's icon (24 pixels) and three buttons of 32 pixels.
double LarghezzaBarraTitolo(const QString& titolo)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(11);
    f.setBold(true);
    return QFontMetricsF(f).horizontalAdvance(titolo) + 24 + 3 * 32;
}

TEST(InputBox, TheCopiesBoxIsWideEnoughForItsWholeCaption)
{
    const std::unique_ptr<QInputDialog> box = MakeInputBox(nullptr, "Numero copie da stampare", "Copie:", "1");
    box->show();
    EXPECT_EQ(box->windowTitle(), "Numero copie da stampare");
    EXPECT_EQ(box->labelText(), "Copie:");
    EXPECT_EQ(box->textValue(), "1");
    const QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_GE(box->width(), LarghezzaBarraTitolo("Numero copie da stampare"));
    EXPECT_GE(box->minimumWidth(), LarghezzaBarraTitolo("Numero copie da stampare"));

    // Its prompt and edit alone would make it narrower than its caption.
    QInputDialog semplice;
    semplice.setLabelText("Copie:");
    semplice.setTextValue("1");
    semplice.show();
    EXPECT_LT(semplice.width(), LarghezzaBarraTitolo("Numero copie da stampare"));
}

}  // namespace
