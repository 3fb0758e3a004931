#include "common/cp1252.h"
#include "common/recordfile.h"
#include "write_failures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace common;

TEST(Cp1252, RoundTripAndReplacement)
{
    const QString text = QString::fromUtf8("Sì € œ Ÿ à ñ");
    const QByteArray bytes = ToCp1252(text);
    EXPECT_EQ(bytes, QByteArray("S\xEC \x80 \x9C \x9F \xE0 \xF1"));
    EXPECT_EQ(FromCp1252(bytes), text);
    EXPECT_EQ(ToCp1252(QString::fromUtf8("a\u4E2Db😀c")), QByteArray("a?b?c"));
    EXPECT_TRUE(FitsCp1252(QString::fromUtf8("Città €")));
    EXPECT_FALSE(FitsCp1252(QString::fromUtf8("日本")));
    // every byte decodes and encodes back to itself
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
}

TEST(TextField, LengthPrefixedTrimmedCutAndZeroFilled)
{
    const TextField f{2, 5};
    QByteArray rec(10, '\xAA');
    WriteField(rec, f, QString::fromUtf8("  Sì  "));
    EXPECT_EQ(rec, QByteArray("\xAA\xAA\x02S\xEC\0\0\0\xAA\xAA", 10));
    EXPECT_EQ(ReadField(rec, f), QString::fromUtf8("Sì"));

    WriteField(rec, f, "abcdefgh");
    EXPECT_EQ(rec.mid(2, 6), QByteArray("\x05" "abcde"));
    EXPECT_FALSE(FitsField(f, "abcdef"));
    EXPECT_TRUE(FitsField(f, " abcde "));

    // a length byte beyond the capacity is clamped
    rec[2] = char(200);
    EXPECT_EQ(ReadField(rec, f), "abcde");
}

class RecordFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath("2024.ric"); }
    static QByteArray Rec(char c) { return QByteArray(4, c); }
};

TEST_F(RecordFileTest, CreatesMissingFileAndAppendsRewritesInPlace)
{
    RecordFile f(Path(), 4);
    f.Open();
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(f.Count(), 0);
    f.Append(Rec('a'));
    f.Append(Rec('b'));
    f.Write(0, Rec('c'));
    EXPECT_EQ(f.Count(), 2);
    EXPECT_EQ(f.Read(1), Rec('b'));
    f.Close();
    QFile raw(Path());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray("ccccbbbb"));
}

TEST_F(RecordFileTest, ExistingFileIsNeverTruncatedAndRemainderIgnored)
{
    {
        QFile raw(Path());
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        raw.write("aaaabbbbcc");
    }
    EXPECT_EQ(CountRecords(Path(), 4), 2);
    RecordFile f(Path(), 4);
    f.Open();
    EXPECT_EQ(f.Read(1), Rec('b'));
    f.Close();
    QFile raw(Path());
    EXPECT_EQ(raw.size(), 10);
}

TEST_F(RecordFileTest, OutOfRangeAndWrongSizeAreArchiveFailures)
{
    RecordFile f(Path(), 4);
    f.Open();
    f.Append(Rec('a'));
    EXPECT_THROW(f.Write(2, Rec('x')), ArchiveError);  // would leave a gap
    EXPECT_THROW(f.Write(-1, Rec('x')), ArchiveError);
    EXPECT_THROW(f.Read(1), ArchiveError);
    EXPECT_THROW(f.Write(0, QByteArray(3, 'x')), ArchiveError);
    f.Close();
    QFile raw(Path());
    EXPECT_EQ(raw.size(), 4);
}

TEST_F(RecordFileTest, UnopenableFileIsAnArchiveFailure)
{
    RecordFile f(dir.path(), 4);  // a folder, not a file
    EXPECT_THROW(f.Open(), ArchiveError);
    RecordFile none(dir.filePath("missing/2024.ric"), 4);
    EXPECT_THROW(none.Open(), ArchiveError);
}

// ---------------------------------------------------------------- failures while writing

