// The exports and the receipt PDF when the file cannot be written: a write
// failing at any step, or a real full disk, keeps the old file whole and
// shows the failure message instead of the success question.

#include "output/dialogoricevuta.h"
#include "output/frmpdf_ricevuta.h"
#include "output/xlswriter.h"
#include "platform/dialogs.h"
#include "platform/report.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "ricevute_aperte.h"
#include "test_folder.h"
#include "write_failures.h"

#include <QDialog>
#include <QDir>
#include <gtest/gtest.h>

namespace {
// Two columns, each a header text and a width, and two rows with one cell per column; "Sì" is
// built from UTF-8 so a non-ASCII cell is part of every export.
const std::vector<output::XlsColumn> kCols = {{"Ricevuta n.", 180}, {"Saldata", 80}};
const std::vector<QStringList> kRows = {{"1", QString::fromUtf8("Sì")}, {"2", "No"}};
}  // namespace

// Each entry of kWriteSteps names one step of the write and a label for the failure output; the
// same old file is reused across all steps, so a step that damaged it would also break the steps
// after it.
TEST(ExportFailure, AWriteFailingAtAnyStepKeepsTheOldFile)
{
    TestFolder folder;
    folder.Write("Archivio_Ricevute.xls", "vecchio");
    for (const auto& [step, name] : kWriteSteps) {
        InjectedFault fault(step);
        EXPECT_THROW(output::WriteXls(folder.Path("Archivio_Ricevute.xls"), "Foglio", kCols, kRows),
                     std::runtime_error)
            << name;
        // A hit count of exactly one shows the export really reached the injected step, so a throw
        // from elsewhere cannot make the step pass.
        EXPECT_EQ(fault.Hits(), 1) << name;
        EXPECT_EQ(folder.Read("Archivio_Ricevute.xls"), "vecchio") << name;
        // QDir::Hidden is included so a leftover hidden or temporary file also fails the listing,
        // not only a visible one.
        EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Archivio_Ricevute.xls"})
            << name;
    }
}

TEST(ExportFailure, OnAFullDiskTheExportKeepsTheOldFileAndSaysSo)
{
    TestFolder folder;
    FullDisk disk;
    // The full disk may be unavailable on the machine running the tests; the test is then skipped
    // with the reason instead of failing.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    disk.UseAsProgramFolder();
    RecordingHost host;
    // The old file is written before Fill, because after Fill there is no room left to create it.
    disk.Write("Archivio_Ricevute.xls", "vecchio");
    ASSERT_TRUE(disk.Fill());

    // Yes is queued for up to two questions; one question is still expected below, so the queued
    // answers do not lead on to a success question.
    host.answers = {true, true};
    // EsportaXls reports the failure through its false result as well as through the message
    // checked below.
    EXPECT_FALSE(output::EsportaXls("Archivio_Ricevute.xls", "Archivio Ricevute", kCols, kRows));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kEsportazioneNonRiuscita);
    EXPECT_EQ(host.questions.size(), 1u);  // no success question
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(disk.Read("Archivio_Ricevute.xls"), "vecchio");
    // Only the old file is on the disk, so the failed attempt left no partial or temporary file
    // behind.
    EXPECT_EQ(disk.Files(), QStringList{"Archivio_Ricevute.xls"});
}

TEST(ExportFailure, OnAFullDiskTheReceiptPdfKeepsTheOldFileAndSaysSo)
{
    TestFolder folder;
    FullDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    disk.UseAsProgramFolder();
    RecordingHost host;
    RicevuteAperte ricevute(folder, QStringLiteral("2024"));
    ricevute->txtCliente->setText(QStringLiteral("Mario Rossi"));
    disk.Write("Ricevuta.pdf", "%PDF-1.4 vecchio");
    ASSERT_TRUE(disk.Fill());

    bool open = false;
    // The handler runs inside the modal call: it shows the dialog, presses its action and records
    // whether the dialog is still visible afterwards.
    host.onModal = [&](QDialog& d) {
        d.show();
        static_cast<TDialogoRicevuta&>(d).btnStampa->Click();
        open = d.isVisible();
        return 0;
    };
    output::ApriPDFRicevuta(ricevute.get());
    // After a failed write the dialog stays open, so the user can try again.
    EXPECT_TRUE(open);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Warning);
    // The warning text is compared whole, including its "\n\r\n\r" separators, against the literal
    // the receipt PDF path shows.
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: il sistema non permette di creare il file Ricevuta.pdf.\n\r\n\r"
                             "Accertarsi che il file non sia già aperto e di possedere i privilegi di "
                             "scrittura nella cartella di installazione del programma."));
    // Unlike the spreadsheet export above, the failed receipt PDF asks no question at all.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(disk.Read("Ricevuta.pdf"), "%PDF-1.4 vecchio");
    EXPECT_EQ(disk.Files(), QStringList{"Ricevuta.pdf"});
}
