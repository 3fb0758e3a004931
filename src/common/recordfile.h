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

// Thrown when a record rewritten in place could not be written and its old
// bytes could not be put back either: the record on disk may be the old
// one, the new one or a mix of the two.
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
// that met it. A rewrite is all or nothing: Write() keeps the bytes it
// replaces, and when the new record cannot be written whole and synced it
// writes the old bytes back at the same place, syncs them and throws
// ArchiveError; Close() does the same for every record rewritten since
// Open() when closing the file fails. When the old bytes cannot be put back
// either, ArchiveRestoreError. Putting back bytes over blocks the file
// already has needs no new space, so it also works on a full disk.
//
// An append that fails leaves at most a partial record after the last whole
// one; it is not counted, never read, and the next append writes over it.
class RecordFile {
public:
    RecordFile(const QString& path, int recordSize);
    ~RecordFile();  // closes the file quietly, putting nothing back
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    void Open();    // throws ArchiveError
    // Throws ArchiveError when the file was written since Open() and closing
    // it fails (after putting back what Write() rewrote), and
    // ArchiveRestoreError when that cannot be put back.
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
    // Writes `bytes` at `offset` and syncs them, by way of the descriptor
    // and, when that fails, of the file opened afresh. False when neither
    // could.
    bool PutBack(qint64 offset, const QByteArray& bytes);

    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    bool m_written = false;
    // The records rewritten since Open(): their offset and the bytes they replaced.
    std::vector<std::pair<qint64, QByteArray>> m_replaced;
};

// The system calls through which a record file changes its file: write(2),
// fsync(2) and close(2) on its descriptor. Tests replace them to fail at one
// step as a failing or full disk would; an empty member is the system's own
// call.
struct ArchiveCalls {
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
};
void SetArchiveCalls(ArchiveCalls calls);

// Number of records of a file without keeping it open; a missing file is
// created empty, as every handler that opens an archive does.
int CountRecords(const QString& path, int recordSize);

}  // namespace common
