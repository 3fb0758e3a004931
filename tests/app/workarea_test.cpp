// The work areas the start menu opens, as the program's start-up registers
// them.

#include "app/startup.h"
#include "recording_host.h"
#include "shell/workarea.h"
#include "test_folder.h"
#include "receipts/aperture.h"
#include "receipts/frmricevute.h"
#include "warehouse/aperture.h"
#include "warehouse/frmmagazzino.h"
#include "warehouse/frmsottoscorta.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(StartUp, TheItemCardIsTheWarehouseWorkAreaAndClosesBackToTheStartMenu)
{
    TestFolder folder;
    RecordingHost host;
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    ASSERT_NE(frmMagazzino, nullptr);
    // The warehouse work area registered by start-up is the same object as the frmMagazzino
    // global.
    EXPECT_EQ(shell::WorkArea(shell::Area::Warehouse), frmMagazzino);
    EXPECT_FALSE(frmMagazzino->isVisible());
    frmMagazzino->show();
    frmMagazzino->cmdEsciClick();
    EXPECT_FALSE(frmMagazzino->isVisible());
    app::DestroyForms(forms);
    // Destroying the forms also clears the registration, so the work area no longer points at a
    // deleted card.
    EXPECT_EQ(shell::WorkArea(shell::Area::Warehouse), nullptr);
}

TEST(StartUp, TheUnderStockListIsBuiltSilentlyAndTheWarehouseOpenersAreRegistered)
{
    TestFolder folder;
    RecordingHost host;
    // an archive that cannot be read: the start-up list passes over it in silence
    QDir(folder.Path("")).mkdir(QStringLiteral("Magazzino.pro"));
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    ASSERT_NE(frmSottoscorta, nullptr);
    EXPECT_TRUE(host.messages.empty());
    // The six openers are chained with && so one check covers all of them; any unset one fails it.
    EXPECT_TRUE(warehouse::ApriTrovaMagazzino && warehouse::ApriSottoscorta && warehouse::ApriExpMagazzino &&
                warehouse::ApriGiacenza && warehouse::ApriDatiPneumatici && receipts::ApriImportaMagazzino);

    // Each click opens a modal dialog; host.modalDialogs records their class names in the order
    // shown, so the expected vector lists the import dialog before the tyre data dialog.
    frmRicevute->impMag12->Click();
    frmMagazzino->btnPneumaticiClick();
    EXPECT_EQ(host.modalDialogs, (std::vector<QString>{"TfrmImportaMagazzino", "TfrmDatiPneumatici"}));
    app::DestroyForms(forms);
}

TEST(StartUp, TheUnderStockListCreatesAMissingArchive)
{
    TestFolder folder;
    RecordingHost host;
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    // The fresh test folder holds no Magazzino.pro, so the file's presence shows the under-stock
    // list created it during start-up.
    EXPECT_TRUE(folder.Exists(QStringLiteral("Magazzino.pro")));
    app::DestroyForms(forms);
}
