#pragma once
// Fixed-size record files: records back to back with no header, addressed
// by their 0-based position. Fields are length-prefixed Windows-1252 texts.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>

namespace common {

// Thrown by every record file operation that fails; handlers turn it into
// the archive-failure message.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
class RecordFile {
public:
    RecordFile(const QString& path, int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    void Open();    // throws ArchiveError
    void Close();   // throws ArchiveError when pending data cannot be written
    bool IsOpen() const;

    int Count() const;                      // file size / record size
    QByteArray Read(int index);             // throws ArchiveError
    // Overwrites the record at `index`, or appends when index == Count();
    // any other index is an error (no gaps are ever written).
    void Write(int index, const QByteArray& record);
    void Append(const QByteArray& record) { Write(Count(), record); }

    const QString& Path() const { return m_path; }
    int RecordSize() const { return m_recordSize; }

private:
    QString m_path;
    int m_recordSize;
    QFile m_file;
    bool m_dirty = false;
};

// Number of records of a file without keeping it open; a missing file is
// created empty, as every handler that opens an archive does.
int CountRecords(const QString& path, int recordSize);

}  // namespace common
