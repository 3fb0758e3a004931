#pragma once
// Ways to make a file write fail, for the tests of every writer.
//
// InjectedFault makes one step of platform::WriteFileAtomically fail (open,
// write, flush, sync, close or rename), as long as it lives.
//
// ArchiveFault makes one step of writing a record file (common::RecordFile,
// behind every archive) fail on its descriptor, and can refuse cutting the
// file back, as long as it lives.
//
// FullDisk is a real full disk for one test: a small tmpfs mounted on a temporary
// folder (which needs the superuser, as in CI), with a program folder
// "Talvero" in it. Fill() then takes up every free byte with a file at the
// top of the disk, so that writing one more byte anywhere on it fails with
// "no space left on device". Unmounted when the object goes.
//
// Use: FullDisk disk; if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();

#include "common/recordfile.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/mount.h>
#include <unistd.h>

class InjectedFault {
public:
    explicit InjectedFault(platform::AtomicWriteStep step)
    {
        platform::SetAtomicWriteFault([this, step](platform::AtomicWriteStep s) {
            if (s != step)
                return false;
            ++m_hits;
            return true;
        });
    }
    ~InjectedFault() { platform::SetAtomicWriteFault({}); }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
    // How many writes reached the failing step.
    int Hits() const { return m_hits; }

private:
    int m_hits = 0;
};

// Every step, with a name for test messages.
struct WriteStepName {
    platform::AtomicWriteStep step;
    const char* name;
};
inline const WriteStepName kWriteSteps[] = {
    {platform::AtomicWriteStep::Open, "open"},   {platform::AtomicWriteStep::Write, "write"},
    {platform::AtomicWriteStep::Flush, "flush"}, {platform::AtomicWriteStep::Sync, "sync"},
    {platform::AtomicWriteStep::Close, "close"}, {platform::AtomicWriteStep::Rename, "rename"},
};

// The steps of writing a record file, as a failing or full disk makes them fail:
//   WriteAtOnce  write(2) fails with EIO and writes nothing;
//   WriteShort   write(2) writes the first `bytes` bytes and stops there, as
//                when the disk fills up part-way;
//   Sync         fsync(2) fails with EIO;
//   Close        close(2) of a descriptor that was written fails with EIO,
//                after closing it (as Linux does).
// Once, only the first such call fails, so putting the old bytes back can
// work; always, every such call fails, and after the short write every
// later write fails with ENOSPC, so nothing can be put back.
// RefuseCutBack() also makes every ftruncate(2) fail with EIO, so a file
// cannot be cut back to an older size.
enum class ArchiveStep { WriteAtOnce, WriteShort, Sync, Close };

// What opening a file does once the failing step struck: it works; the
// disk turned read-only (an open for writing fails with EROFS, as Linux
// remounts a file system after an I/O error); no descriptor is left (every
// open fails with EMFILE).
enum class OpenAfterFault { Works, ReadOnly, NoDescriptor };

struct OpenAfterFaultName {
    OpenAfterFault open;
    const char* name;
};
inline const OpenAfterFaultName kOpensAfterFault[] = {
    {OpenAfterFault::Works, ""},
    {OpenAfterFault::ReadOnly, ", then the disk is read-only"},
    {OpenAfterFault::NoDescriptor, ", then no descriptor is left"},
};

struct ArchiveStepName {
    ArchiveStep step;
    const char* name;
};
inline const ArchiveStepName kArchiveSteps[] = {
    {ArchiveStep::WriteAtOnce, "write fails at once"},
    {ArchiveStep::WriteShort, "write stops short"},
    {ArchiveStep::Sync, "fsync fails"},
    {ArchiveStep::Close, "close fails"},
};

class ArchiveFault {
public:
    explicit ArchiveFault(ArchiveStep step, bool always = false, size_t bytes = 1000)
        : m_step(step), m_always(always), m_bytes(bytes)
    {
        common::SetArchiveCalls({
            [this](int fd, const void* data, size_t size) -> ssize_t {
                m_written.insert(fd);
                if (m_full) {
                    errno = ENOSPC;
                    return -1;
                }
                if (m_step == ArchiveStep::WriteAtOnce && Strikes()) {
                    errno = EIO;
                    return -1;
                }
                if (m_step == ArchiveStep::WriteShort && size > m_bytes && Strikes()) {
                    m_full = m_always;
                    return ::write(fd, data, m_bytes);
                }
                return ::write(fd, data, size);
            },
            [this](int fd) {
                if (m_step == ArchiveStep::Sync && Strikes()) {
                    errno = EIO;
                    return -1;
                }
                return ::fsync(fd);
            },
            [this](int fd) {
                const bool written = m_written.erase(fd) > 0;
                const int r = ::close(fd);
                if (m_step == ArchiveStep::Close && written && Strikes()) {
                    errno = EIO;
                    return -1;
                }
                return r;
            },
            [this](int fd, off_t size) {
                if (m_refuseCutBack) {
                    ++m_cutsRefused;
                    errno = EIO;
                    return -1;
                }
                return ::ftruncate(fd, size);
            },
            [this](const char* path, int flags, mode_t mode) {
                if (m_hits > 0 && m_openAfter != OpenAfterFault::Works) {
                    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
                    if (m_openAfter == OpenAfterFault::NoDescriptor || writing) {
                        ++m_opensRefused;
                        errno = m_openAfter == OpenAfterFault::NoDescriptor ? EMFILE : EROFS;
                        return -1;
                    }
                }
                return ::open64(path, flags, mode);
            },
        });
    }
    ~ArchiveFault() { common::SetArchiveCalls({}); }
    ArchiveFault(const ArchiveFault&) = delete;
    ArchiveFault& operator=(const ArchiveFault&) = delete;

