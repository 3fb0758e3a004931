/*
 * Reads an INI file into memory and keeps every line, so the file is written back close to how it
 * was read. The constructor decodes the bytes line by line with DecodeText and hands the text to
 * Parse, which splits it into a preamble and named sections of entries. ReadString, ValueExists
 * and WriteString work on those entries. Text and UpdateFile serialise them as UTF-8 with CRLF
 * line ends.
 */
#include "platform/inifile.h"

#include "common/cp1252.h"
#include "common/textutils.h"
#include "platform/atomicfile.h"

#include <QFile>
#include <QStringDecoder>

namespace platform {

namespace {

QString DecodeLine(QByteArrayView line)
{
    // Stateless, so each line is judged on its own; if any byte is invalid, the whole line is read
    // again as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    if (!utf8.hasError())
        return text;
    return common::FromCp1252(line.toByteArray());
}

}  // namespace

QString DecodeText(const QByteArray& raw)
{
    QByteArrayView bytes(raw);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Line breaks are ASCII in both encodings, so each line is decoded on
    // its own: one line saved by another editor does not turn every other
    // accented value into mojibake.
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            text += DecodeLine(bytes.sliced(start, i - start));
            // Each break character is copied on its own, so a CRLF pair yields an empty slice
            // between the two characters, which decodes as empty.
            text += QLatin1Char(c);
            start = i + 1;
        }
    }
    text += DecodeLine(bytes.sliced(start));
    return text;
}

IniFile::IniFile(const QString& path) : m_path(path)
{
    QFile f(path);
    // A missing file reads as empty without an error; the first UpdateFile creates it.
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly))
        throw IniError(("cannot read " + path).toStdString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw IniError(("cannot read " + path).toStdString());
    Parse(DecodeText(bytes));
}

void IniFile::Parse(const QString& text)
{
    QString t = text;
    // Every line end becomes LF, so files with CR, LF or CRLF line ends parse the same.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    const QStringList lines = t.split(u'\n');
    Section* current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Splitting text that ends in a line feed leaves one empty last item, which is not a line
        // of the file.
        if (i == lines.size() - 1 && line.isEmpty())
            break;  // the final line feed
        const QString trimmed = common::Trim(line);
        Entry e;
        e.raw = line;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            const QString name = common::Trim(trimmed.mid(1, trimmed.size() - 2));
            // A repeated section header, in any letter case, merges into the first section of that
            // name. The header line is not stored, because Text rebuilds it from the name.
            if (!FindSection(name))
                m_sections.push_back(Section{name, {}});
            current = FindSection(name);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Only a line with text before its first '=' that does not start with ';' becomes a key.
        // Any other line is kept as it stands in raw.
        if (eq > 0 && !trimmed.startsWith(u';')) {
            e.key = common::Trim(line.left(eq));
            e.value = common::Trim(line.mid(eq + 1));
            if (e.key.isEmpty())
                e.key.clear();
        }
        if (current)
            current->entries.push_back(e);
        else
            m_preamble.push_back(e);
    }
}

IniFile::Section* IniFile::FindSection(const QString& name)
{
    for (auto& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::FindSection(const QString& name) const
{
    return const_cast<IniFile*>(this)->FindSection(name);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const Section* s = FindSection(section);
    if (!s)
        return fallback;
    for (const auto& e : s->entries)
        if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0)
            return e.value;
    return fallback;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return false;
    for (const auto& e : s->entries)
        if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList IniFile::Sections() const
{
    QStringList r;
    for (const auto& s : m_sections)
        r << s.name;
    return r;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // A value is kept on one line: line breaks would split the entry.
    QString v = value;
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    Section* s = FindSection(section);
    if (!s) {
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    m_modified = true;
    // An existing key is updated in place and keeps its position; when a key repeats, the first
    // match wins.
    for (auto& e : s->entries)
        if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = v;
            return;
        }
    // after the last entry with a key, so trailing blank lines stay last
    auto it = s->entries.end();
    // Steps back over trailing blank lines: for entries [a=1, blank, blank] the new key goes at
    // index 1, ahead of the blanks. A comment line stops the scan.
    while (it != s->entries.begin() && (it - 1)->key.isEmpty() && common::Trim((it - 1)->raw).isEmpty())
        --it;
    s->entries.insert(it, Entry{key, v, QString()});
}

QString IniFile::Text() const
{
    QString out;
    auto put = [&out](const Entry& e) {
        // Kept lines are written exactly as read; keyed lines are rebuilt as key=value, so spaces
        // that were around '=' are dropped.
        if (e.key.isEmpty())
            out += e.raw;
        else
            out += e.key + u'=' + e.value;
        out += QStringLiteral("\r\n");
    };
    for (const auto& e : m_preamble)
        put(e);
    for (const auto& s : m_sections) {
        out += u'[' + s.name + QStringLiteral("]\r\n");
        for (const auto& e : s.entries)
            put(e);
    }
    return out;
}

void IniFile::UpdateFile()
{
    if (!WriteFileAtomically(m_path, Text().toUtf8()))
        throw IniError(("cannot write " + m_path).toStdString());
    // Cleared only after a successful write; when the write fails, the exception leaves Modified()
    // true.
    m_modified = false;
}

}  // namespace platform
