/*
 * Tests TCrypt, which turns each character into two upper-case hex digits and back, and the
 * password store built on it. The store is an INI file named unins000.dll in the folder that
 * TestFolder sets up, holding the scrambled password as Valore under [Accesso]. Reading an absent
 * store gives empty text and never creates the file. Writing keeps every other entry. A store that
 * cannot be read makes both reading and writing throw IniError. PasswordFitsStore decides which
 * passwords the scheme can hold.
 */
#include "shell/crypt.h"
#include "shell/passwordstore.h"

#include "platform/inifile.h"
#include "test_folder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

TEST(TCrypt, KnownAnswers)
{
    struct Case {
        const char* plain;
        const char* scrambled;
    };
    // Each plain character gives one hex pair, so the output is twice as long and empty maps to
    // empty. The results for "A" and "Ab" share their first pair.
    const Case cases[] = {
        {"", ""},
        {"A", "A5"},
        {"Ab", "A584"},
        {"abc", "85C8D3"},
        {"CHIAVEDIACCESS", "A74252C7CC0C2B8FFAEFC870CBAD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TCrypt::Encripta(QString::fromLatin1(c.plain)), QString::fromLatin1(c.scrambled)) << c.plain;
        EXPECT_EQ(TCrypt::Desencripta(QString::fromLatin1(c.scrambled)), QString::fromLatin1(c.plain)) << c.plain;
    }
}

TEST(TCrypt, KeyArithmeticWrapsAtSixteenBits)
{
    // Every step multiplies a key sum of up to 0xFFFF by 0x91E3, past what a
    // signed int holds; the key keeps only the low 16 bits. High codes and a
    // NUL, values worked out from the key stream apart from this code.
    const QString plain = QString::fromLatin1(QByteArray("\xFF\xFE\x00\x80\x7F\xE0\x01", 7));
    EXPECT_EQ(TCrypt::Encripta(plain), "1BBCC5EA4B0D81");
    EXPECT_EQ(TCrypt::Desencripta("1BBCC5EA4B0D81"), plain);
}

TEST(TCrypt, RoundTripOverEveryEightBitCode)
{
    QString all;
    for (int code = 0; code < 256; ++code)
        all += QChar(char16_t(code));
    QString reversed = all;
    std::reverse(reversed.begin(), reversed.end());
    // Four texts are tried: all 256 codes, the same reversed, without the last code and without
    // the first, so each code is tried at more than one position.
    for (const QString& text : {all, reversed, all.left(255), all.mid(1)}) {
        const QString scrambled = TCrypt::Encripta(text);
        // Two digits per character and only upper-case hex digits, whatever the input code.
        ASSERT_EQ(scrambled.size(), 2 * text.size());
        for (QChar ch : scrambled)
            ASSERT_TRUE(QStringLiteral("0123456789ABCDEF").contains(ch)) << scrambled.toStdString();
        EXPECT_EQ(TCrypt::Desencripta(scrambled), text);
    }
}

TEST(TCrypt, OnlyTheLowEightBitsOfACodeAreScrambled)
{
    // U+20AC and U+00AC scramble the same way, so decoding a scrambled euro sign gives back a
    // different character.
    EXPECT_EQ(TCrypt::Encripta(QString(QChar(0x20AC))), TCrypt::Encripta(QString(QChar(0xAC))));
    EXPECT_NE(TCrypt::Desencripta(TCrypt::Encripta(QString(QChar(0x20AC)))), QString(QChar(0x20AC)));
}

TEST(TCrypt, ReadingAcceptsLowerCaseAndIgnoresAnUnpairedDigit)
{
    // Lower-case hex reads like upper-case. A trailing unpaired digit is dropped even when it is
    // not hex, and a single digit yields empty text.
    EXPECT_EQ(TCrypt::Desencripta("85c8d3"), "abc");
    EXPECT_EQ(TCrypt::Desencripta("85C8D3F"), "abc");
    EXPECT_EQ(TCrypt::Desencripta("85C8D3Z"), "abc");
    EXPECT_EQ(TCrypt::Desencripta("A"), "");
}

TEST(TCrypt, ANonHexPairThrows)
{
    // Any complete pair holding a non-hex character throws: a letter past F, a blank, a minus
    // sign, an "0x" prefix, or the bytes of a UTF-8 accented letter.
    for (const char* bad : {"G0", "85C8 3", " 85C", "85C8D-", "0x41", "zz", "8\xC3\xA8"}) {
        EXPECT_THROW(TCrypt::Desencripta(QString::fromUtf8(bad)), TCrypt::ConversionError) << bad;
    }
}

TEST(PasswordStore, ReadingNeverCreatesTheStore)
{
    TestFolder folder;
    // With no file present, both reads return empty text and leave nothing behind.
    EXPECT_EQ(shell::ReadPasswordValue(), "");
    EXPECT_EQ(shell::StoredPassword(), "");
    EXPECT_FALSE(folder.Exists("unins000.dll"));

    folder.Write("unins000.dll", "[altro]\r\nx=1\r\n");
    EXPECT_EQ(shell::ReadPasswordValue(), "");
    // Section and key names match whatever their case, and blanks around '=' are ignored. The read
    // leaves the file's bytes exactly as written.
    folder.Write("unins000.dll", "[accesso]\r\nVALORE = 85C8D3\r\n");
    EXPECT_EQ(shell::StoredPassword(), "abc");
    EXPECT_EQ(folder.Read("unins000.dll"), "[accesso]\r\nVALORE = 85C8D3\r\n");
}

TEST(PasswordStore, WritingKeepsTheRestOfTheFile)
{
    TestFolder folder;
    folder.Write("unins000.dll", "[Altro]\r\nChiave=1\r\n[Accesso]\r\nValore=A5\r\n");
    // The store is written under an existing [Accesso] section. The unrelated [Altro] entry is
    // still readable afterwards.
    shell::WritePasswordValue(TCrypt::Encripta("NUOVA"));
    EXPECT_EQ(shell::StoredPassword(), "NUOVA");
    const platform::IniFile ini(folder.Path("unins000.dll"));
    EXPECT_EQ(ini.ReadString("Altro", "Chiave", ""), "1");
}

TEST(PasswordStore, UnreadableStoreThrows)
{
    TestFolder folder;
    // A directory in the store's place makes both read and write throw, and the directory is left
    // as it was.
    ASSERT_TRUE(QDir(folder.Path("")).mkdir("unins000.dll"));
    EXPECT_THROW(shell::ReadPasswordValue(), platform::IniError);
    EXPECT_THROW(shell::WritePasswordValue("A5"), platform::IniError);
    EXPECT_TRUE(QFileInfo(folder.Path("unins000.dll")).isDir());
}

TEST(PasswordStore, WhatFitsTheStore)
{
    EXPECT_TRUE(shell::PasswordFitsStore(""));
    // 255 characters of code 0xFF fit, but 256 characters do not. A Latin-1 accented letter fits,
    // while the euro sign does not.
    EXPECT_TRUE(shell::PasswordFitsStore(QString(255, QChar(0xFF))));
    EXPECT_FALSE(shell::PasswordFitsStore(QString(256, u'A')));
    EXPECT_TRUE(shell::PasswordFitsStore(QString::fromUtf8("CITTà")));
    EXPECT_FALSE(shell::PasswordFitsStore(QString::fromUtf8("€URO")));
}

TEST(PasswordStore, ShippedStoreHoldsTheDefaultPassword)
{
    // The shipped store sits in data/, two levels above this source file. It must be exactly one
    // section holding the scrambled default password, with CRLF line ends.
    const QString shipped = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../data/unins000.dll";
    QFile f(shipped);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << shipped.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, "[Accesso]\r\nValore=" + TCrypt::Encripta("CHIAVEDIACCESS").toLatin1() + "\r\n");
    const platform::IniFile ini(shipped);
    EXPECT_EQ(TCrypt::Desencripta(ini.ReadString("Accesso", "Valore", "")), "CHIAVEDIACCESS");
}
