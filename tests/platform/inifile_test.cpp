/*
 * Checks the INI reader and writer against files written byte for byte in a temporary folder. Each
 * test builds an IniFile on those bytes, reads with ReadString or ValueExists, changes entries
 * with WriteString and calls UpdateFile. It then compares the raw bytes on disk or reads them
 * again through a second IniFile. The cases cover a missing file, section and key names in other
 * letter case, lines in UTF-8 mixed with Windows-1252, line breaks inside values, and writes that
 * fail with IniError. DecodeText, the line-by-line decoder, is also tested on its own.
 */
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::IniError;
using platform::IniFile;

namespace {
// An unopenable file gives an empty array, so a missing file compares as empty content instead of
// stopping the test here.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// ASSERT_TRUE in a void helper only returns from the helper, so the calling test goes on even when
// the open failed.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

// ReadString falls back to its default when the file is absent, and constructing and reading must
// not create the file.
TEST(IniFile, MissingFileReadsEmptyAndIsNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Talvero.ini");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Ditta Emittente", "Ditta", "x"), "x");
    EXPECT_FALSE(QFile::exists(path));
}

TEST(IniFile, CaseInsensitiveNamesAndOtherEntriesKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    // A comment line, a blank line, spaces around a name and a value, and a second section show
    // what a rewrite keeps and what it normalises.
    WriteAll(path, "; comment\r\n[Accesso]\r\nValore=ABCD\r\nAltro = 1 \r\n\r\n[Extra]\r\nk=v\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("ACCESSO", "valore", ""), "ABCD");
    EXPECT_EQ(ini.ReadString("accesso", "ALTRO", ""), "1");
    // The key differs only in case from the file's "Valore", so it must replace that entry rather
    // than add a second one, while "Nuova" is a new section.
    ini.WriteString("accesso", "VALORE", "0102");
    ini.WriteString("Nuova", "Chiave", "x");
    ini.UpdateFile();
    // The spelling of the existing section and key is kept, "Altro = 1 " loses its padding, the
    // comment and blank line survive, and the new section is appended after [Extra] with no blank
    // line before it.
    EXPECT_EQ(ReadAll(path),
              QByteArray("; comment\r\n[Accesso]\r\nValore=0102\r\nAltro=1\r\n\r\n[Extra]\r\nk=v\r\n"
                         "[Nuova]\r\nChiave=x\r\n"));
}

TEST(IniFile, Utf8WrittenAndCp1252ReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    // The single raw byte is not valid UTF-8, so this line can only be read as Windows-1252, as
    // the trailing comment says.
    WriteAll(path, "[Ditta Emittente]\r\nCitta=Forl\xEC\r\n");  // Windows-1252
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Ditta Emittente", "Citta", ""), QString::fromUtf8("Forlì"));
    ini.WriteString("Ditta Emittente", "Via", QString::fromUtf8("Via Città €"));
    ini.UpdateFile();
    IniFile again(path);
    EXPECT_EQ(again.ReadString("Ditta Emittente", "Via", ""), QString::fromUtf8("Via Città €"));
    EXPECT_EQ(again.ReadString("Ditta Emittente", "Citta", ""), QString::fromUtf8("Forlì"));
    // The value written above must be stored as UTF-8, shown by its accented letter's two-byte
    // sequence in the file.
    EXPECT_TRUE(ReadAll(path).contains("Citt\xC3\xA0"));
}

TEST(IniFile, LineBreaksInValuesCannotAddEntries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    IniFile ini(path);
    // The value holds CRLF breaks and a section header; reading back must find no Accesso/Valore
    // entry, so the breaks cannot become lines of their own.
    ini.WriteString("S", "k", "a\r\n[Accesso]\r\nValore=00");
    ini.UpdateFile();
    IniFile again(path);
    EXPECT_FALSE(again.ValueExists("Accesso", "Valore"));
}

TEST(IniFile, FailedWriteIsReportedAndOldFileKept)
{
    QTemporaryDir dir;
    const QString sub = dir.filePath("ro");
    QDir().mkdir(sub);
    const QString path = sub + "/a.ini";
    WriteAll(path, "[S]\r\nk=old\r\n");
    // With only read and execute rights on the folder, UpdateFile cannot write there and must
    // throw, leaving the old bytes as they were.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    IniFile ini(path);
    ini.WriteString("S", "k", "new");
    const bool root = QFileInfo(sub).isWritable();  // root ignores permissions
    if (!root) {
        EXPECT_THROW(ini.UpdateFile(), IniError);
    }
    // Write rights come back before the file is compared and before QTemporaryDir removes the
    // folder, which it could not do otherwise.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!root) {
        EXPECT_EQ(ReadAll(path), QByteArray("[S]\r\nk=old\r\n"));
    }
    // a folder cannot be read as a file, and a file in a missing folder
    // cannot be written, even by root
    EXPECT_THROW(IniFile{dir.path()}, IniError);
    // Construction succeeds because a missing file reads as empty; the missing parent folder only
    // shows as an error at UpdateFile.
    IniFile bad(dir.filePath("missing/a.ini"));
    bad.WriteString("S", "k", "v");
    EXPECT_THROW(bad.UpdateFile(), IniError);
}

