#pragma once
// The list report shared by every list window: an A4 landscape page with
// a title band, one data band whose memo receives the list's lines (in a
// fixed-width font, so columns stay aligned) and splits across as many
// pages as needed, and a footer band with the printing date after the
// last line.

#include "platform/report.h"

#include <QStringList>
#include <memory>

class QWidget;

namespace platform {

// Height of one list line in the data memo, in report units.
constexpr double kListLineUnits = 12.822;

// The design, report name "Riepilogo dati": bands `ReportTitle`,
// `MasterData`, `Footer`; memos `txtTitolo`, `txtRiepilogo`, `txtPagina`.
std::unique_ptr<Report> CreateListReport();

// Puts the title and the lines into the design and sizes the data memo
// and its band to the lines (10 units more for the band).
void FillListReport(Report& report, const QString& title, const QStringList& lines);

// Fills, prepares and prints the list through the print dialog; false
// when the dialog was cancelled or the printer failed.
bool PrintListReport(QWidget* parent, const QString& title, const QStringList& lines);

}  // namespace platform
