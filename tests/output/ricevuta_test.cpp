// The two-copy receipt page and its three dialogs, driven headless: the
// fill from the receipt form's controls by object name, the design's two
// copies, "Ricevuta.pdf" (text, placement, page, document information),
// the question and the open call, the print dialog and the preview.

#include "output/frmanteprimaricevuta.h"
#include "output/frmpdf_ricevuta.h"
#include "output/frmstamparicevuta.h"
#include "output/ricevuta_report.h"
#include "receipts/frmricevute.h"
#include "pdf_tools.h"
#include "recording_host.h"
#include "test_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace output;
using platform::ReportMemo;

namespace {

// One word from pdftotext's bounding-box output, converted from points to millimetres.
struct Word {
    QString text;
    double xMm, yMm;  // top-left corner
    double xMaxMm;    // right edge
};

// The words of a PDF's first page with their places, in millimetres.
std::vector<Word> PdfWords(const QString& path)
{
    // With -bbox, pdftotext writes HTML with one word element per word and its box in points; "-"
    // sends it to standard output instead of a file.
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // The regex captures xMin, yMin and xMax plus the word's text; yMax has to be matched for the
    // element to match, but it is not captured.
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<Word> words;
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        // One point is 1/72 inch, so 25.4/72 turns points into millimetres: 72 pt gives 25.4 mm,
        // and the page's 842 pt width gives about 297 mm.
        const double mm = 25.4 / 72;
        words.push_back({m.captured(4), m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                         m.captured(3).toDouble() * mm});
    }
    return words;
}

// Returns every word whose text equals the search text exactly, in the order pdftotext produced
// them.
std::vector<Word> Find(const std::vector<Word>& words, const QString& text)
{
    std::vector<Word> out;
    for (const Word& w : words)
        if (w.text == text)
            out.push_back(w);
    return out;
}

// The receipt form's controls are either line edits or labels; any other type records a test
// failure, and since FAIL returns from the function, that control is left unset.
void SetText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else
        FAIL() << "not a text control";
}

// The receipt form of the test, created as the program creates it.
class ReceiptOutput : public ::testing::Test {
protected:
    // A fresh form for each test, so no text from an earlier test carries over; TearDown deletes
    // it and nulls the pointer.
    void SetUp() override { frmRicevute = new TfrmRicevute(); }
    void TearDown() override
    {
        delete frmRicevute;
        frmRicevute = nullptr;
    }

    // A saved-looking receipt with every field and all 30 lines.
    void FillFullReceipt()
    {
        TfrmRicevute& f = *frmRicevute;
        f.txtNumRic->setText(QStringLiteral("12/2024"));
        f.txtData->setText(QStringLiteral("15/03/2024"));
        f.txtCliente->setText(QStringLiteral("Rossi Mario"));
        f.txtViaCliente->setText(QStringLiteral("Via Roma 1"));
        f.txtCapCliente->setText(QStringLiteral("20100"));
        f.txtCittaCliente->setText(QStringLiteral("Milano"));
        f.txtProvCliente->setText(QStringLiteral("MI"));
        f.txtCodFiscCliente->setText(QStringLiteral("RSSMRA80A01F205X"));
        f.txtIvaCliente->setText(QStringLiteral("01234567890"));
        f.txtRiferimenti->setText(QStringLiteral("Ordine 45"));
        f.txtPagamento->setText(QStringLiteral("Bonifico"));
        f.txtBanca->setText(QStringLiteral("Banca Sella"));
        f.txtDitta->setText(QStringLiteral("Bianchi Servizi"));
        f.txtViaDitta->setText(QStringLiteral("Corso Italia 9"));
        f.txtCapDitta->setText(QStringLiteral("10121"));
        f.txtCittaDitta->setText(QStringLiteral("Torino"));
        f.txtProvDitta->setText(QStringLiteral("TO"));
        f.txtCodFiscDitta->setText(QStringLiteral("BNCLGU70B02L219K"));
        f.txtIvaDitta->setText(QStringLiteral("09876543210"));
        f.txtLibero01->setText(QStringLiteral("Tel. 011 555"));
        f.txtLibero02->setText(QStringLiteral("info@bianchi.it"));
        f.txtNote->setText(QStringLiteral("Consegna a domicilio"));
        for (int k = 1; k <= 30; ++k) {
            // arg with width 2 and fill '0' pads the line number, so k=7 gives "Articolo07
            // descrizione" and k=30 gives "Articolo30 descrizione".
            f.Desc(k)->setText(QStringLiteral("Articolo%1 descrizione").arg(k, 2, 10, QChar(u'0')));
            f.Prezzo(k)->setText(QStringLiteral("%1,50").arg(k));
        }
        // The totals are set as fixed text, not computed from the lines.
        f.txtTotCorrispettivi->setText(QStringLiteral("480,00"));
        f.txtAcconti->setText(QStringLiteral("10,00"));
        f.txtTassa->setText(QStringLiteral("2,00"));
        f.txtTotale->setText(QStringLiteral("472,00"));
    }

