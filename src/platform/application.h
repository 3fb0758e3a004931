#pragma once
// The application object: an error that escapes an event handler is shown
// in a message box and the event loop goes on.

#include <QApplication>

class QTranslator;

namespace platform {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // Asks the event loop to end.
    static void Terminate();
};

// Qt's own captions (message box buttons, print preview, file and print
// dialogs) in Italian, like the rest of the program: loads Qt's Italian
// translation from Qt's translations folder into `translator` and installs
// it for as long as the translator lives. False when the translation file
// cannot be loaded (Qt's captions then stay English).
bool InstallQtItalian(QTranslator& translator);

// Shows an error that escaped a handler (used by TApplication and by tests).
void ReportUnhandled(const QString& what);

}  // namespace platform
