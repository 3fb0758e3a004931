// The year chooser: it proposes the current year, opens only a four-digit
// year's archive in the receipt form and otherwise returns to the start menu.

#include "platform/dialogs.h"
#include "platform/navigazione.h"
#include "qt_print.h"
#include "receipts/controlli.h"
#include "receipts/frmmenuricevute.h"
#include "receipts/frmricevute.h"
#include "receipts/navigazione.h"
#include "recording_host.h"
#include "shell/frmguida.h"
#include "test_folder.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace receipts;

namespace {

// Tests of the year chooser, with a folder built on the date 5 March 2025, which the tests expect
// as today, so the proposed year is 2025. SetUp builds a receipt form and a chooser, publishes
// both through the global pointers frmRicevute and frmMenuRicevute, and replaces the start-menu
// and statistics hooks with counters. TearDown clears the pointers and restores empty hooks before
// the unique_ptr members delete the forms, so no global is left pointing at a deleted form. Tests
// drive the chooser through its click handlers and inspect both forms, the counters and the host's
// recorded messages.
class FrmMenuRicevuteTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2025, 3, 5)};
    RecordingHost host;
    std::unique_ptr<TfrmRicevute> ricevute;
    std::unique_ptr<TfrmMenuRicevute> frm;
    int menu = 0, statistiche = 0;

    void SetUp() override
    {
        platform::ShowStartMenu = [this] { ++menu; };
        ShowStatistiche = [this] { ++statistiche; };
        ricevute = std::make_unique<TfrmRicevute>();
        frmRicevute = ricevute.get();
        frm = std::make_unique<TfrmMenuRicevute>();
        frmMenuRicevute = frm.get();
        // Shown in SetUp, so every test starts with the chooser visible and its show-time state
        // already set.
        frm->show();
    }
    void TearDown() override
    {
        frmRicevute = nullptr;
        frmMenuRicevute = nullptr;
        platform::ShowStartMenu = [] {};
        ShowStatistiche = [] {};
    }
};

}  // namespace

TEST_F(FrmMenuRicevuteTest, OpeningTheProposedYearShowsTheReceiptForm)
{
    // The proposed year is the fixture date's year; the memory label holds "avvio" and the year
    // edit has the focus.
    EXPECT_EQ(frm->txtAnnoFatture->text(), QStringLiteral("2025"));
    EXPECT_EQ(frm->lblMemory->text(), QStringLiteral("avvio"));
    EXPECT_EQ(frm->focusWidget(), frm->txtAnnoFatture);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral(" Talvero - Emissione ricevute"));

    // Opening points the receipt form at the year's file in the folder, named after the year with
    // the .ric extension, sets its year label and title, and hides the chooser; it neither warns
    // nor returns to the menu.
    frm->btnApriFattureClick();
    EXPECT_EQ(ricevute->lblFile->text(), folder.Path(QStringLiteral("2025.ric")));
    EXPECT_EQ(ricevute->lblAnno->text(), QStringLiteral("2025"));
    EXPECT_EQ(ricevute->windowTitle(), QStringLiteral(" Talvero - Archivio ricevute anno 2025"));
    EXPECT_TRUE(ricevute->isVisible());
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(menu, 0);
    EXPECT_TRUE(host.messages.empty());
    // no archive is opened by choosing a year
    EXPECT_FALSE(folder.Exists(QStringLiteral("2025.ric")));

    // shown again, it proposes the current year and leads back to the menu
    frm->show();
    // Showing again resets the memory label; a different year then points the receipt form at that
    // year's file.
    EXPECT_EQ(frm->lblMemory->text(), QStringLiteral("avvio"));
    frm->txtAnnoFatture->setText(QStringLiteral("2019"));
    frm->btnApriFattureClick();
    EXPECT_EQ(ricevute->lblFile->text(), folder.Path(QStringLiteral("2019.ric")));
}

TEST_F(FrmMenuRicevuteTest, AnythingButFourDigitsIsRefused)
{
    // Refused texts: three digits, four digits padded with a space before or after, a letter among
    // digits, a path fragment, full-width digits that Unicode counts as digits but that are not
    // ASCII, and the empty string.
    for (const QString& anno : {QStringLiteral("202"), QStringLiteral(" 202"), QStringLiteral("2025 "),
                                QStringLiteral("20a5"), QStringLiteral("../1"), QStringLiteral("２０２５"),
                                QString()}) {
        host.Clear();
        frm->txtAnnoFatture->setText(anno);  // typed or pasted
        frm->btnApriFatture->setFocus();
        frm->btnApriFattureClick();
        // Each refusal gives exactly one warning, puts the focus back on the year edit although
        // the button had it, and leaves the receipt form without a file and hidden.
        ASSERT_EQ(host.messages.size(), 1u) << anno.toStdString();
        EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text,
                  QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        EXPECT_EQ(frm->focusWidget(), frm->txtAnnoFatture);
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(frm->lblMemory->text(), QStringLiteral("avvio"));
        EXPECT_TRUE(ricevute->lblFile->text().isEmpty());
        EXPECT_FALSE(ricevute->isVisible());
    }
    // None of the refusals created any file in the folder.
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(FrmMenuRicevuteTest, ClosingGoesBackToTheStartMenu)
{
    // Closing the window counts as leaving for the start menu; the exit image does the same, and
    // neither opens the statistics.
    frm->close();
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(ricevute->isVisible());
    frm->show();
    frm->imgEsciClick();
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(statistiche, 0);
}

TEST_F(FrmMenuRicevuteTest, TheChartOpensWhateverTheYearHolds)
{
    // The chart does not look at the year: even with the edit empty it calls the statistics hook
    // and hides the chooser without a message.
    frm->txtAnnoFatture->clear();
    frm->btnApriRiepStatsClick();
    EXPECT_EQ(statistiche, 1);
    EXPECT_EQ(menu, 0);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FrmMenuRicevuteTest, TheYearTakesFourDigitsOnly)
{
    frm->txtAnnoFatture->clear();
    frm->txtAnnoFatture->setFocus();
    // Keys typed one by one: the letter, the dash, the space and the comma are discarded, leaving
    // the four digits 2024.
    for (QChar c : QStringLiteral("2a0-2 ,45"))
        frm->txtAnnoFatture->TypeKey(0, c);
    EXPECT_EQ(frm->txtAnnoFatture->text(), QStringLiteral("2024"));
    // Backspace still deletes, and Return moves the focus to the open button.
    frm->txtAnnoFatture->TypeKey(platform::vkBack);
    EXPECT_EQ(frm->txtAnnoFatture->text(), QStringLiteral("202"));
    frm->txtAnnoFatture->TypeKey(platform::vkReturn);
    EXPECT_EQ(frm->focusWidget(), frm->btnApriFatture);
}

TEST_F(FrmMenuRicevuteTest, HelpTopic)
{
    QString titolo;
    // The help viewer opens as a modal through the host; the hook reads its title before
    // returning.
    host.onModal = [&](QDialog& d) {
        titolo = dynamic_cast<TfrmGuida&>(d).lblTitolo->text();
        return 0;
    };
    frm->imgGuidaClick();
    ASSERT_EQ(host.modalDialogs.size(), 1u);
    EXPECT_EQ(host.modalDialogs[0], QStringLiteral("TfrmGuida"));
    EXPECT_EQ(titolo, QStringLiteral("Emissione ricevute."));
}
