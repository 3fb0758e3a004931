#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace platform {
namespace {

std::function<bool(AtomicWriteStep)>& Fault()
{
    static std::function<bool(AtomicWriteStep)> fault;
    return fault;
}

bool Fails(AtomicWriteStep step)
{
    const auto& fault = Fault();
    return fault && fault(step);
}

// The file a write replaces: a symbolic link is followed, so the link stays
// a link and the file it points to gets the new content.
QString TargetOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

// Creates a new, empty temporary file beside `target`, named after it
// (".Talvero.ini.1a2b3c4d.tmp"), never reusing an existing name.
bool OpenTemporary(QFile& file, const QString& target)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(stem + QString::number(QRandomGenerator::global()->generate(), 16) +
                         QStringLiteral(".tmp"));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!file.exists())
            return false;  // refused for another reason than a taken name
    }
    return false;
}

// Makes the rename itself durable; the new file is already complete on
// disk, so a failure here changes nothing the caller could act on.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void SetAtomicWriteFault(std::function<bool(AtomicWriteStep)> fault)
{
    Fault() = std::move(fault);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString target = TargetOf(path);
    const QFileInfo old(target);
    // A folder in the way, or a file the user may not write, is never replaced.
    if (old.exists() && (old.isDir() || !old.isWritable()))
        return false;

    QFile file;
    if (Fails(AtomicWriteStep::Open) || !OpenTemporary(file, target))
        return false;
    const QString temporary = file.fileName();
    auto abandon = [&file, &temporary] {
        file.close();
        QFile::remove(temporary);
        return false;
    };
    if (old.exists())
        file.setPermissions(old.permissions());

    if (Fails(AtomicWriteStep::Write)) {
        file.write(bytes.left(bytes.size() / 2));
        file.flush();
        return abandon();
    }
    if (file.write(bytes) != bytes.size())
        return abandon();
    // Bytes still in Qt's buffer reach the system only here: on a full disk
    // this is where the write fails.
    if (Fails(AtomicWriteStep::Flush) || !file.flush())
        return abandon();
    if (Fails(AtomicWriteStep::Sync) || ::fsync(file.handle()) != 0)
        return abandon();
    file.close();
    if (Fails(AtomicWriteStep::Close) || file.error() != QFileDevice::NoError) {
        QFile::remove(temporary);
        return false;
    }
    if (Fails(AtomicWriteStep::Rename) ||
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    SyncFolder(old.absolutePath());
    return true;
}

}  // namespace platform
