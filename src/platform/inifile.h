#pragma once
// An INI file held in memory: the whole file is read when the object is
// created (a missing or unreadable file reads as empty, Loaded() tells
// which), values are read and set in memory, and UpdateFile() writes the
// whole content back through a temporary file that replaces the old one,
// so a failed write never leaves half a file. Section and key names match
// without regard to case; entries the program does not know are kept.
// Files are written in UTF-8; a line that is not valid UTF-8 (a value typed
// with an editor that saves Windows-1252) is read as Windows-1252, the
// other lines stay UTF-8.

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace platform {

class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    // Reads the file; throws IniError only when an existing file cannot be read.
    explicit IniFile(const QString& path);

    const QString& FileName() const { return m_path; }
    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList Sections() const;
    bool Modified() const { return m_modified; }

    // Writes the whole content back; throws IniError when it cannot.
    void UpdateFile();

    // The text that UpdateFile() writes.
    QString Text() const;

private:
    struct Entry {
        QString key;     // empty for a line kept as it stands (comment, blank)
        QString value;
        QString raw;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;
    void Parse(const QString& text);

    QString m_path;
    std::vector<Entry> m_preamble;  // lines before the first section
    std::vector<Section> m_sections;
    bool m_modified = false;
};

// Decodes file bytes line by line: each line that is valid UTF-8 as UTF-8,
// any other line as Windows-1252 (a leading BOM is skipped). Line breaks
// are kept as they are.
QString DecodeText(const QByteArray& bytes);

}  // namespace platform