namespace {

enum class Outcome { Written, Failed, NotPutBack };

// Rewrites (or appends) one record and closes the file, as a handler does.
Outcome WriteAndClose(const QString& path, int recordSize, int index, const QByteArray& record)
{
    try {
        RecordFile f(path, recordSize);
        f.Open();
        f.Write(index, record);
        f.Close();
    } catch (const ArchiveRestoreError&) {
        return Outcome::NotPutBack;
    } catch (const ArchiveError&) {
        return Outcome::Failed;
    }
    return Outcome::Written;
}

const char* Name(Outcome o)
{
    return o == Outcome::Written ? "written" : o == Outcome::Failed ? "failed" : "not put back";
}

}  // namespace

class RecordFileFaultTest : public RecordFileTest {
protected:
    static constexpr int kSize = 16;
    const QByteArray before = QByteArray(kSize, 'a') + QByteArray(kSize, 'b') + QByteArray(kSize, 'c');
    const QByteArray record = QByteArray(kSize, 'N');
    void SetUp() override { Put(before); }
    void Put(const QByteArray& bytes) const
    {
        QFile raw(Path());
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        raw.write(bytes);
    }
    QByteArray Bytes() const
    {
        QFile raw(Path());
        return raw.open(QIODevice::ReadOnly) ? raw.readAll() : QByteArray();
    }
};

// A write failing once at any step, whether it rewrites a record, appends
// one or appends over a partial record an earlier crash left at the end:
// every byte of the file is as before, the failure is an ordinary one, and
// the same write goes through once the disk works.
TEST_F(RecordFileFaultTest, AWriteFailingOnceAtAnyStepLeavesEveryByteAsItWas)
{
    const QByteArray tail = QByteArray("zzzzzzz");  // 7 bytes, more than the short write's 5
    struct Kind {
        const char* name;
        QByteArray file;
        int index;
        QByteArray after;  // once the write goes through
    };
    const Kind kinds[] = {
        {"rewrite", before, 1, before.left(kSize) + record + before.mid(2 * kSize)},
        {"append", before, 3, before + record},
        {"append over a partial tail", before + tail, 3, before + record},
    };
    for (const Kind& k : kinds) {
        for (const auto& [step, name] : kArchiveSteps) {
            const std::string what = std::string(k.name) + ", " + name;
            Put(k.file);
            {
                ArchiveFault fault(step, false, 5);
                EXPECT_EQ(Name(WriteAndClose(Path(), kSize, k.index, record)), Name(Outcome::Failed)) << what;
                EXPECT_EQ(fault.Hits(), 1) << what;
            }
            EXPECT_EQ(Bytes(), k.file) << what;
            EXPECT_EQ(CountRecords(Path(), kSize), 3) << what;
            EXPECT_EQ(Name(WriteAndClose(Path(), kSize, k.index, record)), Name(Outcome::Written)) << what;
            EXPECT_EQ(Bytes(), k.after) << what;
        }
    }
}

// A rewrite on a disk that keeps refusing: only when even the old bytes
// cannot go back does the failure say so.
TEST_F(RecordFileFaultTest, ARewriteOnADiskThatKeepsRefusingSaysWhenTheOldRecordCannotGoBack)
{
    struct Case {
        ArchiveStep step;
        Outcome outcome;
        bool unchanged;
    };
    const Case cases[] = {
        // nothing reached the file: nothing to put back
        {ArchiveStep::WriteAtOnce, Outcome::Failed, true},
        {ArchiveStep::WriteShort, Outcome::NotPutBack, false},
        // the old bytes are back, but the disk never confirmed them
        {ArchiveStep::Sync, Outcome::NotPutBack, true},
        // once synced, the old bytes need no close to stay
        {ArchiveStep::Close, Outcome::Failed, true},
    };
    for (const Case& c : cases) {
        const std::string what = kArchiveSteps[int(c.step)].name;
        Put(before);
        {
            ArchiveFault fault(c.step, true, 5);
            EXPECT_EQ(Name(WriteAndClose(Path(), kSize, 1, record)), Name(c.outcome)) << what;
            EXPECT_GE(fault.Hits(), 1) << what;
        }
        if (c.unchanged)
            EXPECT_EQ(Bytes(), before) << what;
        else
            EXPECT_EQ(Bytes(), before.left(kSize) + record.left(5) + before.mid(kSize + 5)) << what;
        // the archive works as before once the disk does
        EXPECT_EQ(Name(WriteAndClose(Path(), kSize, 1, record)), Name(Outcome::Written)) << what;
        EXPECT_EQ(Bytes(), before.left(kSize) + record + before.mid(2 * kSize)) << what;
    }
}

