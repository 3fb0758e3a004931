/*
 * Lays out simple banded A4 reports in millimetres and outputs them. A Report holds page-level
 * objects plus bands of memos, lines, shapes and pictures. Prepare copies these onto prepared
 * pages: title bands first, then data bands (splitting a long memo across pages), then footers,
 * with the page-level objects repeated on every page. RenderPage, Print, Preview and PdfBytes
 * paint the prepared pages at any resolution by scaling millimetres to device pixels. Text is
 * measured on a fixed 1200 dpi reference, so line cuts and page breaks do not change with the
 * output.
 */
#include "platform/report.h"

#include "common/clock.h"
#include "common/textutils.h"
#include "platform/atomicfile.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {
namespace {

// Inner distance between a memo's frame and its text (the customary
// 2 x 1 report units).
constexpr double kGapX = MmFromUnits(2);
constexpr double kGapY = MmFromUnits(1);
constexpr double kEps = 1e-6;

// Text is measured once, at a fine reference resolution, so that where a
// text is cut does not depend on the output (printer, preview or PDF).
constexpr double kReferenceDpi = 1200;

const QPaintDevice* ReferenceDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        // Dots per metre for 1200 dpi: 1200 / 0.0254 is about 47244.
        const int dpm = int(std::lround(kReferenceDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

QFont MemoFont(const ReportMemo& memo)
{
    QFont f(ReportFontFamily(memo.fontFamily));
    f.setPointSizeF(memo.fontSize);
    f.setBold(memo.fontBold || memo.BoldWrapped());
    // No hinting and outline glyphs let the widths measured at the reference resolution scale with
    // the size, instead of snapping to device pixels.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// Cached reference metrics: the fill of a page measures the same few fonts
// many times.
const QFontMetricsF& ReferenceMetrics(const QFont& font)
{
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    // Fonts with the same key share one metrics object, which is kept for the life of the program.
    const QString key = font.key();
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<QFontMetricsF>(font, ReferenceDevice()));
    return **it;
}

double RefPxToMm(double px)
{
    // Reference pixels become inches by dividing by 1200, then millimetres; 120 reference pixels
    // are a tenth of an inch.
    return px * kMmPerInch / kReferenceDpi;
}

QRectF ToDevice(const QRectF& rectMm, const QPointF& offsetMm, double pxPerMm)
{
    const QRectF r = rectMm.translated(offsetMm);
    return QRectF(r.x() * pxPerMm, r.y() * pxPerMm, r.width() * pxPerMm, r.height() * pxPerMm);
}

QByteArray PdfTextString(const QString& text)
{
    // Builds a PDF hex text string: the FEFF byte order mark, then each UTF-16 code unit as four
    // upper-case hex digits. For example, "é" becomes <FEFF00E9>.
    QByteArray out("<FEFF");
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    out += '>';
    return out;
}

}  // namespace

QString ReportFontFamily(const QString& designFamily)
{
    // Maps design font names to substitute families, ignoring case and surrounding spaces; any
    // other name is returned unchanged and untrimmed.
    const QString f = designFamily.trimmed().toLower();
    if (f == u"arial" || f == u"helvetica")
        return QStringLiteral("Liberation Sans");
    if (f == u"courier new" || f == u"courier")
        return QStringLiteral("Liberation Mono");
    if (f == u"times new roman" || f == u"times")
        return QStringLiteral("Liberation Serif");
    if (f == u"verdana" || f == u"tahoma")
        return QStringLiteral("DejaVu Sans");
    return designFamily;
}

// ---------------------------------------------------------------- objects

ReportObject::ReportObject(Kind kind, const QString& name, const QRectF& rectMm)
    : m_kind(kind), m_name(name), m_rect(rectMm)
{
}

ReportObject::~ReportObject() = default;

ReportMemo::ReportMemo(const QString& name, const QRectF& rectMm) : ReportObject(Kind::Memo, name, rectMm) {}

void ReportMemo::SetText(const QString& text)
{
    m_text = text;
    // SetText clears the bold flag and SetBoldText sets it, so whichever set the text last decides
    // whether BoldWrapped makes the memo bold.
    m_boldWrapped = false;
}

void ReportMemo::SetBoldText(const QString& text)
{
    m_text = text;
    m_boldWrapped = true;
}

QStringList ReportMemo::Lines() const
{
    QString t = m_text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // Every line end becomes LF before the split, so CRLF text gives no extra empty lines. An
    // empty text still gives one empty line, which is why LineCount checks for empty text first.
    return t.split(u'\n');
}

int ReportMemo::LineCount() const
{
    return m_text.isEmpty() ? 0 : int(Lines().size());
}

double ReportMemo::EffectiveLineSpacing() const
{
    if (lineSpacing > 0)
        return lineSpacing;
    return RefPxToMm(ReferenceMetrics(MemoFont(*this)).lineSpacing());
}

QString ReportMemo::FitLine(const QString& line) const
{
    // The width left inside the memo after the horizontal gap on both sides; when nothing is left,
    // every line becomes empty.
    const double avail = Rect().width() - 2 * kGapX;
    if (avail <= 0 || line.isEmpty())
        return avail <= 0 ? QString() : line;
    const QFontMetricsF& fm = ReferenceMetrics(MemoFont(*this));
    auto width = [&](qsizetype n) { return RefPxToMm(fm.horizontalAdvance(line.left(n))); };
    // kEps absorbs rounding, so a text exactly as wide as the space is not cut.
    if (width(line.size()) <= avail + kEps)
        return line;
    // The longest prefix of whole characters that fits.
    qsizetype lo = 0, hi = line.size();
    while (lo < hi) {
        // Rounding up keeps lo moving forward; the prefix of length lo always fits. For 10
        // characters of which 6 fit: mid 5 fits (lo 5), mid 8 fails (hi 7), mid 6 fits (lo 6), mid
        // 7 fails (hi 6), giving 6.
        const qsizetype mid = (lo + hi + 1) / 2;
        if (width(mid) <= avail + kEps)
            lo = mid;
        else
            hi = mid - 1;
    }
    // A cut between the halves of a surrogate pair would leave half a character, so the high half
    // is dropped as well.
    if (lo > 0 && line.at(lo - 1).isHighSurrogate())
        --lo;
    return line.left(lo);
}

std::unique_ptr<ReportObject> ReportMemo::Clone() const
{
    return std::make_unique<ReportMemo>(*this);
}

void ReportMemo::Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const
{
    const QRectF box = Rect().translated(offsetMm);
    if (fill.isValid() && fill.alpha() > 0)
        painter.fillRect(ToDevice(Rect(), offsetMm, pxPerMm), fill);
    // The fill covers the whole memo even when it has no text.
    if (m_text.isEmpty())
        return;

    QFont font = MemoFont(*this);
    // Point sizes follow the device's resolution; scale them so that the
    // text matches the millimetre grid this page is drawn on.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // Scales the design size by this page's pixels per inch over the device's logical dpi.
    // Painting 300 pixels per inch on a 96 dpi image turns a 10 pt font into 31.25 pt, so the
    // glyphs span the same millimetres.
    font.setPointSizeF(fontSize * (pxPerMm * kMmPerInch) / double(deviceDpi > 0 ? deviceDpi : 96));
    painter.setFont(font);
    painter.setPen(color);

    // Only whole lines that fit the memo's height are drawn (the first one
    // always), so a text with more lines than its memo never spills into
    // the objects below.
    QStringList lines = Lines();
    const double ls = EffectiveLineSpacing();
    // The count of whole lines that fit the memo's height, and at least one: a 12 mm memo with 5
    // mm spacing holds floor(12 / 5) = 2.
    const qsizetype fit = std::max<qsizetype>(1, qsizetype(std::floor((box.height() + kEps) / ls)));
    if (lines.size() > fit)
        lines = lines.mid(0, fit);
    const double total = ls * double(lines.size());
    double y0 = box.top() + kGapY;
    // Top alignment starts kGapY below the top and bottom alignment ends kGapY above the bottom;
    // centring does not use the gap.
    if (vAlign == VAlign::Center)
        y0 = box.top() + (box.height() - total) / 2;
    else if (vAlign == VAlign::Bottom)
        y0 = box.bottom() - kGapY - total;

    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    flags |= hAlign == HAlign::Center ? Qt::AlignHCenter : hAlign == HAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double top = y0 + ls * double(i);
        // A blank line still takes its space, since each line's top comes from its index.
        if (lines[i].isEmpty())
            continue;
        const QRectF lineBox(box.left() + kGapX, top, box.width() - 2 * kGapX, ls);
        painter.drawText(ToDevice(lineBox, QPointF(), pxPerMm), flags, lines[i]);
    }
}

ReportLine::ReportLine(const QString& name, const QRectF& rectMm) : ReportObject(Kind::Line, name, rectMm) {}

std::unique_ptr<ReportObject> ReportLine::Clone() const
{
    return std::make_unique<ReportLine>(*this);
}

void ReportLine::Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const
{
    const QRectF r = ToDevice(Rect(), offsetMm, pxPerMm);
    QPen pen(color);
    pen.setWidthF(widthMm * pxPerMm);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // The line runs from corner to corner of its rectangle, so a zero-height rectangle draws a
    // horizontal rule and a zero-width one a vertical rule.
    painter.drawLine(r.topLeft(), r.bottomRight());
}

ReportShape::ReportShape(const QString& name, const QRectF& rectMm) : ReportObject(Kind::Shape, name, rectMm) {}

std::unique_ptr<ReportObject> ReportShape::Clone() const
{
    return std::make_unique<ReportShape>(*this);
}

void ReportShape::Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const
{
    const QRectF r = ToDevice(Rect(), offsetMm, pxPerMm);
    // An invalid or fully transparent colour skips the fill or the outline, so either can be
    // turned off on its own.
    if (fill.isValid() && fill.alpha() > 0)
        painter.fillRect(r, fill);
    if (outline.isValid() && outline.alpha() > 0) {
        QPen pen(outline);
        pen.setWidthF(outlineMm * pxPerMm);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
}

ReportPicture::ReportPicture(const QString& name, const QRectF& rectMm) : ReportObject(Kind::Picture, name, rectMm) {}

QRectF ReportPicture::FittedRect() const
{
    if (m_picture.isNull() || m_picture.width() <= 0 || m_picture.height() <= 0)
        return QRectF();
    const double sx = Rect().width() / m_picture.width();
    const double sy = Rect().height() / m_picture.height();
    // The smaller scale keeps the aspect ratio inside the box: a 200 by 100 picture in a 50 by 50
    // mm box scales by 0.25 to 50 by 25 mm, anchored at the box's top-left corner.
    const double s = std::min(sx, sy);
    return QRectF(0, 0, m_picture.width() * s, m_picture.height() * s);
}

std::unique_ptr<ReportObject> ReportPicture::Clone() const
{
    return std::make_unique<ReportPicture>(*this);
}

void ReportPicture::Paint(QPainter& painter, const QPointF& offsetMm, double pxPerMm) const
{
    const QRectF fitted = FittedRect();
    if (fitted.isEmpty())
        return;
    // The fitted rectangle is relative to the box, so it is moved to the box's corner before the
    // page offset is added.
    const QRectF target = ToDevice(fitted.translated(Rect().topLeft()), offsetMm, pxPerMm);
    painter.save();
    // save and restore keep the smooth-scaling hint from reaching objects painted later.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, m_picture);
    painter.restore();
}

// ------------------------------------------------------------- containers

ReportContainer::~ReportContainer() = default;

template <class T>
T* ReportContainer::Add(std::unique_ptr<T> object)
{
    // The raw pointer is taken before the move; the container keeps ownership, and the pointer
    // stays valid while the object is held.
    T* raw = object.get();
    m_objects.push_back(std::move(object));
    return raw;
}

ReportMemo* ReportContainer::AddMemo(const QString& name, double x, double y, double w, double h)
{
    return Add(std::make_unique<ReportMemo>(name, QRectF(x, y, w, h)));
}

ReportLine* ReportContainer::AddLine(const QString& name, double x, double y, double w, double h)
{
    return Add(std::make_unique<ReportLine>(name, QRectF(x, y, w, h)));
}

ReportShape* ReportContainer::AddShape(const QString& name, double x, double y, double w, double h)
{
    return Add(std::make_unique<ReportShape>(name, QRectF(x, y, w, h)));
}

ReportPicture* ReportContainer::AddPicture(const QString& name, double x, double y, double w, double h)
{
    return Add(std::make_unique<ReportPicture>(name, QRectF(x, y, w, h)));
}

ReportObject* ReportContainer::FindObject(const QString& name) const
{
    // Returns the first object whose name matches ignoring case, so later objects with the same
    // name are never found.
    for (const auto& o : m_objects)
        if (o->Name().compare(name, Qt::CaseInsensitive) == 0)
            return o.get();
    return nullptr;
}

ReportBand::ReportBand(Type type, const QString& name, double heightMm) : m_type(type), m_name(name), m_height(heightMm) {}

QStringList PreparedPage::Texts() const
{
    QStringList out;
    for (const auto& o : objects)
        if (o->GetKind() == ReportObject::Kind::Memo)
            out << static_cast<const ReportMemo&>(*o).Text();
    return out;
}

// ----------------------------------------------------------------- report

Report::Report(const QString& name) : m_name(name) {}

Report::~Report() = default;

void Report::SetPage(QPageLayout::Orientation orientation, const QMarginsF& marginsMm)
{
    m_orientation = orientation;
    m_margins = marginsMm;
}

QSizeF Report::PaperSize() const
{
    // Fixed A4 sizes in millimetres, with width and height swapped for landscape.
    return m_orientation == QPageLayout::Landscape ? QSizeF(297, 210) : QSizeF(210, 297);
}

QPageLayout Report::PageLayout() const
{
    // The report places everything itself from the sheet's corner.
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

ReportBand* Report::AddBand(ReportBand::Type type, const QString& name, double heightMm)
{
    m_bands.push_back(std::make_unique<ReportBand>(type, name, heightMm));
    return m_bands.back().get();
}

ReportBand* Report::FindBand(const QString& name) const
{
    for (const auto& b : m_bands)
        if (b->Name().compare(name, Qt::CaseInsensitive) == 0)
            return b.get();
    return nullptr;
}

ReportObject* Report::Find(const QString& name) const
{
    // Page-level objects are searched first, then the bands in the order they were added.
    if (ReportObject* o = FindObject(name))
        return o;
    for (const auto& b : m_bands)
        if (ReportObject* o = b->FindObject(name))
            return o;
    return nullptr;
}

ReportMemo* Report::FindMemo(const QString& name) const
{
    ReportObject* o = Find(name);
    // Null when the name is unknown or belongs to an object of another kind.
    return o && o->GetKind() == ReportObject::Kind::Memo ? static_cast<ReportMemo*>(o) : nullptr;
}

ReportPicture* Report::FindPicture(const QString& name) const
{
    ReportObject* o = Find(name);
    return o && o->GetKind() == ReportObject::Kind::Picture ? static_cast<ReportPicture*>(o) : nullptr;
}

void Report::Prepare(const QDate& printDate)
{
    // Earlier pages are discarded, so Prepare can run again after texts change.
    m_pages.clear();
    // An invalid date falls back to today.
    const QString dateText = common::FormatDate(printDate.isValid() ? printDate : common::Today());
    const QPointF origin(m_margins.left(), m_margins.top());
    // The usable height between the top and bottom margins: a portrait page with 10 mm margins has
    // 297 - 10 - 10 = 277 mm. y counts down from the top margin.
    const double avail = PaperSize().height() - m_margins.top() - m_margins.bottom();
    double y = 0;

    // Copies an object onto the current page at `offset`, with its text
    // made final: the printing date put in, every line cut to the memo.
    auto place = [&](const ReportObject& object, const QPointF& offset, const QStringList* lines = nullptr,
                     double height = -1) {
        std::unique_ptr<ReportObject> copy = object.Clone();
        QRectF r = copy->Rect().translated(offset);
        if (height >= 0)
            r.setHeight(height);
        copy->SetRect(r);
        if (copy->GetKind() == ReportObject::Kind::Memo) {
            auto& memo = static_cast<ReportMemo&>(*copy);
            // Explicit lines are one part of a split memo; otherwise the memo's own lines are
            // used.
            QStringList text = lines ? *lines : memo.Lines();
            for (QString& line : text) {
                if (memo.expandDate)
                    line.replace(QStringLiteral("[DATE]"), dateText);
                // The date goes in before the cut, so the cut applies to the text as printed.
                line = memo.FitLine(line);
            }
            const QString joined = text.join(u'\n');
            // The text is set through the matching setter so the bold flag survives, since SetText
            // alone would clear it.
            memo.BoldWrapped() ? memo.SetBoldText(joined) : memo.SetText(joined);
        }
        m_pages.back().objects.push_back(std::move(copy));
    };
    auto newPage = [&] {
        m_pages.emplace_back();
        y = 0;
        // Page-level objects are placed at the margin corner of every new page, before any band.
        for (const auto& o : Objects())
            place(*o, origin);
    };
    auto placeBand = [&](const ReportBand& band) {
        for (const auto& o : band.Objects())
            place(*o, origin + QPointF(0, y));
    };

    // All title bands go at the top of the first page, in order, without a check against the page
    // height.
    newPage();
    for (const auto& band : m_bands)
        if (band->GetType() == ReportBand::Type::Title) {
            placeBand(*band);
            y += band->Height();
        }

    for (const auto& band : m_bands) {
        if (band->GetType() != ReportBand::Type::Data)
            continue;
        // A data band that fits below y is placed whole.
        if (y + band->Height() <= avail + kEps) {
            placeBand(*band);
            y += band->Height();
            continue;
        }
        // The memo that splits: the one with the most lines.
        const ReportMemo* split = nullptr;
        // Only a splittable band with a memo of two or more lines can split; among memos with the
        // same count, the first one is kept.
        if (band->canSplit)
            for (const auto& o : band->Objects())
                if (o->GetKind() == ReportObject::Kind::Memo) {
                    const auto* m = static_cast<const ReportMemo*>(o.get());
                    if (m->LineCount() > 1 && (!split || m->LineCount() > split->LineCount()))
                        split = m;
                }
        if (!split) {
            // A band that cannot split moves to a new page; on a page that is still empty, it is
            // placed there anyway.
            if (y > 0)
                newPage();
            placeBand(*band);
            y += band->Height();
            continue;
        }
        const double ls = split->EffectiveLineSpacing();
        const double memoTop = split->Rect().top();
        // The band space below the memo, which must follow each part; a 40 mm band whose memo ends
        // at 30 mm keeps 10 mm.
        const double below = std::max(0.0, band->Height() - split->Rect().bottom());
        QStringList rest = split->Lines();
        bool first = true;
        while (true) {
            const double space = avail - y;
            // The remaining lines fit, together with the memo's top offset and the space below it,
            // so the rest goes on this page and the loop ends.
            if (memoTop + ls * double(rest.size()) + below <= space + kEps) {
                const QPointF at = origin + QPointF(0, y);
                for (const auto& o : band->Objects()) {
                    if (o.get() == split)
                        place(*o, at, &rest, ls * double(rest.size()));
                    else if (first)
                        place(*o, at);
                }
                // The first part takes the whole band height; a continuation takes only the memo
                // offset, its lines and the space below.
                y += first ? band->Height() : memoTop + ls * double(rest.size()) + below;
                break;
            }
            // Counts the lines that fit in the space left. With 50 mm left, a 4 mm memo top, 6 mm
            // below and 5 mm spacing: floor(40 / 5) = 8.
            qsizetype k = qsizetype(std::floor((space - memoTop - below + kEps) / ls));
            // No line fits here, so the next pass tries a fresh page unless this page is already
            // empty.
            if (k <= 0) {
                if (y > 0) {
                    newPage();
                    continue;
                }
                k = 1;  // a page too small for one line still shows one
            }
            k = std::min(k, rest.size());
            const QStringList part = rest.mid(0, k);
            rest = rest.mid(k);
            const QPointF at = origin + QPointF(0, y);
            for (const auto& o : band->Objects()) {
                if (o.get() == split)
                    place(*o, at, &part, ls * double(part.size()));
                else if (first)
                    place(*o, at);
            }
            first = false;
            if (rest.isEmpty()) {
                y += memoTop + ls * double(part.size()) + below;
                break;
            }
            // Lines remain, so they continue on a new page in the next pass.
            newPage();
        }
    }

    for (const auto& band : m_bands)
        if (band->GetType() == ReportBand::Type::Footer) {
            // Footers follow the last data band; one that would cross the bottom moves to a new
            // page unless the page is empty.
            if (y > 0 && y + band->Height() > avail + kEps)
                newPage();
            placeBand(*band);
            y += band->Height();
        }
}

void Report::RenderPage(QPainter& painter, int index, double pxPerMm) const
{
    // An index outside the prepared pages paints nothing.
    if (index < 0 || index >= PageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const auto& o : m_pages[size_t(index)].objects)
        o->Paint(painter, QPointF(), pxPerMm);
    painter.restore();
}

QImage Report::RenderImage(int index, double dpi) const
{
    const double pxPerMm = dpi / kMmPerInch;
    const QSizeF paper = PaperSize();
    // The image is the paper in pixels, with an inch being 25.4 mm: at 96 dpi an A4 portrait page
    // comes out about 794 by 1123.
    QImage img(int(std::lround(paper.width() * pxPerMm)), int(std::lround(paper.height() * pxPerMm)),
               QImage::Format_RGB32);
    // The image reports the same dpi, which ReportMemo::Paint reads through logicalDpiY to scale
    // its font.
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    // Filled white first, because a new QImage's pixels are not initialised.
    img.fill(Qt::white);
    QPainter painter(&img);
    RenderPage(painter, index, pxPerMm);
    return img;
}

void Report::PaintAll(QPainter& painter, double pxPerMm, int fromPage, int toPage, QPagedPaintDevice* device) const
{
    for (int i = fromPage; i <= toPage && i < PageCount(); ++i) {
        // Opening the painter starts the first page, so a device page is started only before each
        // later page.
        if (i > fromPage)
            device->newPage();
        RenderPage(painter, i, pxPerMm);
    }
}

namespace {

// Sends the output once for each copy the print dialog returned: where the
// printing system makes copies itself it gets the output once and makes
// them, elsewhere each copy is sent in turn on pages of its own. No copy at
// all sends nothing. False when the printer could not be started.
bool SendCopies(QPrinter& printer, const std::function<void(QPainter&)>& paintOnce)
{
    const int asked = printer.copyCount();
    if (asked <= 0)
        return true;
    const int copies = printer.supportsMultipleCopies() ? 1 : asked;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int c = 0; c < copies; ++c) {
        if (c > 0)
            printer.newPage();
        paintOnce(painter);
    }
    return painter.end();
}

}  // namespace

bool Report::Print(QWidget* parent)
{
    // Prepares with today's date on first use; pages prepared earlier are reused as they are.
    if (m_pages.empty())
        Prepare();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_name);
    // Full page puts the painter origin at the sheet's corner, not inside the printer margins,
    // matching the zero-margin layout.
    printer.setFullPage(true);
    printer.setPageLayout(PageLayout());
    printer.setFromTo(1, PageCount());
    if (!Host().PrintDialog(parent, printer))
        return false;
    int from = 0, to = PageCount() - 1;
    // The dialog's pages count from 1; they become 0-based and the end is clamped, so asking for
    // pages 2 to 9 of a 5-page report prints indices 1 to 4.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = std::min(to, printer.toPage() - 1);
    }
    return SendCopies(printer, [&](QPainter& painter) {
        // The printer's dots per inch over millimetres per inch gives the pixels per millimetre
        // for every object.
        PaintAll(painter, printer.resolution() / kMmPerInch, from, to, &printer);
    });
}

