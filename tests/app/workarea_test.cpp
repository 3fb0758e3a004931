// The work areas the start menu opens, as the program's start-up registers
// them.

#include "app/startup.h"
#include "recording_host.h"
#include "shell/workarea.h"
#include "test_folder.h"
#include "warehouse/frmmagazzino.h"

#include <gtest/gtest.h>

TEST(StartUp, TheItemCardIsTheWarehouseWorkAreaAndClosesBackToTheStartMenu)
{
    TestFolder folder;
    RecordingHost host;
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    ASSERT_NE(frmMagazzino, nullptr);
    EXPECT_EQ(shell::WorkArea(shell::Area::Warehouse), frmMagazzino);
    EXPECT_FALSE(frmMagazzino->isVisible());
    frmMagazzino->show();
    frmMagazzino->cmdEsciClick();
    EXPECT_FALSE(frmMagazzino->isVisible());
    app::DestroyForms(forms);
    EXPECT_EQ(shell::WorkArea(shell::Area::Warehouse), nullptr);
}
