#pragma once
// Windows-1252, the character set of every record file, whatever the
// user's locale.

#include <QByteArray>
#include <QString>

namespace common {

// Characters without a Windows-1252 code become '?'.
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);
// True when every character of the text has a Windows-1252 code.
bool FitsCp1252(const QString& text);

}  // namespace common
