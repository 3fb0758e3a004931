// The customer card as the start menu's customers work area.

#include "app/startup.h"
#include "customers/frmallegacartella.h"
#include "customers/frmanagrafica.h"
#include "customers/aperture.h"
#include "customers/frmcartella.h"
#include "customers/frmdarinnovare.h"
#include "customers/frmexpclienti.h"
#include "customers/frmtrovaclienti.h"
#include "receipts/aperture.h"
#include "recording_host.h"
#include "shell/frmavvio.h"
#include "shell/workarea.h"
#include "test_folder.h"

#include <QDir>
#include <gtest/gtest.h>

// Every test here builds the whole set of forms into forms through app::CreateForms and releases
// them with app::DestroyForms at its end.
TEST(CustomersArea, TheStartMenuOpensTheCardMaximisedAndTheCardClosesBackToIt)
{
    TestFolder folder;
    RecordingHost host;
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    // ASSERT rather than EXPECT, because the rest of the test calls through frmAnagrafica and a
    // null pointer would crash it.
    ASSERT_NE(frmAnagrafica, nullptr);
    EXPECT_NE(frmAllegaCartella, nullptr);
    EXPECT_NE(frmCartella, nullptr);
    EXPECT_EQ(shell::WorkArea(shell::Area::Customers), frmAnagrafica);
    EXPECT_FALSE(frmAnagrafica->isVisible());

    // The start menu is shown first so the test can see it hide when the card opens and show again
    // when the card's exit is clicked.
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

namespace {

// The customer windows the start-up creates and the openers it registers.
void ControllaFinestreClienti()
{
    EXPECT_NE(frmTrovaClienti, nullptr);
    ASSERT_NE(frmDaRinnovare, nullptr);
    EXPECT_NE(frmExpClienti, nullptr);
    // A registered opener converts to true, so an unset one fails these checks.
    EXPECT_TRUE(customers::ApriTrovaClienti);
    EXPECT_TRUE(customers::ApriDaRinnovare);
    EXPECT_TRUE(customers::ApriExpClienti);
    EXPECT_TRUE(receipts::ApriTrovaClienti);
}

}  // namespace

TEST(CustomersArea, TheStartUpBuildsTheInstalmentsListAndSoCreatesTheCustomerArchive)
{
    TestFolder folder;
    RecordingHost host;
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    ControllaFinestreClienti();
    // Start-up builds the instalments list from Clienti.pro, and a missing archive is created
    // empty, so the file exists with size 0.
    EXPECT_TRUE(folder.Exists(QStringLiteral("Clienti.pro")));
    EXPECT_EQ(folder.Read(QStringLiteral("Clienti.pro")).size(), 0);
    EXPECT_FALSE(frmDaRinnovare->LetturaFallita());
    EXPECT_FALSE(frmDaRinnovare->isVisible());
    EXPECT_TRUE(host.messages.empty());
    app::DestroyForms(forms);
}

TEST(CustomersArea, AnUnreadableCustomerArchiveStaysSilentAtStartUp)
{
    TestFolder folder;
    RecordingHost host;
    // A folder named Clienti.pro takes the place of the archive file, so it cannot be opened; the
    // form records the failed read while host.messages stays empty.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Clienti.pro"))));
    std::vector<std::unique_ptr<QWidget>> forms;
    app::CreateForms(forms);
    ControllaFinestreClienti();
    EXPECT_TRUE(frmDaRinnovare->LetturaFallita());
    EXPECT_TRUE(host.messages.empty());
    app::DestroyForms(forms);
}