// An append whose file cannot be brought back (it cannot be cut shorter,
// the cut cannot be synced, the partial record it wrote over cannot be
// written back) says so; one that wrote nothing, or was cut back and
// synced, is an ordinary failure.
TEST_F(RecordFileFaultTest, AnAppendThatCannotBeCutBackSaysSo)
{
    const QByteArray tail = QByteArray("zzzzzzz");
    struct Case {
        ArchiveStep step;
        bool always;
        bool refuseCutBack;
        bool withTail;
        Outcome outcome;
        QByteArray left;  // the file afterwards
    };
    const Case cases[] = {
        {ArchiveStep::WriteAtOnce, false, true, false, Outcome::Failed, before},
        {ArchiveStep::WriteShort, false, true, false, Outcome::NotPutBack, before + record.left(5)},
        {ArchiveStep::Sync, false, true, false, Outcome::NotPutBack, before + record},
        {ArchiveStep::Close, false, true, false, Outcome::NotPutBack, before + record},
        {ArchiveStep::WriteAtOnce, true, false, true, Outcome::Failed, before + tail},
        // cutting a file shorter writes nothing: a full disk allows it
        {ArchiveStep::WriteShort, true, false, false, Outcome::Failed, before},
        // but the tail written over cannot go back
        {ArchiveStep::WriteShort, true, false, true, Outcome::NotPutBack, before + record.left(5) + tail.mid(5)},
        // cut back, but the disk never confirmed it
        {ArchiveStep::Sync, true, false, false, Outcome::NotPutBack, before},
        {ArchiveStep::Close, true, false, true, Outcome::Failed, before + tail},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(kArchiveSteps[int(c.step)].name) + (c.always ? ", always" : ", once") +
                                 (c.refuseCutBack ? ", no cut" : "") + (c.withTail ? ", over a tail" : "");
        Put(c.withTail ? before + tail : before);
        {
            ArchiveFault fault(c.step, c.always, 5);
            if (c.refuseCutBack)
                fault.RefuseCutBack();
            EXPECT_EQ(Name(WriteAndClose(Path(), kSize, 3, record)), Name(c.outcome)) << what;
            EXPECT_GE(fault.Hits(), 1) << what;
        }
        EXPECT_EQ(Bytes(), c.left) << what;
    }
}

// Records rewritten and appended through one descriptor all go back when it
// cannot be closed: the rewritten ones to the bytes they held at opening,
// the latest first, the appended ones cut off, and the partial record the
// first append wrote over put back, so the file is what it was at opening.
TEST_F(RecordFileFaultTest, AFailingCloseBringsBackEveryRecordWrittenSinceOpening)
{
    const QByteArray atOpening = before + QByteArray("zzzzzzz");
    Put(atOpening);
    ArchiveFault fault(ArchiveStep::Close);
    RecordFile f(Path(), kSize);
    f.Open();
    f.Write(0, record);
    f.Append(QByteArray(kSize, 'd'));
    f.Write(2, record);
    f.Append(QByteArray(kSize, 'e'));
    f.Write(3, QByteArray(kSize, 'D'));  // the first record appended, over the old tail
    f.Write(0, QByteArray(kSize, 'M'));
    ASSERT_EQ(f.Count(), 5);
    EXPECT_THROW(f.Close(), ArchiveError);
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(fault.Hits(), 1);
    EXPECT_EQ(Bytes(), atOpening);
}

TEST_F(RecordFileFaultTest, AFailingCloseThatCannotCutBackTheAppendsSaysSo)
{
    ArchiveFault fault(ArchiveStep::Close);
    fault.RefuseCutBack();
    RecordFile f(Path(), kSize);
    f.Open();
    f.Append(record);
    EXPECT_THROW(f.Close(), ArchiveRestoreError);
    EXPECT_GE(fault.CutsRefused(), 1);
    EXPECT_EQ(Bytes(), before + record);
}

