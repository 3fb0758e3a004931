// The chart of monthly takings: which receipts count in which month, the
// rounding to the euro, the year page, the bar and pie views and printing
// with the copies question.

#include "output/frmstatistiche.h"
#include "output/incassi.h"
#include "platform/dialogs.h"
#include "platform/navigazione.h"
#include "recording_host.h"
#include "shell/frmguida.h"
#include "pdf_tools.h"
#include "test_folder.h"
#include "utente.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QRegularExpression>
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace output;

namespace {

// A receipt with only its date and its total set, built from literal offsets.
QByteArray Ricevuta(const QByteArray& data, const QByteArray& totale)
{
    QByteArray r(3077, '\0');
    r[31] = char(data.size());
    r.replace(32, data.size(), data);
    r[3030] = char(totale.size());
    r.replace(3031, totale.size(), totale);
    r.replace(3074, 3, QByteArray("\x02\x4E\x6F", 3));
    return r;
}

// The fixture archive of 2024 and what each month must show.
QByteArray Archivio2024()
{
    return Ricevuta("10/01/2024", "12,49") +   // January: 12,49 -> 12
           Ricevuta("10/02/2024", "12,50") +   // February: 12,50 -> 13
           Ricevuta("01/03/2024", "6,25") +    // March: 6,25 + 6,25 -> 13
           Ricevuta(" 31/03/2024 ", "6,25") +  //
           Ricevuta("15/04/2024", "abc") +     // a total that is not a number: left out
           Ricevuta("16/04/2024", "100") +     // April: 100
           Ricevuta("05/05/2023", "999,00") +  // another year
           Ricevuta("5/5/2024", "999,00") +    // not dd/mm/yyyy
           Ricevuta("05/13/2024", "999,00") +  // no such month
           Ricevuta("05/00/2024", "999,00") +  //
           Ricevuta("", "999,00") +            // no date
           Ricevuta("24/12/2024", "1234,5");   // December: 1235
}
const std::array<double, 12> kValori2024 = {12, 13, 13, 100, 0, 0, 0, 0, 0, 0, 0, 1235};

TEST(Incassi, MonthOfAReceiptDate)
{
    struct Caso {
        const char* data;
        int mese;
    } casi[] = {
        {"15/03/2024", 3}, {" 05/12/2024 ", 12}, {"15/03/2023", 0}, {"1/3/2024", 0},  {"15/13/2024", 0},
        {"15/00/2024", 0}, {"15/03/24", 0},      {"", 0},            {"15-03-2024", 3}, {"15/3 /2024", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(MeseIncasso(c.data, "2024"), c.mese) << c.data;
}

TEST(Incassi, TwelveValuesOfAFixtureArchive)
{
    TestFolder folder;
    folder.Write("2024.ric", Archivio2024());
    const IncassiAnno r = LeggiIncassi(folder.Path("2024.ric"), "2024");
    EXPECT_EQ(r.valori, kValori2024);
    EXPECT_EQ(r.somme[0], "12,49");
    EXPECT_EQ(r.somme[2], "12,5");
    EXPECT_EQ(r.somme[4], "0");
    EXPECT_EQ(r.scartate, 1);
}

TEST(Incassi, ExactMonthSumsAndSumsTooLargeToHold)
{
    TestFolder folder;
    folder.Write("2024.ric", Ricevuta("01/01/2024", "0,1") + Ricevuta("02/01/2024", "0,2") +
                                 Ricevuta("03/01/2024", "0,2") +      // January: exactly 0,5 -> 1
                                 Ricevuta("01/02/2024", "-2,5") +     // February: -2,5 -> -2
                                 Ricevuta("01/03/2024", "9E12") +     // March: 9E12 ...
                                 Ricevuta("02/03/2024", "9E12") +     // ... twice would not fit: left out
                                 Ricevuta("03/03/2024", "0,5") +      // ... and 0,5 -> 9000000000001
                                 Ricevuta("01/04/2024", "1E20"));     // no exact decimal holds it
    const IncassiAnno r = LeggiIncassi(folder.Path("2024.ric"), "2024");
    EXPECT_EQ(r.somme[0], "0,5");
    EXPECT_EQ(r.valori[0], 1);
    EXPECT_EQ(r.somme[1], "-2,5");
    EXPECT_EQ(r.valori[1], -2);
    EXPECT_EQ(r.somme[2], "9000000000000,5");
    EXPECT_EQ(r.valori[2], 9000000000001.0);
    EXPECT_EQ(r.somme[3], "0");
    EXPECT_EQ(r.scartate, 2);
}

TEST(Incassi, MissingArchiveIsCreatedEmptyAndGivesZeros)
{
    TestFolder folder;
    const IncassiAnno r = LeggiIncassi(folder.Path("2031.ric"), "2031");
    EXPECT_EQ(r.valori, (std::array<double, 12>{}));
    EXPECT_TRUE(folder.Exists("2031.ric"));
}

TEST(Incassi, CopiesAnswer)
{
    struct Caso {
        const char* risposta;
        int copie;
    } casi[] = {{"", 1},     {"   ", 1},    {"abc", 1},  {"2a", 1},   {"-2", 1},
                {"3", 3},    {" 3 ", 3},    {"0", 0},    {"999", 999}, {"1000", 999},
                {"99999999999999999999999", 999}};
    for (const auto& c : casi)
        EXPECT_EQ(CopieDaStampare(c.risposta), c.copie) << c.risposta;
}

// A print dialog that records the copies the window proposed and sends the
// pages to a PDF file.
class PdfHost : public RecordingHost {
public:
    QString file;
    int proposte = -1;
    bool PrintDialog(QWidget* parent, QPrinter& printer) override
    {
        proposte = printer.copyCount();
        const bool ok = RecordingHost::PrintDialog(parent, printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return ok;
    }
};

int PaginePdf(const QByteArray& pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class StatisticheTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2024, 9, 20)};
    PdfHost host;
    std::unique_ptr<TfrmStatistiche> frm;
    int menu = 0;

    void SetUp() override
    {
        host.file = folder.Path("grafico.pdf");
        platform::ShowStartMenu = [this] { ++menu; };
        frm = std::make_unique<TfrmStatistiche>();
        frmStatistiche = frm.get();
        frm->resize(1100, 800);
        frm->show();
    }
    void TearDown() override
    {
        frmStatistiche = nullptr;
        platform::ShowStartMenu = [] {};
    }

    std::vector<double> ValoriBarre() const
    {
        std::vector<double> v;
        for (QBarSet* s : static_cast<QBarSeries*>(frm->Series1)->barSets())
            v.push_back(s->at(0));
        return v;
    }
};

TEST_F(StatisticheTest, ShowingProposesTheCurrentYearOnTheYearPage)
{
    EXPECT_EQ(frm->txtAnno->text(), "2024");
    EXPECT_TRUE(frm->panAvvio->isVisible());
    EXPECT_FALSE(frm->panContainer->isVisible());
    EXPECT_EQ(frm->windowTitle(), " Talvero - Statistiche ricevute emesse");
}

TEST_F(StatisticheTest, OpeningAYearBuildsTwelveColouredBars)
{
    folder.Write("2024.ric", Archivio2024());
    frm->btnApriClick();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(frm->panAvvio->isVisible());
    EXPECT_TRUE(frm->panContainer->isVisible());
    EXPECT_EQ(frm->lblFile->text(), folder.Path("2024.ric"));
    EXPECT_EQ(frm->lblTitolo->text(), "Rappresentazione grafica delle ricevute emesse nell'anno 2024.");
    const auto mem = frm->MemMesi();
    EXPECT_EQ(mem[0]->text(), "12");
    EXPECT_EQ(mem[11]->text(), "1235");
    EXPECT_EQ(mem[5]->text(), "0");

    auto* barre = qobject_cast<QBarSeries*>(frm->Series1);
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(frm->Chart()->series(), QList<QAbstractSeries*>{frm->Series1});
    EXPECT_EQ(ValoriBarre(), std::vector<double>(kValori2024.begin(), kValori2024.end()));
    const QList<QBarSet*> sets = barre->barSets();
    EXPECT_EQ(sets[1]->label(), "Febbraio");
    EXPECT_EQ(sets[2]->color(), QColor(255, 228, 196));
    EXPECT_EQ(sets[8]->label(), "Settembre");
    EXPECT_EQ(sets[8]->color(), QColor(240, 251, 255));
    EXPECT_TRUE(barre->isLabelsVisible());

    QChart* chart = frm->Chart();
    EXPECT_EQ(chart->title(), "Statistiche incassi annuali");
    EXPECT_EQ(chart->titleBrush().color(), QColor(208, 68, 152));
    EXPECT_EQ(chart->legend()->alignment(), Qt::AlignBottom);
    EXPECT_EQ(frm->titLegenda->text(), "Incassi:");
    EXPECT_EQ(frm->titPiede->text(), "Tutti gli importi sono arrotondati all'euro");
    EXPECT_EQ(frm->titPiede->brush().color(), QColor(114, 148, 249));
}

TEST_F(StatisticheTest, YearWithoutArchiveShowsZerosAndLeavesAnEmptyFile)
{
    frm->txtAnno->setText("2019");
    frm->btnApriClick();
    EXPECT_TRUE(frm->panContainer->isVisible());
    EXPECT_EQ(ValoriBarre(), std::vector<double>(12, 0.0));
    EXPECT_TRUE(folder.Exists("2019.ric"));
    EXPECT_EQ(folder.Read("2019.ric").size(), 0);
}

TEST_F(StatisticheTest, YearOfOtherThanFourDigitsIsRefused)
{
    for (const char* anno : {"202", "", "20 4", "abcd"}) {
        host.Clear();
        frm->txtAnno->setText(anno);
        frm->btnApriClick();
        ASSERT_EQ(host.messages.size(), 1u) << anno;
        EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
        EXPECT_TRUE(frm->panAvvio->isVisible());
        EXPECT_EQ(frm->lblFile->text(), "");
    }
}

TEST_F(StatisticheTest, ArchiveThatCannotBeOpenedIsReported)
{
    QDir(folder.Path("")).mkdir("2024.ric");
    frm->btnApriClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, platform::ArchiveFailureText());
    EXPECT_TRUE(frm->panAvvio->isVisible());
    EXPECT_FALSE(frm->panContainer->isVisible());
}

TEST_F(StatisticheTest, PieKeepsPointsAndStaysChosenAcrossShowingsAndYears)
{
    folder.Write("2024.ric", Archivio2024());
    frm->btnApriClick();
    frm->btnTortaClick();
    auto* torta = qobject_cast<QPieSeries*>(frm->Series1);
    ASSERT_NE(torta, nullptr);
    EXPECT_EQ(frm->Series1->name(), "Series1");
    ASSERT_EQ(torta->count(), 12);
    EXPECT_EQ(torta->slices()[3]->value(), 100);
    EXPECT_EQ(torta->slices()[3]->label(), "100");
    EXPECT_EQ(torta->slices()[0]->color(), QColor(255, 0, 0));
    EXPECT_EQ(frm->Chart()->legend()->markers(torta)[10]->label(), "Novembre: 0");  // the month and its value
    EXPECT_EQ(frm->Chart()->legend()->markers(torta)[11]->label(), "Dicembre: 1.235");
    QAbstractSeries* prima = frm->Series1;
    frm->btnTortaClick();  // already a pie: nothing changes
    EXPECT_EQ(frm->Series1, prima);

    frm->close();
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(frm->isVisible());
    frm->show();
    EXPECT_TRUE(frm->panAvvio->isVisible());
    EXPECT_EQ(qobject_cast<QPieSeries*>(frm->Series1)->count(), 0);  // emptied at every showing
    folder.Write("2023.ric", Ricevuta("01/07/2023", "50"));
    frm->txtAnno->setText("2023");
    frm->btnApriClick();
    torta = qobject_cast<QPieSeries*>(frm->Series1);
    ASSERT_NE(torta, nullptr);
    EXPECT_EQ(torta->slices()[6]->value(), 50);

    frm->btnBarreClick();
    ASSERT_NE(qobject_cast<QBarSeries*>(frm->Series1), nullptr);
    EXPECT_EQ(ValoriBarre()[6], 50);
    EXPECT_EQ(frm->Series1->name(), "Series1");
}

// One large month, several tiny ones and a month without takings: on a pie
// their labels would crowd together or run off the chart.
QByteArray ArchivioSbilanciato()
{
    return Ricevuta("10/01/2024", "12,49") + Ricevuta("10/02/2024", "3") + Ricevuta("10/03/2024", "5") +
           Ricevuta("10/04/2024", "98765") + Ricevuta("10/05/2024", "7") + Ricevuta("10/07/2024", "12") +
           Ricevuta("10/08/2024", "2") + Ricevuta("10/09/2024", "1") + Ricevuta("10/10/2024", "4") +
           Ricevuta("10/11/2024", "9") + Ricevuta("24/12/2024", "1234,5");
}
const char* const kValoriSbilanciati[12] = {"Gennaio: 12",  "Febbraio: 3",   "Marzo: 5",     "Aprile: 98.765",
                                            "Maggio: 7",    "Giugno: 0",     "Luglio: 12",   "Agosto: 2",
                                            "Settembre: 1", "Ottobre: 4",    "Novembre: 9",  "Dicembre: 1.235"};

// The texts drawn on the chart, each with where it lands in the view.
std::vector<std::pair<QString, QRectF>> TestiDelGrafico(QChartView& view)
{
    // The chart lays itself out, and drops the items of a replaced series,
    // in the event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    std::vector<std::pair<QString, QRectF>> testi;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (!item->isVisible())
            continue;
        QString testo;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            testo = t->toPlainText();
        else if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            testo = t->text();
        else
            continue;
        testi.emplace_back(testo, view.mapFromScene(item->sceneBoundingRect()).boundingRect());
    }
    return testi;
}

