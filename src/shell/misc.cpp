#include "shell/misc.h"

#include "platform/dialogs.h"

#include <QUrl>

QString TMisc::Target(const QString& text)
{
    QString target = text;
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    if (target.isEmpty())
        return target;
    const bool isLink = target.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
                        target.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
                        target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
    if (!isLink)
        return target;
    // Tolerant parsing keeps valid escapes, encodes blanks, quotes and the
    // other characters a URL cannot hold as they are.
    const QUrl url(target, QUrl::TolerantMode);
    if (!url.isValid())
        return target;
    return url.toString(QUrl::FullyEncoded);
}

void TMisc::Open(const QString& text)
{
    const QString target = Target(text);
    if (!target.isEmpty())
        platform::Host().OpenTarget(target);
}
