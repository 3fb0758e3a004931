#pragma once
// Fixed-size record files: records back to back with no header, addressed
// by their 0-based position. Fields are length-prefixed Windows-1252 texts.

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace common {

// Thrown by every record file operation that fails; handlers turn it into
// the archive-failure message.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when a write failed and the file could not be brought back to
// what it held before either: a record rewritten in place may be the old
// one, the new one or a mix of the two, and a record being appended may be
// left after the last whole one, in part or whole.
class ArchiveRestoreError : public ArchiveError {
public:
    using ArchiveError::ArchiveError;
};

// A text field of `capacity` characters at `offset`: one length byte and
// `capacity` character bytes.
struct TextField {
    int offset;
    int capacity;
    int size() const { return capacity + 1; }
};

// Reads the field: the length byte is clamped to the capacity, the text is
// decoded from Windows-1252 and trimmed.
QString ReadField(const QByteArray& record, const TextField& field);
// Writes the trimmed text, converted to Windows-1252 and cut to the
// capacity; the bytes after the text are zeroed.
void WriteField(QByteArray& record, const TextField& field, const QString& text);
// Writes raw bytes as they stand (length byte + bytes), zero-filling the rest.
void WriteFieldBytes(QByteArray& record, const TextField& field, const QByteArray& bytes);
// How many characters of the trimmed text the field keeps.
bool FitsField(const TextField& field, const QString& text);

// An open record file. Open() opens the file for reading and writing,
// creating it empty only when it does not exist; an existing file is never
// truncated. Records are only read, rewritten in place or appended.
//
// Writes go straight to the file's descriptor, unbuffered, and each is
// synced to disk before Write() returns, so a failure shows up at the step
// that met it. Every write is all or nothing, and a failed one changes no
// byte the file held before:
// - a rewrite keeps the bytes it replaces, and when the new record cannot
//   be written whole and synced it writes the old bytes back at the same
//   place and syncs them;
// - an append that fails at any step (the write, a short write, the sync)
//   cuts the file back to the size it had before and syncs that;
// then Write() throws ArchiveError. When closing the file fails, Close()
// does the same for every record rewritten and every record appended since
// Open(). When the file cannot be brought back (the old bytes cannot be put
// back, the file cannot be cut back or the result cannot be synced), the
// failure is ArchiveRestoreError instead. Putting back bytes over blocks the
// file already has, and cutting it shorter, need no new space, so both also
// work on a full disk.
//
// A partial record after the last whole one (left by a crash or by an
// interrupted write) is not counted and never read; the next append writes
// over it, and when that append fails its bytes are put back as well.
class RecordFile {
public:
    RecordFile(const QString& path, int recordSize);
    ~RecordFile();  // closes the file quietly, putting nothing back
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    void Open();    // throws ArchiveError
    // Throws ArchiveError when the file was written since Open() and closing
    // it fails (after putting back what Write() rewrote and cutting off what
    // it appended), and ArchiveRestoreError when that cannot be done.
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    int Count() const;                      // file size / record size
    QByteArray Read(int index);             // throws ArchiveError
    // Overwrites the record at `index`, or appends when index == Count();
    // any other index is an error (no gaps are ever written).
    void Write(int index, const QByteArray& record);
    void Append(const QByteArray& record) { Write(Count(), record); }

    const QString& Path() const { return m_path; }
    int RecordSize() const { return m_recordSize; }

private:
    qint64 Size() const;
    // `size` bytes from `offset`; throws ArchiveError when they cannot be read.
    QByteArray ReadAt(qint64 offset, qint64 size);
    // Runs `step` (a write or cut and its sync) on the file: through the
    // open descriptor and, when that fails or is gone, through the file
    // opened afresh. False when neither way could.
    bool BringBack(const std::function<bool(int fd)>& step);
    // Writes `bytes` at `offset` and syncs them, by either way.
    bool PutBack(qint64 offset, const QByteArray& bytes);
    // Cuts the file back to `size` bytes, writes `tail` back as its last
    // bytes (the partial record an append wrote over) and syncs, by either
    // way.
    bool CutBack(qint64 size, const QByteArray& tail);

    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    bool m_written = false;
    // The records rewritten since Open(): their offset and the bytes they replaced.
    std::vector<std::pair<qint64, QByteArray>> m_replaced;
    // The file's size before the first append since Open() (-1 when there
    // was none), and the partial record that append wrote over.
    qint64 m_sizeBeforeAppends = -1;
    QByteArray m_tailBeforeAppends;
};

// The system calls through which a record file changes its file: write(2),
// fsync(2), close(2) and ftruncate(2) on its descriptor, and open(2) of the
// file. Tests replace them to fail at one step as a failing or full disk
// would, or a disk turned read-only, or a process out of descriptors; an
// empty member is the system's own call.
struct ArchiveCalls {
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(int fd, off_t size)> ftruncate;
    std::function<int(const char* path, int flags, mode_t mode)> open;
};
void SetArchiveCalls(ArchiveCalls calls);

// Number of whole records of a file, from its size: it opens nothing and
// needs no write access, so it answers also on a disk turned read-only or
// with no descriptor left. Throws ArchiveError when the file cannot be
// looked at (a missing file among them: it is not created).
int CountRecords(const QString& path, int recordSize);

}  // namespace common
