// The report engine: literal texts and the fixed bold wrapper, cutting at
// the memo's edge, the printing date, pictures fitted top-left, band
// reports that split across pages, and the three outputs (PDF file,
// printer after the print dialog, modal preview).

#include "platform/application.h"
#include "platform/report.h"
#include "platform/report_list.h"
#include "pdf_tools.h"
#include "recording_host.h"
#include "test_folder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A one-page landscape design with a few memos.
std::unique_ptr<Report> SmallReport()
{
    // The landscape page is set here so the PDF tests can check an A4 sheet of 842 by 595 points.
    auto r = std::make_unique<Report>(QStringLiteral("Prova"));
    r->SetPage(QPageLayout::Landscape);
    // Only the first memo gets a text, which the PDF test then looks for in the extracted text.
    r->AddMemo(QStringLiteral("txtUno"), 10, 10, 120, 6)->SetText(QStringLiteral("Prima riga di prova"));
    r->AddMemo(QStringLiteral("txtDue"), 10, 20, 120, 6);
    // The shape and the line are objects that are not memos, so the lookup test can tell FindMemo
    // from the general Find.
    r->AddShape(QStringLiteral("shpBox"), 8, 8, 130, 30);
    r->AddLine(QStringLiteral("lineA"), 8, 40, 130, 0);
    return r;
}

}  // namespace

