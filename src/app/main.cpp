// The program block: prepares the application object, creates every window
// once in the fixed start-up order, shows the login form and runs the event
// loop until the program is asked to end.

#include "app/startup.h"
#include "platform/application.h"
#include "shell/frmpassword.h"

#include <QTranslator>

int main(int argc, char** argv)
{
    platform::TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvero"));

    // Qt's own captions (message box buttons, print preview, file and
    // print dialogs) in Italian, like the rest of the program.
    QTranslator qtItalian;
    platform::InstallQtItalian(qtItalian);

    // The windows live until the event loop ends; they are hidden, then
    // destroyed last created first, before the application object.
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);

    frmPassword->show();
    QApplication::exec();

    app::DestroyForms(forms);
    return 0;
}