bool PrintPicture(QWidget* parent, QPrinter& printer, const std::function<void(QPainter&, const QRectF&)>& paint)
{
    if (!Host().PrintDialog(parent, printer))
        return false;
    // Landscape is set after the dialog, replacing any orientation chosen there.
    printer.setPageOrientation(QPageLayout::Landscape);
    return SendCopies(printer, [&](QPainter& painter) {
        // The callback gets the whole device area in device pixels.
        paint(painter, QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    });
}

namespace {

// Hides the preview's actions that change the page (orientation, page
// setup) or show facing pages, and the separators they leave doubled.
// Qt captions them in the language of the translation the program loaded,
// so they are recognised by the captions Qt gives them now (and the facing
// pages action also by its object name), never by English texts.
void HideLayoutActions(QToolBar& bar)
{
    const auto caption = [](const char* source) {
        return QCoreApplication::translate("QPrintPreviewDialog", source);
    };
    const QStringList hidden = {caption("Portrait"), caption("Landscape"), caption("Page setup"),
                                caption("Show facing pages")};
    bool afterSeparator = true;  // a separator first in the bar is not needed either
    for (QAction* action : bar.actions()) {
        if (action->isSeparator()) {
            // A separator is hidden when no visible action stands since the previous one, as when
            // hidden actions sat between two separators.
            if (afterSeparator)
                action->setVisible(false);
            afterSeparator = true;
            continue;
        }
        if (action->objectName() == u"facingModeAction" || hidden.contains(action->text())) {
            action->setVisible(false);
            continue;
        }
        afterSeparator = false;
    }
}

}  // namespace

void Report::Preview(QWidget* parent)
{
    if (m_pages.empty())
        Prepare();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_name);
    printer.setFullPage(true);
    printer.setPageLayout(PageLayout());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // Runs whenever the preview needs the pages; full page is set again on the printer the preview
    // hands over.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* p) {
        p->setFullPage(true);
        QPainter painter;
        if (painter.begin(p)) {
            PaintAll(painter, p->resolution() / kMmPerInch, 0, PageCount() - 1, p);
            painter.end();
        }
    });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
        // Opens at a fixed zoom factor of 1.
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    // The page is laid out by the report: the preview offers printing,
    // zoom, full screen, thumbnails, page navigation and close, not a
    // change of paper or orientation.
    QToolBar* toolBar = nullptr;
    for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
        // The first toolbar found gets the extra actions, and every toolbar has its layout actions
        // hidden.
        toolBar = toolBar ? toolBar : bar;
        HideLayoutActions(*bar);
    }
    if (toolBar) {
        toolBar->addSeparator();
        QAction* fullScreen = toolBar->addAction(QStringLiteral("Schermo intero"));
        fullScreen->setCheckable(true);
        // Toggles only the full-screen flag and keeps the maximised state, so leaving full screen
        // returns to a maximised window.
        QObject::connect(fullScreen, &QAction::toggled, &dialog, [&dialog](bool on) {
            dialog.setWindowState(on ? (dialog.windowState() | Qt::WindowFullScreen)
                                     : (dialog.windowState() & ~Qt::WindowFullScreen));
        });
        QAction* closeAction = toolBar->addAction(QStringLiteral("Chiudi"));
        QObject::connect(closeAction, &QAction::triggered, &dialog, &QDialog::reject);
    }
    ShowModal(dialog);
}

