// The warehouse archive on a real full disk and behind a read-only mount:
// the item card's "Salva" and the picker's stock update leave the stored
// item byte for byte as it was, show the archive-failure message and never
// a success, and the receipt line stays empty.
//
// A full disk refuses new blocks but lets the file's own blocks be
// rewritten, so the archives here are sparse: the second item ends in a
// hole, and writing it stops part-way with "no space left on device".

#include "platform/dialogs.h"
#include "receipts/frmricevute.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "test_folder.h"
#include "warehouse/elencomagazzino.h"
#include "warehouse/frmimportamagazzino.h"
#include "warehouse/frmmagazzino.h"
#include "warehouse/schedamagazzino.h"
#include "write_failures.h"

#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace warehouse;
using platform::MsgKind;

namespace {

const QString kArchivio = QStringLiteral("Magazzino.pro");
// Where the hole starts: the third block of 4096 bytes, inside the second item.
constexpr int kBuco = 8192;

// Two items; everything the second one keeps lies before the hole (its
// fields from offset kBuco - 4874 = 3318 on are empty, so zeros).
QByteArray DueArticoli()
{
    TSchedaMagazzino a;
    a[cCodice] = QStringLiteral("A1");
    a[cDescrizione] = QStringLiteral("Primo");
    a[cPrezzo] = QStringLiteral("1,00");
    a[cCosto] = QStringLiteral("1");
    a[cGiacenza] = QStringLiteral("9");
    TSchedaMagazzino b;
    b[cCodice] = QStringLiteral("B2");
    b[cDescrizione] = QStringLiteral("Secondo articolo");
    b[cPrezzo] = QStringLiteral("12,50");
    b[cCosto] = QStringLiteral("5");
    b[cGiacenza] = QStringLiteral("12");
    b[cValore] = QStringLiteral("60,00");
    b[cNote] = QStringLiteral("nota originale");
    return a.Encode() + b.Encode();
}

class MagazzinoDiscoPienoTest : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingHost host;
    FullDisk disk;
    const QByteArray prima = DueArticoli();

    void SetUp() override
    {
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Reason().toStdString();
        disk.UseAsProgramFolder();
        ASSERT_TRUE(disk.WriteWithHole(kArchivio, prima, kBuco));
    }
};

}  // namespace

TEST_F(MagazzinoDiscoPienoTest, SavingAnItemOnAFullDiskLeavesItAsItWas)
{
    TfrmMagazzino frm;
    frmMagazzino = &frm;
    frm.show();
    frm.cmdUltimoClick();
    ASSERT_EQ(frm.lblPosizione->text(), QStringLiteral("2"));
    frm.txtNote->setText(QStringLiteral("nota riscritta a disco pieno"));
    ASSERT_TRUE(disk.Fill());
    host.Clear();

    frm.cmdSalvaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_EQ(disk.Read(kArchivio), prima);
    EXPECT_EQ(frm.lblPosizione->text(), QStringLiteral("2"));
    frmMagazzino = nullptr;
}

TEST_F(MagazzinoDiscoPienoTest, TheStockUpdateOnAFullDiskLeavesTheItemAndTheReceiptLine)
{
    TfrmRicevute ricevute;
    frmRicevute = &ricevute;
    {
        TfrmImportaMagazzino frm(&ricevute);
        frm.lblMemory->setText(TfrmImportaMagazzino::Tag(4));
        frm.btnCercaClick();
        for (int r = 0; r < frm.NumeroRighe(); ++r)
            if (frm.Righe()[r].startsWith(QStringLiteral("B2 ")))
                frm.lstRecords->setCurrentRow(r);
        ASSERT_EQ(frm.lblPosizione->text(), QStringLiteral("2"));
        frm.txtQuant->setText(QStringLiteral("5"));
        ASSERT_TRUE(disk.Fill());
        host.Clear();

        frm.btnAggiornaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_EQ(disk.Read(kArchivio), prima);
        EXPECT_EQ(ricevute.Desc(4)->text(), QString());
        EXPECT_EQ(ricevute.Prezzo(4)->text(), QString());
        EXPECT_EQ(frm.lblGiacenza->text(), QStringLiteral("12"));
        EXPECT_EQ(frm.result(), 0);
    }
    frmRicevute = nullptr;
}

// The archive's folder turned read-only between the choice of the item and
// the update (seen through a read-only bind mount): the archive cannot be
// opened for writing, nothing is written and the user is told.
TEST(MagazzinoSolaLettura, TheStockUpdateOfAReadOnlyArchiveWritesNothingAndSaysSo)
{
    TestFolder folder;
    RecordingHost host;
    const QByteArray prima = DueArticoli();
    folder.Write(kArchivio, prima);
    ReadOnlyView view(folder.Path(QString()));
    if (!view.Mounted())
        GTEST_SKIP() << view.Reason().toStdString();
    TfrmRicevute ricevute;
    frmRicevute = &ricevute;
    {
        TfrmImportaMagazzino frm(&ricevute);
        frm.lblMemory->setText(TfrmImportaMagazzino::Tag(4));
        frm.btnCercaClick();
        ASSERT_EQ(frm.NumeroRighe(), 2);
        frm.lstRecords->setCurrentRow(1);
        ASSERT_EQ(frm.lblCodice->text(), QStringLiteral("B2"));
        frm.txtQuant->setText(QStringLiteral("5"));
        view.UseAsProgramFolder();

        frm.btnAggiornaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_EQ(folder.Read(kArchivio), prima);
        EXPECT_EQ(ricevute.Desc(4)->text(), QString());
        EXPECT_EQ(frm.result(), 0);
    }
    frmRicevute = nullptr;
}
