#pragma once
// The application object: an error that escapes an event handler is shown
// in a message box and the event loop goes on.

#include <QApplication>

namespace platform {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // Asks the event loop to end.
    static void Terminate();
};

// Shows an error that escaped a handler (used by TApplication and by tests).
void ReportUnhandled(const QString& what);

}  // namespace platform
