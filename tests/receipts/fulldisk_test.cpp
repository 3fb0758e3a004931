// The receipt register on a real full disk: closing the receipt form and
// applying a logo keep the old "Talvero.ini" and "Logo.bmp" whole and tell
// the user that they could not be saved.

#include "receipts/frmlogo.h"
#include "receipts/frmricevute.h"
#include "receipts/impostazioni.h"
#include "platform/navigazione.h"
#include "recording_host.h"
#include "ricevute_aperte.h"
#include "test_folder.h"
#include "write_failures.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(FullDisk, ClosingTheReceiptFormKeepsTheOldSettingsAndSaysSo)
{
    // The folder is built with the date 5 March 2025, while the program folder used below is the
    // full disk itself.
    TestFolder folder{QDate(2025, 3, 5)};
    FullDisk disk;
    // Mounting a real full disk is not possible everywhere, so the test is skipped with the disk's
    // own reason rather than failing.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    disk.UseAsProgramFolder();
    RecordingHost host;
    int menu = 0;
    // The hook counts how often the start menu is asked for, so the test can show that closing
    // still returns to it once even when the save fails.
    platform::ShowStartMenu = [&menu] { ++menu; };
    // The settings are written while the disk still has room; the UTF-8 name is checked in the
    // form and the "Sì" is checked again after the failed save.
    disk.Write("Talvero.ini", "[Ditta Emittente]\r\nNome=Caff\xC3\xA8 Rossi\r\nTassa=2,00\r\n"
                              "[Numerazione Ricevute]\r\nInizio=5\r\nIndicazione Anno Solare=S\xC3\xAC\r\n");
    {
        RicevuteAperte frm(folder, QStringLiteral("2025"));
        frm->show();
        EXPECT_EQ(frm->txtDitta->text(), QString::fromUtf8("Caffè Rossi"));
        // The bytes are taken before the disk is filled, so the comparison after closing proves
        // the old file was left exactly as it was.
        const QByteArray before = disk.Read("Talvero.ini");
        // Only once the disk is full does the save on close have to fail; if filling failed,
        // nothing below would test a write failure.
        ASSERT_TRUE(disk.Fill());

        frm->txtDitta->setText(QStringLiteral("Nuova Ditta"));
        frm->cmdEsciClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text,
                  QStringLiteral("Attenzione: il sistema non permette di salvare il file delle impostazioni \"") +
                      disk.Path("Talvero.ini") +
                      QStringLiteral("\".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella "
                                     "di installazione del programma."));
        EXPECT_EQ(disk.Read("Talvero.ini"), before);
        // Only the settings file is left on the disk, so a failed save leaves no partial or
        // temporary file beside it.
        EXPECT_EQ(disk.Files(), QStringList{"Talvero.ini"});
        EXPECT_EQ(receipts::LeggiNumerazione().annoSolare, QString::fromUtf8("Sì"));
        EXPECT_EQ(menu, 1);
    }
    // The hook captured the local counter by reference, so it is replaced before the counter goes
    // out of scope.
    platform::ShowStartMenu = [] {};
}

TEST(FullDisk, ApplyingALogoKeepsTheOldLogoAndSaysSo)
{
    TestFolder folder;
    FullDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    disk.UseAsProgramFolder();
    RecordingHost host;
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // The old logo is written before the disk is filled, and its bytes are kept to compare after
    // the failed apply.
    ASSERT_TRUE(blue.save(disk.Path("Logo.bmp"), "BMP"));
    const QByteArray before = disk.Read("Logo.bmp");
    ASSERT_TRUE(disk.Fill());

    bool closed = false;
    // The modal run is replaced: the dialog must first show the saved blue logo, then btnCancLogo
    // is clicked and the change is applied, and closed records whether the dialog hid itself.
    host.onModal = [&](QDialog& d) {
        auto& dlg = static_cast<TfrmLogo&>(d);
        dlg.show();
        EXPECT_EQ(dlg.imgLogo->Bitmap().convertToFormat(QImage::Format_RGB32), blue);
        dlg.btnCancLogo->OnClick();
        dlg.btnApplica->Click();
        closed = !dlg.isVisible();
        return 0;
    };
    // With a null parent the logo dialog still runs through the host's modal hook above.
    receipts::ApriLogo(nullptr);
    // The dialog closes even though the logo could not be written, and a single warning is shown.
    EXPECT_TRUE(closed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: il sistema non permette di salvare il logo della Ditta.\n\r\n\r"
                             "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                             "del programma."));
    EXPECT_EQ(disk.Read("Logo.bmp"), before);
    EXPECT_EQ(disk.Files(), QStringList{"Logo.bmp"});
}