TEST_F(StatisticheTest, PieShowsEveryMonthsValueWholeAndApartOnScreenAndOnPaper)
{
    folder.Write("2024.ric", ArchivioSbilanciato());
    frm->btnApriClick();
    frm->btnTortaClick();
    const QRectF visibile = QRectF(frm->ChartStats->viewport()->rect());
    const auto testi = TestiDelGrafico(*frm->ChartStats);
    std::vector<QRectF> posti;
    for (const char* atteso : kValoriSbilanciati) {
        std::vector<QRectF> trovati;
        for (const auto& [testo, posto] : testi)
            if (testo == QString::fromUtf8(atteso))
                trovati.push_back(posto);
        ASSERT_EQ(trovati.size(), 1u) << atteso << " is not drawn whole, once";
        EXPECT_TRUE(visibile.contains(trovati[0])) << atteso << " runs off the chart";
        for (const QRectF& altro : posti)
            EXPECT_FALSE(altro.intersects(trovati[0])) << atteso << " overlaps another month's value";
        posti.push_back(trovati[0]);
    }

    // On paper the same twelve values.
    host.inputs = {QString("1")};
    frm->btnStampaClick();
    ASSERT_TRUE(folder.Exists("grafico.pdf"));
    const QString pdf = PdfText(host.file);
    for (const char* atteso : kValoriSbilanciati)
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(pdf);

    // Back to bars, the legend names the months again under the chart.
    frm->btnBarreClick();
    EXPECT_EQ(frm->Chart()->legend()->alignment(), Qt::AlignBottom);
    EXPECT_EQ(frm->Chart()->legend()->markers(frm->Series1)[3]->label(), "Aprile");
}