    TestFolder folder;
};

// Shows the dialog (its show handler runs) and presses its action.
int ShowAndPress(QDialog& d)
{
    // Showing runs the dialog's show handler before the click, as a real modal dialog would; the 0
    // becomes the modal result the host returns.
    d.show();
    static_cast<TDialogoRicevuta&>(d).btnStampa->Click();
    return 0;
}

ReportMemo* Memo(TDialogoRicevuta& d, const QString& name)
{
    // EXPECT_NE only records a failure and still returns null, so callers that go on to use the
    // memo must check it first, as the fill test does with ASSERT_NE.
    ReportMemo* m = d.repDuplice->FindMemo(name);
    EXPECT_NE(m, nullptr) << name.toStdString();
    return m;
}

}  // namespace

TEST(ReceiptDesign, TwoCopiesWithEveryFilledObjectAndTheirDifferences)
{
    // The flag chooses the tinted design: true gives the filled number boxes used for print and
    // preview, false the unfilled one used for the PDF, as the tint checks at the end show.
    auto r = CreaReportRicevuta(true);
    EXPECT_EQ(r->Name(), "Ricevuta");
    EXPECT_EQ(r->Orientation(), QPageLayout::Landscape);
    EXPECT_EQ(r->PaperSize(), QSizeF(297, 210));
    EXPECT_EQ(r->Margins(), QMarginsF(0, 0, 0, 0));
    const std::vector<TestoMemo> testi = TestiRicevuta(RicevutaStampa());
    // Every text memo exists once with "_A" and once with "_B", so 80 texts must give 160 memos.
    ASSERT_EQ(testi.size(), 80u);
    int memos = 0;
    for (const char* s : {"_A", "_B"})
        for (const TestoMemo& t : testi)
            memos += r->FindMemo(t.memo + QString::fromLatin1(s)) != nullptr;
    EXPECT_EQ(memos, 160);
    EXPECT_NE(r->FindPicture(QStringLiteral("imgLogo_A")), nullptr);
    EXPECT_NE(r->FindPicture(QStringLiteral("imgLogo_B")), nullptr);
    // The stamp-duty box is on the customer's copy only.
    for (const char* name : {"Shape14", "Memo9", "Memo10"})
        EXPECT_LT(r->Find(QString::fromLatin1(name))->Rect().right(), 145) << name;
    EXPECT_EQ(r->FindMemo(QStringLiteral("Memo9"))->Text(), "BOLLO VIGENTE");
    EXPECT_EQ(r->FindMemo(QStringLiteral("titCopia_A"))->Text(), "COPIA PER IL CLIENTE");
    // Copy B's title is an object named Memo18, not titCopia_B.
    EXPECT_EQ(r->FindMemo(QStringLiteral("Memo18"))->Text(), "COPIA PER LA DITTA EMITTENTE");

    // Each rectangle is x, y, width, height in millimetres. For example, txtNumRic sits at 76 on
    // copy A and 216 on copy B, 140 apart; txtDesc17 is only 49.6 wide on A but 100 on B; Line2
    // has zero width, so it is a vertical line.
    struct Place {
        const char* name;
        QRectF rect;
    } places[] = {
        {"txtNumRic_A", {76, 13, 65, 4}},        {"txtNumRic_B", {216, 13, 65, 4}},
        {"txtDesc16_A", {13, 133, 106.2, 3.2}},  {"txtDesc17_A", {69.6, 136, 49.6, 3.2}},
        {"txtDesc17_B", {153, 136, 100, 3.2}},   {"txtPrezzo30_A", {122, 175, 19.8, 3.2}},
        {"txtPrezzo01_B", {256, 88, 26, 3.2}},   {"Line2", {254.5, 82, 0, 96.8}},
        {"txtTotale_B", {257, 192.2, 24.5, 3.2}}, {"Memo8", {150, 201.2, 135, 2.8}},
        {"imgLogo_B", {152, 12, 60, 38}},       {"Memo25", {256, 83, 25.8, 3.2}},
    };
    for (const Place& p : places) {
        const platform::ReportObject* o = r->Find(QString::fromLatin1(p.name));
        ASSERT_NE(o, nullptr) << p.name;
        // The 1e-9 tolerance makes each coordinate an exact match, allowing only for
        // floating-point rounding.
        EXPECT_NEAR(o->Rect().x(), p.rect.x(), 1e-9) << p.name;
        EXPECT_NEAR(o->Rect().y(), p.rect.y(), 1e-9) << p.name;
        EXPECT_NEAR(o->Rect().width(), p.rect.width(), 1e-9) << p.name;
        EXPECT_NEAR(o->Rect().height(), p.rect.height(), 1e-9) << p.name;
    }
    EXPECT_EQ(r->FindMemo(QStringLiteral("txtPrezzo05_A"))->hAlign, platform::HAlign::Right);
    EXPECT_DOUBLE_EQ(r->FindMemo(QStringLiteral("txtCodFiscDitta_B"))->fontSize, 6);

    // Print and preview tint the number boxes; the PDF leaves them unfilled.
    auto tint = [](const platform::Report& rep, const char* name) {
        // The static_cast assumes the named object is a shape; an invalid QColor means the shape
        // has no fill.
        return static_cast<const platform::ReportShape*>(rep.Find(QString::fromLatin1(name)))->fill;
    };
    EXPECT_EQ(tint(*r, "shpNumRic_A"), QColor(240, 248, 255));
    EXPECT_EQ(tint(*r, "shpNumRic_B"), QColor(245, 245, 220));
    auto pdf = CreaReportRicevuta(false);
    EXPECT_FALSE(tint(*pdf, "shpNumRic_A").isValid());
    EXPECT_FALSE(tint(*pdf, "shpNumRic_B").isValid());
    // Shape10 keeps its fill even in the PDF design; only the two number boxes lose theirs.
    EXPECT_EQ(tint(*pdf, "Shape10"), QColor(245, 245, 220));
}

