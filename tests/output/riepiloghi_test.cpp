// The period summaries: which receipts fall in a month, a quarter or the
// year, the four totals, and the three windows driven as the user does
// (build, count sentence, find-next, help, printed summary).

#include "common/recordfile.h"
#include "output/frmriepannuale.h"
#include "output/frmriepmensile.h"
#include "output/frmrieptrimestrale.h"
#include "output/riepiloghi.h"
#include "platform/dialogs.h"
#include "receipts/elencoricevute.h"
#include "receipts/frmricevute.h"
#include "pdf_tools.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "ricevute_aperte.h"
#include "shell/frmguida.h"
#include "test_folder.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace output;
using namespace receipts;
using platform::MsgKind;

// Lets googletest print a QString in a failure message as its text in double quotes, converted to
// a std::string.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One receipt of a test archive, given as the texts stored in its fields. The empty strings used
// in some cases are stored as they are, and the summaries then count them as zero.
struct Ric {
    const char* num;
    const char* data;
    const char* tot;  // takings
    const char* acconti = "0,00";
    const char* tassa = "0,00";
    const char* totale = nullptr;  // amount due; the takings when not given
};

// Turns a Ric into the record that Archivio encodes. The client's name is "Cliente " followed by
// the receipt number, so every summary line holds "Cliente", which the find test searches for.
TSchedaRicevuta Scheda(const Ric& r)
{
    TSchedaRicevuta s;
    s[cNumRic] = QString::fromUtf8(r.num);
    s[cData] = QString::fromUtf8(r.data);
    s[cCliente] = QStringLiteral("Cliente ") + QString::fromUtf8(r.num);
    s[cTotCorrispettivi] = QString::fromUtf8(r.tot);
    s[cAcconti] = QString::fromUtf8(r.acconti);
    s[cTassa] = QString::fromUtf8(r.tassa);
    // With no amount due given, the takings are used. So "Totale saldato" equals the takings
    // unless a case sets totale.
    s[cTotale] = QString::fromUtf8(r.totale ? r.totale : r.tot);
    return s;
}

// Each test writes its own 2014.ric into a fresh folder. It then either calls CalcolaRiepilogo
// directly or opens a summary window with frm as its owner.
class RiepiloghiTest : public ::testing::Test {
protected:
    TestFolder folder;  // today is 15/03/2024
    PrintToFileHost host;
    // frm is passed to every summary window. The yearly window and the openers read its lblFile
    // and lblAnno, so tests set those labels before building a window from it.
    RicevuteAperte frm{folder, QStringLiteral("2014")};


    QString Percorso() const { return folder.Path(QStringLiteral("2014.ric")); }
    // Replaces the whole archive with the given receipts in order, each encoded record directly
    // after the previous one. A receipt's position in a summary is its place in this list,
    // counting from 1.
    void Archivio(const std::vector<Ric>& ricevute)
    {
        QByteArray bytes;
        for (const Ric& r : ricevute)
            bytes += Scheda(r).Encode();
        folder.Write(QStringLiteral("2014.ric"), bytes);
    }
    // Gives the positions of the receipts that a summary keeps, in the order the summary lists
    // them. The year defaults to 2014, the year of the fixture archive.
    std::vector<int> Posizioni(TipoRiepilogo tipo, const QString& scelta, const QString& anno = "2014")
    {
        std::vector<int> p;
        for (const auto& r : CalcolaRiepilogo(Percorso(), tipo, scelta, anno).righe)
            p.push_back(r.posizione);
        return p;
    }
};

// ------------------------------------------------------------ periods

