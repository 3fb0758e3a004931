#include "common/cp1252.h"
#include "common/recordfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
