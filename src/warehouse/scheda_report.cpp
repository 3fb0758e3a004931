/*
 * Builds and fills the one-page item card report. CreaReportScheda lays out the design: a drawn
 * folder picture, an orange title, 24 numbered teal caption cells with white value cells beside
 * them, two separator lines and an orange footer. RiempiScheda then finds those memos by the names
 * the design gave them. It writes the title, the captions, the trimmed values and the footer, then
 * prepares the report, so it needs a report built by CreaReportScheda. InfoPdfScheda supplies the
 * PDF metadata on its own.
 */
#include "warehouse/scheda_report.h"

#include "common/textutils.h"

#include <QPainter>
#include <QPainterPath>

using platform::HAlign;
using platform::Report;
using platform::ReportMemo;
using platform::VAlign;

namespace warehouse {
namespace {

const QColor kArancio(204, 85, 0);
const QColor kTeal(0, 128, 128);

// Pads to two digits so memo names run from titCampo01 to titCampo24: 7 gives "07", while 100
// would stay "100" because rightJustified does not truncate by default.
QString Due(int k)
{
    return QString::number(k).rightJustified(2, u'0');
}

// The yellow folder in the title's corner.
QImage Cartella()
{
    // Drawn at run time on a 170 x 130 transparent canvas: the tab path first, then the folder
    // body, then a lighter, lower front panel painted over it.
    QImage img(170, 130, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 120, 0), 3));
    p.setBrush(QColor(240, 190, 40));
    QPainterPath linguetta;
    linguetta.moveTo(8, 30);
    linguetta.lineTo(8, 14);
    linguetta.lineTo(60, 14);
    linguetta.lineTo(72, 30);
    linguetta.closeSubpath();
    p.drawPath(linguetta);
    p.drawRoundedRect(QRectF(8, 30, 154, 92), 6, 6);
    p.setBrush(QColor(250, 215, 90));
    p.drawRoundedRect(QRectF(8, 46, 154, 76), 6, 6);
    return img;
}

}  // namespace

const QStringList& TitoliScheda()
{
    // Entry k-1 is the caption of row k, so the list must hold kRigheScheda entries in the same
    // row order as the values the caller passes.
    static const QStringList titoli = {
        QStringLiteral("Codice articolo:"),
        QStringLiteral("Tipologia:"),
        QStringLiteral("Marca:"),
        QStringLiteral("Modello:"),
        QStringLiteral("Descrizione:"),
        QStringLiteral("Accessori:"),
        QStringLiteral("Fornitore:"),
        QStringLiteral("Recapito preferenziale:"),
        QStringLiteral("Data acquisto:"),
        QStringLiteral("Documento acquisto:"),
        QStringLiteral("Modalità ordine merce:"),
        QStringLiteral("Giacenza:"),
        QStringLiteral("Costo:"),
        QStringLiteral("Valore (costo x giacenza):"),
        QStringLiteral("Preavviso sottoscorta:"),
        QStringLiteral("Prezzo:"),
        QStringLiteral("Aliquota IVA:"),
        QStringLiteral("Prezzo con IVA:"),
        QStringLiteral("Collocazione in magazzino:"),
        QStringLiteral("Altezza:"),
        QStringLiteral("Larghezza:"),
        QStringLiteral("Lunghezza:"),
        QStringLiteral("Scadenza:"),
        QStringLiteral("Note:"),
    };
    return titoli;
}

std::unique_ptr<Report> CreaReportScheda()
{
    auto report = std::make_unique<Report>(QStringLiteral("Scheda informativa"));
    report->SetPage(QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    // Every memo gets Arial at the given size and is vertically centred; the lambda captures
    // report by reference and is only called while report is alive.
    auto memo = [&](const QString& nome, double x, double y, double w, double h, double size) {
        ReportMemo* m = report->AddMemo(nome, x, y, w, h);
        m->fontFamily = QStringLiteral("Arial");
        m->fontSize = size;
        m->vAlign = VAlign::Center;
        return m;
    };
    report->AddPicture(QStringLiteral("imgLogo"), 3, 3, 17, 13)->SetPicture(Cartella());
    ReportMemo* titolo = memo(QStringLiteral("txtTitolo"), 23, 3, 165, 9, 16);
    titolo->fill = kArancio;
    titolo->color = Qt::white;
    titolo->hAlign = HAlign::Center;
    report->AddLine(QStringLiteral("linSepara01"), 23, 16, 165, 0);
    for (int k = 1; k <= kRigheScheda; ++k) {
        // Rows sit 10 apart starting at 24: row 1 at 24, row 24 at 254 and ending at 260, above
        // the separator at 265 and the footer at 269.
        const double y = 24 + 10 * (k - 1);
        ReportMemo* t = memo(QStringLiteral("titCampo") + Due(k), 3, y, 52, 6, 9);
        t->fill = kTeal;
        t->color = Qt::white;
        ReportMemo* v = memo(QStringLiteral("txtCampo") + Due(k), 60, y, 128, 6, 10);
        v->fill = Qt::white;
    }
    report->AddLine(QStringLiteral("linSepara02"), 3, 265, 185, 0);
    ReportMemo* calce = memo(QStringLiteral("txtCalce"), 3, 269, 185, 6, 10);
    calce->fill = kArancio;
    calce->color = Qt::white;
    calce->hAlign = HAlign::Center;
    return report;
}

QString TestoCalce(const QDateTime& quando)
{
    // The time is 24-hour with seconds, e.g. 14:05:09.
    return QStringLiteral("Stampa eseguita in data ") + common::FormatDate(quando.date()) +
           QStringLiteral(" alle ore ") + quando.time().toString(QStringLiteral("HH:mm:ss"));
}

void RiempiScheda(Report& report, const std::array<QString, kRigheScheda>& valori, const QDateTime& quando)
{
    // Re-applies portrait orientation and keeps whatever margins the report currently has.
    report.SetPage(QPageLayout::Portrait, report.Margins());
    report.FindMemo(QStringLiteral("txtTitolo"))->SetText(QStringLiteral("SCHEDA ARTICOLO"));
    for (int k = 1; k <= kRigheScheda; ++k) {
        // Captions are written here rather than at design time, indexed k-1 against the 1-based
        // memo numbers.
        report.FindMemo(QStringLiteral("titCampo") + Due(k))->SetText(TitoliScheda()[k - 1]);
        report.FindMemo(QStringLiteral("txtCampo") + Due(k))->SetText(common::Trim(valori[k - 1]));
    }
    report.FindMemo(QStringLiteral("txtCalce"))->SetText(TestoCalce(quando));
    report.Prepare(quando.date());
}

platform::PdfDocumentInfo InfoPdfScheda()
{
    platform::PdfDocumentInfo info;
    info.title = QStringLiteral("Scheda informativa");
    info.subject = QStringLiteral("Scheda informativa");
    info.author = QStringLiteral("Talvero");
    info.creator = QStringLiteral("Talvero");
    return info;
}

}  // namespace warehouse