TEST_F(ReceiptOutput, FillCopiesEveryControlIntoItsMemoInBothCopies)
{
    TfrmRicevute& f = *frmRicevute;
    const struct {
        QWidget* control;
        const char* text;
    } controls[] = {
        {f.txtNumRic, " 7/2024 "},       {f.txtData, "05/03/2025"},     {f.txtCliente, "  Verdi Anna"},
        {f.txtViaCliente, "Via Po 3 "},  {f.txtCapCliente, "00100"},    {f.txtCittaCliente, "Roma"},
        {f.txtProvCliente, "RM"},        {f.txtCodFiscCliente, "VRDNNA"}, {f.txtIvaCliente, "123"},
        {f.txtRiferimenti, "Rif 9"},     {f.txtPagamento, "Contanti"},  {f.txtBanca, "BPM"},
        {f.txtDitta, "Ditta Srl"},       {f.txtViaDitta, "Via Uno"},    {f.txtCapDitta, "10100"},
        {f.txtCittaDitta, "Torino"},     {f.txtProvDitta, "TO"},        {f.txtCodFiscDitta, "DTTSRL"},
        {f.txtIvaDitta, "456"},          {f.txtLibero01, "Libero uno"}, {f.txtLibero02, "\tLibero due"},
        {f.txtNote, "Nota"},             {f.txtDesc01, "Prima riga"},   {f.txtPrezzo01, "10,00"},
        {f.txtDesc18, "Riga diciotto"},  {f.txtPrezzo30, "3,1234"},     {f.txtTotCorrispettivi, "13,12"},
        {f.txtAcconti, "1,00"},          {f.txtTassa, "2,00"},          {f.txtTotale, "14,12"},
    };
    for (const auto& c : controls)
        SetText(c.control, QString::fromUtf8(c.text));

    const struct {
        const char* memo;
        const char* text;
        bool bold;
    } memos[] = {
        {"txtNumRic", "Ricevuta n. 7/2024", true},
        {"txtData", "Data emissione:  05/03/2025", true},
        {"txtCliente", "Verdi Anna", false},
        {"txtViaCliente", "Via Po 3", false},
        {"txtCittaCliente", "00100 Roma RM", false},
        {"txtCodFiscCliente", "C.F. VRDNNA   P.Iva: 123", false},
        {"txtRiferimenti", "Rif. Rif 9", false},
        {"txtPagamento", "Pagamento: Contanti", false},
        {"txtBanca", "Banca: BPM", false},
        {"txtDitta", "Ditta Srl", false},
        {"txtViaDitta", "Via Uno", false},
        {"txtCittaDitta", "10100 Torino TO", false},
        {"txtCodFiscDitta", "C.F. DTTSRL   P.Iva: 456", false},
        {"txtLibero01", "Libero uno", false},
        {"txtLibero02", "Libero due", false},
        {"txtNote", "Nota", false},
        {"txtDesc01", "Prima riga", false},
        {"txtPrezzo01", "10,00", false},
        {"txtDesc02", "", false},
        {"txtPrezzo02", "", false},
        {"txtDesc18", "Riga diciotto", false},
        {"txtPrezzo18", "", false},
        {"txtDesc30", "", false},
        {"txtPrezzo30", "3,1234", false},
        {"txtTotCorrispettivi", "13,12", false},
        {"txtAcconti", "1,00", false},
        {"txtTassa", "2,00", false},
        {"txtTotale", "14,12", false},
    };

    TfrmStampaRicevuta dlg;
    // Placeholders that must never reach the page.
    for (const char* s : {"_A", "_B"})
        Memo(dlg, QStringLiteral("txtDesc02") + QString::fromLatin1(s))->SetText(QStringLiteral("Memo"));
    // RiempiEPrepara reads the form's controls and writes each value into both the "_A" and the
    // "_B" memo.
    dlg.RiempiEPrepara();
    for (const char* s : {"_A", "_B"})
        for (const auto& m : memos) {
            const QString name = QString::fromLatin1(m.memo) + QString::fromLatin1(s);
            ReportMemo* memo = Memo(dlg, name);
            ASSERT_NE(memo, nullptr);
            EXPECT_EQ(memo->Text(), QString::fromUtf8(m.text)) << name.toStdString();
            EXPECT_EQ(memo->BoldWrapped(), m.bold) << name.toStdString();
        }
}

