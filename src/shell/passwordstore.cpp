/*
 * Reads and writes the single password entry of the store through platform::IniFile, opening the
 * file afresh on each call, so nothing is kept between calls. StoredPassword chains the read with
 * TCrypt::Desencripta. The section and key names are fixed at file scope.
 */
#include "shell/passwordstore.h"

#include "platform/inifile.h"
#include "platform/paths.h"
#include "shell/crypt.h"

namespace shell {
namespace {
const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");
}  // namespace

QString PasswordStorePath()
{
    return platform::ProgramFolder() + QStringLiteral("unins000.dll");
}

QString ReadPasswordValue()
{
    const platform::IniFile ini(PasswordStorePath());
    return ini.ReadString(kSection, kKey, QString());
}

void WritePasswordValue(const QString& scrambled)
{
    platform::IniFile ini(PasswordStorePath());
    ini.WriteString(kSection, kKey, scrambled);
    ini.UpdateFile();
}

QString StoredPassword()
{
    return TCrypt::Desencripta(ReadPasswordValue());
}

bool PasswordFitsStore(const QString& password)
{
    if (password.size() > 255)
        return false;
    // A character is refused as soon as its code passes 255, e.g. "€" (U+20AC) fails however short
    // the text is.
    for (const QChar ch : password)
        if (ch.unicode() > 255)
            return false;
    return true;
}

}  // namespace shell
