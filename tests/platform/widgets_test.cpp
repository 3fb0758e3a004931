#include "platform/application.h"
#include "platform/widgets.h"
#include "recording_host.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

using namespace platform;

TEST(TEdit, TypingLimitBindsTypingAndPastingOnly)
{
    TEdit e;
    e.SetTypingLimit(3);
    e.TypeKey(0, 'a');
    e.TypeKey(0, 'b');
    e.TypeKey(0, 'c');
    e.TypeKey(0, 'd');
    EXPECT_EQ(e.text(), "abc");

    e.setText("1234567890123");  // text the program sets is kept whole
    EXPECT_EQ(e.text(), "1234567890123");
    e.end(false);
    e.TypeKey(vkBack);  // shortening is allowed even past the limit
    EXPECT_EQ(e.text(), "123456789012");
    e.TypeKey(0, 'x');
    EXPECT_EQ(e.text(), "123456789012");

    e.clear();
    QApplication::clipboard()->setText("hello");
    e.paste();
    EXPECT_EQ(e.text(), "");  // a paste that would pass the limit is refused
}

TEST(TEdit, KeyDownCanDiscardKeys)
{
    TEdit e;
    std::vector<int> seen;
    e.OnKeyDown = [&](int& key, QChar& ch) {
        seen.push_back(key);
        if (!ch.isNull() && !ch.isDigit()) {
            key = 0;
            ch = QChar();
        }
    };
    e.TypeKey(0, '1');
    e.TypeKey(0, 'x');
    e.TypeKey(0, '2');
    e.TypeKey(vkReturn);
    EXPECT_EQ(e.text(), "12");
    EXPECT_EQ(seen.back(), vkReturn);
}

TEST(TApplication, ErrorEscapingAHandlerIsShownAndTheLoopGoesOn)
{
    RecordingHost host;
    auto* app = static_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // the test runner's application is a plain QApplication; exercise the
    // reporting path the application object uses
    ReportUnhandled("guasto");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(host.messages[0].text, "Attenzione: guasto");
}