TEST_F(RiepiloghiTest, ReceiptsFallInTheirMonthQuarterAndYear)
{
    Archivio({
        {"1", "31/03/2014", "10"},   // 1: March, first quarter
        {"2", "01/04/2014", "10"},   // 2: April, second quarter
        {"3", "1/3/2014", "10"},     // 3: month part "/3", year "14": in no summary
        {"4", "", "10"},             // 4: no date
        {"5", "15/03/2013", "10"},   // 5: another year
        {"6", "02/03/2014", "10"},   // 6: March
        {"7", "20/12/2014", "10"},   // 7: December, fourth quarter
    });
    // Months match only as a full dd/mm/yyyy date of 2014. Receipts 1 (31/03) and 6 (02/03)
    // qualify; receipt 3 is left out because its short form "1/3/2014" does not fit.
    EXPECT_EQ(Posizioni(TipoRiepilogo::Mensile, "MARZO"), (std::vector<int>{1, 6}));
    // The chosen period is matched after trimming spaces and ignoring case, so " marzo " selects
    // the same receipts as "MARZO".
    EXPECT_EQ(Posizioni(TipoRiepilogo::Mensile, " marzo "), (std::vector<int>{1, 6}));
    EXPECT_EQ(Posizioni(TipoRiepilogo::Mensile, "APRILE"), (std::vector<int>{2}));
    // A month with no receipts gives an empty list, not an error.
    EXPECT_EQ(Posizioni(TipoRiepilogo::Mensile, "MAGGIO"), (std::vector<int>{}));
    EXPECT_EQ(Posizioni(TipoRiepilogo::Trimestrale, "GENNAIO, FEBBRAIO, MARZO"), (std::vector<int>{1, 6}));
    EXPECT_EQ(Posizioni(TipoRiepilogo::Trimestrale, "APRILE, MAGGIO, GIUGNO"), (std::vector<int>{2}));
    EXPECT_EQ(Posizioni(TipoRiepilogo::Trimestrale, "OTTOBRE, NOVEMBRE, DICEMBRE"), (std::vector<int>{7}));
    // The yearly summary ignores the period text and keeps every dated receipt of the year.
    // Receipt 3 is dropped for its short date, 4 for having none and 5 for being from 2013.
    EXPECT_EQ(Posizioni(TipoRiepilogo::Annuale, ""), (std::vector<int>{1, 2, 6, 7}));
    EXPECT_EQ(Posizioni(TipoRiepilogo::Annuale, "", "2013"), (std::vector<int>{5}));

    // The period lists are the ones the windows' combo boxes offer. Index 8 of the months is
    // SETTEMBRE, so index 0 is GENNAIO.
    EXPECT_EQ(VociPeriodo(TipoRiepilogo::Mensile).size(), 12);
    EXPECT_EQ(VociPeriodo(TipoRiepilogo::Mensile)[8], QStringLiteral("SETTEMBRE"));
    EXPECT_EQ(VociPeriodo(TipoRiepilogo::Trimestrale),
              QStringList({"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO", "LUGLIO, AGOSTO, SETTEMBRE",
                           "OTTOBRE, NOVEMBRE, DICEMBRE"}));
}

TEST_F(RiepiloghiTest, TotalsPerMonthAndQuarter)
{
    Archivio({
        {"1", "05/01/2014", "0,10", "1,00", "2,00", "1,10"},
        {"2", "06/01/2014", "0,20", "", "", "0,20"},               // empty amounts count as 0
        {"3", "07/02/2014", "1,2345", "0,0001", "0,00", "1,2346"},
        {"4", "08/02/2014", "1,0001", "0,00", "2,00", "3,0001"},
        {"5", "09/03/2014", "100", "0,00", "0,00", "100"},
        {"6", "10/03/2014", "20,5", "0,00", "0,00", "20,5"},
        {"7", "11/03/2014", "12.50", "0,00", "0,00", "12,50"},     // not a number: left out
        {"8", "12/03/2014", "5,00", "0,00", "abc", "5,00"},        // likewise
    });
    struct Caso {
        TipoRiepilogo tipo;
        const char* scelta;
        std::vector<int> posizioni;
        const char* corrispettivi;
        const char* acconti;
        const char* bollo;
        const char* saldato;
    };
    // Worked totals. For January, takings are 0,10 + 0,20 = 0,30 and the amount due is 1,10 + 0,20
    // = 1,30. For the quarter, takings are 0,30 + 2,2346 + 120,50 = 123,0346. March's receipts 7
    // and 8 are dropped from both the lines and the totals.
    const Caso casi[] = {
        {TipoRiepilogo::Mensile, "GENNAIO", {1, 2}, "€ 0,30", "€ 1,00", "€ 2,00", "€ 1,30"},
        {TipoRiepilogo::Mensile, "FEBBRAIO", {3, 4}, "€ 2,2346", "€ 0,0001", "€ 2,00", "€ 4,2347"},
        {TipoRiepilogo::Mensile, "MARZO", {5, 6}, "€ 120,50", "€ 0,00", "€ 0,00", "€ 120,50"},
        {TipoRiepilogo::Mensile, "APRILE", {}, "€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"},
        {TipoRiepilogo::Trimestrale, "GENNAIO, FEBBRAIO, MARZO", {1, 2, 3, 4, 5, 6}, "€ 123,0346", "€ 1,0001",
         "€ 4,00", "€ 126,0347"},
    };
    for (const Caso& c : casi) {
        // Each case reads the archive again from disk, so the cases do not depend on one another.
        const Riepilogo r = CalcolaRiepilogo(Percorso(), c.tipo, QString::fromUtf8(c.scelta), "2014");
        std::vector<int> p;
        for (const auto& riga : r.righe)
            p.push_back(riga.posizione);
        EXPECT_EQ(p, c.posizioni) << c.scelta;
        EXPECT_EQ(TestoTotale(r.totali.corrispettivi), QString::fromUtf8(c.corrispettivi)) << c.scelta;
        EXPECT_EQ(TestoTotale(r.totali.acconti), QString::fromUtf8(c.acconti)) << c.scelta;
        EXPECT_EQ(TestoTotale(r.totali.bollo), QString::fromUtf8(c.bollo)) << c.scelta;
        EXPECT_EQ(TestoTotale(r.totali.saldato), QString::fromUtf8(c.saldato)) << c.scelta;
    }
    // Rounded half up to four decimals.
    struct Testo {
        const char* totale;
        const char* atteso;
    } testi[] = {{"1,00005", "€ 1,0001"}, {"7", "€ 7,00"}, {"-1,00005", "€ -1,00"}, {"0,3", "€ 0,30"},
                 {"1234567890,123456", "€ 1234567890,1235"}};
    // TestoTotale shows at least two and at most four decimals, rounded half up. For example,
    // 1,00005 becomes 1,0001, while -1,00005 rounds up to -1,0000 and shows as -1,00.
    for (const Testo& t : testi)
        EXPECT_EQ(TestoTotale(*common::Decimale::Leggi(QString::fromLatin1(t.totale))), QString::fromUtf8(t.atteso))
            << t.totale;
}