// Counting the records needs no write access and opens nothing: it answers
// also after a failure left the disk read-only or the program without a
// descriptor, when the archive itself cannot be opened again. A file that
// is not there is a failure, and is not created.
TEST_F(RecordFileFaultTest, CountingNeedsNoWriteAccessAndCreatesNothing)
{
    for (const auto& [open, name] : kOpensAfterFault) {
        SCOPED_TRACE(name);
        Put(before);
        ArchiveFault fault(ArchiveStep::Close);
        fault.RefuseCutBack();
        fault.OpenAfter(open);
        RecordFile f(Path(), kSize);
        f.Open();
        f.Append(record);
        EXPECT_THROW(f.Close(), ArchiveRestoreError);
        if (open != OpenAfterFault::Works) {
            EXPECT_GE(fault.OpensRefused(), 1);
            RecordFile again(Path(), kSize);
            EXPECT_THROW(again.Open(), ArchiveError);
        }
        EXPECT_EQ(CountRecords(Path(), kSize), 4);
    }
    Put(before + record.left(5));
    EXPECT_EQ(CountRecords(Path(), kSize), 3);
    const QString missing = dir.filePath("2023.ric");
    EXPECT_THROW(CountRecords(missing, kSize), ArchiveError);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_THROW(CountRecords(dir.path(), kSize), ArchiveError);  // a folder is no archive
}

// A failed append leaves no part of its record behind. A partial record
// already at the end (left by a crash or an interrupted write) is not counted,
// never read, and the next append writes over it.
TEST_F(RecordFileFaultTest, AFailedAppendLeavesNoPartialTailAnOldOneIsWrittenOver)
{
    {
        ArchiveFault fault(ArchiveStep::WriteShort, true, 5);
        EXPECT_EQ(Name(WriteAndClose(Path(), kSize, 3, record)), Name(Outcome::Failed));
    }
    EXPECT_EQ(Bytes(), before);

    Put(before + record.left(5));
    EXPECT_EQ(CountRecords(Path(), kSize), 3);
    {
        RecordFile f(Path(), kSize);
        f.Open();
        EXPECT_THROW(f.Read(3), ArchiveError);
        f.Close();
    }
    EXPECT_EQ(Name(WriteAndClose(Path(), kSize, 3, QByteArray(kSize, 'd'))), Name(Outcome::Written));
    EXPECT_EQ(Bytes(), before + QByteArray(kSize, 'd'));
}

// A real full disk: a record lying over a hole of a sparse archive needs new
// blocks, so its write stops at the hole with "no space left on device";
// the bytes it wrote before the hole go back over blocks the file has.
TEST(RecordFileFullDisk, ARewriteStoppedByAFullDiskLeavesTheOldRecord)
{
    FullDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    constexpr int kSize = 4874;
    QByteArray before(2 * kSize, '\0');
    for (int i = 0; i < 8192; ++i)
        before[i] = char('a' + i % 26);
    ASSERT_TRUE(disk.WriteWithHole("Magazzino.pro", before, 8192));
    ASSERT_TRUE(disk.Fill());
    EXPECT_EQ(Name(WriteAndClose(disk.Path("Magazzino.pro"), kSize, 1, QByteArray(kSize, 'N'))),
              Name(Outcome::Failed));
    EXPECT_EQ(disk.Read("Magazzino.pro"), before);
    EXPECT_EQ(disk.Files(), QStringList{"Magazzino.pro"});
}

// A real full disk: an append fills the free part of the file's last block
// and stops there with "no space left on device"; the file is cut back to
// its old size.
TEST(RecordFileFullDisk, AnAppendStoppedByAFullDiskLeavesTheFileAsItWas)
{
    FullDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    constexpr int kSize = 4043;
    QByteArray before(kSize, '\0');
    for (int i = 0; i < kSize; ++i)
        before[i] = char('a' + i % 26);
    disk.Write("Clienti.pro", before);
    ASSERT_TRUE(disk.Fill());
    EXPECT_EQ(Name(WriteAndClose(disk.Path("Clienti.pro"), kSize, 1, QByteArray(kSize, 'N'))),
              Name(Outcome::Failed));
    EXPECT_EQ(disk.Read("Clienti.pro"), before);
    EXPECT_EQ(disk.Files(), QStringList{"Clienti.pro"});
}
