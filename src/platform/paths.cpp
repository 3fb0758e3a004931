/*
 * Gives the program folder with a trailing '/'. The folder is the executable's directory unless
 * SetProgramFolder has set a non-empty one.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {
namespace {
QString g_folder;
}

QString ProgramFolder()
{
    QString f = g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
    if (!f.endsWith(u'/'))
        f += u'/';
    return f;
}

void SetProgramFolder(const QString& folder)
{
    g_folder = folder;
}

}  // namespace platform