QByteArray Report::PdfBytes(const PdfDocumentInfo& info) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Written at the reference resolution, so the PDF is painted on the same grid the text was
        // measured on.
        writer.setResolution(int(kReferenceDpi));
        writer.setPageLayout(PageLayout());
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        QPainter painter;
        // A failure to start or to end the painting gives empty bytes, which ExportPdf reports as
        // false.
        if (!painter.begin(&writer))
            return QByteArray();
        PaintAll(painter, kReferenceDpi / kMmPerInch, 0, PageCount() - 1, &writer);
        if (!painter.end())
            return QByteArray();
    }
    // The writer's block has closed by now, so the buffer holds the finished PDF before it is
    // patched.
    return SetPdfDocumentInfo(buffer.data(), info);
}

bool Report::ExportPdf(const QString& path, const PdfDocumentInfo& info) const
{
    if (m_pages.empty())
        const_cast<Report*>(this)->Prepare();
    const QByteArray bytes = PdfBytes(info);
    if (bytes.isEmpty())
        return false;
    return WriteFileAtomically(path, bytes);
}

QByteArray SetPdfDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info)
{
    // The trailer of the last cross-reference section tells the number of
    // objects and the catalogue; a new information dictionary is appended
    // with a cross-reference section of its own that points back to it.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    // Without both keywords, in that order, the bytes are returned unchanged.
    if (trailerAt < 0 || startAt < trailerAt)
        return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootRe(QStringLiteral("/Root\\s+(\\d+\\s+\\d+)\\s+R"));
    static const QRegularExpression startRe(QStringLiteral("startxref\\s+(\\d+)"));
    const auto size = sizeRe.match(trailer);
    const auto root = rootRe.match(trailer);
    // Only the 64 bytes after the last startxref are searched for its offset.
    const auto start = startRe.match(QString::fromLatin1(pdf.mid(startAt, 64)));
    if (!size.hasMatch() || !root.hasMatch() || !start.hasMatch())
        return pdf;
    // The info object takes the number equal to /Size, the first unused one: /Size 12 makes it
    // object 12, and the new trailer says /Size 13.
    const int infoObject = size.captured(1).toInt();

    QByteArray out = pdf;
    // The appended part starts on a new line, so the object header does not join the previous last
    // line.
    if (!out.endsWith('\n'))
        out += '\n';
    // The byte offset of the new object, recorded in its cross-reference entry.
    const qsizetype objectAt = out.size();
    out += QByteArray::number(infoObject) + " 0 obj\n<<\n";
    auto entry = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            out += QByteArray("/") + key + ' ' + PdfTextString(value) + '\n';
    };
    entry("Title", info.title);
    entry("Subject", info.subject);
    entry("Author", info.author);
    entry("Creator", info.creator);
    // The creation time is stamped in UTC, marked by the Z.
    out += "/CreationDate (D:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           "Z)\n>>\nendobj\n";
    const qsizetype xrefAt = out.size();
    out += "xref\n" + QByteArray::number(infoObject) + " 1\n" +
           QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    // The new trailer keeps the old catalogue and links back through /Prev to the previous
    // cross-reference section, so the addition is an incremental update read over the original
    // file.
    out += "trailer\n<<\n/Size " + QByteArray::number(infoObject + 1) + "\n/Root " + root.captured(1).toLatin1() +
           " R\n/Info " + QByteArray::number(infoObject) + " 0 R\n/Prev " + start.captured(1).toLatin1() +
           "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

QString PdfExportFailureText(const QString& fileName)
{
    return QStringLiteral("Attenzione: il sistema non permette di creare il file ") + fileName +
           QStringLiteral(".\n\r\n\rAccertarsi che il file non sia già aperto e di possedere i privilegi "
                          "di scrittura nella cartella di installazione del programma.");
}

}  // namespace platform