TEST(ReportFonts, DesignFamiliesMapToMetricCompatibleFonts)
{
    // Design families map to installed fonts of the same metrics, so text laid out for them keeps
    // its widths.
    EXPECT_EQ(ReportFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(ReportFontFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(ReportFontFamily("Verdana"), "DejaVu Sans");
    EXPECT_EQ(ReportFontFamily("Times New Roman"), "Liberation Serif");
    // A family with no mapping passes through unchanged.
    EXPECT_EQ(ReportFontFamily("Noto Sans"), "Noto Sans");
    // The mapped families are really installed, so widths hold.
    const QStringList families = QFontDatabase::families();
    for (const char* f : {"Liberation Sans", "Liberation Mono", "DejaVu Sans"})
        EXPECT_TRUE(families.contains(QString::fromLatin1(f))) << f;
}

TEST(ReportUnits, NinetySixUnitsPerInch)
{
    // At 96 units per inch, one millimetre is 96 / 25.4 = 3.7795 units; going back, 30.23624 units
    // / 3.7795 gives 8 mm.
    EXPECT_NEAR(UnitsFromMm(1), 3.7795, 1e-4);
    EXPECT_NEAR(MmFromUnits(30.23624), 8.0, 1e-4);
    // The round trip must be exact to 1e-9, so the two conversions use the same factor.
    EXPECT_NEAR(MmFromUnits(UnitsFromMm(123.4)), 123.4, 1e-9);
}

TEST(ReportMemo, LongTextIsCutToWholeCharactersAtTheEdge)
{
    Report r;
    ReportMemo* m = r.AddMemo(QStringLiteral("m"), 0, 0, 30, 5);
    m->fontSize = 10;
    const QString longText = QStringLiteral("Descrizione molto lunga che non entra nella casella");
    m->SetText(longText);
    ReportMemo* shortMemo = r.AddMemo(QStringLiteral("s"), 0, 10, 30, 5);
    shortMemo->SetText(QStringLiteral("Breve"));
    // Prepare lays out the design into pages; Texts lists each printed memo's prepared text in
    // design order.
    r.Prepare();
    const QStringList texts = r.Page(0).Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_LT(texts[0].size(), longText.size());
    EXPECT_GT(texts[0].size(), 5);
    // The cut keeps a prefix of the text, so it ends on a whole character.
    EXPECT_TRUE(longText.startsWith(texts[0]));
    // One more character would not fit.
    EXPECT_EQ(m->FitLine(longText.left(texts[0].size() + 1)), texts[0]);
    EXPECT_EQ(texts[1], "Breve");
    // The design keeps its whole text; only the prepared page is cut.
    EXPECT_EQ(m->Text(), longText);
    // A wider memo holds more of it.
    m->SetRect(QRectF(0, 0, 60, 5));
    EXPECT_GT(m->FitLine(longText).size(), texts[0].size());
}

TEST(ReportMemo, TextsArePrintedLiterallyOnlyTheWrapperIsBold)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    TestFolder folder;
    Report r(QStringLiteral("Prova"));
    r.SetPage(QPageLayout::Portrait);
    ReportMemo* numero = r.AddMemo(QStringLiteral("numero"), 10, 10, 150, 6);
    // The tags and [DATE] inside the text are part of the number; only the bold wrapper decides
    // the weight.
    numero->SetBoldText(QStringLiteral("Ricevuta n. 7</b><i>[DATE]"));
    ReportMemo* nota = r.AddMemo(QStringLiteral("nota"), 10, 20, 150, 6);
    nota->SetText(QStringLiteral("<b>nota</b> & [Page#] <br>"));
    EXPECT_TRUE(numero->BoldWrapped());
    EXPECT_FALSE(nota->BoldWrapped());
    // The date given to Prepare is ignored here, because neither memo sets expandDate, so [DATE]
    // stays literal.
    r.Prepare(QDate(2024, 3, 15));
    const QString path = folder.Path(QStringLiteral("lit.pdf"));
    ASSERT_TRUE(r.ExportPdf(path, {}));
    const QString text = PdfText(path, true);
    EXPECT_TRUE(text.contains(QStringLiteral("Ricevuta n. 7</b><i>[DATE]"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<b>nota</b> & [Page#] <br>"))) << qPrintable(text);
    // Exactly one bold and one regular font: the wrapper made the number
    // bold, the note's tags did nothing.
    const QString fonts = Poppler(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << qPrintable(fonts);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Regular")) ||
                fonts.contains(QStringLiteral("LiberationSans ")))
        << qPrintable(fonts);
}

TEST(ReportMemo, OnlyWholeLinesThatFitTheMemoArePrinted)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    TestFolder folder;
    Report r;
    r.SetPage(QPageLayout::Portrait);
    // A stray line break in a one-line field must not spill into the row below.
    ReportMemo* riga = r.AddMemo(QStringLiteral("riga"), 10, 10, 100, 3.2);
    riga->fontSize = 7;
    riga->SetText(QStringLiteral("Prima\r\nfantasma"));
    // This memo starts exactly at the first memo's bottom, 10 + 3.2 mm, where a spilled second
    // line would land.
    r.AddMemo(QStringLiteral("sotto"), 10, 13.2, 100, 3.2)->SetText(QStringLiteral("Seconda"));
    // A vertically centred one-line memo centres the line it shows.
    ReportMemo* centro = r.AddMemo(QStringLiteral("centro"), 10, 30, 100, 4.8);
    centro->fontSize = 8;
    centro->vAlign = VAlign::Center;
    centro->SetText(QStringLiteral("Rossi\nMario"));
    // A memo as high as its lines shows them all.
    ReportMemo* tre = r.AddMemo(QStringLiteral("tre"), 10, 50, 100, 12);
    // Three lines at a spacing of 4 fill the height of 12 exactly, so all three must be printed.
    tre->lineSpacing = 4;
    tre->SetText(QStringLiteral("alfa\nbeta\ngamma"));
    r.Prepare();
    const QString path = folder.Path(QStringLiteral("righe.pdf"));
    ASSERT_TRUE(r.ExportPdf(path, {}));
    const QString text = PdfText(path);
    for (const char* shown : {"Prima", "Seconda", "Rossi", "alfa", "beta", "gamma"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << qPrintable(text);
    for (const char* hidden : {"fantasma", "Mario"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(hidden))) << hidden << qPrintable(text);
    // Nothing of the centred memo is drawn above its box.
    const QImage page = r.RenderImage(0, 254);  // 10 pixels a millimetre
    for (int y = 285; y < 300; ++y)
        for (int x = 100; x < 1100; ++x)
            ASSERT_EQ(page.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST(ReportMemo, PrintingDateOnlyWhereTheDesignAsksForIt)
{
    Report r;
    ReportMemo* footer = r.AddMemo(QStringLiteral("footer"), 0, 0, 150, 6);
    // Only memos with expandDate replace [DATE]; the memo below keeps the placeholder as typed.
    footer->expandDate = true;
    footer->SetText(QStringLiteral("Stampa eseguita in data [DATE]"));
    r.AddMemo(QStringLiteral("user"), 0, 10, 150, 6)->SetText(QStringLiteral("[DATE]"));
    r.Prepare(QDate(2025, 3, 5));
    // The date is printed as day, month and year with two-digit day and month: 5 March 2025
    // becomes 05/03/2025.
    EXPECT_EQ(r.Page(0).Texts(), QStringList({"Stampa eseguita in data 05/03/2025", "[DATE]"}));
    // Without a date the printing day is today's.
    TestFolder folder(QDate(2024, 12, 31));
    r.Prepare();
    EXPECT_EQ(r.Page(0).Texts().at(0), "Stampa eseguita in data 31/12/2024");
    // The design still holds the placeholder for the next printing.
    EXPECT_EQ(footer->Text(), "Stampa eseguita in data [DATE]");
}

TEST(ReportPicture, ScaledToFitWithProportionsKeptFromTheTopLeft)
{
    Report r;
    r.SetPage(QPageLayout::Portrait);
    ReportPicture* wide = r.AddPicture(QStringLiteral("wide"), 10, 10, 60, 38);
    QImage red(297, 184, QImage::Format_RGB32);
    red.fill(Qt::red);
    wide->SetPicture(red);
    // A 297 by 184 picture in a 60 by 38 box is limited by its width: 60 × 184 / 297 ≈ 37.2 mm
    // high, under the box's 38.
    EXPECT_NEAR(wide->FittedRect().width(), 60, 1e-9);
    EXPECT_NEAR(wide->FittedRect().height(), 60.0 * 184 / 297, 1e-9);
    ReportPicture* square = r.AddPicture(QStringLiteral("square"), 10, 60, 60, 38);
    QImage blue(2, 2, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    square->SetPicture(blue);
    // A square picture in the same box is limited by the height: 38 by 38, placed at the box's
    // top-left corner.
    EXPECT_EQ(square->FittedRect(), QRectF(0, 0, 38, 38));

    r.Prepare();
    // At 127 dpi a millimetre is 5 pixels, so a portrait A4 page of 210 by 297 mm renders at 1050
    // by 1485.
    const QImage page = r.RenderImage(0, 127);  // 5 pixels a millimetre
    EXPECT_EQ(page.size(), QSize(1050, 1485));
    EXPECT_EQ(page.pixelColor(15 * 5, 15 * 5), QColor(Qt::red));
    // The point 15 mm across and 96 mm down lies inside the square picture, which covers 60 to 98
    // mm down.
    EXPECT_EQ(page.pixelColor(15 * 5, 60 * 5 + 36 * 5), QColor(Qt::blue));
    // Right of the square picture's fitted width the box stays blank.
    EXPECT_EQ(page.pixelColor(60 * 5, 60 * 5 + 10 * 5), QColor(Qt::white));
}

TEST(ReportLookup, ObjectsAreFoundByNameOnThePageAndInBands)
{
    std::unique_ptr<Report> list = CreateListReport();
    EXPECT_EQ(list->Name(), "Riepilogo dati");
    // Memos are found by name on the page and inside bands alike.
    EXPECT_NE(list->FindMemo(QStringLiteral("txtTitolo")), nullptr);
    EXPECT_NE(list->FindMemo(QStringLiteral("txtRiepilogo")), nullptr);
    EXPECT_NE(list->FindMemo(QStringLiteral("txtPagina")), nullptr);
    EXPECT_NE(list->FindBand(QStringLiteral("MasterData")), nullptr);
    // A band's name is not a memo, so FindMemo returns null for it while FindBand finds it.
    EXPECT_EQ(list->FindMemo(QStringLiteral("MasterData")), nullptr);
    EXPECT_EQ(list->FindMemo(QStringLiteral("txtNessuno")), nullptr);
    auto small = SmallReport();
    EXPECT_EQ(small->FindMemo(QStringLiteral("shpBox")), nullptr);  // a shape, not a memo
    // Find returns objects of any kind.
    EXPECT_NE(small->Find(QStringLiteral("shpBox")), nullptr);
}

TEST(ListReport, HundredLinesSplitAcrossPagesTitleOnceFooterAfterTheLast)
{
    std::unique_ptr<Report> r = CreateListReport();
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("Ric. n. %1").arg(i, 3, 10, QChar(u'0'));
    FillListReport(*r, QStringLiteral("Riepilogo ricevute in archivio"), lines);
    // The lines memo is 1282.2 units (about 339 mm) high, more than a landscape page holds, so the
    // band has to split; the band is 10 units taller than its memo.
    EXPECT_NEAR(UnitsFromMm(r->FindMemo(QStringLiteral("txtRiepilogo"))->Rect().height()), 1282.2, 1e-6);
    EXPECT_NEAR(UnitsFromMm(r->FindBand(QStringLiteral("MasterData"))->Height()), 1292.2, 1e-6);

    r->Prepare(QDate(2024, 3, 15));
    ASSERT_EQ(r->PageCount(), 2);
    QStringList printed;
    for (int p = 0; p < r->PageCount(); ++p) {
        const QStringList texts = r->Page(p).Texts();
        // The title is printed only on the first page and the printing-date footer only on the
        // last.
        EXPECT_EQ(texts.contains("Riepilogo ricevute in archivio"), p == 0) << p;
        EXPECT_EQ(texts.contains("Stampa eseguita in data 15/03/2024"), p == 1) << p;
        for (const QString& t : texts)
            if (t.startsWith(QStringLiteral("Ric. n.")))
                printed += t.split(u'\n');
    }
    // Every line appears exactly once and in order, so the split neither repeats nor drops a line.
    EXPECT_EQ(printed, lines);
    // On the last page the footer comes after the last line.
    const PreparedPage& last = r->Page(1);
    // Both stay 0 if the object is missing, and then the comparison fails.
    double linesBottom = 0, footerTop = 0;
    for (const auto& o : last.objects) {
        if (o->Name() == "txtRiepilogo")
            linesBottom = o->Rect().bottom();
        if (o->Name() == "txtPagina")
            footerTop = o->Rect().top();
    }
    // The footer's top lies below the bottom of the last page's lines, so the two never overlap.
    EXPECT_GT(footerTop, linesBottom);
    // Every part stays inside the printable area (10 mm margins).
    for (int p = 0; p < r->PageCount(); ++p)
        for (const auto& o : r->Page(p).objects)
            EXPECT_LE(o->Rect().bottom(), 200.0 + 1e-6) << o->Name().toStdString() << " page " << p;
}

TEST(ListReport, EmptyListPrintsTitleAndFooterOnOnePage)
{
    std::unique_ptr<Report> r = CreateListReport();
    FillListReport(*r, QStringLiteral("Materiali in esaurimento"), {});
    // With no lines the band keeps only its 10 units beyond the memo, and title and footer fit one
    // page.
    EXPECT_NEAR(UnitsFromMm(r->FindBand(QStringLiteral("MasterData"))->Height()), 10, 1e-9);
    r->Prepare(QDate(2024, 3, 15));
    ASSERT_EQ(r->PageCount(), 1);
    const QStringList texts = r->Page(0).Texts();
    EXPECT_TRUE(texts.contains("Materiali in esaurimento"));
    EXPECT_TRUE(texts.contains("Stampa eseguita in data 15/03/2024"));
}

TEST(ListReport, FixedWidthLinesKeepTheirColumnsAndAreNotWrapped)
{
    std::unique_ptr<Report> r = CreateListReport();
    const QString longLine = QString(200, u'x');
    FillListReport(*r, QStringLiteral("T"), {QStringLiteral("ab  cd"), longLine});
    r->Prepare();
    // The second text of the first page is the lines memo; the first is the title.
    const QString memo = r->Page(0).Texts().at(1);
    const QStringList l = memo.split(u'\n');
    ASSERT_EQ(l.size(), 2);
    // The double space survives, so fixed-width columns keep their alignment.
    EXPECT_EQ(l[0], "ab  cd");
    // 273 mm less the memo's inner gaps hold 160 fixed-width letters of
    // 8 points (1.693 mm each).
    EXPECT_EQ(l[1].size(), 160);
}

TEST(ReportPdf, A4LandscapeWithTheDocumentInformation)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    TestFolder folder;
    auto r = SmallReport();
    r->Prepare();
    const QString path = folder.Path(QStringLiteral("Prova.pdf"));
    // An existing file at the target path must be replaced by the export.
    folder.Write(QStringLiteral("Prova.pdf"), "old content");
    PdfExport exp;
    exp.FileName = path;
    // Title, subject and author are checked below; the fourth field is not.
    exp.info = {QStringLiteral("Ricevuta"), QStringLiteral("Fattura"), QStringLiteral("Talvero"), QStringLiteral("Talvero")};
    ASSERT_TRUE(exp.Export(*r));
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Ricevuta\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Fattura\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Talvero\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    // 842 by 595 points is A4 in landscape, 297 by 210 mm at 72 points an inch.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))))
        << qPrintable(info);
    EXPECT_TRUE(PdfText(path, true).contains(QStringLiteral("Prima riga di prova")));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::Files), QStringList({"Prova.pdf"}));
}

TEST(ReportPdf, AFileThatCannotBeWrittenIsReportedAndNothingIsReplaced)
{
    TestFolder folder;
    auto r = SmallReport();
    r->Prepare();
    // A folder stands where the file should go.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Prova.pdf"))));
    EXPECT_FALSE(r->ExportPdf(folder.Path(QStringLiteral("Prova.pdf")), {}));
    // The failed export must not remove or replace what stood at the path.
    EXPECT_TRUE(QFileInfo(folder.Path(QStringLiteral("Prova.pdf"))).isDir());
    // A folder that does not exist.
    EXPECT_FALSE(r->ExportPdf(folder.Path(QStringLiteral("manca/Prova.pdf")), {}));
    // The text shown when an export fails names the file and asks the user to check that it is not
    // open and that the folder can be written.
    EXPECT_EQ(PdfExportFailureText(QStringLiteral("Prova.pdf")),
              QStringLiteral("Attenzione: il sistema non permette di creare il file Prova.pdf.\n\r\n\r"
                             "Accertarsi che il file non sia già aperto e di possedere i privilegi di scrittura "
                             "nella cartella di installazione del programma."));
}

TEST(ReportPrint, CancelledDialogPrintsNothingAcceptedPrintsEveryPage)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    TestFolder folder;
    PrintToFileHost host;
    host.file = folder.Path(QStringLiteral("stampa.pdf"));
    std::unique_ptr<Report> r = CreateListReport();
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines << QStringLiteral("Riga %1").arg(i);
    FillListReport(*r, QStringLiteral("Titolo della lista"), lines);
    r->Prepare(QDate(2024, 3, 15));

    // The recording host answers the print dialog; refusing it must print nothing and create no
    // file.
    host.acceptPrint = false;
    EXPECT_FALSE(r->Print(nullptr));
    EXPECT_EQ(host.printDialogs, 1);
    EXPECT_FALSE(folder.Exists(QStringLiteral("stampa.pdf")));

    host.acceptPrint = true;
    EXPECT_TRUE(r->Print(nullptr));
    EXPECT_EQ(host.printDialogs, 2);
    ASSERT_TRUE(folder.Exists(QStringLiteral("stampa.pdf")));
    const QString text = PdfText(host.file);
    EXPECT_TRUE(text.contains(QStringLiteral("Titolo della lista")));
    // Every line, also the last one of each page.
    for (int i = 1; i <= 70; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Riga %1\n").arg(i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 15/03/2024")));
    const QString info = Poppler(QStringLiteral("pdfinfo"), {host.file});
    // Seventy lines fill two landscape pages.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << qPrintable(info);
}

// A picture printed like a report: the print dialog with the proposed
// copies, then landscape, one page per copy returned, nothing for none.
TEST(ReportPrint, PictureIsPrintedLandscapeOncePerCopy)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    TestFolder folder;
    PrintToFileHost host;
    host.file = folder.Path(QStringLiteral("figura.pdf"));
    int disegni = 0;
    QRectF area;
    const auto figura = [&](QPainter& painter, const QRectF& page) {
        ++disegni;
        area = page;
        painter.drawText(page, Qt::AlignCenter, QStringLiteral("Figura di prova"));
    };

    struct Caso {
        int copie;
        bool conferma;
        bool risultato;
        int pagine;  // 0: no file
    } casi[] = {{1, true, true, 1}, {3, true, true, 3}, {0, true, true, 0}, {2, false, false, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.copie);
        QFile::remove(host.file);
        host.Clear();
        host.acceptPrint = c.conferma;
        host.printCopies = c.copie;
        disegni = 0;
        QPrinter printer(QPrinter::HighResolution);
        // The printer starts in portrait, so finding landscape afterwards shows that PrintPicture
        // turned it.
        printer.setPageOrientation(QPageLayout::Portrait);
        EXPECT_EQ(PrintPicture(nullptr, printer, figura), c.risultato);
        EXPECT_EQ(host.printDialogs, 1);
        EXPECT_EQ(disegni, c.pagine);
        if (c.pagine == 0) {
            EXPECT_FALSE(folder.Exists(QStringLiteral("figura.pdf")));
            continue;
        }
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        // The painting callback receives the whole page rectangle, wider than it is high.
        EXPECT_GT(area.width(), area.height());  // the whole landscape page
        const QString info = Poppler(QStringLiteral("pdfinfo"), {host.file});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pagine))))
            << qPrintable(info);
        const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        ASSERT_TRUE(size.hasMatch()) << qPrintable(info);
        EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << qPrintable(info);  // landscape
        // The text is drawn once per page, so the count equals the copies printed.
        EXPECT_EQ(PdfText(host.file).count(QStringLiteral("Figura di prova")), c.pagine);
    }
}

