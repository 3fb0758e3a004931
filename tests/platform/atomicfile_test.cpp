// Replacing a whole file: a failure at any step of the write (injected, or
// a real full disk) keeps the old file whole, leaves no temporary file and
// is reported by every writer built on it: the INI files, the logo bitmap
// and the PDF export.

#include "platform/atomicfile.h"
#include "platform/inifile.h"
#include "platform/report.h"
#include "platform/report_logo.h"
#include "write_failures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::WriteFileAtomically;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT here ends only this helper and not the calling test, though the failure is still
// recorded.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Hidden and system entries are listed too, so a leftover temporary file with a dot name would
// appear. QDir::Files leaves out folders, and sorting by name lets whole lists be compared.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Sizes on both sides of Qt's write buffer: a small file reaches the disk
// only when flushed, a large one at the write itself.
const QByteArray kSmall = "[S]\r\nk=nuovo\r\n";
const QByteArray kLarge = QByteArray(100 * 1024, 'n');

// Encodes into memory through a QBuffer, giving the bytes a BMP file would hold without touching
// the disk.
QByteArray BmpBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return bytes;
}

// Built and prepared before any fault is injected, so in the tests below only the export itself
// can reach the injected step.
std::unique_ptr<platform::Report> OnePageReport()
{
    auto r = std::make_unique<platform::Report>(QStringLiteral("Prova"));
    r->AddMemo(QStringLiteral("txtUno"), 10, 10, 120, 6)->SetText(QStringLiteral("Prova"));
    r->Prepare();
    return r;
}

}  // namespace

// Each round replaces the previous content. The empty write checks that a zero-length replacement
// also happens, since ReadAll alone cannot tell an empty file from a missing one.
TEST(AtomicFile, ReplacesOrCreatesTheWholeFileWithNothingLeftBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    for (const QByteArray& bytes : {kSmall, kLarge, QByteArray()}) {
        ASSERT_TRUE(WriteFileAtomically(path, bytes));
        EXPECT_EQ(ReadAll(path), bytes);
        EXPECT_EQ(FilesIn(dir.path()), QStringList{"a.ini"});
    }
}

TEST(AtomicFile, KeepsPermissionsAndWritesThroughASymbolicLink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    WriteAll(path, "old");
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, perms));
    // Compared with what the system reports rather than with perms, because the reported set can
    // hold more flags than were set.
    const auto before = QFile::permissions(path);
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.ini")));
    ASSERT_TRUE(WriteFileAtomically(dir.filePath("link.ini"), kSmall));
    // The link must still be a link, so the new bytes reach its target and are not put in place of
    // the link itself.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.ini")).isSymLink());
    EXPECT_EQ(ReadAll(path), kSmall);
    EXPECT_EQ(QFile::permissions(path), before);
}

TEST(AtomicFile, AFailureAtAnyStepKeepsTheOldFileWholeAndRemovesTheTemporaryFile)
{
    // A fresh folder for every step and size, so what one round leaves behind cannot hide a
    // leftover from the next.
    for (const auto& [step, name] : kWriteSteps)
        for (const QByteArray& bytes : {kSmall, kLarge}) {
            QTemporaryDir dir;
            const QString path = dir.filePath("a.ini");
            const QByteArray old = "[S]\r\nk=vecchio\r\n";
            WriteAll(path, old);
            {
                // The fault lives only inside this block, so the checks after it read the disk
                // with no injection active. One hit shows the write reached the chosen step
                // exactly once.
                InjectedFault fault(step);
                EXPECT_FALSE(WriteFileAtomically(path, bytes)) << name;
                EXPECT_EQ(fault.Hits(), 1) << name;
            }
            EXPECT_EQ(ReadAll(path), old) << name << " " << bytes.size();
            EXPECT_EQ(FilesIn(dir.path()), QStringList{"a.ini"}) << name << " " << bytes.size();

            // A file that did not exist is not created.
            InjectedFault fault(step);
            // The fault declared just above stays active to the end of the loop body.
            EXPECT_FALSE(WriteFileAtomically(dir.filePath("nuovo.ini"), bytes)) << name;
            EXPECT_EQ(FilesIn(dir.path()), QStringList{"a.ini"}) << name;
        }
}

TEST(AtomicFile, WhatTheSystemRefusesIsReportedAndReplacesNothing)
{
    QTemporaryDir dir;
    // a folder where the file should go, and a folder that does not exist
    ASSERT_TRUE(QDir(dir.path()).mkdir("cartella"));
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("cartella"), kSmall));
    EXPECT_TRUE(QFileInfo(dir.filePath("cartella")).isDir());
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("manca/a.ini"), kSmall));
    // FilesIn lists files only, so the empty list means no temporary file was left beside the
    // folder or the missing path.
    EXPECT_EQ(FilesIn(dir.path()), QStringList());
}

