#pragma once
// The general help topic shown from the start menu: an overview of the
// whole product for the user, one entry per paragraph.

#include <QString>
#include <QStringList>

namespace shell {

QString GuidaGeneraleTitolo();
QStringList GuidaGenerale();

}  // namespace shell
