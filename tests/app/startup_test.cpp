// The program's windows as the program block creates and destroys them.

#include "app/startup.h"
#include "shell/frmpassword.h"
#include "recording_host.h"
#include "test_folder.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Notes, at the moment the login field loses the focus, whether the login
// window is still a whole login window.
class FocusOutWatch : public QObject {
public:
    bool seen = false;
    bool windowWhole = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            seen = true;
            windowWhole = qobject_cast<TfrmPassword*>(static_cast<QWidget*>(watched)->window()) != nullptr;
        }
        return false;
    }
};

}  // namespace

TEST(ProgramEnd, TheFocusedLoginLosesTheFocusWhileStillWholeThenEveryWindowGoes)
{
    TestFolder folder;
    RecordingHost host;
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    std::vector<QPointer<QWidget>> windows;
    for (const auto& f : forms)
        windows.emplace_back(f.get());

    frmPassword->show();
    frmPassword->activateWindow();
    frmPassword->txtPassword->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), frmPassword->txtPassword);
    FocusOutWatch watch;
    frmPassword->txtPassword->installEventFilter(&watch);

    app::DestroyForms(forms);
    EXPECT_TRUE(forms.empty());
    EXPECT_TRUE(watch.seen);
    EXPECT_TRUE(watch.windowWhole);
    for (const auto& w : windows)
        EXPECT_TRUE(w.isNull());
}