TEST(AtomicFile, EveryWriterReportsAFailedStepAndKeepsItsOldFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Talvero.ini");
    const QString logo = dir.filePath("Logo.bmp");
    const QString pdf = dir.filePath("Ricevuta.pdf");
    const QByteArray oldIni = "[Ditta Emittente]\r\nNome=Vecchia\r\n";
    const QByteArray oldLogo = BmpBytes(QImage(2, 2, QImage::Format_RGB32));
    const QByteArray oldPdf = "%PDF-1.4 vecchio";
    WriteAll(ini, oldIni);
    WriteAll(logo, oldLogo);
    WriteAll(pdf, oldPdf);
    // Made once, outside the loop, so each round exports the same prepared report.
    auto report = OnePageReport();

    for (const auto& [step, name] : kWriteSteps) {
        InjectedFault fault(step);
        // Built inside the loop, so each round reads the old file afresh before changing it.
        platform::IniFile settings(ini);
        settings.WriteString("Ditta Emittente", "Nome", "Nuova");
        // The INI writer reports failure by throwing IniError, while the bitmap and PDF writers
        // return false.
        EXPECT_THROW(settings.UpdateFile(), platform::IniError) << name;
        EXPECT_FALSE(platform::SaveBitmap(logo, platform::EuroLogo())) << name;
        EXPECT_FALSE(report->ExportPdf(pdf, {})) << name;
        // Counts hits across all three writers together: three in total for each step.
        EXPECT_EQ(fault.Hits(), 3) << name;
        EXPECT_EQ(ReadAll(ini), oldIni) << name;
        EXPECT_EQ(ReadAll(logo), oldLogo) << name;
        EXPECT_EQ(ReadAll(pdf), oldPdf) << name;
        EXPECT_EQ(FilesIn(dir.path()), QStringList({"Logo.bmp", "Ricevuta.pdf", "Talvero.ini"})) << name;
    }
    // Without a fault the same writes go through.
    platform::IniFile settings(ini);
    settings.WriteString("Ditta Emittente", "Nome", "Nuova");
    EXPECT_NO_THROW(settings.UpdateFile());
    EXPECT_TRUE(platform::SaveBitmap(logo, platform::EuroLogo()));
    EXPECT_TRUE(report->ExportPdf(pdf, {}));
    EXPECT_EQ(ReadAll(ini), "[Ditta Emittente]\r\nNome=Nuova\r\n");
    // The saved logo loads back at the checked size, showing the whole bitmap reached the disk.
    EXPECT_EQ(platform::LoadPicture(logo).size(), QSize(297, 184));
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
}

TEST(AtomicFile, OnAFullDiskSettingsLogoAndPdfKeepTheirOldFiles)
{
    FullDisk disk;
    // Skipped instead of failed where the full disk cannot be set up, giving the reason.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    // The old files, the settings written the program's own way.
    const QString ini = disk.Path("Talvero.ini");
    {
        platform::IniFile settings(ini);
        settings.WriteString("Ditta Emittente", "Comune", QString::fromUtf8("Forlì"));
        settings.WriteString("Numerazione Ricevute", "Indicazione Anno Solare", QString::fromUtf8("Sì"));
        ASSERT_NO_THROW(settings.UpdateFile());
    }
    // Read back rather than built by hand, because the accented values were encoded the IniFile
    // way.
    const QByteArray oldIni = disk.Read("Talvero.ini");
    ASSERT_FALSE(oldIni.isEmpty());
    const QByteArray oldLogo = BmpBytes(QImage(2, 2, QImage::Format_RGB32));
    disk.Write("Logo.bmp", oldLogo);
    disk.Write("Ricevuta.pdf", "%PDF-1.4 vecchio");
    // The file list is taken before the disk is filled, so any new or temporary entry made after
    // it shows up at the end.
    const QStringList files = disk.Files();
    auto report = OnePageReport();
    ASSERT_TRUE(disk.Fill());

    platform::IniFile settings(ini);
    settings.WriteString("Ditta Emittente", "Nome", "Nuova Ditta");
    EXPECT_THROW(settings.UpdateFile(), platform::IniError);
    EXPECT_FALSE(platform::SaveBitmap(disk.Path("Logo.bmp"), platform::EuroLogo()));
    EXPECT_FALSE(report->ExportPdf(disk.Path("Ricevuta.pdf"), {}));
    // A PDF that did not exist must not be created, partly or whole.
    EXPECT_FALSE(report->ExportPdf(disk.Path("Nuova.pdf"), {}));

    EXPECT_EQ(disk.Read("Talvero.ini"), oldIni);
    EXPECT_EQ(disk.Read("Logo.bmp"), oldLogo);
    EXPECT_EQ(disk.Read("Ricevuta.pdf"), "%PDF-1.4 vecchio");
    EXPECT_EQ(disk.Files(), files);
    // Reading a value back through IniFile shows the old file still parses, not only that its
    // bytes are the same.
    EXPECT_EQ(platform::IniFile(ini).ReadString("Numerazione Ricevute", "Indicazione Anno Solare", ""),
              QString::fromUtf8("Sì"));
}
