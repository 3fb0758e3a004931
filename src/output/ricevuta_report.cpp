/*
 * Builds and fills the receipt report: two copies of one receipt side by side on a landscape page,
 * copy A for the customer on the left and copy B for the issuing firm 140 mm to its right.
 * CreaReportRicevuta lays out the empty design through Copia, TestiRicevuta turns a RicevutaStampa
 * into texts keyed by memo name, and RiempiRicevuta writes each text into both copies. The two
 * halves are tied only by names: a design memo is a text name plus "_A" or "_B", so the create
 * step must run before the fill and both must build names the same way.
 */
#include "output/ricevuta_report.h"

#include "common/textutils.h"

using common::Trim;
using platform::HAlign;
using platform::Report;
using platform::ReportMemo;
using platform::ReportShape;
using platform::VAlign;

namespace output {
namespace {

// Pads the line number to two digits (3 gives "03", 12 stays "12"; three digits are kept whole);
// building and filling both use it, so memo names match.
QString Due(int k)
{
    return QString::number(k).rightJustified(2, u'0');
}

// One copy of the receipt: the layout of copy A, moved `dx` millimetres
// to the right for copy B, with the differences of copy B (no stamp-duty
// box, full-width descriptions, wider amount column, its own names).
class Copia {
public:
    // Copy B's offset of 140 puts its frame at 150 to 285 mm, against 10 to 145 for copy A; each
    // copy gets its own tint.
    Copia(Report& report, bool copiaB, bool numeroColorato)
        : m_report(report), m_b(copiaB), m_dx(copiaB ? 140 : 0),
          m_tinta(copiaB ? QColor(245, 245, 220) : QColor(240, 248, 255)), m_numeroColorato(numeroColorato)
    {
    }