TEST_F(StatisticheTest, YearFieldTakesDigitsOnlyAndReturnMovesToApri)
{
    frm->activateWindow();
    frm->txtAnno->setText("");
    frm->txtAnno->setFocus();
    for (QChar c : QStringLiteral("2a0-2 4"))
        frm->txtAnno->TypeKey(0, c);
    EXPECT_EQ(frm->txtAnno->text(), "2024");
    frm->txtAnno->TypeKey(0, u'5');
    EXPECT_EQ(frm->txtAnno->text(), "2024");  // four characters at most
    frm->txtAnno->TypeKey(platform::vkReturn);
    EXPECT_TRUE(frm->panAvvio->isVisible());  // Return does not press "Apri"
    EXPECT_EQ(frm->focusWidget(), frm->btnApri);
}

TEST_F(StatisticheTest, ReturnOnApriOpensTheYear)
{
    folder.Write("2024.ric", Archivio2024());
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->txtAnno->setFocus();
    utente::Tasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), frm->btnApri);
    utente::Tasto(Qt::Key_Return);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(frm->panContainer->isVisible());
    EXPECT_EQ(frm->lblFile->text(), folder.Path("2024.ric"));
}

TEST_F(StatisticheTest, PrintAsksTheCopiesAndPrintsTheChartOncePerCopy)
{
    folder.Write("2024.ric", Archivio2024());
    frm->btnApriClick();

    host.answers = {false};  // "print the chart?" No
    frm->btnStampaClick();
    EXPECT_EQ(host.printDialogs, 0);
    EXPECT_EQ(host.questions, std::vector<QString>{"Si vuole stampare il presente grafico statistico?"});

    host.Clear();
    host.inputs = {std::nullopt};  // copies question cancelled
    frm->btnStampaClick();
    EXPECT_EQ(host.questions.size(), 2u);
    EXPECT_EQ(host.questions[1], "Copie:");
    EXPECT_EQ(host.printDialogs, 0);

    struct Caso {
        const char* risposta;
        int proposte;
    } casi[] = {{"", 1}, {"x2", 1}, {"3", 3}};
    for (const auto& c : casi) {
        host.Clear();
        host.inputs = {QString(c.risposta)};
        host.printCopies = c.proposte;  // the user keeps the proposed number
        frm->btnStampaClick();
        EXPECT_EQ(host.proposte, c.proposte) << c.risposta;
        // A PDF file cannot make copies: each copy is a page of its own.
        EXPECT_EQ(PaginePdf(folder.Read("grafico.pdf")), c.proposte) << c.risposta;
        EXPECT_EQ(frm->Stampante().pageLayout().orientation(), QPageLayout::Landscape);
    }

    // Zero copies print nothing; a cancelled print dialog neither.
    QFile::remove(host.file);
    host.inputs = {QString("0")};
    host.printCopies = 0;
    frm->btnStampaClick();
    host.inputs = {QString("2")};
    host.acceptPrint = false;
    frm->btnStampaClick();
    EXPECT_FALSE(folder.Exists("grafico.pdf"));
}

TEST_F(StatisticheTest, HintsAndHelp)
{
    frm->btnStampaMouseMove();
    EXPECT_EQ(frm->panInfo->text(), "Stampa il grafico corrente.");
    frm->FormMouseMove();
    EXPECT_EQ(frm->panInfo->text(), "");
    QString titolo, testo;
    host.onModal = [&](QDialog& d) {
        titolo = static_cast<TfrmGuida&>(d).lblTitolo->text();
        testo = static_cast<TfrmGuida&>(d).txtGuida->text();
        return 0;
    };
    frm->imgGuidaClick();
    EXPECT_EQ(titolo, "Grafici statistici incassi mensili.");
    EXPECT_EQ(testo.split("\n\n").size(), 4);
}

}  // namespace