TEST_F(RiepiloghiTest, AReceiptThatWouldCarryATotalPastWhatItHoldsIsLeftOut)
{
    // Receipt 1 alone holds 1E32 in takings. Adding receipt 2 would pass the largest total kept,
    // so receipt 2 is dropped whole. Receipt 3 still fits: its 0,5 and its 1E32 of deposits go
    // into separate totals.
    Archivio({
        {"1", "05/01/2014", "1E32"},
        {"2", "06/01/2014", "1E32"},          // the takings would pass the largest amount held
        {"3", "07/01/2014", "0,5", "1E32"},   // the deposits of 1 and 3 still fit
        {"4", "08/01/2014", "1E40"},          // no exact decimal holds it: no number
    });
    const Riepilogo r = CalcolaRiepilogo(Percorso(), TipoRiepilogo::Mensile, "GENNAIO", "2014");
    std::vector<int> p;
    for (const auto& riga : r.righe)
        p.push_back(riga.posizione);
    // A receipt that is left out is missing both from the lines and from all four totals, not only
    // from the total that would overflow.
    EXPECT_EQ(p, (std::vector<int>{1, 3}));
    EXPECT_EQ(TestoTotale(r.totali.corrispettivi), QStringLiteral("€ 100000000000000000000000000000000,50"));
    EXPECT_EQ(TestoTotale(r.totali.acconti), QStringLiteral("€ 100000000000000000000000000000000,00"));
    // The amount due falls back to the takings, so it equals the takings: 1E32 + 0,5.
    EXPECT_EQ(TestoTotale(r.totali.saldato), QStringLiteral("€ 100000000000000000000000000000000,50"));
}

TEST_F(RiepiloghiTest, AnArchiveThatCannotBeReadGivesNoSummary)
{
    // A directory in place of the archive file makes the read fail. CalcolaRiepilogo then throws
    // common::ArchiveError instead of returning an empty summary.
    ASSERT_TRUE(QDir().mkpath(Percorso()));
    EXPECT_THROW(CalcolaRiepilogo(Percorso(), TipoRiepilogo::Annuale, "", "2014"), common::ArchiveError);
    // A missing archive is created empty.
    frm->lblFile->setText(folder.Path(QStringLiteral("2015.ric")));
    // A missing file is not a failure: reading creates it empty and returns no lines.
    EXPECT_TRUE(CalcolaRiepilogo(folder.Path(QStringLiteral("2015.ric")), TipoRiepilogo::Annuale, "", "2015")
                    .righe.empty());
    EXPECT_TRUE(folder.Exists(QStringLiteral("2015.ric")));
}