TEST_F(ReceiptOutput, EmptyFieldsGiveTheLiteralPiecesOnly)
{
    // Only these two controls are cleared here; the test relies on every other control of a new
    // form being empty.
    frmRicevute->txtAcconti->clear();
    frmRicevute->txtTassa->clear();
    const RicevutaStampa r = RicevutaDaForm();
    const std::vector<TestoMemo> t = TestiRicevuta(r);
    auto text = [&](const char* memo) {
        for (const TestoMemo& m : t)
            if (m.memo == QLatin1String(memo))
                return m.text;
        // A name that is not found returns a marker text, so it fails the comparison instead of
        // passing as an empty string.
        return QStringLiteral("<missing>");
    };
    // The city line joins CAP, city and province with one blank each, so three empty parts leave
    // two blanks.
    EXPECT_EQ(text("txtCittaCliente"), "  ");
    EXPECT_EQ(text("txtCittaDitta"), "  ");
    // "C.F. " plus the empty code plus "   P.Iva: " gives four blanks between "C.F." and "P.Iva:".
    EXPECT_EQ(text("txtCodFiscCliente"), "C.F.    P.Iva: ");
    EXPECT_EQ(text("txtRiferimenti"), "Rif. ");
    EXPECT_EQ(text("txtNumRic"), "Ricevuta n. ");
    // The amounts have no prefix, so an empty field gives an empty memo.
    EXPECT_EQ(text("txtTotale"), "");
    EXPECT_EQ(text("txtPrezzo17"), "");
}

