#pragma once
// The program's folder: where the executable lives and where every archive,
// the settings, the password store, the logo and the exports are kept.

#include <QString>

namespace platform {

// The folder of the running program, ending in the path separator.
QString ProgramFolder();
// Points the program folder elsewhere (tests); the empty text restores it.
void SetProgramFolder(const QString& folder);

}  // namespace platform
