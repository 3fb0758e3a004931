#pragma once
// The printed item card: one A4 portrait page, report "Scheda informativa",
// with the title "SCHEDA ARTICOLO", 24 rows of caption and value and a
// footer with the date and time of printing. The same design serves the
// printout and "Articolo.pdf".

#include "platform/report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace warehouse {

constexpr int kRigheScheda = 24;

// The captions of the 24 rows, in order ("Codice articolo:" ...).
const QStringList& TitoliScheda();

// The design `repScheda`: an A4 portrait page with 10 mm margins.
std::unique_ptr<platform::Report> CreaReportScheda();

// Fills the title, the 24 captions, the 24 values (trimmed here) and the
// footer from `quando`, then prepares the report.
void RiempiScheda(platform::Report& report, const std::array<QString, kRigheScheda>& valori,
                  const QDateTime& quando);

// The footer: "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString TestoCalce(const QDateTime& quando);

// The document information of "Articolo.pdf".
platform::PdfDocumentInfo InfoPdfScheda();

}  // namespace warehouse
