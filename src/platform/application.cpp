/*
 * TApplication keeps the program alive when a window closes. Its notify catches any exception an
 * event handler throws, shows it through ReportUnhandled as an error box, and treats that event as
 * unhandled.
 */
#include "platform/application.h"

#include "platform/dialogs.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

namespace platform {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The program ends only through Terminate.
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
    // Reached only after an exception was caught.
    return false;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}

bool InstallQtItalian(QTranslator& translator)
{
    if (!translator.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void ReportUnhandled(const QString& what)
{
    MessageDlg(MsgKind::Error, QStringLiteral("Attenzione: ") + what);
}

}  // namespace platform
