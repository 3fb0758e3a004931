#include "platform/application.h"

#include "platform/dialogs.h"

#include <exception>

namespace platform {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportUnhandled(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ReportUnhandled(QStringLiteral("errore sconosciuto"));
    }
    return false;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}

void ReportUnhandled(const QString& what)
{
    MessageDlg(MsgKind::Error, QStringLiteral("Attenzione: ") + what);
}

}  // namespace platform
