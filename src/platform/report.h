#pragma once
// The program's report engine: a report design is a sheet of paper (A4,
// portrait or landscape, with margins) holding named objects - memos,
// lines, shapes and pictures - either directly on the page or inside bands
// (a title band printed once, data bands whose multi-line memo may split
// across pages, a footer band printed once after the data). The program
// looks objects up by name, sets a memo's text or a picture's bitmap,
// prepares the report and sends the prepared pages to one of three
// outputs: the printer (after the print dialog), a modal preview window,
// or a PDF file written without any dialog.
//
// Positions and sizes are millimetres from the top-left corner of the
// printable area (the sheet less its margins); MmFromUnits() converts the
// report units of 96 per inch that list designs are measured in.
//
// Texts are always printed literally. The only markup is the bold wrapper
// a program puts around a whole text (SetBoldText); brackets and angle
// brackets in a text never change what is printed. A memo whose design
// text holds "[DATE]" and that has ExpandDate on shows the printing date
// there.

#include <QColor>
#include <QDate>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace platform {

constexpr double kReportUnitsPerInch = 96.0;
constexpr double kMmPerInch = 25.4;
constexpr double MmFromUnits(double units) { return units * kMmPerInch / kReportUnitsPerInch; }
constexpr double UnitsFromMm(double mm) { return mm * kReportUnitsPerInch / kMmPerInch; }

// The installed font that stands for a family named in a design: Arial,
// Courier New and Times New Roman map to the metric-compatible Liberation
// fonts, Verdana to DejaVu Sans; any other family is used as it is.
QString ReportFontFamily(const QString& designFamily);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class ReportObject {
public:
    enum class Kind { Memo, Line, Shape, Picture };

    ReportObject(Kind kind, const QString& name, const QRectF& rectMm);
    virtual ~ReportObject();

    Kind GetKind() const { return m_kind; }
    const QString& Name() const { return m_name; }
    // Place and size in millimetres (inside its band, or on the page).
    const QRectF& Rect() const { return m_rect; }
    void SetRect(const QRectF& rectMm) { m_rect = rectMm; }
    void SetHeight(double mm) { m_rect.setHeight(mm); }

    virtual std::unique_ptr<ReportObject> Clone() const = 0;
    // Draws the object moved by `offsetMm`, at `pxPerMm` device pixels a millimetre.
    virtual void Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const = 0;

private:
    Kind m_kind;
    QString m_name;
    QRectF m_rect;
};

class ReportMemo : public ReportObject {
public:
    ReportMemo(const QString& name, const QRectF& rectMm);

    // Design settings.
    QString fontFamily = QStringLiteral("Arial");  // as the design names it
    double fontSize = 10;                          // points
    bool fontBold = false;
    QColor color = Qt::black;
    QColor fill;  // invalid: transparent
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    // Distance between the lines of a multi-line text, in millimetres;
    // 0 takes the font's own line spacing.
    double lineSpacing = 0;
    // "[DATE]" in the text becomes the printing date (for design texts only).
    bool expandDate = false;

    // The text, printed literally; one memo line per text line, as many
    // whole lines as the memo's height holds (the first one always).
    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    // The text printed in bold: the program's fixed bold wrapper around a
    // whole text. The text itself is still printed literally.
    void SetBoldText(const QString& text);
    bool BoldWrapped() const { return m_boldWrapped; }
    QStringList Lines() const;
    void SetLines(const QStringList& lines) { SetText(lines.join(u'\n')); }
    int LineCount() const;

    // The line spacing in use, in millimetres.
    double EffectiveLineSpacing() const;
    // The whole characters of `line` that fit in the memo's width.
    QString FitLine(const QString& line) const;

    std::unique_ptr<ReportObject> Clone() const override;
    void Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const override;

private:
    QString m_text;
    bool m_boldWrapped = false;
};

class ReportLine : public ReportObject {
public:
    // From the top-left corner of the rectangle to its bottom-right one
    // (a width or height of 0 gives a vertical or horizontal line).
    ReportLine(const QString& name, const QRectF& rectMm);
    QColor color = Qt::black;
    double widthMm = MmFromUnits(1);

    std::unique_ptr<ReportObject> Clone() const override;
    void Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const override;
};

class ReportShape : public ReportObject {
public:
    ReportShape(const QString& name, const QRectF& rectMm);
    QColor fill;  // invalid: not filled
    QColor outline = Qt::black;  // invalid: no outline
    double outlineMm = MmFromUnits(1);

    std::unique_ptr<ReportObject> Clone() const override;
    void Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const override;
};

class ReportPicture : public ReportObject {
public:
    ReportPicture(const QString& name, const QRectF& rectMm);
    // Scaled to fit the box with its proportions kept, from the top-left corner.
    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture) { m_picture = picture; }
    // Where the picture lands inside the box (millimetres, box coordinates).
    QRectF FittedRect() const;

    std::unique_ptr<ReportObject> Clone() const override;
    void Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const override;

private:
    QImage m_picture;
};