    // How many calls were made to fail.
    int Hits() const { return m_hits; }
    void RefuseCutBack() { m_refuseCutBack = true; }
    // How many ftruncate(2) calls were refused.
    int CutsRefused() const { return m_cutsRefused; }
    // Makes open(2) fail as `open` tells once the failing step struck.
    void OpenAfter(OpenAfterFault open) { m_openAfter = open; }
    // How many open(2) calls were refused.
    int OpensRefused() const { return m_opensRefused; }

private:
    bool Strikes()
    {
        if (!m_always && m_hits > 0)
            return false;
        ++m_hits;
        return true;
    }

    ArchiveStep m_step;
    bool m_always;
    size_t m_bytes;
    int m_hits = 0;
    bool m_full = false;
    bool m_refuseCutBack = false;
    int m_cutsRefused = 0;
    OpenAfterFault m_openAfter = OpenAfterFault::Works;
    int m_opensRefused = 0;
    std::set<int> m_written;
};

class FullDisk {
public:
    explicit FullDisk(int kilobytes = 64)
    {
        m_mount = m_dir.path() + QStringLiteral("/disco");
        QDir().mkpath(m_mount);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", QFile::encodeName(m_mount).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            const int err = errno;
            m_reason = QStringLiteral("cannot mount a small tmpfs to fill (%1): a full disk needs the superuser")
                           .arg(QString::fromLocal8Bit(std::strerror(err)));
            return;
        }
        m_mounted = true;
        QDir().mkpath(Folder());
    }
    ~FullDisk()
    {
        if (!m_mounted)
            return;
        platform::SetProgramFolder(QString());
        if (::umount(QFile::encodeName(m_mount).constData()) != 0)
            ::umount2(QFile::encodeName(m_mount).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    QString Reason() const { return m_reason; }

    // The program folder on the small disk, ending in "/".
    QString Folder() const { return m_mount + QStringLiteral("/Talvero/"); }
    QString Path(const QString& name) const { return Folder() + name; }
    // Makes the small disk the program's folder (restored when the object goes).
    void UseAsProgramFolder() const { platform::SetProgramFolder(Folder()); }

    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    QByteArray Read(const QString& name) const
    {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes the first `from` bytes and makes the rest a hole: it reads as
    // the zeros `bytes` holds there but takes no block of the disk, so once
    // the disk is full a write reaching it stops with "no space left".
    bool WriteWithHole(const QString& name, const QByteArray& bytes, int from) const
    {
        if (bytes.mid(from).count('\0') != bytes.size() - from)
            return false;
        QFile f(Path(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes.left(from)) == from &&
               f.resize(bytes.size());
    }
    // Every name in the program folder, hidden ones (temporary files) included.
    QStringList Files() const
    {
        return QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Takes up every free byte; true when the disk then refuses even one
    // more byte in a new file.
    bool Fill() const
    {
        const QByteArray filler = QFile::encodeName(m_mount + QStringLiteral("/riempimento"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        static const char zeros[4096] = {};
        for (size_t chunk : {sizeof zeros, size_t(1)})
            while (::write(fd, zeros, chunk) > 0) {
            }
        ::close(fd);
        const QByteArray probe = QFile::encodeName(m_mount + QStringLiteral("/prova"));
        const int p = ::open(probe.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (p < 0)
            return true;
        const bool refused = ::write(p, "x", 1) != 1 && errno == ENOSPC;
        ::close(p);
        ::unlink(probe.constData());
        return refused;
    }

private:
    QTemporaryDir m_dir;
    QString m_mount;
    QString m_reason;
    bool m_mounted = false;
};

// A folder seen through a read-only bind mount (which needs the superuser):
// its files can be read there but not opened for writing. Unmounted when the
// object goes.
//
// Use: ReadOnlyView view(folder); if (!view.Mounted()) GTEST_SKIP() << view.Reason();
class ReadOnlyView {
public:
    explicit ReadOnlyView(const QString& folder)
    {
        m_view = m_dir.path() + QStringLiteral("/sola-lettura");
        QDir().mkpath(m_view);
        const QByteArray view = QFile::encodeName(m_view);
        if (::mount(QFile::encodeName(folder).constData(), view.constData(), nullptr, MS_BIND, nullptr) != 0) {
            m_reason = QStringLiteral("cannot bind-mount a folder (%1): a read-only view needs the superuser")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
        if (::mount(nullptr, view.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            m_reason = QStringLiteral("cannot make the bind mount read-only (%1)")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            m_readOnly = false;
        }
    }
    ~ReadOnlyView()
    {
        if (!m_mounted)
            return;
        platform::SetProgramFolder(QString());
        if (::umount(QFile::encodeName(m_view).constData()) != 0)
            ::umount2(QFile::encodeName(m_view).constData(), MNT_DETACH);
    }
    ReadOnlyView(const ReadOnlyView&) = delete;
    ReadOnlyView& operator=(const ReadOnlyView&) = delete;

    bool Mounted() const { return m_mounted && m_readOnly; }
    QString Reason() const { return m_reason; }
    // Makes the read-only view the program's folder (restored when the object goes).
    void UseAsProgramFolder() const { platform::SetProgramFolder(m_view + u'/'); }

private:
    QTemporaryDir m_dir;
    QString m_view;
    QString m_reason;
    bool m_mounted = false;
    bool m_readOnly = true;
};