// ------------------------------------------------------------ windows

TEST_F(RiepiloghiTest, MonthlyWindowBuildsTheChosenMonth)
{
    // The first receipt of March has takings of 100, deposits of 10,00, a stamp duty of 2,00 and
    // 92,00 due. The receipt of April must not show in March's lines.
    Archivio({{"1", "31/03/2014", "100", "10,00", "2,00", "92,00"},
              {"2", "01/04/2014", "50"},
              {"3", "05/03/2014", "20,5"}});
    // Gives the shared last search key a value, so the check after btnVisualizzaClick can show
    // that building a summary clears it.
    TfrmRiepMensile::UltimaChiave = QStringLiteral("vecchia");
    TfrmRiepMensile dlg(frm.get());
    dlg.lblAnno->setText(QStringLiteral("2014"));
    // FormShow shows the period panel with GENNAIO chosen and the summary hidden, until
    // btnVisualizzaClick switches panels.
    dlg.FormShow();
    EXPECT_EQ(dlg.cboSelezione->currentText(), QStringLiteral("GENNAIO"));
    EXPECT_TRUE(dlg.panContainer->isHidden());
    EXPECT_EQ(dlg.titTipologia->text(), QStringLiteral("Ricevute emesse nel mese."));

    // Index 2 is MARZO, since the months start from GENNAIO at 0.
    dlg.cboSelezione->setCurrentIndex(2);
    dlg.btnVisualizzaClick();
    EXPECT_TRUE(dlg.panSelezione->isHidden());
    EXPECT_FALSE(dlg.panContainer->isHidden());
    // Building a summary empties UltimaChiave, so a later find starts with no key from the
    // previous list.
    EXPECT_TRUE(TfrmRiepMensile::UltimaChiave.isEmpty());
    EXPECT_EQ(dlg.titTipologia->text(), QStringLiteral("Ricevute emesse nel mese di marzo 2014"));
    EXPECT_EQ(dlg.Righe(),
              QStringList({QStringLiteral("Ric. n. 1             Data: 31/03/2014  Cliente 1                       "
                                          "C.F.                   Acconti: € 10,00     Bollo: 2,00      Totale: € 100"),
                           QStringLiteral("Ric. n. 3             Data: 05/03/2014  Cliente 3                       "
                                          "C.F.                   Acconti: € 0,00      Bollo: 0,00      Totale: € "
                                          "20,5")}));
    // Despite their names, the four labels show takings (100 + 20,5 = 120,50), deposits (10,00),
    // stamp duty (2,00) and the amount due (92,00 + 20,5 = 112,50).
    EXPECT_EQ(dlg.lblTotImponibile->text(), QStringLiteral("€ 120,50"));
    EXPECT_EQ(dlg.lblTotImposta->text(), QStringLiteral("€ 10,00"));
    EXPECT_EQ(dlg.lblTotEsente->text(), QStringLiteral("€ 2,00"));
    EXPECT_EQ(dlg.lblTotale->text(), QStringLiteral("€ 112,50"));
    EXPECT_EQ(dlg.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
    EXPECT_TRUE(host.messages.empty());

    // a screen reader reads each total as its caption and the amount shown
    const std::pair<QLabel*, QString> totali[] = {
        {dlg.lblTotImponibile, "TOTALE CORRISPETTIVI:"},
        {dlg.lblTotImposta, "Totale acconti:"},
        {dlg.lblTotEsente, "Totale imposta di bollo:"},
        {dlg.lblTotale, "Totale saldato:"},
    };
    for (const auto& [label, didascalia] : totali) {
        // The label's accessible interface must give its caption as Name, and the amount as both
        // Value and Description.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), didascalia);
        EXPECT_EQ(a->text(QAccessible::Value), label->text());
        EXPECT_EQ(a->text(QAccessible::Description), label->text());
    }
}

TEST_F(RiepiloghiTest, EmptyQuarterShowsZeroTotalsAndAnswersFindWithAnInformationBox)
{
    Archivio({{"1", "31/03/2014", "100"}});
    TfrmRiepTrimestrale dlg(frm.get());
    dlg.lblAnno->setText(QStringLiteral("2014"));
    // Index 1 is the second quarter. The only receipt is dated 31/03, so the quarter is empty.
    dlg.cboSelezione->setCurrentIndex(1);
    dlg.btnVisualizzaClick();
    EXPECT_EQ(dlg.titTipologia->text(), QStringLiteral("Ricevute emesse nel trimestre di aprile, maggio, giugno 2014"));
    // An empty summary still shows every total as € 0,00 and a count of 0.
    EXPECT_EQ(dlg.NumeroRighe(), 0);
    for (QLabel* l : {dlg.lblTotImponibile, dlg.lblTotImposta, dlg.lblTotEsente, dlg.lblTotale})
        EXPECT_EQ(l->text(), QStringLiteral("€ 0,00"));
    EXPECT_EQ(dlg.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
    // Searching an empty list shows exactly one information box, and the box is the only output.
    dlg.btnTrovaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TEST_F(RiepiloghiTest, YearlyWindowBuildsWhenTheReceiptFormOpensIt)
{
    Archivio({{"1", "31/03/2014", "100"}, {"2", "01/04/2014", "50"}, {"3", "01/04/2013", "7"}});
    // The start-up instance reads nothing.
    frm->lblFile->setText(folder.Path(QStringLiteral("2020.ric")));
    // A window built with no owner reads no archive. The check on 2020.ric shows it does not even
    // create the file that frm's label names.
    TfrmRiepAnnuale avvio;
    EXPECT_FALSE(folder.Exists(QStringLiteral("2020.ric")));
    EXPECT_EQ(avvio.NumeroRighe(), 0);

    // The year label carries spaces. The window trims them, as the title "nell'anno 2014" shows.
    frm->lblFile->setText(Percorso());
    frm->lblAnno->setText(QStringLiteral(" 2014 "));
    TfrmRiepAnnuale dlg(frm.get());
    // Receipt 3 is from 2013, so two lines remain: 100 + 50 = 150,00.
    EXPECT_EQ(dlg.NumeroRighe(), 2);
    EXPECT_EQ(dlg.titTipologia->text(), QStringLiteral("Ricevute emesse nell'anno 2014"));
    EXPECT_EQ(dlg.lblTotImponibile->text(), QStringLiteral("€ 150,00"));
    EXPECT_EQ(dlg.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 2 ricevute."));

    // Find-next: no Return handler on the summaries, Trova walks the lines.
    dlg.txtTrova->setText(QStringLiteral("cliente"));
    // Each press searches from after the current selection, case-insensitively, and the key stays
    // in the class-wide UltimaChiave.
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.RigaSelezionata(), 0);
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.RigaSelezionata(), 1);
    EXPECT_EQ(TfrmRiepAnnuale::UltimaChiave, QStringLiteral("cliente"));

    // A summary's line opens nothing: a double click neither loads nor closes.
    frm->lblPosizione->setText(QString());
    // The signal is emitted directly. The checks show the list keeps its two lines and the owner's
    // position label stays empty.
    emit dlg.lstRecords->itemDoubleClicked(dlg.lstRecords->item(1));
    EXPECT_EQ(dlg.NumeroRighe(), 2);
    EXPECT_EQ(frm->lblPosizione->text(), QString());
}

TEST_F(RiepiloghiTest, ArchiveFailureIsReportedAndNoTotalsAreShown)
{
    // A directory named 2014.ric cannot be read as an archive.
    ASSERT_TRUE(QDir().mkpath(Percorso()));
    TfrmRiepMensile mese(frm.get());
    mese.lblAnno->setText(QStringLiteral("2014"));
    // The failure shows one message, kArchivioInaccessibile, and the window stays on its period
    // panel without showing a summary.
    mese.btnVisualizzaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_FALSE(mese.panSelezione->isHidden());  // stays on the period panel
    EXPECT_TRUE(mese.panContainer->isHidden());

    // The yearly window builds during construction, so its message is already there once the
    // constructor returns.
    TfrmRiepAnnuale anno(frm.get());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, kArchivioInaccessibile);
    EXPECT_EQ(anno.NumeroRighe(), 0);
    // After a failure the totals are blank, not € 0,00. That tells them apart from an empty
    // period.
    for (QLabel* l : {anno.lblTotImponibile, anno.lblTotImposta, anno.lblTotEsente, anno.lblTotale})
        EXPECT_EQ(l->text(), QString());
    EXPECT_EQ(anno.panInfo->text(), QString());
}

TEST_F(RiepiloghiTest, OpenersPassTheTrimmedYear)
{
    std::vector<QString> anni;
    // The recording host runs this callback for each modal dialog. It notes the year label of each
    // period window, then returns 0 at once.
    host.onModal = [&](QDialog& d) {
        if (auto* p = dynamic_cast<TfrmRiepPeriodo*>(&d))
            anni.push_back(p->lblAnno->text());
        return 0;
    };
    ApriRiepMensile(frm.get(), QStringLiteral("  2014 "));
    ApriRiepTrimestrale(frm.get(), QStringLiteral("2014 "));
    // The yearly opener takes no year, and its dialog adds no entry to anni, which is why only two
    // years are expected.
    ApriRiepAnnuale(frm.get());
    EXPECT_EQ(host.modalDialogs, (std::vector<QString>{"TfrmRiepMensile", "TfrmRiepTrimestrale", "TfrmRiepAnnuale"}));
    // Both openers trim the year they are given before the window shows it.
    EXPECT_EQ(anni, (std::vector<QString>{"2014", "2014"}));
}

TEST_F(RiepiloghiTest, HelpTopicOpensInAFreshViewer)
{
    QString titolo;
    host.onModal = [&](QDialog& d) {
        if (auto* g = dynamic_cast<TfrmGuida*>(&d))
            titolo = g->lblTitolo->text();
        return 0;
    };
    TfrmRiepMensile dlg(frm.get());
    // The help icon opens a new TfrmGuida as the only modal dialog, titled for the receipt
    // summaries.
    dlg.icoGuida->OnClick();
    EXPECT_EQ(host.modalDialogs, (std::vector<QString>{"TfrmGuida"}));
    EXPECT_EQ(titolo, QStringLiteral("Riepiloghi ricevute emesse."));
    EXPECT_EQ(TfrmRiepilogo::ParagrafiGuida().size(), 4);
}

TEST_F(RiepiloghiTest, PrintedSummaryHasTheLinesASeparatorAndTheTotals)
{
    // Three receipts fall in March, and the April receipt must not appear in the printout.
    Archivio({{"1", "01/03/2014", "10"}, {"2", "02/03/2014", "20"}, {"3", "03/03/2014", "30,25"},
              {"4", "04/04/2014", "99"}});
    TfrmRiepMensile dlg(frm.get());
    dlg.lblAnno->setText(QStringLiteral("2014"));
    dlg.cboSelezione->setCurrentIndex(2);
    dlg.btnVisualizzaClick();
    host.file = folder.Path(QStringLiteral("riepilogo.pdf"));
    // The host sends the print to host.file, so the PDF can be read back afterwards.
    dlg.btnStampaClick();

    platform::ReportMemo* memo = dlg.frxReport->FindMemo(QStringLiteral("txtRiepilogo"));
    ASSERT_NE(memo, nullptr);
    const QStringList righe = memo->Lines();
    // Eight lines: the three receipt lines, a line of 26 dashes and the four totals (10 + 20 +
    // 30,25 = 60,25).
    ASSERT_EQ(righe.size(), 8);
    EXPECT_EQ(righe.mid(0, 3), dlg.Righe());
    EXPECT_EQ(righe[3], QString(26, u'-'));
    EXPECT_EQ(righe[4], QStringLiteral("TOT. CORRISPETTIVI:     € 60,25"));
    EXPECT_EQ(righe[5], QStringLiteral("Tot. acconti:           € 0,00"));
    EXPECT_EQ(righe[6], QStringLiteral("Tot. imposta di bollo:  € 0,00"));
    EXPECT_EQ(righe[7], QStringLiteral("Totale saldato:         € 60,25"));
    // The memo is as tall as its lines: 8 times 12.822 units, converted to millimetres.
    EXPECT_NEAR(memo->Rect().height(), platform::MmFromUnits(8 * 12.822), 1e-6);

    // The report checks above run without poppler. Only reading the PDF's text needs pdftotext.
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString testo = PdfText(host.file);
    EXPECT_TRUE(testo.contains(QStringLiteral("Tipologia riepilogo: Ricevute emesse nel mese di marzo 2014")))
        << qPrintable(testo);
    EXPECT_EQ(testo.count(QStringLiteral("Ric. n. ")), 3);
    EXPECT_TRUE(testo.contains(QStringLiteral("TOT. CORRISPETTIVI:")));
    EXPECT_TRUE(testo.contains(QStringLiteral("€ 60,25")));
    // The print date is the fixture folder's day, 15/03/2024.
    EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data 15/03/2024")));
}

}  // namespace