// A container of named objects: the page itself or a band.
class ReportContainer {
public:
    virtual ~ReportContainer();
    ReportMemo* AddMemo(const QString& name, double x, double y, double w, double h);
    ReportLine* AddLine(const QString& name, double x, double y, double w, double h);
    ReportShape* AddShape(const QString& name, double x, double y, double w, double h);
    ReportPicture* AddPicture(const QString& name, double x, double y, double w, double h);
    const std::vector<std::unique_ptr<ReportObject>>& Objects() const { return m_objects; }
    ReportObject* FindObject(const QString& name) const;

private:
    template <class T>
    T* Add(std::unique_ptr<T> object);
    std::vector<std::unique_ptr<ReportObject>> m_objects;
};

class ReportBand : public ReportContainer {
public:
    enum class Type { Title, Data, Footer };
    ReportBand(Type type, const QString& name, double heightMm);

    Type GetType() const { return m_type; }
    const QString& Name() const { return m_name; }
    double Height() const { return m_height; }
    void SetHeight(double mm) { m_height = mm; }
    // A data band that may split: its tallest multi-line memo is divided
    // between pages line by line.
    bool canSplit = false;

private:
    Type m_type;
    QString m_name;
    double m_height;
};

// One laid-out page: copies of the objects at their places on the sheet
// (millimetres from the sheet's corner), texts final.
struct PreparedPage {
    std::vector<std::unique_ptr<ReportObject>> objects;
    // The text of every memo, in drawing order (for checks and searches).
    QStringList Texts() const;
};

struct PdfDocumentInfo {
    QString title;
    QString subject;
    QString author;
    QString creator;
};

class Report : public ReportContainer {
public:
    explicit Report(const QString& name = QString());
    ~Report() override;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& Name() const { return m_name; }

    // The sheet: A4 in the given orientation, margins in millimetres.
    void SetPage(QPageLayout::Orientation orientation, const QMarginsF& marginsMm = QMarginsF());
    QPageLayout::Orientation Orientation() const { return m_orientation; }
    const QMarginsF& Margins() const { return m_margins; }
    // Paper size in millimetres, oriented.
    QSizeF PaperSize() const;
    QPageLayout PageLayout() const;

    ReportBand* AddBand(ReportBand::Type type, const QString& name, double heightMm);
    ReportBand* FindBand(const QString& name) const;
    // An object on the page or in any band.
    ReportObject* Find(const QString& name) const;
    ReportMemo* FindMemo(const QString& name) const;
    ReportPicture* FindPicture(const QString& name) const;

    // Lays the design out into pages, replacing an earlier preparation.
    // `printDate` is what "[DATE]" shows (today's date when invalid).
    void Prepare(const QDate& printDate = QDate());
    int PageCount() const { return int(m_pages.size()); }
    const PreparedPage& Page(int index) const { return m_pages.at(size_t(index)); }

    // Draws a prepared page with the painter's origin at the sheet's corner.
    void RenderPage(QPainter& painter, int index, double pxPerMm) const;
    // A prepared page as a picture at `dpi` dots per inch.
    QImage RenderImage(int index, double dpi) const;

    // Print dialog (through the dialog host), then the prepared pages to
    // the chosen printer, once for each copy the dialog returned (the
    // printing system makes the copies where it can; elsewhere each copy is
    // sent in turn; no copy prints nothing). False when the dialog was
    // cancelled (nothing is printed) or the printer could not be started.
    bool Print(QWidget* parent);
    // The prepared pages in a modal, maximised preview window at 100 %.
    void Preview(QWidget* parent);
    // The prepared pages as a PDF file, written with WriteFileAtomically.
    // False when the file could not be written (an earlier file of that
    // name is then kept whole).
    bool ExportPdf(const QString& path, const PdfDocumentInfo& info) const;
    // The PDF bytes of the prepared pages.
    QByteArray PdfBytes(const PdfDocumentInfo& info) const;

private:
    void PaintAll(QPainter& painter, double pxPerMm, int fromPage, int toPage, QPagedPaintDevice* device) const;

    QString m_name;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    std::vector<PreparedPage> m_pages;
};

// Prints one picture - a chart, say - the way a report prints: the print
// dialog over `printer` (through the dialog host, with the number of copies
// the caller proposed in it), then the page turned to landscape, then the
// picture once for each copy the dialog returned, on a page of its own,
// as Report::Print handles copies. `paint` draws the picture into the
// given rectangle of the page (device pixels, the whole printable area).
// False when the dialog was cancelled (nothing is printed) or the printer
// could not be started.
bool PrintPicture(QWidget* parent, QPrinter& printer,
                  const std::function<void(QPainter& painter, const QRectF& page)>& paint);

// The PDF export of a report: the file it writes and the document
// information it carries. No dialog, no overwrite question: an existing
// file of that name is replaced once the new one is complete.
struct PdfExport {
    QString FileName;
    PdfDocumentInfo info;
    bool Export(const Report& report) const { return report.ExportPdf(FileName, info); }
};

// Writes the document information (title, subject, author, creator) into
// PDF bytes made by the Qt PDF writer, as an incremental update.
QByteArray SetPdfDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info);

// Message shown when a PDF file cannot be written.
QString PdfExportFailureText(const QString& fileName);

}  // namespace platform