    // Every element the fill writes is named with the suffix `s`; fixed texts and shapes take a
    // per-copy name from Nome, so no name repeats between the copies.
    void Costruisci()
    {
        const QString s = m_b ? QStringLiteral("_B") : QStringLiteral("_A");
        // The frame is four lines of zero height or width: the top at y 10 and bottom at y 198,
        // 135 long; the sides at x 10 and 145, 188 tall.
        Linea(QStringLiteral("lineTop") + s, 10, 10, 135, 0);
        Linea(QStringLiteral("lineBottom") + s, 10, 198, 135, 0);
        Linea(QStringLiteral("lineLeft") + s, 10, 10, 0, 188);
        Linea(QStringLiteral("lineRight") + s, 145, 10, 0, 188);
        m_report.AddPicture(QStringLiteral("imgLogo") + s, m_dx + 12, 12, 60, 38);

        // The number box is tinted only when asked; otherwise it gets a default-constructed
        // colour.
        Riquadro(QStringLiteral("shpNumRic") + s, 74, 12, 69, 11, m_numeroColorato ? m_tinta : QColor());
        Campo(QStringLiteral("txtNumRic") + s, 76, 13, 65, 4, 9);
        Campo(QStringLiteral("txtData") + s, 76, 17.4, 65, 4, 9);

        Riquadro(Nome("icoBollo_A", "Shape3"), 74, 25, 69, 21, QColor());
        Fisso(Nome("Memo1", "Memo19"), 74.5, 26, 65, 3.2, 7, QStringLiteral("Spettabile"));
        Campo(QStringLiteral("txtCliente") + s, 75.9, 30, 65, 4.8, 8, VAlign::Center);
        Campo(QStringLiteral("txtViaCliente") + s, 76, 35, 65, 4.8, 8, VAlign::Center);
        Campo(QStringLiteral("txtCittaCliente") + s, 76, 40, 65, 4.8, 8, VAlign::Center);
        Riquadro(Nome("Shape1", "Shape6"), 74, 47, 69, 7, Qt::white);
        Campo(QStringLiteral("txtCodFiscCliente") + s, 76, 48.3, 65, 4.8, 7, VAlign::Center);
        Campo(QStringLiteral("txtRiferimenti") + s, 74, 54.4, 69, 4.4, 7, VAlign::Center);
        Campo(QStringLiteral("txtPagamento") + s, 74, 58.4, 69, 4.4, 7, VAlign::Center);
        Campo(QStringLiteral("txtBanca") + s, 74, 63, 69, 4.4, 7, VAlign::Center);

        Campo(QStringLiteral("txtDitta") + s, 12, 51, 60, 4, 7, VAlign::Center);
        Campo(QStringLiteral("txtViaDitta") + s, 12, 55, 60, 4, 7, VAlign::Center);
        Campo(QStringLiteral("txtCittaDitta") + s, 12, 59, 60, 4, 7, VAlign::Center);
        Campo(QStringLiteral("txtCodFiscDitta") + s, 12, 63, 60, 4, 6, VAlign::Center);
        Campo(QStringLiteral("txtLibero01") + s, 12, 67, 60, 3.5, 6, VAlign::Center);
        Campo(QStringLiteral("txtLibero02") + s, 12, 71, 60, 3.5, 6, VAlign::Center);

        Riquadro(Nome("shpCopia_A", "Shape5"), 74, 68, 69, 6, m_tinta);
        Fisso(Nome("titCopia_A", "Memo18"), 75, 69, 67.1, 3.8, 8,
              m_b ? QStringLiteral("COPIA PER LA DITTA EMITTENTE") : QStringLiteral("COPIA PER IL CLIENTE"),
              HAlign::Center);
        Riquadro(Nome("shpDatiContratto_A", "Shape4"), 12, 75.8, 131, 4.6, Qt::white);
        Campo(QStringLiteral("txtNote") + s, 13, 76.6, 129, 3, 7);

        // Item lines.
        Riquadro(Nome("Shape2", "Shape7"), 12, 82, 131, 5, m_tinta);
        Fisso(Nome("Memo2", "Memo24"), 13, 83, m_b ? 100.2 : 106.2, 3.2, 7,
              QStringLiteral("PRODOTTI E SERVIZI FORNITI"), HAlign::Center);
        Fisso(Nome("Memo3", "Memo25"), m_b ? 116 : 122, 83, m_b ? 25.8 : 19.8, 3.2, 7, QStringLiteral("IMPORTO"),
              HAlign::Center);
        Riquadro(Nome("shpDatiImmobile_A", "Shape8"), 12, 87, 130.8, 91.8, Qt::white);
        Linea(Nome("Line1", "Line2"), m_b ? 114.5 : 120.5, 82, 0, 96.8);
        // Row k sits at y = 88 + 3(k − 1): row 1 at 88, row 16 at 133. On copy A, rows from 17 on
        // start at x 69.6, right of the stamp box (x 13 to 68, from y 136.8), so the box does not
        // cover them.
        for (int k = 1; k <= kRigheRicevuta; ++k) {
            const double y = 88 + 3.0 * (k - 1);
            if (m_b)
                Campo(QStringLiteral("txtDesc") + Due(k) + s, 13, y, 100, 3.2, 7);
            else if (k <= 16)
                Campo(QStringLiteral("txtDesc") + Due(k) + s, 13, y, 106.2, 3.2, 7);
            else
                Campo(QStringLiteral("txtDesc") + Due(k) + s, 69.6, y, 49.6, 3.2, 7);
            // The amount column is wider on copy B (26 against 19.8) and starts 6 mm further left,
            // matching its header and divider.
            Campo(QStringLiteral("txtPrezzo") + Due(k) + s, m_b ? 116 : 122, y, m_b ? 26 : 19.8, 3.2, 7, VAlign::Top,
                  HAlign::Right);
        }
        // Only copy A has the stamp-duty box; copy B's description rows run full width instead.
        if (!m_b) {
            // The space left for the stamp on the customer's copy.
            Riquadro(QStringLiteral("Shape14"), 13, 136.8, 55, 41, Qt::white);
            Fisso(QStringLiteral("Memo9"), 16, 153.6, 49.1, 3.8, 8, QStringLiteral("BOLLO VIGENTE"), HAlign::Center);
            Fisso(QStringLiteral("Memo10"), 16, 158, 49.1, 3.8, 8, QStringLiteral("(ove previsto)"), HAlign::Center);
        }

        // Signature and totals.
        Riquadro(Nome("Shape11", "Shape12"), 12, 180, 64, 3.4, m_tinta);
        Fisso(Nome("Memo100", "Memo101"), 13, 180.2, 61.8, 2.8, 6, QStringLiteral("FIRMA PER QUIETANZA"),
              HAlign::Center);
        Riquadro(Nome("shpFirma_A", "Shape9"), 12, 183.5, 64, 12.5, Qt::white);
        Linea(Nome("Line3", "Line4"), 14.6, 193.8, 58.6, 0);
        Riquadro(Nome("shpQuietanza_A", "Shape10"), 78, 180, 65, 16, m_tinta);
        Fisso(Nome("titTotImporti_A", "Memo27"), 79, 180.8, 37, 3.2, 7, QStringLiteral("TOTALE CORRISPETTIVI:"));
        Fisso(Nome("titPercIstat_A", "Memo29"), 79, 184.6, 37, 3.2, 7, QStringLiteral("Acconti da detrarre:"));
        Fisso(Nome("titIstat_A", "Memo30"), 79, 188.4, 37, 3.2, 7, QStringLiteral("Imposta di bollo:"));
        Fisso(Nome("titTotale_A", "Memo31"), 79, 192.2, 37, 3.2, 7, QStringLiteral("TOTALE SALDATO:"));
        // The four total values sit on the same rows as their labels, right-aligned in the column
        // from x 117.
        const double yTot[] = {180.8, 184.6, 188.4, 192.2};
        const char* totali[] = {"txtTotCorrispettivi", "txtAcconti", "txtTassa", "txtTotale"};
        for (int i = 0; i < 4; ++i)
            Campo(QString::fromLatin1(totali[i]) + s, 117, yTot[i], 24.5, 3.2, 7, VAlign::Top, HAlign::Right);

        Fisso(Nome("txtBollo_A", "Memo7"), 10, 198.4, 135, 2.8, 6,
              QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 "
                             "esclusivamente per l'erogazione del servizio e non saranno"));
        Fisso(Nome("Memo6", "Memo8"), 10, 201.2, 135, 2.8, 6,
              QStringLiteral("forniti a terzi o utilizzati per l'invio di pubblicità."));
    }

private:
    // `a` is copy A's name, `b` copy B's.
    QString Nome(const char* a, const char* b) const { return QString::fromLatin1(m_b ? b : a); }