TEST_F(ReceiptOutput, PdfWritesBothCopiesOnOneLandscapePageAndOffersToOpenIt)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    RecordingHost host;
    FillFullReceipt();
    bool closed = false;
    host.onModal = [&](QDialog& d) {
        ShowAndPress(d);
        closed = !d.isVisible();
        return 0;
    };
    ApriPDFRicevuta(frmRicevute);
    // The PDF path opens only its own dialog; no other modal dialog appears.
    ASSERT_EQ(host.modalDialogs, std::vector<QString>({"TfrmPDF_Ricevuta"}));
    const QString path = folder.Path(QStringLiteral("Ricevuta.pdf"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.questions, std::vector<QString>({QString::fromUtf8(
                                  "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                  "Si vuole aprire il file?")}));
    // The file is opened exactly once, by its full path in the test folder, after the success
    // question.
    EXPECT_EQ(host.opened, std::vector<QString>({path}));
    EXPECT_TRUE(closed);

    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    // 842 x 595 points is A4 turned sideways, matching the 297 by 210 mm landscape design.
    for (const char* line : {"Title:\\s+Ricevuta\\n", "Subject:\\s+Fattura\\n", "Author:\\s+Talvero\\n",
                             "Pages:\\s+1\\n", "Page size:\\s+842 x 595 pts \\(A4\\)"})
        EXPECT_TRUE(info.contains(QRegularExpression(QString::fromLatin1(line)))) << line << qPrintable(info);

    // pdftotext gives runs of blanks as one blank.
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
    for (const char* s : {"COPIA PER IL CLIENTE", "COPIA PER LA DITTA EMITTENTE", "BOLLO VIGENTE", "Spettabile",
                          "TOTALE CORRISPETTIVI:", "FIRMA PER QUIETANZA"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s;
    // Each filled value must appear exactly twice, once per copy; after simplified, the two blanks
    // after "Data emissione:" count as one.
    for (const char* s : {"Ricevuta n. 12/2024", "Data emissione: 15/03/2024", "Rossi Mario", "20100 Milano MI",
                          "C.F. RSSMRA80A01F205X P.Iva: 01234567890", "Pagamento: Bonifico", "Bianchi Servizi",
                          "Consegna a domicilio", "472,00", "Articolo01 descrizione", "Articolo30"})
        EXPECT_EQ(text.count(QString::fromLatin1(s)), 2) << s;

    // Each field where the layout puts it, on both copies (the text starts
    // at the memo's left edge plus its inner gap).
    const std::vector<Word> words = PdfWords(path);
    // Each entry gives a word, the left edge and top of its memo on copy A, and the memo's height,
    // all in millimetres.
    const struct {
        const char* word;
        double x, y, h;  // memo left edge and box, copy A
    } at[] = {
        {"Rossi", 75.9, 30, 4.8},     {"Bianchi", 12, 51, 4},       {"Spettabile", 74.5, 26, 3.2},
        {"Articolo01", 13, 88, 3.2},  {"Articolo17", 69.6, 136, 3.2}, {"Consegna", 13, 76.6, 3},
        {"Pagamento:", 74, 58.4, 4.4},  {"COPIA", 75, 69, 3.8},
    };
    for (const auto& a : at) {
        std::vector<Word> found = Find(words, QString::fromLatin1(a.word));
        if (QLatin1String(a.word) == QLatin1String("COPIA"))
            found.resize(std::min<size_t>(found.size(), 2));
        ASSERT_EQ(found.size(), 2u) << a.word;
        std::sort(found.begin(), found.end(), [](const Word& l, const Word& r) { return l.xMm < r.xMm; });
        const double dxB = QLatin1String(a.word) == QLatin1String("Articolo17") ? 153 - 69.6 : 140;
        if (QLatin1String(a.word) != QLatin1String("COPIA")) {
            // The text starts 0.53 mm inside the memo's left edge; the 0.6 mm tolerance allows for
            // font metrics.
            EXPECT_NEAR(found[0].xMm, a.x + 0.53, 0.6) << a.word;
            EXPECT_NEAR(found[1].xMm, a.x + dxB + 0.53, 0.6) << a.word;
        }
        for (const Word& w : found) {
            // A word's top must lie between 0.8 mm above the memo's top and the memo's bottom
            // edge.
            EXPECT_GE(w.yMm, a.y - 0.8) << a.word;
            EXPECT_LE(w.yMm, a.y + a.h) << a.word;
        }
    }
    // The amounts are right-aligned against their column's right edge.
    std::vector<Word> amounts = Find(words, QStringLiteral("30,50"));
    ASSERT_EQ(amounts.size(), 2u);
    std::sort(amounts.begin(), amounts.end(), [](const Word& l, const Word& r) { return l.xMm < r.xMm; });
    // A right-aligned amount ends 0.53 mm inside the right edge: 122 + 19.8 - 0.53 = 141.27 on
    // copy A and 256 + 26 - 0.53 = 281.47 on copy B.
    EXPECT_NEAR(amounts[0].xMaxMm, 122 + 19.8 - 0.53, 0.6);
    EXPECT_NEAR(amounts[1].xMaxMm, 256 + 26 - 0.53, 0.6);
    EXPECT_NEAR(amounts[0].yMm, 88 + 3 * 29, 0.8);
}

TEST_F(ReceiptOutput, AnsweringNoKeepsTheDialogOpenAndPressingAgainRewritesTheFile)
{
    RecordingHost host;
    FillFullReceipt();
    // No is answered to both success questions, so each press leaves the dialog open and opens
    // nothing.
    host.answers = {false, false};
    const QString path = folder.Path(QStringLiteral("Ricevuta.pdf"));
    folder.Write(QStringLiteral("Ricevuta.pdf"), "an older receipt");
    host.onModal = [&](QDialog& d) {
        auto& dlg = static_cast<TfrmPDF_Ricevuta&>(d);
        dlg.show();
        dlg.btnStampa->Click();
        EXPECT_TRUE(dlg.isVisible());
        // The older placeholder content has been replaced by a real PDF.
        EXPECT_TRUE(folder.Read(QStringLiteral("Ricevuta.pdf")).startsWith("%PDF"));
        // The file is removed before the second press, so the PDF found afterwards must come from
        // that press.
        QFile::remove(path);
        // The customer is changed while the dialog is open; finding the new name in the file shows
        // each press refills from the form.
        frmRicevute->txtCliente->setText(QStringLiteral("Secondo Cliente"));
        dlg.btnStampa->Click();
        EXPECT_TRUE(dlg.isVisible());
        // The cancel button is the only thing that closes the dialog here.
        dlg.btnAnnulla->Click();
        EXPECT_FALSE(dlg.isVisible());
        return 0;
    };
    ApriPDFRicevuta(frmRicevute);
    EXPECT_EQ(host.questions.size(), 2u);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(folder.Read(QStringLiteral("Ricevuta.pdf")).startsWith("%PDF"));
    if (HavePoppler()) {
        EXPECT_TRUE(Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).contains("Secondo Cliente"));
    }
}

TEST_F(ReceiptOutput, AFailedExportWarnsAndAsksNothing)
{
    RecordingHost host;
    FillFullReceipt();
    // A directory named Ricevuta.pdf stands where the PDF should go, so the file cannot be
    // created.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Ricevuta.pdf"))));
    bool open = false;
    host.onModal = [&](QDialog& d) {
        ShowAndPress(d);
        open = d.isVisible();
        return 0;
    };
    ApriPDFRicevuta(frmRicevute);
    EXPECT_TRUE(open);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.opened.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Warning);
    // Only the warning's start and the file name are checked, not the full message.
    EXPECT_TRUE(host.messages[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("Ricevuta.pdf")));
}

TEST_F(ReceiptOutput, UserTextIsPrintedLiterally)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    RecordingHost host;
    FillFullReceipt();
    frmRicevute->txtNumRic->setText(QStringLiteral("<i>3</b>"));
    frmRicevute->txtData->setText(QStringLiteral("[DATE]"));
    // Tags, an entity-like ampersand and bracketed words must appear verbatim twice, so none of
    // them is rendered as markup or replaced with a value.
    frmRicevute->txtNote->setText(QStringLiteral("<b>urgente</b> [Page#] & <br>"));
    frmRicevute->txtDesc05->setText(QStringLiteral("Cavo <5m> [x]"));
    // The free function works as the handler directly, since it already has the (QDialog&) -> int
    // shape.
    host.onModal = ShowAndPress;
    ApriPDFRicevuta(frmRicevute);
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {folder.Path(QStringLiteral("Ricevuta.pdf")), QStringLiteral("-")}).simplified();
    for (const char* s : {"Ricevuta n. <i>3</b>", "Data emissione: [DATE]", "<b>urgente</b> [Page#] & <br>",
                          "Cavo <5m> [x]"})
        EXPECT_EQ(text.count(QString::fromLatin1(s)), 2) << s << qPrintable(text);
}

TEST_F(ReceiptOutput, LongDescriptionsAreCutOnlyWhereTheColumnIsNarrow)
{
    // 55 capitals, wide enough to overflow the narrow column.
    const QString lungo = QString(55, u'M');
    frmRicevute->txtDesc17->setText(lungo);
    frmRicevute->txtDesc03->setText(lungo);
    TfrmStampaRicevuta dlg;
    dlg.RiempiEPrepara();
    ASSERT_EQ(dlg.repDuplice->PageCount(), 1);
    QHash<QString, QString> printed;
    for (const auto& o : dlg.repDuplice->Page(0).objects)
        if (o->GetKind() == platform::ReportObject::Kind::Memo)
            printed[o->Name()] = static_cast<const ReportMemo&>(*o).Text();
    EXPECT_LT(printed["txtDesc17_A"].size(), 55);
    EXPECT_TRUE(lungo.startsWith(printed["txtDesc17_A"]));
    EXPECT_GT(printed["txtDesc17_B"].size(), printed["txtDesc17_A"].size() + 20);
    EXPECT_GT(printed["txtDesc03_A"].size(), printed["txtDesc17_B"].size());
}

TEST_F(ReceiptOutput, LogoFromLogoBmpOrTheEuroPictureOnBothCopies)
{
    RecordingHost host;
    // The handler fills and prepares the dialog without pressing its action, so nothing is written
    // and only the loaded logo is inspected.
    host.onModal = [](QDialog& d) {
        d.show();
        static_cast<TDialogoRicevuta&>(d).RiempiEPrepara();
        return 0;
    };
    // No "Logo.bmp": the built-in picture.
    {
        TfrmPDF_Ricevuta dlg;
        platform::ShowModal(dlg);
        // Without Logo.bmp in the folder, both the dialog's image and the two report pictures show
        // the built-in Euro picture.
        EXPECT_EQ(dlg.imgLogo->Bitmap(), platform::EuroLogo());
        EXPECT_EQ(dlg.repDuplice->FindPicture(QStringLiteral("imgLogo_A"))->Picture(), platform::EuroLogo());
        EXPECT_EQ(dlg.repDuplice->FindPicture(QStringLiteral("imgLogo_B"))->Picture(), platform::EuroLogo());
    }
    // A red logo: on both copies of the page.
    QImage red(60, 38, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.Path(QStringLiteral("Logo.bmp")), "BMP"));
    {
        TfrmStampaRicevuta dlg;
        platform::ShowModal(dlg);
        // 127 dots per inch is 127 / 25.4 = 5 pixels a millimetre, so (20, 20) mm lies inside copy
        // A's logo, (160, 20) mm inside copy B's box (152 to 212 by 12 to 50), and (100, 110) mm
        // outside both.
        const QImage page = dlg.repDuplice->RenderImage(0, 127);  // 5 pixels a millimetre
        EXPECT_EQ(page.pixelColor(20 * 5, 20 * 5), QColor(Qt::red));
        EXPECT_EQ(page.pixelColor(160 * 5, 20 * 5), QColor(Qt::red));
        EXPECT_EQ(page.pixelColor(100 * 5, 110 * 5), QColor(Qt::white));
    }
    // A corrupt file: the built-in picture again, no message.
    folder.Write(QStringLiteral("Logo.bmp"), "BM not really a bitmap");
    {
        TfrmAnteprimaRicevuta dlg;
        platform::ShowModal(dlg);
        EXPECT_EQ(dlg.imgLogo->Bitmap(), platform::EuroLogo());
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReceiptOutput, PrintGoesThroughThePrintDialogCancelPrintsNothing)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    PrintToFileHost host;
    host.file = folder.Path(QStringLiteral("stampa.pdf"));
    FillFullReceipt();
    bool closed = false;
    host.onModal = [&](QDialog& d) {
        ShowAndPress(d);
        closed = !d.isVisible();
        return 0;
    };
    // Cancelling the print dialog still closes the receipt dialog but writes no output.
    host.acceptPrint = false;
    ApriStampaRicevuta(frmRicevute);
    EXPECT_EQ(host.printDialogs, 1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(folder.Exists(QStringLiteral("stampa.pdf")));

    host.acceptPrint = true;
    closed = false;
    ApriStampaRicevuta(frmRicevute);
    // Each run opens exactly one print dialog; it is counted in printDialogs, not recorded in
    // modalDialogs.
    EXPECT_EQ(host.printDialogs, 2);
    EXPECT_TRUE(closed);
    const QString text = Poppler(QStringLiteral("pdftotext"), {host.file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("COPIA PER IL CLIENTE")));
    EXPECT_EQ(text.count(QStringLiteral("Rossi Mario")), 2);
    EXPECT_EQ(host.modalDialogs, std::vector<QString>({"TfrmStampaRicevuta", "TfrmStampaRicevuta"}));
    // Printing never creates the PDF export file.
    EXPECT_FALSE(folder.Exists(QStringLiteral("Ricevuta.pdf")));
}

TEST_F(ReceiptOutput, PreviewShowsTheOnePageModallyThenTheDialogCloses)
{
    RecordingHost host;
    FillFullReceipt();
    int pages = -1;
    bool closed = false;
    host.onModal = [&](QDialog& d) {
        // The nested preview dialog contains a QPrintPreviewWidget; updatePreview renders the
        // pages so pageCount is meaningful.
        if (auto* view = d.findChild<QPrintPreviewWidget*>()) {
            view->updatePreview();
            pages = view->pageCount();
            return 0;
        }
        ShowAndPress(d);
        closed = !d.isVisible();
        return 0;
    };
    ApriAnteprimaRicevuta(frmRicevute);
    // The preview opens from within the press, after the receipt dialog, and the receipt dialog
    // closes once the preview returns.
    EXPECT_EQ(host.modalDialogs, std::vector<QString>({"TfrmAnteprimaRicevuta", "QPrintPreviewDialog"}));
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(folder.Exists(QStringLiteral("Ricevuta.pdf")));
}

TEST_F(ReceiptOutput, DialogsCarryTheirCaptionsAndAreOwnedByTheReceiptForm)
{
    RecordingHost host;
    std::vector<std::pair<QString, QString>> seen;
    host.onModal = [&](QDialog& d) {
        auto& dlg = static_cast<TDialogoRicevuta&>(d);
        // Each dialog's parent is the receipt form itself.
        EXPECT_EQ(d.parentWidget(), frmRicevute);
        seen.push_back({d.windowTitle(), dlg.btnStampa->text()});
        // "Annulla" comes first in the tab order and has the focus.
        d.show();
        EXPECT_EQ(d.focusWidget(), dlg.btnAnnulla) << qPrintable(d.windowTitle());
        // Every picture, shown or hidden, has a name.
        for (QLabel* picture : d.findChildren<QLabel*>())
            if (!picture->pixmap().isNull() || qobject_cast<platform::TPicture*>(picture)) {
                EXPECT_FALSE(picture->accessibleName().isEmpty()) << qPrintable(d.windowTitle());
            }
        // Hiding without pressing leaves the action unused, so nothing below is asked, printed or
        // written.
        d.hide();
        return 0;
    };
    ApriStampaRicevuta(frmRicevute);
    ApriAnteprimaRicevuta(frmRicevute);
    ApriPDFRicevuta(frmRicevute);
    const std::vector<std::pair<QString, QString>> expected = {
        {" Stampa ricevuta corrente", "Stampa"},
        {" Anteprima di stampa ricevuta corrente", "Mostra anteprima"},
        {" Esportazione ricevuta corrente in PDF", "Crea PDF"},
    };
    EXPECT_EQ(seen, expected);
    // Nothing is written and nothing is asked without the action.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(host.printDialogs, 0);
    EXPECT_FALSE(folder.Exists(QStringLiteral("Ricevuta.pdf")));
}
