#include "common/recordfile.h"

#include "common/cp1252.h"
#include "common/textutils.h"

#include <QFileInfo>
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

RecordFile::RecordFile(const QString& path, int recordSize)
    : m_path(Trim(path)), m_recordSize(recordSize), m_file(m_path)
{
}

RecordFile::~RecordFile()
{
    try {
        Close();
    } catch (...) {
    }
}

void RecordFile::Open()
{
    if (m_file.isOpen())
        return;
    if (m_path.isEmpty())
        throw ArchiveError("no archive path");
    // ReadWrite without Truncate keeps an existing file as it is and
    // creates a missing one empty.
    if (!m_file.open(QIODevice::ReadWrite))
        throw ArchiveError(("cannot open " + m_path).toStdString());
}

bool RecordFile::IsOpen() const
{
    return m_file.isOpen();
}

void RecordFile::Close()
{
    if (!m_file.isOpen())
        return;
    bool ok = true;
    if (m_dirty) {
        ok = m_file.flush();
        if (ok)
            ok = ::fsync(m_file.handle()) == 0;
        m_dirty = false;
    }
    m_file.close();
    if (!ok)
        throw ArchiveError(("cannot write " + m_path).toStdString());
}

int RecordFile::Count() const
{
    if (!m_file.isOpen())
        return 0;
    return int(m_file.size() / m_recordSize);
}

QByteArray RecordFile::Read(int index)
{
    if (!m_file.isOpen())
        throw ArchiveError("archive not open");
    if (index < 0 || index >= Count())
        throw ArchiveError("record position out of the archive");
    if (!m_file.seek(qint64(index) * m_recordSize))
        throw ArchiveError("seek failed");
    QByteArray data = m_file.read(m_recordSize);
    if (data.size() != m_recordSize)
        throw ArchiveError("short read");
    return data;
}

void RecordFile::Write(int index, const QByteArray& record)
{
    if (!m_file.isOpen())
        throw ArchiveError("archive not open");
    if (record.size() != m_recordSize)
        throw ArchiveError("record of the wrong size");
    if (index < 0 || index > Count())
        throw ArchiveError("record position beyond the end of the archive");
    if (!m_file.seek(qint64(index) * m_recordSize))
        throw ArchiveError("seek failed");
    m_dirty = true;
    if (m_file.write(record) != m_recordSize || !m_file.flush())
        throw ArchiveError("write failed");
}

int CountRecords(const QString& path, int recordSize)
{
    RecordFile f(path, recordSize);
    f.Open();
    const int n = f.Count();
    f.Close();
    return n;
}

}  // namespace common