    // Coordinates are given as for copy A; adding m_dx moves every element of copy B, so the
    // helpers below keep the two copies in step.
    void Linea(const QString& name, double x, double y, double w, double h)
    {
        m_report.AddLine(name, m_dx + x, y, w, h);
    }

    void Riquadro(const QString& name, double x, double y, double w, double h, const QColor& fill)
    {
        // The shape's fill is set right after creation; a default QColor is passed unchanged.
        ReportShape* s = m_report.AddShape(name, m_dx + x, y, w, h);
        s->fill = fill;
    }

    // Shared by Campo and Fisso: every memo is Arial, with the given size and alignment.
    ReportMemo* Memo(const QString& name, double x, double y, double w, double h, double size, VAlign v, HAlign a)
    {
        ReportMemo* m = m_report.AddMemo(name, m_dx + x, y, w, h);
        m->fontFamily = QStringLiteral("Arial");
        m->fontSize = size;
        m->vAlign = v;
        m->hAlign = a;
        return m;
    }

    // A memo the fill writes; it starts empty, so nothing of the design
    // can reach the page.
    void Campo(const QString& name, double x, double y, double w, double h, double size,
               VAlign v = VAlign::Top, HAlign a = HAlign::Left)
    {
        Memo(name, x, y, w, h, size, v, a);
    }

    // Fixed text is written into the design itself and never named in TestiRicevuta, so the fill
    // leaves it as it is.
    void Fisso(const QString& name, double x, double y, double w, double h, double size, const QString& text,
               HAlign a = HAlign::Left)
    {
        Memo(name, x, y, w, h, size, VAlign::Top, a)->SetText(text);
    }

    Report& m_report;
    bool m_b;
    double m_dx;
    QColor m_tinta;
    bool m_numeroColorato;
};

}  // namespace

