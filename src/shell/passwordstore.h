#pragma once
// The password store "unins000.dll" in the program's folder: INI text with
// the scrambled password under [Accesso] Valore. The store comes with the
// installation; reading never creates or writes it, and only a successful
// password change rewrites it (whole, through a temporary file).

#include <QString>

namespace shell {

// Full path of the store.
QString PasswordStorePath();
// The scrambled value as stored; empty when the file, section or key is
// missing. Throws platform::IniError when an existing store cannot be read.
QString ReadPasswordValue();
// Sets the scrambled value, keeping everything else the file holds, and
// writes the store; throws platform::IniError when it cannot be read or
// written (the old file then stays as it was).
void WritePasswordValue(const QString& scrambled);
// The plain password held by the store: throws platform::IniError or
// TCrypt::ConversionError.
QString StoredPassword();
// A password can be stored faithfully when it has at most 255 characters,
// each with a code from 0 to 255.
bool PasswordFitsStore(const QString& password);

}  // namespace shell