// The preview's toolbar in both languages Qt may speak: English (no
// translation loaded) and Italian, the program's own (loaded as the program
// loads it). Print, zoom, full screen, thumbnails, page navigation and
// close are offered; page setup, orientation and facing pages are not.
TEST(ReportPreview, ModalMaximisedPreviewShowsThePreparedPages)
{
    struct Lingua {
        bool italiano;
        std::vector<const char*> visibili;
        std::vector<const char*> nascosti;
    };
    const Lingua lingue[] = {
        {false,
         {"Print", "Zoom in", "Zoom out", "Fit page", "Schermo intero", "Show overview of all pages",
          "Show single page", "First page", "Last page", "Next page", "Previous page", "Chiudi"},
         {"Page setup", "Portrait", "Landscape", "Show facing pages"}},
        {true,
         {"Stampa", "Ingrandisci", "Rimpicciolisci", "Adatta alla pagina", "Schermo intero",
          "Mostra anteprima di tutte le pagine", "Mostra pagina singola", "Prima pagina", "Ultima pagina",
          "Pagina successiva", "Pagina precedente", "Chiudi"},
         {"Impostazione pagina", "Verticale", "Orizzontale", "Mostra pagine affiancate"}},
    };
    for (const Lingua& lingua : lingue) {
        SCOPED_TRACE(lingua.italiano ? "italiano" : "English");
        QTranslator qtItalian;
        // The program's own captions "Schermo intero" and "Chiudi" stay Italian in both languages,
        // while the other captions follow the loaded Qt translation.
        if (lingua.italiano) {  // scripts/test installs Qt's translations: a missing file is a failure
            ASSERT_TRUE(InstallQtItalian(qtItalian)) << "Qt's Italian translation (qtbase_it) not found";
        }
        RecordingHost host;
        std::unique_ptr<Report> r = CreateListReport();
        QStringList lines;
        for (int i = 1; i <= 100; ++i)
            lines << QStringLiteral("Riga %1").arg(i);
        FillListReport(*r, QStringLiteral("Titolo"), lines);
        r->Prepare();
        int pages = -1;
        bool maximised = false;
        double zoom = 0;
        QStringList visibleItems;  // captions and separators in toolbar order
        // The host runs this callback instead of a real modal loop, so the dialog can be inspected
        // and closed while Preview waits; its return value is the dialog's result.
        host.onModal = [&](QDialog& d) {
            maximised = d.windowState().testFlag(Qt::WindowMaximized);
            if (auto* view = d.findChild<QPrintPreviewWidget*>()) {
                // updatePreview lays out the pages now, so pageCount is filled in before the
                // dialog is shown.
                view->updatePreview();
                pages = view->pageCount();
                zoom = view->zoomFactor();
            }
            QHash<QString, QAction*> shown, all;
            for (QToolBar* bar : d.findChildren<QToolBar*>())
                for (QAction* a : bar->actions()) {
                    // Separators are recorded as "|" so the checks after Preview returns can find
                    // empty places left by hidden actions.
                    if (a->isVisible())
                        visibleItems << (a->isSeparator() ? QStringLiteral("|") : a->text());
                    if (!a->isSeparator() && !a->text().isEmpty()) {
                        all.insert(a->text(), a);
                        if (a->isVisible())
                            shown.insert(a->text(), a);
                    }
                }
            for (const char* t : lingua.visibili)
                EXPECT_TRUE(shown.contains(QString::fromUtf8(t))) << t;
            for (const char* t : lingua.nascosti) {
                // Hidden actions must still exist in the toolbar, so a missing entry fails instead
                // of passing as not shown.
                EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << t << " is not in the toolbar at all";
                EXPECT_FALSE(shown.contains(QString::fromUtf8(t))) << t;
            }
            d.show();
            if (QAction* full = shown.value(QStringLiteral("Schermo intero"))) {
                // The full-screen action toggles: one trigger enters full screen and a second one
                // leaves it.
                full->trigger();
                EXPECT_TRUE(d.windowState().testFlag(Qt::WindowFullScreen));
                full->trigger();
                EXPECT_FALSE(d.windowState().testFlag(Qt::WindowFullScreen));
            }
            if (QAction* close = shown.value(QStringLiteral("Chiudi")))
                close->trigger();
            // The close action must hide the dialog.
            EXPECT_FALSE(d.isVisible());
            return 0;
        };
        r->Preview(nullptr);
        ASSERT_EQ(host.modalDialogs.size(), 1u);
        EXPECT_EQ(host.modalDialogs[0], "QPrintPreviewDialog");
        EXPECT_TRUE(maximised);
        EXPECT_EQ(pages, r->PageCount());
        // The preview opens at zoom 1.0.
        EXPECT_DOUBLE_EQ(zoom, 1.0);
        // The hidden groups leave no empty places: no separator first, and
        // never two in a row.
        ASSERT_FALSE(visibleItems.isEmpty());
        EXPECT_NE(visibleItems.first(), QStringLiteral("|"));
        // Joining with spaces turns two separators in a row into "| |".
        EXPECT_FALSE(visibleItems.join(u' ').contains(QStringLiteral("| |"))) << qPrintable(visibleItems.join(u' '));
    }
}

TEST(ReportPdfInfo, IncrementalUpdateKeepsTheDocumentReadable)
{
    auto r = SmallReport();
    r->Prepare();
    const QByteArray plain = r->PdfBytes({});
    // The title has a non-ASCII letter, and the fourth field is empty.
    const QByteArray withInfo = SetPdfDocumentInfo(plain, {QStringLiteral("Tè"), QStringLiteral("S"), QStringLiteral("A"), {}});
    // The original bytes are kept unchanged at the front and the information is appended as an
    // incremental update, whose "/Prev" entry points back to the earlier cross-reference.
    EXPECT_TRUE(withInfo.startsWith(plain));
    EXPECT_TRUE(withInfo.endsWith("%%EOF\n"));
    EXPECT_TRUE(withInfo.contains("/Prev "));
    // Bytes that are not a PDF of this kind are left alone.
    EXPECT_EQ(SetPdfDocumentInfo("not a pdf", {QStringLiteral("T"), {}, {}, {}}), QByteArray("not a pdf"));
}