// Names carry no copy suffix; RiempiRicevuta adds it. Every field is trimmed and most get a
// printed label, so an empty field still prints its label (for example "Rif. ").
std::vector<TestoMemo> TestiRicevuta(const RicevutaStampa& r)
{
    std::vector<TestoMemo> t;
    // A capacity hint only; the list holds 20 entries plus two per item line.
    t.reserve(80);
    auto add = [&](const char* memo, const QString& text, bool bold = false) {
        t.push_back({QString::fromLatin1(memo), text, bold});
    };
    // Only the receipt number and date are marked bold.
    add("txtNumRic", QStringLiteral("Ricevuta n. ") + Trim(r.NumRic), true);
    add("txtData", QStringLiteral("Data emissione:  ") + Trim(r.Data), true);
    add("txtCliente", Trim(r.Cliente));
    add("txtViaCliente", Trim(r.ViaCliente));
    // Postal code, city and province are joined with single spaces, so an empty part leaves a
    // doubled or edge space.
    add("txtCittaCliente", Trim(r.CapCliente) + u' ' + Trim(r.CittaCliente) + u' ' + Trim(r.ProvCliente));
    add("txtCodFiscCliente", QStringLiteral("C.F. ") + Trim(r.CodFiscCliente) + QStringLiteral("   P.Iva: ") +
                                 Trim(r.IvaCliente));
    add("txtRiferimenti", QStringLiteral("Rif. ") + Trim(r.Riferimenti));
    add("txtPagamento", QStringLiteral("Pagamento: ") + Trim(r.Pagamento));
    add("txtBanca", QStringLiteral("Banca: ") + Trim(r.Banca));
    add("txtDitta", Trim(r.Ditta));
    add("txtViaDitta", Trim(r.ViaDitta));
    add("txtCittaDitta", Trim(r.CapDitta) + u' ' + Trim(r.CittaDitta) + u' ' + Trim(r.ProvDitta));
    add("txtCodFiscDitta", QStringLiteral("C.F. ") + Trim(r.CodFiscDitta) + QStringLiteral("   P.Iva: ") +
                               Trim(r.IvaDitta));
    add("txtLibero01", Trim(r.Libero01));
    add("txtLibero02", Trim(r.Libero02));
    add("txtNote", Trim(r.Note));
    // All descriptions come first, then all amounts; order does not matter because the fill looks
    // each memo up by name.
    for (int k = 1; k <= kRigheRicevuta; ++k)
        t.push_back({QStringLiteral("txtDesc") + Due(k), Trim(r.Desc[size_t(k - 1)]), false});
    for (int k = 1; k <= kRigheRicevuta; ++k)
        t.push_back({QStringLiteral("txtPrezzo") + Due(k), Trim(r.Prezzo[size_t(k - 1)]), false});
    add("txtTotCorrispettivi", Trim(r.TotCorrispettivi));
    add("txtAcconti", Trim(r.Acconti));
    add("txtTassa", Trim(r.Tassa));
    add("txtTotale", Trim(r.Totale));
    return t;
}

// The design is built empty: margins are zero because the copies' coordinates measure from the
// page edge.
std::unique_ptr<Report> CreaReportRicevuta(bool numeroColorato)
{
    auto report = std::make_unique<Report>(QStringLiteral("Ricevuta"));
    report->SetPage(QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    Copia(*report, false, numeroColorato).Costruisci();
    Copia(*report, true, numeroColorato).Costruisci();
    return report;
}

// Fills a report made by CreaReportRicevuta; a name missing from `report` is skipped without
// error.
void RiempiRicevuta(Report& report, const RicevutaStampa& r, const QImage& logo)
{
    // Both copies get the same logo.
    for (const char* name : {"imgLogo_A", "imgLogo_B"})
        if (platform::ReportPicture* p = report.FindPicture(QString::fromLatin1(name)))
            p->SetPicture(logo);
    const std::vector<TestoMemo> testi = TestiRicevuta(r);
    // Every text goes into both copies, so A and B always show the same data; bold entries go
    // through SetBoldText.
    for (const char* suffix : {"_A", "_B"})
        for (const TestoMemo& t : testi)
            if (ReportMemo* m = report.FindMemo(t.memo + QString::fromLatin1(suffix)))
                t.bold ? m->SetBoldText(t.text) : m->SetText(t.text);
}

}  // namespace output
