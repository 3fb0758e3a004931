// The customer card as the start menu's customers work area.

#include "app/startup.h"
#include "customers/frmallegacartella.h"
#include "customers/frmanagrafica.h"
#include "customers/frmcartella.h"
#include "recording_host.h"
#include "shell/frmavvio.h"
#include "shell/workarea.h"
#include "test_folder.h"

#include <gtest/gtest.h>

TEST(CustomersArea, TheStartMenuOpensTheCardMaximisedAndTheCardClosesBackToIt)
{
    TestFolder folder;
    RecordingHost host;
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    ASSERT_NE(frmAnagrafica, nullptr);
    EXPECT_NE(frmAllegaCartella, nullptr);
    EXPECT_NE(frmCartella, nullptr);
    EXPECT_EQ(shell::WorkArea(shell::Area::Customers), frmAnagrafica);
    EXPECT_FALSE(frmAnagrafica->isVisible());

    frmAvvio->show();
    frmAvvio->imgAnagraficaClick();
    EXPECT_TRUE(frmAnagrafica->isVisible());
    EXPECT_TRUE(frmAnagrafica->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(frmAvvio->isVisible());

    frmAnagrafica->cmdEsciClick();
    EXPECT_FALSE(frmAnagrafica->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    app::DestroyForms(forms);
}
