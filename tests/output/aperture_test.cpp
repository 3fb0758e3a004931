// The receipt form's buttons that open the windows of this area, with the
// openers registered as the program's start-up registers them.

#include "output/aperture_ricevute.h"
#include "output/frmriepilogo.h"
#include "receipts/aperture.h"
#include "receipts/frmricevute.h"
#include "recording_host.h"
#include "ricevute_aperte.h"
#include "test_folder.h"

#include <QDialog>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fixture that builds a receipt form for year "2014" over a test folder and a recording host.
// SetUp installs the openers through output::RegistraAperture, the same way start-up does.
// TearDown sets every opener pointer back to nullptr, so a later test starts with none installed.
class AperturaRicevute : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingHost host;
    RicevuteAperte frm{folder, QStringLiteral("2014")};

    void SetUp() override { output::RegistraAperture(); }
    void TearDown() override
    {
        using namespace receipts;
        ApriStampaRicevuta = ApriAnteprimaRicevuta = ApriPDFRicevuta = ApriEsportaRicevute = nullptr;
        ApriRiepAnnuale = nullptr;
        ApriRiepMensile = ApriRiepTrimestrale = nullptr;
    }
};

TEST_F(AperturaRicevute, EachButtonOpensAFreshWindowOwnedByTheReceiptForm)
{
    QString anno;
    std::vector<QWidget*> owners;
    // Records the parent of each modal dialog and, for the period summary dialogs, the year text
    // they received.
    host.onModal = [&](QDialog& d) {
        owners.push_back(d.parentWidget());
        if (auto* p = dynamic_cast<TfrmRiepPeriodo*>(&d))
            anno = p->lblAnno->text();
        return 0;
    };
    // The year label carries blanks around it, and the check below expects "2014" without them.
    frm->lblAnno->setText(QStringLiteral("  2014 "));
    const std::pair<std::function<void()>, QString> casi[] = {
        {[&] { frm->cmdAnteprima->Click(); }, "TfrmAnteprimaRicevuta"},
        {[&] { frm->cmdStampa->Click(); }, "TfrmStampaRicevuta"},
        {[&] { frm->cmdPDF->Click(); }, "TfrmPDF_Ricevuta"},
        {[&] { frm->cmdEsporta->Click(); }, "TfrmExpRicevute"},
        {[&] { frm->cmdRiepMensile->Click(); }, "TfrmRiepMensile"},
        {[&] { frm->cmdRiepTrimestrale->Click(); }, "TfrmRiepTrimestrale"},
        {[&] { frm->cmdRiepAnnuale->Click(); }, "TfrmRiepAnnuale"},
    };
    // Each button must raise exactly one modal dialog of the named class, and that dialog's parent
    // must be the receipt form.
    for (const auto& [click, dialogo] : casi) {
        host.Clear();
        owners.clear();
        anno.clear();
        click();
        ASSERT_EQ(host.modalDialogs.size(), 1u) << dialogo.toStdString();
        EXPECT_EQ(host.modalDialogs[0], dialogo);
        EXPECT_EQ(owners, std::vector<QWidget*>{frm.get()}) << dialogo.toStdString();
        // The year is checked only for the monthly and quarterly summaries.
        if (dialogo == "TfrmRiepMensile" || dialogo == "TfrmRiepTrimestrale") {
            EXPECT_EQ(anno, QStringLiteral("2014"));
        }
    }
    // Nothing is written and nothing is asked without the action.
    EXPECT_TRUE(host.questions.empty());
    // Opening the windows alone neither asks a question nor writes a PDF.
    EXPECT_FALSE(folder.Exists(QStringLiteral("Ricevuta.pdf")));
}

}  // namespace
