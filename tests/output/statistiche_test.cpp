// The chart of monthly takings: which receipts count in which month, the
// rounding to the euro, the year page, the bar and pie views in depth and
// printing with the copies question.

#include "output/frmstatistiche.h"
#include "output/incassi.h"
#include "platform/dialogs.h"
#include "platform/navigazione.h"
#include "platform/report.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "shell/frmguida.h"
#include "pdf_tools.h"
#include "test_folder.h"
#include "thread_faults.h"
#include "utente.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QApplication>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>

using namespace output;
using Tipo = TGrafico3D::Tipo;
using Ruolo = TGrafico3D::Testo::Ruolo;

namespace {

// A receipt with only its date and its total set, built from literal offsets.
QByteArray Ricevuta(const QByteArray& data, const QByteArray& totale)
{
    // A zero-filled record of 3077 bytes. Each text is written as a length byte followed by its
    // bytes: the date after offset 31 and the total after offset 3030. A date or total of more
    // than 255 bytes would not fit its length byte.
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
// The expected bar for each month. For example, March is 6,25 + 6,25 = 12,5, rounded half up to
// 13, and December is 1234,5, rounded to 1235.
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
    // LeggiIncassi gives the rounded values, the exact sums as text and the count of the year's
    // receipts left out.
    const IncassiAnno r = LeggiIncassi(folder.Path("2024.ric"), "2024");
    EXPECT_EQ(r.valori, kValori2024);
    EXPECT_EQ(r.somme[0], "12,49");
    // The exact sums are written without trailing zeros: 6,25 + 6,25 is "12,5", and a month with
    // no takings is "0".
    EXPECT_EQ(r.somme[2], "12,5");
    EXPECT_EQ(r.somme[4], "0");
    // Only the "abc" total counts as left out. Receipts with a date outside the year, or no date
    // at all, are simply not counted.
    EXPECT_EQ(r.scartate, 1);
}

TEST(Incassi, ExactMonthSumsAndSumsTooLargeToHold)
{
    TestFolder folder;
    // The sums are exact decimals, not floating point, so 0,1 + 0,2 + 0,2 is exactly 0,5 and
    // rounds half up to 1.
    folder.Write("2024.ric", Ricevuta("01/01/2024", "0,1") + Ricevuta("02/01/2024", "0,2") +
                                 Ricevuta("03/01/2024", "0,2") +      // January: exactly 0,5 -> 1
                                 Ricevuta("01/02/2024", "-2,5") +     // February: -2,5 -> -2
                                 Ricevuta("01/03/2024", "1E32") +     // March: 1E32 ...
                                 Ricevuta("02/03/2024", "1E32") +     // ... twice would not fit: left out
                                 Ricevuta("03/03/2024", "0,5") +      // ... and 0,5
                                 Ricevuta("01/04/2024", "1E40"));     // no exact decimal holds it
    const IncassiAnno r = LeggiIncassi(folder.Path("2024.ric"), "2024");
    EXPECT_EQ(r.somme[0], "0,5");
    EXPECT_EQ(r.valori[0], 1);
    EXPECT_EQ(r.somme[1], "-2,5");
    // Rounding half up goes toward the larger value, so -2,5 becomes -2 and not -3.
    EXPECT_EQ(r.valori[1], -2);
    EXPECT_EQ(r.somme[2], "100000000000000000000000000000000,5");
    EXPECT_EQ(r.valori[2], 1e32);
    EXPECT_EQ(r.somme[3], "0");
    // The second 1E32 and the 1E40 are the two receipts left out. March keeps 1E32 + 0,5.
    EXPECT_EQ(r.scartate, 2);
}

TEST(Incassi, MissingArchiveIsCreatedEmptyAndGivesZeros)
{
    TestFolder folder;
    const IncassiAnno r = LeggiIncassi(folder.Path("2031.ric"), "2031");
    // A year with no archive gives twelve zeros, and the file is created.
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
    // Records the copies the window set on the printer before the dialog ran. After the recorded
    // dialog returns, the printer is sent to a PDF file, so whatever the base dialog chose, the
    // pages land in file.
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
    // Counts the page objects in the raw PDF bytes. [^s] skips the "/Pages" tree node, so each
    // page is counted once.
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class StatisticheTest : public ::testing::Test {
protected:
    // The folder's day is 20/09/2024, so the window proposes 2024 as the year.
    TestFolder folder{QDate(2024, 9, 20)};
    PdfHost host;
    std::unique_ptr<TfrmStatistiche> frm;
    int menu = 0;

    // The start-menu hook counts calls before the window exists, so a close during a test can be
    // counted. The window is sized so that its chart comes to 960 by 500, as one test asserts.
    void SetUp() override
    {
        host.file = folder.Path("grafico.pdf");
        platform::ShowStartMenu = [this] { ++menu; };
        frm = std::make_unique<TfrmStatistiche>();
        // Points the global frmStatistiche at this window for the length of the test.
        frmStatistiche = frm.get();
        frm->resize(1100, 800);
        frm->show();
    }
    // Resets the global pointer and the hook. The hook's lambda captures this fixture, so leaving
    // it set would call into a destroyed object in a later test.
    void TearDown() override
    {
        frmStatistiche = nullptr;
        platform::ShowStartMenu = [] {};
    }

    // Fails the test if the series is not a bar chart, then returns each point's value in month
    // order.
    std::vector<double> ValoriBarre() const
    {
        EXPECT_EQ(frm->Series1->tipo, Tipo::Barre);
        std::vector<double> v;
        for (const TGrafico3D::Punto& p : frm->Series1->punti)
            v.push_back(p.valore);
        return v;
    }
    // The texts the chart view draws when painted.
    const std::vector<TGrafico3D::Testo>& Testi() const
    {
        frm->ChartStats->grab();
        return frm->ChartStats->TestiDisegnati();
    }
};

TEST_F(StatisticheTest, ShowingProposesTheCurrentYearOnTheYearPage)
{
    EXPECT_EQ(frm->txtAnno->text(), "2024");
    EXPECT_TRUE(frm->panAvvio->isVisible());
    EXPECT_FALSE(frm->panContainer->isVisible());
    // The window title starts with a space.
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
    // The twelve month labels show the rounded values as whole numbers.
    const auto mem = frm->MemMesi();
    EXPECT_EQ(mem[0]->text(), "12");
    EXPECT_EQ(mem[11]->text(), "1235");
    EXPECT_EQ(mem[5]->text(), "0");

    // Series1 must be the chart's own series object, not a copy, so changes made through it reach
    // the chart.
    ASSERT_EQ(frm->Series1, &frm->ChartStats->serie());  // the chart's one series
    EXPECT_EQ(frm->Series1->nome, "Series1");
    EXPECT_EQ(ValoriBarre(), std::vector<double>(kValori2024.begin(), kValori2024.end()));
    const auto& punti = frm->Series1->punti;
    EXPECT_EQ(punti[1].etichetta, "Febbraio");
    EXPECT_EQ(punti[2].colore, QColor(255, 228, 196));
    EXPECT_EQ(punti[8].etichetta, "Settembre");
    EXPECT_EQ(punti[8].colore, QColor(240, 251, 255));
    EXPECT_TRUE(frm->Series1->marche);

    const TGrafico3D& chart = *frm->ChartStats;
    EXPECT_EQ(chart.titolo.testo, "Statistiche incassi annuali");
    EXPECT_EQ(chart.titolo.colore, QColor(208, 68, 152));
    EXPECT_EQ(chart.titolo.font.family(), platform::ReportFontFamily("Verdana"));
    EXPECT_EQ(chart.titolo.font.pointSize(), 20);
    EXPECT_TRUE(chart.titolo.font.bold());
    EXPECT_EQ(chart.titoloLegenda.testo, "Incassi:");
    EXPECT_EQ(chart.piede.testo, "Tutti gli importi sono arrotondati all'euro");
    EXPECT_EQ(chart.piede.colore, QColor(114, 148, 249));
    EXPECT_TRUE(chart.piede.font.bold());

    // Top to bottom: the title, the plot with the month names under it, the
    // legend under its title, the foot.
    const TGrafico3D::Impaginazione imp = chart.Impagina(chart.size());
    double sottoMesi = 0;
    QRectF titolo, piede, titoloLegenda;
    for (const auto& t : imp.testi) {
        if (t.ruolo == Ruolo::Etichetta)
            sottoMesi = std::max(sottoMesi, t.rett.bottom());
        if (t.ruolo == Ruolo::Titolo)
            titolo = t.rett;
        if (t.ruolo == Ruolo::Piede)
            piede = t.rett;
        if (t.ruolo == Ruolo::TitoloLegenda)
            titoloLegenda = t.rett;
    }
    // The plot's top plus the depth's y offset (which is negative) is the top edge of the back
    // wall, so the title must end above it.
    EXPECT_LT(titolo.bottom(), imp.piano.top() + imp.profondita.y());
    EXPECT_GT(imp.legenda.top(), sottoMesi);
    EXPECT_TRUE(imp.legenda.contains(titoloLegenda));
    EXPECT_LT(imp.legenda.bottom(), piede.top());
}

TEST_F(StatisticheTest, YearWithoutArchiveShowsZerosAndLeavesAnEmptyFile)
{
    frm->txtAnno->setText("2019");
    // Opening a year without an archive still switches to the chart and shows twelve zero bars,
    // leaving behind an empty 2019.ric.
    frm->btnApriClick();
    EXPECT_TRUE(frm->panContainer->isVisible());
    EXPECT_EQ(ValoriBarre(), std::vector<double>(12, 0.0));
    EXPECT_TRUE(folder.Exists("2019.ric"));
    EXPECT_EQ(folder.Read("2019.ric").size(), 0);
}

TEST_F(StatisticheTest, YearOfOtherThanFourDigitsIsRefused)
{
    // The year must be four digits. A wrong year gives one warning and leaves the year page shown
    // with no file chosen.
    for (const char* anno : {"202", "", "20 4", "abcd"}) {
        // host.Clear empties the recorded messages, so each try is checked for exactly one
        // warning.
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
    // A directory named 2024.ric cannot be opened as the archive.
    QDir(folder.Path("")).mkdir("2024.ric");
    frm->btnApriClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_TRUE(frm->panAvvio->isVisible());
    EXPECT_FALSE(frm->panContainer->isVisible());
}

TEST_F(StatisticheTest, PieKeepsPointsAndStaysChosenAcrossShowingsAndYears)
{
    folder.Write("2024.ric", Archivio2024());
    frm->btnApriClick();
    // The bar points are copied so they can be compared after the type changes.
    const auto barre = frm->Series1->punti;
    frm->btnTortaClick();
    TGrafico3D::Serie* torta = frm->Series1;
    ASSERT_EQ(torta->tipo, Tipo::Torta);
    EXPECT_EQ(torta->nome, "Series1");
    // The same points, labels and colours as the bars.
    ASSERT_EQ(torta->punti.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(torta->punti[i].valore, barre[i].valore) << i;
        EXPECT_EQ(torta->punti[i].etichetta, barre[i].etichetta) << i;
        EXPECT_EQ(torta->punti[i].colore, barre[i].colore) << i;
    }
    EXPECT_EQ(torta->punti[3].valore, 100);
    EXPECT_EQ(torta->punti[0].colore, QColor(255, 0, 0));
    // In a pie the legend shows each month with its value, with a dot for thousands ("1.235"),
    // while the bars' legend shows only the name.
    std::vector<QString> legenda;  // each month with its value
    for (const auto& t : Testi())
        if (t.ruolo == Ruolo::Legenda)
            legenda.push_back(t.testo);
    ASSERT_EQ(legenda.size(), 12u);
    EXPECT_EQ(legenda[3], "Aprile: 100");
    EXPECT_EQ(legenda[10], "Novembre: 0");
    EXPECT_EQ(legenda[11], "Dicembre: 1.235");
    const TGrafico3D::Serie* prima = frm->Series1;
    // A second press of Torta keeps the same series object and its twelve points.
    frm->btnTortaClick();  // already a pie: nothing changes
    EXPECT_EQ(frm->Series1, prima);
    EXPECT_EQ(frm->Series1->tipo, Tipo::Torta);
    EXPECT_EQ(frm->Series1->punti.size(), 12u);

    // Closing the window calls the start-menu hook once and hides the window.
    frm->close();
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(frm->isVisible());
    // Showing the window again returns to the year page and empties the points, but the chart
    // keeps the pie type, so the next year opens as a pie.
    frm->show();
    EXPECT_TRUE(frm->panAvvio->isVisible());
    EXPECT_TRUE(frm->Series1->punti.empty());  // emptied at every showing
    EXPECT_EQ(frm->Series1->tipo, Tipo::Torta);
    folder.Write("2023.ric", Ricevuta("01/07/2023", "50"));
    frm->txtAnno->setText("2023");
    frm->btnApriClick();
    ASSERT_EQ(frm->Series1->tipo, Tipo::Torta);
    ASSERT_EQ(frm->Series1->punti.size(), 12u);
    // July is index 6, and its 50 takes the place of the old points.
    EXPECT_EQ(frm->Series1->punti[6].valore, 50);

    frm->btnBarreClick();
    ASSERT_EQ(frm->Series1->tipo, Tipo::Barre);
    EXPECT_EQ(ValoriBarre()[6], 50);
    EXPECT_EQ(frm->Series1->nome, "Series1");
}

// One large month, several tiny ones and a month without takings: their
// texts crowd together, and a chart drawn carelessly lets them overlap or
// run off its edge.
QByteArray ArchivioSbilanciato()
{
    // April's 98765 dwarfs the other months, and June has no receipt. So the small values and the
    // 0 crowd each other.
    return Ricevuta("10/01/2024", "12,49") + Ricevuta("10/02/2024", "3") + Ricevuta("10/03/2024", "5") +
           Ricevuta("10/04/2024", "98765") + Ricevuta("10/05/2024", "7") + Ricevuta("10/07/2024", "12") +
           Ricevuta("10/08/2024", "2") + Ricevuta("10/09/2024", "1") + Ricevuta("10/10/2024", "4") +
           Ricevuta("10/11/2024", "9") + Ricevuta("24/12/2024", "1234,5");
}
const char* const kMesi[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                               "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
// The texts the chart must show for ArchivioSbilanciato, with a dot for thousands. June shows 0.
const char* const kValoriSbilanciati[12] = {"12", "3", "5", "98.765", "7", "0", "12", "2", "1", "4", "9", "1.235"};

// A year where every month has takings of its own size.
QByteArray ArchivioPieno()
{
    QByteArray a;
    // Month m is dated the 10th of month m + 1, with two digits, in 2022.
    const char* valori[12] = {"500", "800", "900", "1200", "1400", "300", "700", "200", "1000", "650", "900", "1500"};
    for (int m = 0; m < 12; ++m)
        a += Ricevuta(QStringLiteral("10/%1/2022").arg(m + 1, 2, 10, QChar(u'0')).toLatin1(), valori[m]);
    return a;
}

// The pie's legend gives each month with its value.
QString VoceLegenda(int mese)
{
    return QString::fromLatin1(kMesi[mese]) + QStringLiteral(": ") + QString::fromLatin1(kValoriSbilanciati[mese]);
}

TEST_F(StatisticheTest, EveryMonthsNameAndValueIsDrawnWholeInsideTheChartAndApart)
{
    folder.Write("2024.ric", ArchivioSbilanciato());
    frm->btnApriClick();
    // The chart's size in the window, used as the first size of each view.
    const QSize propria = frm->ChartStats->size();
    struct Vista {
        Tipo tipo;
        QSize dimensione;
    } viste[] = {{Tipo::Barre, propria}, {Tipo::Torta, propria}, {Tipo::Barre, {560, 420}}, {Tipo::Torta, {560, 420}}};
    std::map<std::pair<Tipo, int>, size_t> righeLegenda;
    for (const Vista& v : viste) {
        const bool barre = v.tipo == Tipo::Barre;
        // SCOPED_TRACE adds the view to every failure message inside the loop.
        SCOPED_TRACE((barre ? "bars " : "pie ") + std::to_string(v.dimensione.width()));
        barre ? frm->btnBarreClick() : frm->btnTortaClick();
        // The chart is resized directly, so the next paint must lay out again for the new size.
        frm->ChartStats->resize(v.dimensione);
        const auto& testi = Testi();

        // Every text whole, inside the chart and clear of every other.
        const QRectF vista(QPointF(0, 0), QSizeF(v.dimensione));
        for (size_t i = 0; i < testi.size(); ++i) {
            const auto& t = testi[i];
            const QFontMetricsF fm(t.font);
            // Each text is checked four ways: it lies inside the view, it is as wide as its
            // advance and as tall as its font's height, and its font is at least 7 pixels. The
            // inner loop then checks it against every earlier text.
            EXPECT_TRUE(vista.contains(t.rett)) << qPrintable(t.testo) << " runs off the chart";
            EXPECT_GE(t.rett.width(), fm.horizontalAdvance(t.testo)) << qPrintable(t.testo) << " is cut";
            EXPECT_GE(t.rett.height(), fm.height()) << qPrintable(t.testo) << " is cut";
            EXPECT_GE(t.font.pixelSize(), 7) << qPrintable(t.testo) << " is too small to read";
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(t.rett.intersects(testi[j].rett))
                    << qPrintable(t.testo) << " overlaps " << qPrintable(testi[j].testo);
        }

        // Each month's name and value once in its place; the captions once.
        const auto trovati = [&](Ruolo ruolo, int punto) {
            std::vector<QString> r;
            for (const auto& t : testi)
                if (t.ruolo == ruolo && t.punto == punto)
                    r.push_back(t.testo);
            return r;
        };
        // Collects the distinct top edges of the legend entries. Their number is the number of
        // legend rows.
        std::set<double> righe;
        for (int i = 0; i < 12; ++i) {
            if (barre) {
                EXPECT_EQ(trovati(Ruolo::Etichetta, i), std::vector<QString>{kMesi[i]});
                EXPECT_EQ(trovati(Ruolo::Valore, i), std::vector<QString>{kValoriSbilanciati[i]});
            }
            // The bars' legend shows only the month's name, while the pie's shows "Name: value".
            EXPECT_EQ(trovati(Ruolo::Legenda, i), std::vector<QString>{barre ? QString(kMesi[i]) : VoceLegenda(i)});
            for (const auto& t : testi)
                if (t.ruolo == Ruolo::Legenda && t.punto == i)
                    righe.insert(t.rett.top());
        }
        righeLegenda[{v.tipo, v.dimensione.width()}] = righe.size();
        // Texts that belong to no month carry -1 as their point.
        EXPECT_EQ(trovati(Ruolo::Titolo, -1), std::vector<QString>{"Statistiche incassi annuali"});
        EXPECT_EQ(trovati(Ruolo::Piede, -1), std::vector<QString>{"Tutti gli importi sono arrotondati all'euro"});
        EXPECT_EQ(trovati(Ruolo::TitoloLegenda, -1), std::vector<QString>{"Incassi:"});
    }
    // A narrower chart takes more rows of legend.
    for (Tipo tipo : {Tipo::Barre, Tipo::Torta})
        EXPECT_GT(righeLegenda[std::make_pair(tipo, 560)], righeLegenda[std::make_pair(tipo, propria.width())]);
}

// A colour within rounding and antialiasing of another.
::testing::AssertionResult Vicino(const QColor& trovato, const QColor& atteso)
{
    // Each channel may differ by up to 3, to allow for rounding and antialiasing. Alpha is
    // ignored.
    if (std::abs(trovato.red() - atteso.red()) <= 3 && std::abs(trovato.green() - atteso.green()) <= 3 &&
        std::abs(trovato.blue() - atteso.blue()) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(trovato.name()) << " instead of " << qPrintable(atteso.name());
}

QColor Pixel(const QImage& img, QPointF p)
{
    // Floors the point to the pixel that contains it, so 12.9 reads column 12.
    return img.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
}

// A point on the pie's edge, degrees clockwise from twelve o'clock, pulled
// towards the centre by `raggio`.
QPointF SuTorta(const QRectF& e, double gradi, double raggio = 1)
{
    // 0 degrees is the top of the ellipse and 90 its right end, since x grows with the sine and y
    // shrinks with the cosine. With raggio 0.9 the point lies nine tenths of the way from the
    // centre to the edge.
    const double r = gradi * std::numbers::pi / 180;
    return {e.center().x() + raggio * e.width() / 2 * std::sin(r), e.center().y() - raggio * e.height() / 2 * std::cos(r)};
}

TEST_F(StatisticheTest, BarsAndPieAreDrawnInDepth)
{
    folder.Write("2024.ric", ArchivioSbilanciato());
    folder.Write("2022.ric", ArchivioPieno());
    TGrafico3D& chart = *frm->ChartStats;
    for (const char* anno : {"2024", "2022"}) {
        SCOPED_TRACE(anno);
        frm->txtAnno->setText(anno);
        frm->btnApriClick();
        const auto& punti = frm->Series1->punti;
        ASSERT_EQ(punti.size(), 12u);

        // Bars: above each bar its top, right of it its side, both in its
        // colour shaded darker, all bars equally deep; behind them the wall.
        frm->btnBarreClick();
        QImage img = chart.grab().toImage();
        TGrafico3D::Impaginazione imp = chart.Impagina(chart.size());
        // The bars' depth offset: at least 6 pixels to the right and 4 upwards, so the top and
        // side faces are wide enough to sample.
        const QPointF b = imp.profonditaBarre;
        ASSERT_GE(b.x(), 6);
        ASSERT_LE(b.y(), -4);
        for (int i = 0; i < 12; ++i) {
            const QRectF& f = imp.barre[i];
            const QColor c = punti[i].colore;
            // The middle of the top face: from the centre of the bar's top edge, half the depth up
            // and to the right.
            const QPointF sopra(f.center().x() + b.x() / 2, f.top() + b.y() / 2);
            // A bar with no takings has no top face in its shade.
            if (punti[i].valore == 0) {
                EXPECT_FALSE(Vicino(Pixel(img, sopra), c.darker(TGrafico3D::kOmbraSopra))) << kMesi[i];
                continue;
            }
            EXPECT_TRUE(Vicino(Pixel(img, sopra), c.darker(TGrafico3D::kOmbraSopra))) << kMesi[i] << " top";
            // Bars shorter than 12 pixels are not sampled for their front and side faces.
            if (f.height() < 12)
                continue;
            EXPECT_TRUE(Vicino(Pixel(img, f.center()), c)) << kMesi[i] << " front";
            const QPointF fianco(f.right() + b.x() / 2, f.center().y() + b.y() / 2);
            EXPECT_TRUE(Vicino(Pixel(img, fianco), c.darker(TGrafico3D::kOmbraFianco))) << kMesi[i] << " side";
        }
        // A point halfway across the wall's depth, to the right of the plot. The wall must be
        // deeper than the bars, and 3 pixels past the wall the view must be white.
        const QPointF muro(imp.piano.right() + imp.profondita.x() / 2, imp.piano.center().y());
        EXPECT_GT(imp.profondita.x(), b.x());
        EXPECT_NE(Pixel(img, muro), QColor(Qt::white)) << "no wall behind the bars";
        EXPECT_EQ(Pixel(img, muro + QPointF(imp.profondita.x() / 2 + 3, 0)), QColor(Qt::white));

        // Pie: a tilted disc whose near half shows a rim in each slice's
        // colour shaded darker, under a top face in the slices' colours.
        frm->btnTortaClick();
        img = chart.grab().toImage();
        imp = chart.Impagina(chart.size());
        const QRectF& e = imp.ellisse;
        // A tilted disc: the ellipse is less than 0.7 times as tall as it is wide, and the rim is
        // at least 6 pixels tall.
        ASSERT_LT(e.height(), e.width() * 0.7);
        ASSERT_GE(imp.bordo, 6);
        ASSERT_EQ(imp.fette.size(), 12u);
        int bordiVisti = 0;
        for (int i = 0; i < 12; ++i) {
            // Each slice is a start angle and a span, both in degrees clockwise from twelve
            // o'clock.
            const auto [da, ampiezza] = imp.fette[i];
            const QColor c = punti[i].colore;
            // Only the part of a slice between 90 and 270 degrees lies on the near half, where the
            // rim shows. For example, a slice from 60 to 120 degrees has its visible rim from 90
            // to 120.
            const double lo = std::max(da, 90.0), hi = std::min(da + ampiezza, 270.0);
            // Rims narrower than 8 pixels across are not sampled. Otherwise the sample is taken at
            // the middle angle, half the rim's height below the edge.
            if (hi > lo && std::abs(SuTorta(e, hi).x() - SuTorta(e, lo).x()) >= 8) {
                const QPointF bordo = SuTorta(e, (lo + hi) / 2) + QPointF(0, imp.bordo / 2);
                EXPECT_TRUE(Vicino(Pixel(img, bordo), c.darker(TGrafico3D::kOmbraBordo))) << kMesi[i] << " rim";
                ++bordiVisti;
            }
            // The top face is sampled at nine tenths of the radius, on slices spanning at least 8
            // degrees.
            if (ampiezza >= 8) {
                const QPointF faccia = SuTorta(e, da + ampiezza / 2, 0.9);
                EXPECT_TRUE(Vicino(Pixel(img, faccia), c)) << kMesi[i] << " top";
            }
        }
        // At least one slice in each year must have a rim wide enough to check.
        EXPECT_GE(bordiVisti, 1);
    }
}

TEST_F(StatisticheTest, AYearWithoutTakingsDrawsNoStrayLine)
{
    frm->txtAnno->setText("2019");
    frm->btnApriClick();
    TGrafico3D& chart = *frm->ChartStats;
    for (Tipo tipo : {Tipo::Barre, Tipo::Torta}) {
        SCOPED_TRACE(tipo == Tipo::Barre ? "bars" : "pie");
        tipo == Tipo::Barre ? frm->btnBarreClick() : frm->btnTortaClick();
        const QImage img = chart.grab().toImage();
        const TGrafico3D::Impaginazione imp = chart.Impagina(chart.size());
        // No month's colour, nor a shade of it, outside the texts and the
        // legend's squares: no bar, no slice, no line left by one.
        auto esente = [&](QPoint p) {
            for (const auto& t : imp.testi)
                if (t.rett.adjusted(-1, -1, 1, 1).contains(p))
                    return true;
            for (const QRectF& m : imp.marcatori)
                if (m.adjusted(-2, -2, 2, 2).contains(p))
                    return true;
            return false;
        };
        int colorati = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).hsvSaturation() > 40 && !esente({x, y}))
                    ++colorati;
        EXPECT_EQ(colorati, 0);
        if (tipo == Tipo::Barre) {
            // With no takings the axis has only its floor tick, at 0.
            ASSERT_EQ(imp.tacche.size(), 1u);  // the floor only: no grid lines to scale nothing
            EXPECT_EQ(imp.tacche[0].first, 0);
        } else {
            // The bare disc: its face all of one colour, no line across it.
            const QRectF dentro = imp.ellisse.adjusted(3, 3, -3, -3);
            const QColor centro = Pixel(img, dentro.center());
            int diversi = 0;
            for (int y = int(dentro.top()); y < dentro.bottom(); ++y)
                for (int x = int(dentro.left()); x < dentro.right(); ++x) {
                    const QPointF q(x + 0.5, y + 0.5);
                    const double nx = (q.x() - dentro.center().x()) / (dentro.width() / 2);
                    const double ny = (q.y() - dentro.center().y()) / (dentro.height() / 2);
                    // Only pixels whose centres fall inside the inset ellipse are compared with
                    // the colour at its centre.
                    if (nx * nx + ny * ny <= 1 && img.pixelColor(x, y) != centro)
                        ++diversi;
                }
            EXPECT_EQ(diversi, 0);
            EXPECT_NE(centro, QColor(Qt::white));  // the disc is there, with its rim below
            // The rim below the disc must be drawn even with no slices.
            EXPECT_NE(Pixel(img, QPointF(imp.ellisse.center().x(), imp.ellisse.bottom() + imp.bordo / 2)),
                      QColor(Qt::white));
        }
    }
}

// Years whose slices crowd the value marks in different ways: each month's
// takings as stored on one receipt ("" for none; a receipt's total holds
// ten characters) and the value mark the month must show (nullptr for none).
struct AnnoMarche {
    const char* nome;
    std::array<const char*, 12> totali;
    std::array<const char*, 12> marche;
};
// Each year is written as one receipt per month with a total. "months without takings" shows that
// a total of 0 or -20 gets no mark, just like an empty month.
const AnnoMarche kAnniMarche[] = {
    {"twelve equal months",
     {"1000", "1000", "1000", "1000", "1000", "1000", "1000", "1000", "1000", "1000", "1000", "1000"},
     {"1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000"}},
    {"one large month and eleven small ones",
     {"12", "3", "5", "98765", "7", "1", "12", "2", "1", "4", "9", "11"},
     {"12", "3", "5", "98.765", "7", "1", "12", "2", "1", "4", "9", "11"}},
    {"one large month in the middle of the year",
     {"12", "3", "5", "1", "7", "98765", "12", "2", "1", "4", "9", "11"},
     {"12", "3", "5", "1", "7", "98.765", "12", "2", "1", "4", "9", "11"}},
    {"one month only",
     {"", "", "", "", "", "", "500", "", "", "", "", ""},
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "500", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"a typical year",
     {"1200", "300", "4500", "800", "150", "2300", "5200", "90", "1800", "400", "2600", "7000"},
     {"1.200", "300", "4.500", "800", "150", "2.300", "5.200", "90", "1.800", "400", "2.600", "7.000"}},
    {"months without takings",
     {"100", "", "3", "", "-20", "2000", "5", "", "", "0", "", "40"},
     {"100", nullptr, "3", nullptr, nullptr, "2.000", "5", nullptr, nullptr, nullptr, nullptr, "40"}},
    {"values of many digits",
     {"9999999999", "1", "1234567890", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {"9.999.999.999", "1", "1.234.567.890", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    {"twelve equal months of many digits",
     {"1234567890", "1234567890", "1234567890", "1234567890", "1234567890", "1234567890", "1234567890",
      "1234567890", "1234567890", "1234567890", "1234567890", "1234567890"},
     {"1.234.567.890", "1.234.567.890", "1.234.567.890", "1.234.567.890", "1.234.567.890", "1.234.567.890",
      "1.234.567.890", "1.234.567.890", "1.234.567.890", "1.234.567.890", "1.234.567.890", "1.234.567.890"}},
};

QByteArray ArchivioMarche(const AnnoMarche& anno)
{
    QByteArray a;
    // An empty total writes no receipt, so that month has no takings. The others are dated the
    // 10th of their month in 2024.
    for (int m = 0; m < 12; ++m)
        if (*anno.totali[m])
            a += Ricevuta(QStringLiteral("10/%1/2024").arg(m + 1, 2, 10, QChar(u'0')).toLatin1(), anno.totali[m]);
    return a;
}

// How far from an ellipse's centre a point lies, 1 being its edge.
double Raggio(const QRectF& e, QPointF p)
{
    // The distance scaled to the ellipse's half-axes. For example, the middle of its right side
    // gives 1, and the centre gives 0.
    return std::hypot((p.x() - e.center().x()) / (e.width() / 2), (p.y() - e.center().y()) / (e.height() / 2));
}

// Degrees clockwise from twelve o'clock of a point seen from an ellipse's centre.
double Gradi(const QRectF& e, QPointF p)
{
    // x and y are divided by the full width and height. Both share the factor of one half, so the
    // angle is the one SuTorta uses: a point straight to the right of the centre gives 90.
    const double g = std::atan2((p.x() - e.center().x()) / e.width(), (e.center().y() - p.y()) / e.height()) * 180 /
                     std::numbers::pi;
    return g < 0 ? g + 360 : g;
}

// Whether a point lies on the pie as drawn: its top face, its rim or the
// bottom face's edge under the rim.
bool SullaTorta(const TGrafico3D::Impaginazione& imp, QPointF p)
{
    const QRectF& e = imp.ellisse;
    // The pie covers three areas: its top face, its bottom face moved down by the rim's height,
    // and the band from the centre line down to the rim's depth, which joins their sides.
    return Raggio(e, p) < 1 || Raggio(e.translated(0, imp.bordo), p) < 1 ||
           QRectF(e.left(), e.center().y(), e.width(), imp.bordo).contains(p);
}

// Points every pixel or so along a rectangle's edges and through it.
std::vector<QPointF> PuntiDi(const QRectF& r)
{
    std::vector<QPointF> v;
    // Each step is at most one pixel and never less than half a pixel. The 0.01 allowance makes
    // sure the right and bottom edges are included.
    for (double y = r.top(); y <= r.bottom() + 0.01; y += std::max(0.5, r.height() / std::ceil(r.height())))
        for (double x = r.left(); x <= r.right() + 0.01; x += std::max(0.5, r.width() / std::ceil(r.width())))
            v.emplace_back(x, y);
    return v;
}

// The pie's value marks laid out for one size: one per month with takings,
// apart from each other and from every other text, inside the chart; a
// mark on its slice lies wholly on it, a mark beside the pie keeps off the
// pie and is joined to its slice's edge by a line that leaves the edge
// outwards and crosses neither the pie nor another mark.
void ControllaMarcheTorta(const TGrafico3D::Impaginazione& imp, const AnnoMarche& anno)
{
    // Value marks are separated from every other text, so each mark can be checked against both.
    std::vector<const TGrafico3D::Testo*> marche, altri;
    for (const auto& t : imp.testi)
        (t.ruolo == Ruolo::Valore ? marche : altri).push_back(&t);
    const QRectF vista(QPointF(0, 0), imp.dimensione);
    const QRectF& e = imp.ellisse;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(kMesi[i]);
        std::vector<const TGrafico3D::Testo*> sue;
        for (const auto* m : marche)
            if (m->punto == i)
                sue.push_back(m);
        std::vector<const TGrafico3D::Richiamo*> linee;
        for (const auto& l : imp.richiami)
            if (l.punto == i)
                linee.push_back(&l);
        // A month with no mark must have neither a text nor a leader line.
        if (!anno.marche[i]) {
            EXPECT_TRUE(sue.empty());
            EXPECT_TRUE(linee.empty());
            continue;
        }
        ASSERT_EQ(sue.size(), 1u);
        const QRectF r = sue[0]->rett;
        EXPECT_EQ(sue[0]->testo, anno.marche[i]);
        EXPECT_TRUE(vista.contains(r)) << "runs off the chart";
        EXPECT_GE(r.width(), QFontMetricsF(sue[0]->font).horizontalAdvance(sue[0]->testo)) << "is cut";
        for (const auto* altro : altri)
            EXPECT_FALSE(r.intersects(altro->rett)) << "overlaps " << qPrintable(altro->testo);
        EXPECT_FALSE(r.intersects(imp.legenda)) << "overlaps the legend";
        for (const auto* altra : marche)
            if (altra != sue[0]) {
                EXPECT_FALSE(r.intersects(altra->rett)) << "overlaps the mark " << qPrintable(altra->testo);
            }

        const auto [da, ampiezza] = imp.fette[i];
        const std::vector<QPointF> punti = PuntiDi(r);
        // A mark counts as on its slice only if every sampled point lies inside the ellipse at an
        // angle within the slice's span. A span of 360 degrees takes every angle.
        const bool sullaFetta = std::all_of(punti.begin(), punti.end(), [&](QPointF p) {
            const double g = std::fmod(Gradi(e, p) - da + 360, 360.0);
            return Raggio(e, p) <= 1 && (ampiezza >= 360 || g <= ampiezza);
        });
        if (sullaFetta) {
            EXPECT_TRUE(linee.empty()) << "a mark on its slice needs no line";
            continue;
        }
        // A mark beside the pie must not touch its top face, rim or bottom face at any sampled
        // point.
        EXPECT_TRUE(std::none_of(punti.begin(), punti.end(), [&](QPointF p) { return SullaTorta(imp, p); }))
            << "a mark beside the pie lies partly on it";
        ASSERT_EQ(linee.size(), 1u) << "a mark beside the pie has one line to its slice";
        const QLineF l = linee[0]->linea;
        EXPECT_GE(l.length(), 3);
        // From the slice's edge: on the top face's edge, or on the rim's
        // lower edge where the rim hides it.
        const bool sopra = std::abs(Raggio(e, l.p1()) - 1) < 0.01;
        const bool sotto = std::abs(Raggio(e.translated(0, imp.bordo), l.p1()) - 1) < 0.01;
        EXPECT_TRUE(sopra || sotto) << "the line does not start at the pie's edge";
        // The extra 0.5 degree lets the start lie half a degree before the slice's start without
        // wrapping to 360. The check then allows up to half a degree past the slice's end.
        const double g = std::fmod(Gradi(sopra ? e : e.translated(0, imp.bordo), l.p1()) - da + 360.5, 360.0);
        EXPECT_LE(g, ampiezza + 1) << "the line does not start at its slice";
        // To the mark's edge.
        EXPECT_TRUE(r.adjusted(-0.5, -0.5, 0.5, 0.5).contains(l.p2()));
        EXPECT_FALSE(r.adjusted(0.5, 0.5, -0.5, -0.5).contains(l.p2()));
        // The first 1.5 pixels are skipped, because the line starts on the pie's edge. After that,
        // every half pixel must clear the pie and the other marks.
        for (double d = 1.5; d < l.length(); d += 0.5) {
            const QPointF p = l.pointAt(d / l.length());
            EXPECT_FALSE(SullaTorta(imp, p)) << "the line crosses the pie";
            for (const auto* altra : marche)
                EXPECT_TRUE(altra == sue[0] || !altra->rett.contains(p))
                    << "the line crosses the mark " << qPrintable(altra->testo);
        }
    }
    // Every leader line must belong to a month in range that has a mark.
    EXPECT_EQ(imp.richiami.size(), size_t(std::count_if(imp.richiami.begin(), imp.richiami.end(), [&](const auto& l) {
                  return l.punto >= 0 && l.punto < 12 && anno.marche[l.punto];
              })));
}

TEST_F(StatisticheTest, EverySliceWithTakingsShowsItsValueOnItOrBesideThePieWithALine)
{
    const TGrafico3D& chart = *frm->ChartStats;
    const QSizeF finestra = chart.size();
    // This size comes from the fixture's 1100 by 800 window.
    ASSERT_EQ(finestra, QSizeF(960, 500));  // the chart's size in the window
    int fuori = 0;
    for (const AnnoMarche& anno : kAnniMarche) {
        SCOPED_TRACE(anno.nome);
        folder.Write("2024.ric", ArchivioMarche(anno));
        frm->show();
        frm->btnApriClick();
        frm->btnTortaClick();
        ASSERT_EQ(frm->Series1->punti.size(), 12u);
        for (QSizeF dimensione : {finestra, QSizeF(560, 420)}) {
            SCOPED_TRACE(dimensione.width());
            // The layout is computed for each size without resizing the chart.
            const TGrafico3D::Impaginazione imp = chart.Impagina(dimensione);
            ControllaMarcheTorta(imp, anno);
            fuori += int(imp.richiami.size());
        }
        // What the window paints is that layout.
        std::vector<QString> dipinte, attese;
        for (const auto& t : Testi())
            if (t.ruolo == Ruolo::Valore)
                dipinte.push_back(t.testo);
        for (const char* m : anno.marche)
            if (m)
                attese.push_back(m);
        std::sort(dipinte.begin(), dipinte.end());
        std::sort(attese.begin(), attese.end());
        EXPECT_EQ(dipinte, attese);
    }
    // Counts the leader lines across all years and both sizes. At least 40 show that the checks of
    // lines beside the pie were actually exercised.
    EXPECT_GE(fuori, 40);  // the table does put many marks beside the pie
}

// Every text of a layout as a line: its string, rectangle, size and point.
std::vector<std::string> FirmaTesti(const std::vector<TGrafico3D::Testo>& testi)
{
    // One line per text, holding everything that decides where and how it is drawn. Two layouts
    // compare equal only if every text matches.
    std::vector<std::string> v;
    for (const auto& t : testi)
        v.push_back(QStringLiteral("%1 at %2,%3 %4x%5, %6 px, of point %7")
                        .arg(t.testo)
                        .arg(t.rett.x())
                        .arg(t.rett.y())
                        .arg(t.rett.width())
                        .arg(t.rett.height())
                        .arg(t.font.pixelSize())
                        .arg(t.punto)
                        .toStdString());
    return v;
}

// A pie's layout as lines: its texts, the top face and rim, and every
// leader line.
std::vector<std::string> FirmaTorta(const TGrafico3D::Impaginazione& imp)
{
    // The pie's signature adds the ellipse and rim and each leader line, so a layout that differs
    // only in its lines also differs.
    std::vector<std::string> v = FirmaTesti(imp.testi);
    const QRectF& e = imp.ellisse;
    v.push_back(QStringLiteral("pie at %1,%2 %3x%4, rim %5").arg(e.x()).arg(e.y()).arg(e.width()).arg(e.height())
                    .arg(imp.bordo)
                    .toStdString());
    for (const auto& r : imp.richiami)
        v.push_back(QStringLiteral("line of %1 from %2,%3 to %4,%5")
                        .arg(r.punto)
                        .arg(r.linea.x1())
                        .arg(r.linea.y1())
                        .arg(r.linea.x2())
                        .arg(r.linea.y2())
                        .toStdString());
    return v;
}

// The chart keeps its layout between paints. After any change of what the
// layout depends on (a point, the type, a caption, a font, the size), made
// even without Aggiorna(), the next paint draws the new chart's texts, and
// a paint with nothing changed draws them again.
TEST_F(StatisticheTest, APaintAfterAChangeDrawsTheNewChartNeverTheKeptOne)
{
    folder.Write("2024.ric", Archivio2024());
    frm->btnApriClick();
    TGrafico3D& chart = *frm->ChartStats;
    struct Cambio {
        const char* nome;
        std::function<void()> fai;
    };
    // The changes build on one another. For example, "a point of the pie" edits a chart that the
    // previous step made a pie.
    const Cambio cambi[] = {
        {"a point's value", [&] { frm->Series1->punti[3].valore = 4567; }},
        {"a point's label", [&] { frm->Series1->punti[0].etichetta = QStringLiteral("Gen."); }},
        {"the type", [&] { frm->Series1->tipo = Tipo::Torta; }},
        {"a point of the pie", [&] { frm->Series1->punti[5].valore = 98765; }},
        {"the title", [&] { chart.titolo.testo = QStringLiteral("Altro titolo"); }},
        {"the foot", [&] { chart.piede.testo = QStringLiteral("Altro piede"); }},
        {"the legend's title", [&] { chart.titoloLegenda.testo = QStringLiteral("Mesi:"); }},
        {"the font of the values", [&] { chart.fontTesti.setPointSize(12); }},
        {"the title's font", [&] { chart.titolo.font.setPointSize(28); }},
        {"the size", [&] { chart.resize(800, 450); }},
        {"the type back", [&] { frm->Series1->tipo = Tipo::Barre; }},
        {"the axis font", [&] { chart.fontAsse.setPointSize(11); }},
    };
    auto firma = FirmaTesti;
    std::vector<std::string> prima = firma(Testi());
    ASSERT_FALSE(prima.empty());
    for (const Cambio& c : cambi) {
        SCOPED_TRACE(c.nome);
        c.fai();
        // The painted texts must equal a fresh layout of the changed chart and differ from the
        // texts before the change. A second paint must give them again.
        const std::vector<std::string> dopo = firma(Testi());
        EXPECT_EQ(dopo, firma(chart.Impagina(chart.size()).testi));
        EXPECT_NE(dopo, prima);
        EXPECT_EQ(firma(Testi()), dopo);
        prima = dopo;
    }
}

// A system that refuses to start a thread (a process limit, no memory for
// a stack) changes nothing of the pie: laying it out, painting it and
// printing it give the very layout made with threads to spare.
TEST_F(StatisticheTest, APieLaidOutWhileTheSystemRefusesThreadsIsTheSame)
{
    TGrafico3D& chart = *frm->ChartStats;
    const QSizeF finestra = chart.size();
    int provate = 0;
    for (const AnnoMarche& anno : kAnniMarche) {
        folder.Write("2024.ric", ArchivioMarche(anno));
        frm->btnApriClick();
        frm->btnTortaClick();
        for (QSizeF dimensione : {finestra, QSizeF(560, 420)}) {
            SCOPED_TRACE(std::string(anno.nome) + ", width " + std::to_string(int(dimensione.width())));
            TGrafico3D::Impaginazione abbondante;
            {
                ThreadFault abbondanza(8);
                // The layout with threads available is the reference for each size.
                abbondante = chart.Impagina(dimensione);
                // Asked() of 0 means this layout started no thread, so there is nothing to refuse,
                // and the size is skipped.
                if (abbondanza.Asked() == 0)
                    continue;  // the first try did: no thread to refuse
            }
            const std::vector<std::string> attesa = FirmaTorta(abbondante);
            ++provate;
            // Whichever start kRefusals names is refused, the layout must match the reference,
            // with exactly one refusal recorded.
            for (const Refusal& r : kRefusals) {
                SCOPED_TRACE(r.name);
                ThreadFault fault(8, r.which, r.fromThenOn);
                EXPECT_EQ(FirmaTorta(chart.Impagina(dimensione)), attesa);
                EXPECT_EQ(fault.Refused(), 1);
            }
            if (dimensione != finestra)
                continue;
            // The window's own paint and print, laid out anew while every
            // start is refused.
            ThreadFault nessuno(8, 1, true);
            // Aggiorna before the grab makes the paint lay out anew while every start is refused.
            chart.Aggiorna();
            EXPECT_EQ(FirmaTesti(Testi()), FirmaTesti(abbondante.testi));
            // Aggiorna again, so that printing also lays out anew instead of reusing the layout
            // from the paint.
            chart.Aggiorna();
            QFile::remove(host.file);
            host.Clear();
            // The copies answer is 1, so one page is printed.
            host.inputs = {QString("1")};
            frm->btnStampaClick();
            EXPECT_TRUE(folder.Exists("grafico.pdf"));
            EXPECT_EQ(FirmaTorta(chart.Impaginata(dimensione)), attesa);
            EXPECT_GE(nessuno.Refused(), 2);
        }
    }
    // At least 6 year-and-size pairs needed a thread, so the refusal checks ran on real cases.
    EXPECT_GE(provate, 6);  // the table holds many years whose marks need more than the first try
}

// A word of a PDF page with its box, in points.
struct Parola {
    QString testo;
    QRectF rett;
};

std::vector<Parola> ParolePdf(const QString& file)
{
    std::vector<Parola> v;
    // pdftotext -bbox writes each word with its box to standard output. Each box is taken from its
    // word element.
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression parola(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        v.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return v;
}

TEST_F(StatisticheTest, PrintedPieShowsEveryValueMarkOnceAndApart)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler's tools are not installed";
    // A value mark, or a legend value, is a possibly negative run of digits and dots.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9.]+$"));
    for (const AnnoMarche& anno : kAnniMarche) {
        SCOPED_TRACE(anno.nome);
        folder.Write("2024.ric", ArchivioMarche(anno));
        frm->show();
        frm->btnApriClick();
        frm->btnTortaClick();
        QFile::remove(host.file);
        host.Clear();
        host.inputs = {QString("1")};
        frm->btnStampaClick();
        const std::vector<Parola> parole = ParolePdf(host.file);
        ASSERT_FALSE(parole.empty());
        // The legend's values follow their month's name on the same line;
        // every other number on the page is a value mark.
        auto inLegenda = [&](const Parola& p) {
            return std::any_of(parole.begin(), parole.end(), [&](const Parola& nome) {
                return nome.testo.endsWith(u':') && std::abs(nome.rett.top() - p.rett.top()) < 0.5 &&
                       nome.rett.right() <= p.rett.left() && nome.rett.right() > p.rett.left() - 8;
            });
        };
        std::vector<const Parola*> marche, altre;
        for (const Parola& p : parole)
            (numero.match(p.testo).hasMatch() && !inLegenda(p) ? marche : altre).push_back(&p);
        std::vector<QString> trovate, attese;
        for (const auto* m : marche)
            trovate.push_back(m->testo);
        for (const char* m : anno.marche)
            if (m)
                attese.push_back(m);
        std::sort(trovate.begin(), trovate.end());
        std::sort(attese.begin(), attese.end());
        EXPECT_EQ(trovate, attese);
        // The printed chart lies on one landscape A4 page of 842 by 595 points.
        const QRectF pagina(0, 0, 842, 595);  // A4 landscape, in points
        for (size_t i = 0; i < marche.size(); ++i) {
            EXPECT_TRUE(pagina.contains(marche[i]->rett)) << qPrintable(marche[i]->testo) << " runs off the page";
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(marche[i]->rett.intersects(marche[j]->rett))
                    << qPrintable(marche[i]->testo) << " overlaps " << qPrintable(marche[j]->testo);
            for (const auto* altra : altre)
                EXPECT_FALSE(marche[i]->rett.intersects(altra->rett))
                    << qPrintable(marche[i]->testo) << " overlaps " << qPrintable(altra->testo);
        }
    }
}

TEST_F(StatisticheTest, EveryBarsValueStandsBelowTheBackWallsTopEdge)
{
    const TGrafico3D& chart = *frm->ChartStats;
    for (const AnnoMarche& anno : kAnniMarche) {
        SCOPED_TRACE(anno.nome);
        folder.Write("2024.ric", ArchivioMarche(anno));
        frm->show();
        frm->btnApriClick();
        frm->btnBarreClick();
        for (QSizeF dimensione : {QSizeF(chart.size()), QSizeF(560, 420)}) {
            SCOPED_TRACE(dimensione.width());
            const TGrafico3D::Impaginazione imp = chart.Impagina(dimensione);
            // The top edge of the back wall. The value texts must stand below it.
            const double cimaMuro = imp.piano.top() + imp.profondita.y();
            int piuAlta = 0;
            // Finds the bar whose top is highest. Its value must stay more than a pixel below the
            // wall's top edge.
            for (int i = 0; i < 12; ++i)
                if (imp.barre[i].top() < imp.barre[piuAlta].top())
                    piuAlta = i;
            int viste = 0;
            for (const auto& t : imp.testi) {
                if (t.ruolo != Ruolo::Valore)
                    continue;
                ++viste;
                EXPECT_GT(t.rett.top(), cimaMuro) << qPrintable(t.testo) << " sits on the wall's top edge";
                // Each value lies wholly above its own bar.
                EXPECT_LE(t.rett.bottom(), imp.barre[t.punto].top()) << qPrintable(t.testo) << " is not above its bar";
                if (t.punto == piuAlta) {
                    EXPECT_GT(t.rett.top(), cimaMuro + 1) << "the tallest bar's value";
                }
            }
            // The bar chart shows a value for every month, including months with no takings.
            EXPECT_EQ(viste, 12);
        }
    }
}

TEST_F(StatisticheTest, PrintedChartCarriesEveryMonthsNameAndValueAsText)
{
    folder.Write("2024.ric", ArchivioSbilanciato());
    frm->btnApriClick();
    for (Tipo tipo : {Tipo::Barre, Tipo::Torta}) {
        SCOPED_TRACE(tipo == Tipo::Barre ? "bars" : "pie");
        tipo == Tipo::Barre ? frm->btnBarreClick() : frm->btnTortaClick();
        QFile::remove(host.file);
        host.Clear();
        host.inputs = {QString("1")};
        frm->btnStampaClick();
        ASSERT_TRUE(folder.Exists("grafico.pdf"));
        // With an answer of one copy, the PDF holds exactly one page.
        EXPECT_EQ(PaginePdf(folder.Read("grafico.pdf")), 1);
        const QString pdf = PdfText(host.file);
        // Bars are checked word by word, because names and values sit on separate rows. The pie's
        // legend entries are checked as whole lines.
        const QStringList parole = pdf.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        const QStringList righe = pdf.split(u'\n');
        // Under the bars each month's name, above them its value; the pie's
        // legend holds both on one line ("Aprile: 98.765").
        for (int i = 0; i < 12; ++i) {
            if (tipo == Tipo::Barre) {
                EXPECT_TRUE(parole.contains(kMesi[i])) << kMesi[i] << "\n" << qPrintable(pdf);
                EXPECT_TRUE(parole.contains(kValoriSbilanciati[i])) << kValoriSbilanciati[i];
            } else {
                EXPECT_TRUE(righe.contains(VoceLegenda(i))) << qPrintable(VoceLegenda(i)) << "\n" << qPrintable(pdf);
            }
        }
        EXPECT_TRUE(righe.contains("Statistiche incassi annuali")) << qPrintable(pdf);
        EXPECT_TRUE(righe.contains("Tutti gli importi sono arrotondati all'euro")) << qPrintable(pdf);
        EXPECT_TRUE(righe.contains("Incassi:")) << qPrintable(pdf);
    }
}

TEST_F(StatisticheTest, YearFieldTakesDigitsOnlyAndReturnMovesToApri)
{
    frm->activateWindow();
    frm->txtAnno->setText("");
    frm->txtAnno->setFocus();
    // Letters, the '-' and the space are dropped as they are typed, so only "2024" remains.
    for (QChar c : QStringLiteral("2a0-2 4"))
        frm->txtAnno->TypeKey(0, c);
    EXPECT_EQ(frm->txtAnno->text(), "2024");
    frm->txtAnno->TypeKey(0, u'5');
    EXPECT_EQ(frm->txtAnno->text(), "2024");  // four characters at most
    // Return in the year field moves the focus to btnApri and does not open the year.
    frm->txtAnno->TypeKey(platform::vkReturn);
    EXPECT_TRUE(frm->panAvvio->isVisible());  // Return does not press "Apri"
    EXPECT_EQ(frm->focusWidget(), frm->btnApri);
}

TEST_F(StatisticheTest, ReturnOnApriOpensTheYear)
{
    folder.Write("2024.ric", Archivio2024());
    ASSERT_TRUE(utente::MostraAttiva(frm.get()));
    frm->txtAnno->setFocus();
    // Real key events. The first Return moves the focus to Apri, and the second presses it.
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

    // Answering No to the confirmation asks nothing more and opens no print dialog.
    host.answers = {false};  // "print the chart?" No
    frm->btnStampaClick();
    EXPECT_EQ(host.printDialogs, 0);
    EXPECT_EQ(host.questions, std::vector<QString>{"Si vuole stampare il presente grafico statistico?"});

    host.Clear();
    // Cancelling the copies question stops printing before the print dialog.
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
    // Moving over Stampa shows its hint in panInfo, and moving over the form clears it.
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
    // The help text holds four paragraphs separated by blank lines.
    EXPECT_EQ(testo.split("\n\n").size(), 4);
}

}  // namespace
