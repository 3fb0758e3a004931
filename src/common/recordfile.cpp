#include "common/recordfile.h"

#include "common/cp1252.h"
#include "common/textutils.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

QString ReadField(const QByteArray& record, const TextField& f)
{
    if (record.size() < f.offset + f.size())
        return QString();
    int len = static_cast<unsigned char>(record[f.offset]);
    if (len > f.capacity)
        len = f.capacity;
    return Trim(FromCp1252(record.mid(f.offset + 1, len)));
}

void WriteFieldBytes(QByteArray& record, const TextField& f, const QByteArray& bytes)
{
    if (record.size() < f.offset + f.size())
        record.resize(f.offset + f.size(), '\0');
    const QByteArray cut = bytes.left(f.capacity);
    record[f.offset] = char(cut.size());
    for (int i = 0; i < f.capacity; ++i)
        record[f.offset + 1 + i] = i < cut.size() ? cut[i] : '\0';
}

void WriteField(QByteArray& record, const TextField& f, const QString& text)
{
    WriteFieldBytes(record, f, ToCp1252(Trim(text)));
}

bool FitsField(const TextField& f, const QString& text)
{
    return ToCp1252(Trim(text)).size() <= f.capacity;
}

namespace {

ArchiveCalls& Calls()
{
    static ArchiveCalls calls;
    return calls;
}

ssize_t CallWrite(int fd, const void* data, size_t size)
{
    const auto& call = Calls().write;
    return call ? call(fd, data, size) : ::write(fd, data, size);
}

int CallFsync(int fd)
{
    const auto& call = Calls().fsync;
    return call ? call(fd) : ::fsync(fd);
}

int CallClose(int fd)
{
    const auto& call = Calls().close;
    return call ? call(fd) : ::close(fd);
}

int CallFtruncate(int fd, off_t size)
{
    const auto& call = Calls().ftruncate;
    int r;
    do {
        r = call ? call(fd, size) : ::ftruncate(fd, size);
    } while (r != 0 && errno == EINTR);
    return r;
}

int OpenFile(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const auto& call = Calls().open;
    flags |= O_RDWR | O_CLOEXEC;
    int fd;
    do {
        fd = call ? call(name.constData(), flags, 0666) : ::open64(name.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool SeekTo(int fd, qint64 offset)
{
    return ::lseek(fd, off_t(offset), SEEK_SET) == off_t(offset);
}

// Writes `bytes` at `offset` in one call and tells how many of them reached
// the file. A write that stops short is a failure: on a regular file it
// means the disk is full or failing, and the rest would not go either.
bool WriteOnce(int fd, qint64 offset, const QByteArray& bytes, qint64& written)
{
    written = 0;
    if (!SeekTo(fd, offset))
        return false;
    ssize_t n;
    do {
        n = CallWrite(fd, bytes.constData(), size_t(bytes.size()));
    } while (n < 0 && errno == EINTR);
    if (n > 0)
        written = n;
    return n == bytes.size();
}

// Writes every byte of `bytes` at `offset`, going on after a short write,
// then syncs them to disk.
bool WriteWholeAndSync(int fd, qint64 offset, const QByteArray& bytes)
{
    if (!SeekTo(fd, offset))
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = CallWrite(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return CallFsync(fd) == 0;
}

// Cuts the file to `size` bytes, writes `tail` as its last bytes (what an
// append wrote over) and syncs.
bool CutAndSync(int fd, qint64 size, const QByteArray& tail)
{
    if (CallFtruncate(fd, off_t(size)) != 0)
        return false;
    if (!tail.isEmpty())
        return WriteWholeAndSync(fd, size - tail.size(), tail);
    return CallFsync(fd) == 0;
}

}  // namespace

void SetArchiveCalls(ArchiveCalls calls)
{
    Calls() = std::move(calls);
}

RecordFile::RecordFile(const QString& path, int recordSize) : m_path(Trim(path)), m_recordSize(recordSize) {}

RecordFile::~RecordFile()
{
    if (m_fd >= 0)
        CallClose(m_fd);
}

void RecordFile::Open()
{
    if (m_fd >= 0)
        return;
    if (m_path.isEmpty())
        throw ArchiveError("no archive path");
    // Without O_TRUNC an existing file stays as it is; a missing one is
    // created empty.
    const int fd = OpenFile(m_path, O_CREAT);
    if (fd < 0)
        throw ArchiveError(("cannot open " + m_path).toStdString());
    m_fd = fd;
    m_written = false;
    m_replaced.clear();
    m_sizeBeforeAppends = -1;
    m_tailBeforeAppends.clear();
}

void RecordFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = std::exchange(m_fd, -1);
    const bool written = std::exchange(m_written, false);
    const auto replaced = std::exchange(m_replaced, {});
    const qint64 sizeBeforeAppends = std::exchange(m_sizeBeforeAppends, -1);
    const QByteArray tail = std::exchange(m_tailBeforeAppends, {});
    if (CallClose(fd) == 0 || !written)
        return;
    // The descriptor is gone whatever close() answered, and with it maybe
    // data on the way to the disk: through the file opened afresh, the
    // records rewritten through it go back to their old bytes, the latest
    // first, and the records appended are cut off again.
    bool restored = true;
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
        restored = PutBack(it->first, it->second) && restored;
    if (sizeBeforeAppends >= 0)
        restored = CutBack(sizeBeforeAppends, tail) && restored;
    if (!restored)
        throw ArchiveRestoreError(("cannot close " + m_path + " nor bring it back as it was").toStdString());
    throw ArchiveError(("cannot close " + m_path).toStdString());
}

qint64 RecordFile::Size() const
{
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        throw ArchiveError("cannot ask the archive's size");
    return qint64(info.st_size);
}

int RecordFile::Count() const
{
    if (m_fd < 0)
        return 0;
    return int(Size() / m_recordSize);
}

QByteArray RecordFile::ReadAt(qint64 offset, qint64 size)
{
    QByteArray data(size, '\0');
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(m_fd, data.data() + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ArchiveError("short read");
        done += n;
    }
    return data;
}

QByteArray RecordFile::Read(int index)
{
    if (m_fd < 0)
        throw ArchiveError("archive not open");
    if (index < 0 || index >= Count())
        throw ArchiveError("record position out of the archive");
    return ReadAt(qint64(index) * m_recordSize, m_recordSize);
}

void RecordFile::Write(int index, const QByteArray& record)
{
    if (m_fd < 0)
        throw ArchiveError("archive not open");
    if (record.size() != m_recordSize)
        throw ArchiveError("record of the wrong size");
    const qint64 size = Size();
    const int count = int(size / m_recordSize);
    if (index < 0 || index > count)
        throw ArchiveError("record position beyond the end of the archive");
    const qint64 offset = qint64(index) * m_recordSize;
    const bool rewrite = index < count;
    // Read before anything is written: the bytes a rewrite replaces, or the
    // partial record after the last whole one that an append writes over.
    const QByteArray old = rewrite ? Read(index) : ReadAt(offset, size - offset);
    m_written = true;
    qint64 written = 0;
    if (WriteOnce(m_fd, offset, record, written) && CallFsync(m_fd) == 0) {
        if (rewrite) {
            m_replaced.emplace_back(offset, old);
        } else if (m_sizeBeforeAppends < 0) {
            m_sizeBeforeAppends = size;
            m_tailBeforeAppends = old;
        }
        return;
    }
    // Whatever of the file the write reached goes back: a rewrite puts back
    // the old bytes it wrote over (the whole record when it was written but
    // could not be synced); an append cuts the file back to its old size
    // and puts back the partial record that lay at its end. A write that
    // wrote nothing changed nothing.
    if (written > 0) {
        const bool restored = rewrite ? PutBack(offset, old.left(int(written))) : CutBack(size, old);
        if (!restored)
            throw ArchiveRestoreError(("cannot write " + m_path + " nor bring it back as it was").toStdString());
    }
    throw ArchiveError(("cannot write " + m_path).toStdString());
}

bool RecordFile::BringBack(const std::function<bool(int fd)>& step)
{
    if (m_fd >= 0 && step(m_fd))
        return true;
    // Another way in to the same file: the descriptor that failed (or is
    // gone) is not the only one the file can be written through.
    const int fd = OpenFile(m_path, 0);
    if (fd < 0)
        return false;
    const bool ok = step(fd);
    // Once synced the bytes are on disk; what close() answers changes nothing.
    CallClose(fd);
    return ok;
}

bool RecordFile::PutBack(qint64 offset, const QByteArray& bytes)
{
    return BringBack([&](int fd) { return WriteWholeAndSync(fd, offset, bytes); });
}

bool RecordFile::CutBack(qint64 size, const QByteArray& tail)
{
    return BringBack([&](int fd) { return CutAndSync(fd, size, tail); });
}

int CountRecords(const QString& path, int recordSize)
{
    // The same file a RecordFile of `path` opens.
    const QString file = Trim(path);
    struct stat info;
    if (file.isEmpty() || ::stat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        throw ArchiveError(("cannot look at " + file).toStdString());
    return int(qint64(info.st_size) / recordSize);
}

}  // namespace common
