/*
 * Builds the list report's design in code, fills it with a title and lines, and prints it.
 * CreateListReport makes a title, a data and a footer band, each holding one memo. FillListReport
 * finds those memos and the data band again by the object names given here, so the names in both
 * functions must stay the same. PrintListReport runs create, fill, Prepare and Print in that
 * order, so the design is sized to the lines before it is prepared.
 */
#include "platform/report_list.h"

namespace platform {
namespace {

// One fill shared by the title and footer memos, so both strips match.
const QColor kSlateGrey(112, 128, 144);

}  // namespace

std::unique_ptr<Report> CreateListReport()
{
    auto report = std::make_unique<Report>(QStringLiteral("Riepilogo dati"));
    report->SetPage(QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));

    ReportBand* title = report->AddBand(ReportBand::Type::Title, QStringLiteral("ReportTitle"), MmFromUnits(30.23624));
    ReportMemo* txtTitolo = title->AddMemo(QStringLiteral("txtTitolo"), MmFromUnits(7.55906), MmFromUnits(3.77953),
                                           MmFromUnits(1031.81169), MmFromUnits(18.89765));
    txtTitolo->fontFamily = QStringLiteral("Verdana");
    txtTitolo->fontSize = 9;
    txtTitolo->fontBold = true;
    txtTitolo->color = Qt::white;
    txtTitolo->fill = kSlateGrey;
    txtTitolo->hAlign = HAlign::Center;
    txtTitolo->vAlign = VAlign::Center;
    txtTitolo->SetText(QStringLiteral("Riepilogo"));

    ReportBand* data = report->AddBand(ReportBand::Type::Data, QStringLiteral("MasterData"), MmFromUnits(105.82684));
    // Lets the data band break across pages when the lines outgrow one page; its height here is
    // replaced by FillListReport.
    data->canSplit = true;
    ReportMemo* txtRiepilogo = data->AddMemo(QStringLiteral("txtRiepilogo"), MmFromUnits(11.33859), 0,
                                             MmFromUnits(1031.81169), MmFromUnits(105.82684));
    txtRiepilogo->fontFamily = QStringLiteral("Courier New");
    txtRiepilogo->fontSize = 8;
    // The same per-line figure FillListReport multiplies by the line count, so the memo height
    // matches the lines it shows.
    txtRiepilogo->lineSpacing = MmFromUnits(kListLineUnits);

    ReportBand* footer = report->AddBand(ReportBand::Type::Footer, QStringLiteral("Footer"), MmFromUnits(30.23624));
    ReportMemo* txtPagina = footer->AddMemo(QStringLiteral("txtPagina"), MmFromUnits(11.33859), MmFromUnits(7.55906),
                                            MmFromUnits(1028.03216), MmFromUnits(18.89765));
    txtPagina->fontFamily = QStringLiteral("Verdana");
    txtPagina->fontSize = 8;
    txtPagina->fontBold = true;
    txtPagina->color = Qt::white;
    txtPagina->fill = kSlateGrey;
    txtPagina->hAlign = HAlign::Center;
    txtPagina->vAlign = VAlign::Center;
    txtPagina->expandDate = true;
    txtPagina->SetText(QStringLiteral("Stampa eseguita in data [DATE]"));
    return report;
}

void FillListReport(Report& report, const QString& title, const QStringList& lines)
{
    // A missing title memo is skipped; a missing list memo stops here, leaving the band's height
    // as designed.
    if (ReportMemo* txtTitolo = report.FindMemo(QStringLiteral("txtTitolo")))
        txtTitolo->SetText(title);
    ReportMemo* txtRiepilogo = report.FindMemo(QStringLiteral("txtRiepilogo"));
    if (!txtRiepilogo)
        return;
    txtRiepilogo->SetLines(lines);
    // E.g. 3 lines give MmFromUnits(38.466); an empty list gives a zero-height memo.
    txtRiepilogo->SetHeight(MmFromUnits(double(lines.size()) * kListLineUnits));
    if (ReportBand* band = report.FindBand(QStringLiteral("MasterData")))
        band->SetHeight(txtRiepilogo->Rect().height() + MmFromUnits(10));
}

bool PrintListReport(QWidget* parent, const QString& title, const QStringList& lines)
{
    std::unique_ptr<Report> report = CreateListReport();
    FillListReport(*report, title, lines);
    report->Prepare();
    // The result is Print's own, returned unchanged.
    return report->Print(parent);
}

}  // namespace platform