TEST(IniFile, OneWindows1252LineLeavesEveryUtf8LineUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Talvero.ini");
    // "Comune" was edited with an editor that saves Windows-1252.
    const QByteArray utf8Lines[] = {
        "[Ditta Emittente]\r\n",
        "Nome=Caff\xC3\xA8 Rossi\r\n",
        "Indirizzo=Via Citt\xC3\xA0 1\r\n",
        "[Numerazione Ricevute]\r\n",
        "Indicazione Anno Solare=S\xC3\xAC\r\n",
    };
    WriteAll(path, utf8Lines[0] + utf8Lines[1] + "Comune=Forl\xEC\r\n" + utf8Lines[2] + utf8Lines[3] +
                       utf8Lines[4]);
    // Lines are decoded one at a time, so the one Windows-1252 line does not turn its UTF-8
    // neighbours into Windows-1252 text.
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Ditta Emittente", "Nome", ""), QString::fromUtf8("Caffè Rossi"));
    EXPECT_EQ(ini.ReadString("Ditta Emittente", "Comune", ""), QString::fromUtf8("Forlì"));
    EXPECT_EQ(ini.ReadString("Ditta Emittente", "Indirizzo", ""), QString::fromUtf8("Via Città 1"));
    EXPECT_EQ(ini.ReadString("Numerazione Ricevute", "Indicazione Anno Solare", ""), QString::fromUtf8("Sì"));

    // The rewrite keeps the UTF-8 lines byte for byte and stores the other
    // line in UTF-8 too.
    ini.UpdateFile();
    EXPECT_EQ(ReadAll(path), utf8Lines[0] + utf8Lines[1] + "Comune=Forl\xC3\xAC\r\n" + utf8Lines[2] +
                                 utf8Lines[3] + utf8Lines[4]);
}

TEST(IniFile, DecodingLineByLine)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // Each case pairs raw bytes with the text expected: CR, LF and CRLF breaks stay as they are, a
    // leading BOM is dropped, and any line that is not valid UTF-8 as a whole is read as
    // Windows-1252.
    const Case cases[] = {
        {"a=\xC3\xA8\nb=\xE8\n", QString::fromUtf8("a=è\nb=è\n")},
        {"a=\xE8\rb=\xC3\xA8", QString::fromUtf8("a=è\rb=è")},          // old Mac breaks, no final break
        {"\xEF\xBB\xBF" "a=\xC3\xA8\r\nb=\x80", QString::fromUtf8("a=è\r\nb=€")},  // BOM skipped
        {"a=\xC3\r\nb=\xC3\xA0", QString::fromUtf8("a=Ã\r\nb=à")},      // a sequence cut at the line end
        {"a=\xC3\xA8\xE8\r\n", QString::fromUtf8("a=Ã¨è\r\n")},         // one bad byte makes its line 1252
        {"", QString()},
    };
    // On failure the bytes are printed in hex, since several of them are not printable.
    for (const Case& c : cases)
        EXPECT_EQ(platform::DecodeText(c.bytes), c.text) << c.bytes.toHex().constData();
}
