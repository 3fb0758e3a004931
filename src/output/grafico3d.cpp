#include "output/grafico3d.h"

#include "common/fili.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace output {

namespace {

constexpr double kMargine = 8;
constexpr double kPixelPerPunto = 96.0 / 72.0;  // the picture's unit is the screen's pixel
constexpr int kMinPixelTesti = 7;               // the smallest text the chart writes
constexpr int kMinPixelSenzaSfalsare = 9;       // below this, texts go on two staggered rows instead

// Walls, floor and grid of the bar view.
const QColor kMuroFondo(246, 246, 248);
const QColor kMuroSinistro(236, 236, 240);
const QColor kPavimento(224, 224, 230);
const QColor kBordoMuri(170, 170, 178);
const QColor kGriglia(208, 208, 214);
const QColor kTestoAsse(70, 70, 70);
const QColor kRichiamo(90, 90, 90);

// The pie's top face is this much as high as wide, and its rim is this
// share of its width.
constexpr double kInclinazione = 0.5;
constexpr double kSpessore = 0.06;

// The bars are this share as deep as the walls.
constexpr double kProfonditaBarre = 0.7;

QFont InPixel(QFont f)
{
    if (f.pointSizeF() > 0)
        f.setPixelSize(std::max(1, int(std::lround(f.pointSizeF() * kPixelPerPunto))));
    return f;
}

QFont ConPixel(QFont f, int px)
{
    f.setPixelSize(px);
    return f;
}

// The width and height a text takes, with a pixel to spare each side so
// that no glyph is clipped.
double Larghezza(const QFont& f, const QString& t)
{
    return std::ceil(QFontMetricsF(f).horizontalAdvance(t)) + 2;
}

double Altezza(const QFont& f)
{
    return std::ceil(QFontMetricsF(f).height());
}

double LarghezzaMassima(const QFont& f, const std::vector<QString>& testi)
{
    double m = 0;
    for (const QString& t : testi)
        m = std::max(m, Larghezza(f, t));
    return m;
}

QRectF RettCentrato(const QFont& f, const QString& t, double cx, double alto)
{
    const double w = Larghezza(f, t);
    return QRectF(cx - w / 2, alto, w, Altezza(f));
}

// A font for a row of texts that each get `spazio` pixels of width: the
// base size if they fit, a smaller one down to a readable size, else the
// texts alternate between two rows (`sfalsati`), each then getting twice
// the room.
struct FontRiga {
    QFont font;
    bool sfalsati = false;
};

FontRiga AdattaFont(const QFont& base, const std::vector<QString>& testi, double spazio)
{
    const int px = base.pixelSize();
    for (int p = px; p >= std::min(px, kMinPixelSenzaSfalsare); --p)
        if (LarghezzaMassima(ConPixel(base, p), testi) <= spazio)
            return {ConPixel(base, p), false};
    for (int p = px; p > kMinPixelTesti; --p)
        if (LarghezzaMassima(ConPixel(base, p), testi) <= 2 * spazio)
            return {ConPixel(base, p), true};
    return {ConPixel(base, std::min(px, kMinPixelTesti)), true};
}

// Round grid values from `basso` to `alto` (both included or passed), no
// closer than `distanzaMinima` pixels on a plot `altezza` pixels high.
std::vector<double> ValoriGriglia(double basso, double alto, double altezza, double distanzaMinima)
{
    if (alto <= basso)
        return {basso};
    const int massimo = std::clamp(int(altezza / distanzaMinima), 1, 8);
    const double grezzo = (alto - basso) / massimo;
    const double scala = std::pow(10.0, std::floor(std::log10(grezzo)));
    double passo = 10 * scala;
    for (double f : {1.0, 2.0, 2.5, 5.0})
        if (f * scala >= grezzo) {
            passo = f * scala;
            break;
        }
    std::vector<double> v;
    const double primo = std::floor(basso / passo + 1e-9) * passo;
    const double ultimo = std::ceil(alto / passo - 1e-9) * passo;
    for (double x = primo; x <= ultimo + passo / 2; x += passo)
        v.push_back(std::abs(x) < passo / 2 ? 0.0 : x);
    return v;
}

// The directions, as sine and cosine, one every two degrees clockwise from
// straight up, all round.
const std::array<std::pair<double, double>, 180>& DirezioniArco()
{
    static const std::array<std::pair<double, double>, 180> direzioni = [] {
        std::array<std::pair<double, double>, 180> d{};
        for (int k = 0; k < 180; ++k) {
            const double rad = k * 2 * std::numbers::pi / 180;
            d[size_t(k)] = {std::sin(rad), std::cos(rad)};
        }
        return d;
    }();
    return direzioni;
}

// A point on the edge of an ellipse, `gradi` clockwise from twelve o'clock.
QPointF SuEllisse(const QRectF& e, double gradi)
{
    const double r = gradi * std::numbers::pi / 180;
    return {e.center().x() + e.width() / 2 * std::sin(r), e.center().y() - e.height() / 2 * std::cos(r)};
}

// The points of the ellipse's edge from `da` to `a` degrees, one every
// two degrees or so.
QPolygonF Arco(const QRectF& e, double da, double a)
{
    QPolygonF arco;
    const int passi = std::max(2, int(std::ceil(std::abs(a - da) / 2)));
    for (int i = 0; i <= passi; ++i)
        arco << SuEllisse(e, da + (a - da) * i / passi);
    return arco;
}

// Where, in degrees clockwise from twelve o'clock, a point lies on the
// ellipse's face, and whether it lies inside it.
double AngoloSuEllisse(const QRectF& e, const QPointF& p, bool* dentro)
{
    const double x = (p.x() - e.center().x()) / (e.width() / 2);
    const double y = (e.center().y() - p.y()) / (e.height() / 2);
    *dentro = x * x + y * y <= 1;
    double g = std::atan2(x, y) * 180 / std::numbers::pi;
    return g < 0 ? g + 360 : g;
}

// Black or white, whichever reads better on the colour: by the colour's
// brightness to the eye, so that white goes on pure blue or red as well.
QColor ColoreTestoSu(const QColor& sfondo)
{
    const double luce = 0.299 * sfondo.redF() + 0.587 * sfondo.greenF() + 0.114 * sfondo.blueF();
    return luce < 0.5 ? Qt::white : Qt::black;
}

// The pie as the eye sees it: the top face, the rim's band under it and the
// edge of the bottom face.
struct Sagoma {
    QRectF sopra;
    double bordo;

    QRectF Sotto() const { return sopra.translated(0, bordo); }
    QRectF Fascia() const { return QRectF(sopra.left(), sopra.center().y(), sopra.width(), bordo); }
    // Where a slice's edge is seen `gradi` clockwise from twelve o'clock:
    // on the top face on the far half, on the rim's lower edge on the near
    // half, where the rim hides the top face's edge.
    QPointF Bordo(double gradi) const
    {
        const double g = std::fmod(gradi, 360.0);
        const bool vicino = g > 90 && g < 270;
        return SuEllisse(vicino ? Sotto() : sopra, gradi);
    }
    // The outward direction, as a unit vector, square to the edge at a
    // point of it.
    QPointF Normale(QPointF p) const
    {
        const QRectF& e = p.y() > sopra.center().y() + bordo / 2 ? Sotto() : sopra;
        const double a = e.width() / 2, b = e.height() / 2;
        const QPointF n((p.x() - e.center().x()) / (a * a), (p.y() - e.center().y()) / (b * b));
        const double l = std::hypot(n.x(), n.y());
        return l > 0 ? n / l : QPointF(0, -1);
    }
};

// Whether a rectangle and the inside of an ellipse share a point: in the
// ellipse's own scale the ellipse is the unit disc.
bool RettInEllisse(const QRectF& r, const QRectF& e)
{
    const double a = e.width() / 2, b = e.height() / 2;
    if (a <= 0 || b <= 0)
        return false;
    const double x = std::clamp(0.0, (r.left() - e.center().x()) / a, (r.right() - e.center().x()) / a);
    const double y = std::clamp(0.0, (r.top() - e.center().y()) / b, (r.bottom() - e.center().y()) / b);
    return x * x + y * y < 1;
}

// Whether the segment from `p` to `q` passes inside an ellipse.
bool SegmentoInEllisse(QPointF p, QPointF q, const QRectF& e)
{
    const double a = e.width() / 2, b = e.height() / 2;
    if (a <= 0 || b <= 0)
        return false;
    const QPointF c = e.center();
    const QPointF u((p.x() - c.x()) / a, (p.y() - c.y()) / b);
    const QPointF d((q.x() - p.x()) / a, (q.y() - p.y()) / b);
    const double dd = QPointF::dotProduct(d, d);
    const double t = dd > 0 ? std::clamp(-QPointF::dotProduct(u, d) / dd, 0.0, 1.0) : 0.0;
    const QPointF v = u + d * t;
    return QPointF::dotProduct(v, v) < 1;
}

// QRectF::intersects() and QRectF::contains() for rectangles of positive
// width and height, as the placing of the pie's marks calls them many
// thousand times over.
bool SiSovrappongono(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

bool ContieneRett(const QRectF& fuori, const QRectF& dentro)
{
    return dentro.left() >= fuori.left() && dentro.right() <= fuori.right() && dentro.top() >= fuori.top() &&
           dentro.bottom() <= fuori.bottom();
}

// Whether the segment from `p` to `q` has a point inside a rectangle
// (its edges included).
bool SegmentoInRett(QPointF p, QPointF q, const QRectF& r)
{
    // Far apart (by more than rounding could blur) they share no point.
    constexpr double kSicuro = 1e-6;
    if (std::max(p.x(), q.x()) < r.left() - kSicuro || std::min(p.x(), q.x()) > r.right() + kSicuro ||
        std::max(p.y(), q.y()) < r.top() - kSicuro || std::min(p.y(), q.y()) > r.bottom() + kSicuro)
        return false;
    double t0 = 0, t1 = 1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double lati[4][2] = {{-dx, p.x() - r.left()},
                               {dx, r.right() - p.x()},
                               {-dy, p.y() - r.top()},
                               {dy, r.bottom() - p.y()}};
    for (const auto& [pp, qq] : lati) {
        if (pp == 0) {
            if (qq < 0)
                return false;
            continue;
        }
        const double t = qq / pp;
        if (pp < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Whether two segments cross or touch.
bool SegmentiSiToccano(const QLineF& a, const QLineF& b)
{
    return a.intersects(b, nullptr) == QLineF::BoundedIntersection;
}

// The part of a leader line that counts against other lines: leaders of
// adjacent narrow slices start from almost the same point.
QLineF TrattoLibero(const QLineF& l)
{
    const double lunghezza = l.length();
    if (lunghezza <= 4)
        return QLineF(l.p2(), l.p2());
    return QLineF(l.pointAt(4 / lunghezza), l.p2());
}

QPointF PuntoPiuVicino(const QRectF& r, QPointF p)
{
    return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

// The value mark of one slice.
struct MarcaTorta {
    int punto;
    QString testo;
    QColor colore;
};

// A value mark with its place: on its slice, or beside the pie.
struct MarcaPosta {
    QString testo;
    QRectF rett;
    QColor colore;
    int punto;
};

// Whether a mark's text lies wholly on its slice: points all along its
// edges inside the top face and within the slice's angle.
bool SullaFetta(const QRectF& rett, const QRectF& e, double da, double ampiezza)
{
    for (int i = 0; i <= 8; ++i) {
        const double k = i / 8.0;
        for (const QPointF& p : {QPointF(rett.left() + k * rett.width(), rett.top()),
                                 QPointF(rett.left() + k * rett.width(), rett.bottom()),
                                 QPointF(rett.left(), rett.top() + k * rett.height()),
                                 QPointF(rett.right(), rett.top() + k * rett.height())}) {
            bool dentro = false;
            double g = AngoloSuEllisse(e, p, &dentro);
            if (g < da)
                g += 360;
            if (!dentro || (ampiezza < 360 && g > da + ampiezza))
                return false;
        }
    }
    return true;
}

// Places every slice's value mark, clear of each other and of `ostacoli`,
// inside `area`: on its slice where it fits there, else beside the pie,
// joined to its slice's edge by a leader line that leaves the edge outwards
// and crosses neither the pie nor another mark or line. The marks of
// neighbouring narrow slices (one large month and many small ones put them
// side by side) fan out in the slices' order on an arc around their edge.
// Returns false when some mark found no such place: without `forza` at
// once, as the caller then tries a larger room or smaller type; with
// `forza` that mark is put at its nearest place beside the pie all the
// same, and the others after it.
// The marks are `h` high and as wide as `larghezze` tells, mark by mark.
// Only plain geometry: the texts were measured by the caller, so that
// several tries can run at once on other threads.
bool PosaMarche(const Sagoma& torta, const std::vector<std::pair<double, double>>& fette,
                const std::vector<MarcaTorta>& marche, const std::vector<double>& larghezze, double h,
                const std::vector<QRectF>& ostacoli, const QRectF& area, bool forza, std::vector<MarcaPosta>& posti,
                std::vector<TGrafico3D::Richiamo>& richiami)
{
    const QRectF& e = torta.sopra;
    auto larghezza = [&](const MarcaTorta& m) { return larghezze[size_t(&m - marche.data())]; };
    std::vector<QRectF> occupati = ostacoli;
    // Marks keep a little space between them, more side by side than one
    // above the other, so that each reads as a number of its own.
    auto libero = [&](const QRectF& rett) {
        const QRectF largo = rett.adjusted(-4, -1, 4, 1);
        return std::none_of(occupati.begin(), occupati.end(), [&](const QRectF& o) { return o.intersects(largo); });
    };

    // On the slices first.
    std::vector<const MarcaTorta*> fuori;
    for (const MarcaTorta& m : marche) {
        const auto [da, ampiezza] = fette[m.punto];
        const double w = larghezza(m);
        bool posta = false;
        for (double raggio : {0.62, 0.5, 0.75, 0.4, 0.85}) {
            const QPointF c = SuEllisse(QRectF(e.center() - QPointF(e.width() / 2 * raggio, e.height() / 2 * raggio),
                                               QSizeF(e.width() * raggio, e.height() * raggio)),
                                        da + ampiezza / 2);
            const QRectF rett(c.x() - w / 2, c.y() - h / 2, w, h);
            if (SullaFetta(rett, e, da, ampiezza) && libero(rett)) {
                posti.push_back({m.testo, rett, ColoreTestoSu(m.colore), m.punto});
                occupati.push_back(rett);
                posta = true;
                break;
            }
        }
        if (!posta)
            fuori.push_back(&m);
    }

    // The order for the marks beside the pie: cut the circle of slices at
    // the widest gap between them, part it into groups of close slices,
    // the largest group first, and each group from its middle outwards.
    auto meta = [&](const MarcaTorta* m) { return fette[m->punto].first + fette[m->punto].second / 2; };
    std::sort(fuori.begin(), fuori.end(), [&](auto* a, auto* b) { return meta(a) < meta(b); });
    if (fuori.size() > 1) {
        size_t taglio = 0;
        double varco = -1;
        for (size_t i = 0; i < fuori.size(); ++i) {
            const double prossimo = i + 1 < fuori.size() ? meta(fuori[i + 1]) : meta(fuori[0]) + 360;
            if (prossimo - meta(fuori[i]) > varco) {
                varco = prossimo - meta(fuori[i]);
                taglio = (i + 1) % fuori.size();
            }
        }
        std::rotate(fuori.begin(), fuori.begin() + taglio, fuori.end());
    }
    std::vector<std::vector<const MarcaTorta*>> gruppi;
    for (size_t i = 0; i < fuori.size(); ++i) {
        const double distacco = i == 0 ? 360 : std::fmod(meta(fuori[i]) - meta(fuori[i - 1]) + 360, 360.0);
        if (distacco > 20)
            gruppi.emplace_back();
        gruppi.back().push_back(fuori[i]);
    }
    std::stable_sort(gruppi.begin(), gruppi.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });

    // A place beside the pie: the mark's rectangle and its leader line, from
    // the slice's edge to the nearest point of the mark.
    struct Posto {
        double costo;
        QRectF rett;
        QLineF linea;
        double gradi;  // where on its arc, clockwise from straight up
    };
    // How far from the slice's edge the arcs lie, nearest first.
    const double distanze[] = {6, 10, 15, 21, 28, 36, 45, 55, 66, 78, 92, 108, 126};
    constexpr size_t kDistanze = std::size(distanze);
    // A place is good when the mark keeps clear of the pie, of the other
    // texts and of the other lines, and its line leaves the slice's edge
    // outwards and meets neither the pie nor another mark or line. What
    // lies there before the first mark goes beside the pie (the pie, the
    // chart's texts, the marks on the slices) is checked once for each
    // place, in `fisso`; the marks and lines put beside the pie since, at
    // every try, in `libera`.
    const size_t fissi = occupati.size();
    // Whether the mark and the line `l` keep clear of `occupati[da]` to
    // `occupati[a - 1]`.
    auto lontano = [&](const Posto& p, const QLineF& l, size_t da, size_t a) {
        const QRectF distacco = p.rett.adjusted(-4, -1, 4, 1);
        for (size_t i = da; i < a; ++i)
            if (SiSovrappongono(occupati[i], distacco) ||
                SegmentoInRett(l.p1(), l.p2(), occupati[i].adjusted(-2, -2, 2, 2)))
                return false;
        return true;
    };
    // `normale` is the pie's outward direction where the line starts.
    auto fisso = [&](const Posto& p, QPointF normale) {
        const QPointF verso(p.linea.x1() + p.linea.dx() / p.costo, p.linea.y1() + p.linea.dy() / p.costo);
        if (QPointF::dotProduct(verso - p.linea.p1(), normale) < 0.26)
            return false;
        const QRectF largo = p.rett.adjusted(-2, -2, 2, 2);
        if (RettInEllisse(largo, e) || RettInEllisse(largo, torta.Sotto()) || largo.intersects(torta.Fascia()))
            return false;
        const QLineF l(p.linea.pointAt(1 / p.costo), p.linea.p2());
        if (SegmentoInEllisse(l.p1(), l.p2(), e) || SegmentoInEllisse(l.p1(), l.p2(), torta.Sotto()) ||
            SegmentoInRett(l.p1(), l.p2(), torta.Fascia().adjusted(0.5, 0, -0.5, 0)))
            return false;
        return lontano(p, l, 0, fissi);
    };
    auto libera = [&](const Posto& p) {
        if (!lontano(p, QLineF(p.linea.pointAt(1 / p.costo), p.linea.p2()), fissi, occupati.size()))
            return false;
        const QRectF largo = p.rett.adjusted(-2, -2, 2, 2);
        const QLineF tratto = TrattoLibero(p.linea);
        for (const TGrafico3D::Richiamo& altro : richiami)
            if (SegmentoInRett(altro.linea.p1(), altro.linea.p2(), largo) ||
                SegmentiSiToccano(tratto, TrattoLibero(altro.linea)))
                return false;
        return true;
    };

    // The places on a flat arc `distanze[d]` pixels above, and twice and a
    // half as far beside, the slice's edge, all round it, each with the
    // mark on the arc's outer side; they are tried nearest to the edge
    // first, and round the arc where two are as near. A mark tries the same
    // arc again and again (for its group, then alone), so each arc is
    // worked out once: its places in that order, only those that `fisso`
    // takes, and the nearest of all (where a mark that finds no good place
    // goes all the same).
    struct Arco {
        std::vector<Posto> buoni;
        std::optional<Posto> vicino;
    };
    std::vector<std::optional<Arco>> archi(marche.size() * kDistanze);
    const QRectF zona = area.normalized();
    auto arco = [&](const MarcaTorta& m, size_t d) -> const Arco& {
        std::optional<Arco>& fatto = archi[size_t(&m - marche.data()) * kDistanze + d];
        if (fatto)
            return *fatto;
        const double distanza = distanze[d];
        const double w = larghezza(m);
        const QPointF ancora = torta.Bordo(meta(&m));
        const QPointF normale = torta.Normale(ancora);
        Arco a;
        std::vector<Posto> posti;
        posti.reserve(180);
        std::vector<std::pair<double, int>> ordine;
        for (int k = 0; k < 180; ++k) {
            const auto [seno, coseno] = DirezioniArco()[size_t(k)];
            const QPointF q = ancora + QPointF(2.5 * distanza * seno, -distanza * coseno);
            const QPointF c = q + QPointF(w / 2 * seno, -h / 2 * coseno);
            const QRectF rett(c.x() - w / 2, c.y() - h / 2, w, h);
            if (!ContieneRett(zona, rett))
                continue;
            const QPointF punta = PuntoPiuVicino(rett, ancora);
            // A line that does not leave the pie at all is no good, whatever
            // its length; only a mark forced beside the pie needs the nearest
            // place of all.
            if (!forza && QPointF::dotProduct(punta - ancora, normale) <= 0)
                continue;
            const QLineF linea(ancora, punta);
            const double lunghezza = linea.length();
            if (lunghezza < 4)
                continue;
            const Posto p{lunghezza, rett, linea, k * 2.0};
            if (forza && (!a.vicino || lunghezza < a.vicino->costo))
                a.vicino = p;
            if (fisso(p, normale)) {
                ordine.emplace_back(lunghezza, int(posti.size()));
                posti.push_back(p);
            }
        }
        // `ordine` holds each place's index in `posti`, which keeps them
        // round the arc: sorting keeps equals in that order.
        std::sort(ordine.begin(), ordine.end());
        a.buoni.reserve(ordine.size());
        for (const auto& [costo, i] : ordine)
            a.buoni.push_back(posti[size_t(i)]);
        return *(fatto = std::move(a));
    };
    auto posa = [&](const MarcaTorta& m, const Posto& p) {
        posti.push_back({m.testo, p.rett, QColor(Qt::black), m.punto});
        occupati.push_back(p.rett);
        richiami.push_back({m.punto, p.linea});
    };

    // Each group on one arc, the nearest arc where all its marks find a
    // place, from the group's middle outwards: their lines then fan out
    // from the slices without passing under each other's marks.
    bool tutte = true;
    for (const auto& g : gruppi) {
        const int centro = int(g.size()) / 2;
        std::vector<int> ordine = {centro};
        for (int k = 1; k <= int(g.size()); ++k) {
            if (centro - k >= 0)
                ordine.push_back(centro - k);
            if (centro + k < int(g.size()))
                ordine.push_back(centro + k);
        }
        // On the arc the marks keep the slices' order: clockwise, as seen
        // from the pie's centre towards the group's middle slice.
        const double direzione = meta(g[centro]);
        auto relativo = [&](double gradi) { return std::remainder(gradi - direzione, 360.0); };
        bool posato = false;
        for (size_t d = 0; d < kDistanze; ++d) {
            const size_t testi = posti.size(), occ = occupati.size(), linee = richiami.size();
            std::map<int, double> dove;  // the group's marks placed so far, where on the arc
            posato = true;
            for (int i : ordine) {
                double dopo = -180, prima = 180;
                for (const auto& [j, gradi] : dove) {
                    if (j < i)
                        dopo = std::max(dopo, gradi);
                    else
                        prima = std::min(prima, gradi);
                }
                const std::vector<Posto>& buoni = arco(*g[i], d).buoni;
                const auto p = std::find_if(buoni.begin(), buoni.end(), [&](const Posto& c) {
                    const double r = relativo(c.gradi);
                    return r > dopo && r < prima && libera(c);
                });
                if (p == buoni.end()) {
                    posato = false;
                    break;
                }
                dove[i] = relativo(p->gradi);
                posa(*g[i], *p);
            }
            if (posato)
                break;
            posti.resize(testi);
            occupati.resize(occ);
            richiami.resize(linee);
        }
        if (posato)
            continue;
        // Else each mark of the group on its own, on the nearest arc that
        // has a place for it.
        for (int i : ordine) {
            const MarcaTorta* m = g[i];
            std::optional<Posto> scelto, primo;
            for (size_t d = 0; d < kDistanze; ++d) {
                const Arco& a = arco(*m, d);
                if (!primo)
                    primo = a.vicino;
                const auto p = std::find_if(a.buoni.begin(), a.buoni.end(), libera);
                if (p != a.buoni.end()) {
                    scelto = *p;
                    break;
                }
            }
            if (!scelto) {
                if (!forza)
                    return false;
                tutte = false;
                scelto = primo;
            }
            if (scelto)
                posa(*m, *scelto);
        }
    }
    return tutte;
}

}  // namespace

TGrafico3D::TGrafico3D(QWidget* parent) : QWidget(parent)
{
    fontTesti.setPointSize(9);
    fontAsse.setPointSize(8);
    titoloLegenda.font = fontTesti;
    titoloLegenda.font.setBold(true);
    titoloLegenda.colore = Qt::black;
    titolo.colore = Qt::black;
    piede.colore = Qt::black;
}

QString TGrafico3D::TestoValore(double valore)
{
    return QLocale(QLocale::Italian, QLocale::Italy).toString(valore, 'f', 0);
}

TGrafico3D::Impaginazione TGrafico3D::Impagina(QSizeF dimensione) const
{
    Impaginazione r;
    r.dimensione = dimensione;
    const double W = dimensione.width();
    const double H = dimensione.height();
    const std::vector<Punto>& punti = m_serie.punti;
    const int n = int(punti.size());
    const bool barre = m_serie.tipo == Tipo::Barre;
    using Ruolo = Testo::Ruolo;
    auto aggiungi = [&r](const QString& t, const QRectF& rett, const QFont& f, const QColor& c, Ruolo ruolo,
                         int punto = -1) { r.testi.push_back({t, rett, f, c, ruolo, punto}); };

    // Title at the top, foot at the bottom.
    double alto = kMargine;
    if (!titolo.testo.isEmpty()) {
        const QFont f = InPixel(titolo.font);
        const QRectF rett = RettCentrato(f, titolo.testo, W / 2, alto);
        aggiungi(titolo.testo, rett, f, titolo.colore, Ruolo::Titolo);
        alto = rett.bottom();
    }
    alto += 6;
    double basso = H - kMargine;
    if (!piede.testo.isEmpty()) {
        const QFont f = InPixel(piede.font);
        const QRectF rett = RettCentrato(f, piede.testo, W / 2, basso - Altezza(f));
        aggiungi(piede.testo, rett, f, piede.colore, Ruolo::Piede);
        basso = rett.top() - 6;
    }
    if (n == 0)
        return r;

    // The legend above the foot: its title, then one colour square and one
    // text per point, in as many rows of equal columns as the width needs.
    {
        std::vector<QString> voci;
        for (const Punto& p : punti)
            voci.push_back(barre ? p.etichetta : p.etichetta + QStringLiteral(": ") + TestoValore(p.valore));
        QFont f = InPixel(fontTesti);
        QFont ft = InPixel(titoloLegenda.font);
        const double spaziatura = 14, staccoTitolo = 10;
        double lato = 0, colonna = 0, larghezzaTitolo = 0;
        // A legend that would not fit one column wide gets smaller type.
        for (;;) {
            lato = std::round(Altezza(f) * 0.7);
            colonna = lato + 5 + LarghezzaMassima(f, voci);
            larghezzaTitolo = titoloLegenda.testo.isEmpty() ? 0 : Larghezza(ft, titoloLegenda.testo) + staccoTitolo;
            if (larghezzaTitolo + colonna <= W - 2 * kMargine || f.pixelSize() <= kMinPixelTesti)
                break;
            f = ConPixel(f, f.pixelSize() - 1);
            ft = ConPixel(ft, std::max(kMinPixelTesti, ft.pixelSize() - 1));
        }
        const double disponibile = W - 2 * kMargine - larghezzaTitolo;
        const int massimeColonne = std::clamp(int((disponibile + spaziatura) / (colonna + spaziatura)), 1, n);
        const int righe = (n + massimeColonne - 1) / massimeColonne;
        const int colonne = (n + righe - 1) / righe;
        const double riga = std::max(Altezza(f), Altezza(ft)) + 4;
        const double larghezza = larghezzaTitolo + colonne * colonna + (colonne - 1) * spaziatura;
        const double x0 = std::round((W - larghezza) / 2);
        const double y0 = basso - righe * riga;
        r.legenda = QRectF(x0, y0, larghezza, righe * riga);
        if (!titoloLegenda.testo.isEmpty()) {
            const QRectF rett(x0, y0 + (riga - Altezza(ft)) / 2, Larghezza(ft, titoloLegenda.testo), Altezza(ft));
            aggiungi(titoloLegenda.testo, rett, ft, titoloLegenda.colore, Ruolo::TitoloLegenda);
        }
        for (int i = 0; i < n; ++i) {
            const double x = x0 + larghezzaTitolo + (i % colonne) * (colonna + spaziatura);
            const double y = y0 + (i / colonne) * riga;
            r.marcatori.emplace_back(x, y + (riga - lato) / 2, lato, lato);
            const QRectF rett(x + lato + 5, y + (riga - Altezza(f)) / 2, Larghezza(f, voci[i]), Altezza(f));
            aggiungi(voci[i], rett, f, Qt::black, Ruolo::Legenda, i);
        }
        basso = y0 - 10;
    }

    if (barre) {
        std::vector<QString> valori, etichette;
        double minimo = 0, massimo = 0;
        for (const Punto& p : punti) {
            valori.push_back(TestoValore(p.valore));
            etichette.push_back(p.etichetta);
            minimo = std::min(minimo, p.valore);
            massimo = std::max(massimo, p.valore);
        }
        const QFont fa = InPixel(fontAsse);
        const QFont fb = InPixel(fontTesti);
        // The slot of each bar is not known before the axis is measured,
        // nor the axis before the plot's height, which depends on the type
        // the slot allows: settle them in turns, each width only growing.
        // Texts on two staggered rows may reach half a slot beyond the
        // first and the last bar: room is kept for that on both sides.
        double larghezzaAsse = 0, sporgenza = 0, slot = 0, sopra = 0, sotto = 0, x0 = 0;
        FontRiga fv, fe;
        std::vector<double> griglia;
        for (int giro = 0; giro < 10; ++giro) {
            x0 = kMargine + larghezzaAsse + 6 + sporgenza;
            slot = std::max(1.0, (W - kMargine - sporgenza - x0) / (n + 0.35));
            r.profondita = QPointF(std::round(slot * 0.35), -std::round(slot * 0.25));
            fv = AdattaFont(fb, valori, slot - 4);
            fe = AdattaFont(fb, etichette, slot - 4);
            // The back wall's top edge just under the title.
            sopra = alto + 2 - r.profondita.y();
            sotto = basso - Altezza(fe.font) * (fe.sfalsati ? 2 : 1) - 4;
            // The value scale reaches high enough above the tallest bar
            // for its value to stand wholly below the wall's top edge: the
            // mark stands on the bar's top face, which rises by the bars'
            // depth, and a staggered mark one row higher still.
            const double altezzaPiano = sotto - sopra;
            const double margineSopra = Altezza(fv.font) * (fv.sfalsati ? 2 : 1) + 4 +
                                        (1 - kProfonditaBarre) * r.profondita.y();
            double cimaScala = massimo;
            for (int prova = 0; prova < 8; ++prova) {
                griglia = ValoriGriglia(minimo, cimaScala, altezzaPiano, Altezza(fa) * 2);
                if (griglia.size() < 2 || margineSopra <= 0 || margineSopra >= altezzaPiano)
                    break;
                const double lo = griglia.front(), hi = griglia.back();
                if ((hi - massimo) / (hi - lo) * altezzaPiano >= margineSopra)
                    break;
                cimaScala = std::max(lo + (massimo - lo) / (1 - margineSopra / altezzaPiano),
                                     hi + (hi - lo) / altezzaPiano);
            }
            std::vector<QString> testiAsse;
            for (double v : griglia)
                testiAsse.push_back(TestoValore(v));
            const double asse = std::max(larghezzaAsse, LarghezzaMassima(fa, testiAsse));
            const double sp = std::max(sporgenza, fv.sfalsati || fe.sfalsati ? std::ceil(slot / 2) : 0.0);
            if (asse == larghezzaAsse && sp == sporgenza)
                break;
            larghezzaAsse = asse;
            sporgenza = sp;
        }
        r.profonditaBarre = r.profondita * kProfonditaBarre;
        const double hv = Altezza(fv.font), he = Altezza(fe.font);
        r.piano = QRectF(x0, sopra, slot * n, sotto - sopra);

        const double lo = griglia.front();
        const double hi = griglia.size() > 1 ? griglia.back() : lo + 1;
        auto y = [&](double v) { return sotto - (v - lo) / (hi - lo) * (sotto - sopra); };
        for (double v : griglia) {
            r.tacche.emplace_back(v, y(v));
            const QString t = TestoValore(v);
            const double w = Larghezza(fa, t);
            // Clear of the texts that may reach out beyond the first bar.
            const double destra = x0 - sporgenza - 4;
            aggiungi(t, QRectF(destra - w, y(v) - Altezza(fa) / 2, w, Altezza(fa)), fa, kTestoAsse, Ruolo::Asse);
        }
        const double larghezzaBarra = slot * 0.62;
        for (int i = 0; i < n; ++i) {
            const double cx = x0 + slot * (i + 0.5);
            const double y0 = y(0), yv = y(punti[i].valore);
            const QRectF barra(cx - larghezzaBarra / 2, std::min(y0, yv), larghezzaBarra, std::abs(yv - y0));
            r.barre.push_back(barra);
            const bool sfalsa = i % 2 == 1;
            if (m_serie.marche) {
                const double fondo = barra.top() + r.profonditaBarre.y() - 2 - (fv.sfalsati && sfalsa ? hv : 0);
                aggiungi(valori[i], RettCentrato(fv.font, valori[i], cx + r.profonditaBarre.x() / 2, fondo - hv),
                         fv.font, Qt::black, Ruolo::Valore, i);
            }
            const double cima = sotto + 4 + (fe.sfalsati && sfalsa ? he : 0);
            aggiungi(etichette[i], RettCentrato(fe.font, etichette[i], cx, cima), fe.font, Qt::black,
                     Ruolo::Etichetta, i);
        }
    } else {
        double totale = 0;
        for (const Punto& p : punti)
            totale += std::max(0.0, p.valore);
        double inizio = 0;
        for (const Punto& p : punti) {
            const double ampiezza = totale > 0 ? 360 * std::max(0.0, p.valore) / totale : 0;
            r.fette.emplace_back(inizio, ampiezza);
            inizio += ampiezza;
        }
        // Every slice shows its value: on its face where the text fits,
        // else beside the pie with a leader line. The pie is as large as
        // the room between title and legend allows; when the marks do not
        // all find a place clear of each other and of the other texts, the
        // pie leaves room around itself and then shrinks, and as a last
        // resort the marks get smaller type.
        std::vector<MarcaTorta> marche;
        for (int i = 0; i < n && m_serie.marche; ++i)
            if (r.fette[i].second > 0)
                marche.push_back({i, TestoValore(punti[i].valore), punti[i].colore});
        // What the marks and their lines keep clear of. A text within the
        // legend adds nothing to the legend itself: whatever meets it meets
        // the legend too.
        std::vector<QRectF> ostacoli;
        for (const Testo& t : r.testi)
            if (!ContieneRett(r.legenda, t.rett))
                ostacoli.push_back(t.rett);
        ostacoli.push_back(r.legenda);
        const QRectF area = QRectF(0, 0, W, H).adjusted(2, 2, -2, -2);
        // The tries in their order: for each size of type, from the
        // chart's own down, the pie as large as it can be, then with room
        // around it, then smaller and smaller; the last try of the smallest
        // type puts every mark all the same.
        struct Prova {
            QFont font;
            std::vector<double> larghezze;
            double altezza;
            QRectF ellisse;
            double bordo;
            bool forza;
            // what the try gives
            bool posate = false;
            std::vector<MarcaPosta> posti;
            std::vector<Richiamo> richiami;
        };
        std::vector<Prova> prove;
        const QFont base = InPixel(fontTesti);
        for (int px = base.pixelSize();; --px) {
            const QFont f = ConPixel(base, px);
            std::vector<double> larghezze;
            for (const MarcaTorta& m : marche)
                larghezze.push_back(Larghezza(f, m.testo));
            const double larghezzaMarca = larghezze.empty() ? 0 : *std::max_element(larghezze.begin(), larghezze.end());
            const double altezzaMarca = Altezza(f);
            const bool ultimoCorpo = px <= kMinPixelTesti;
            for (int prova = 0; prova < 8; ++prova) {
                const double riservaV = prova == 0 ? 0 : altezzaMarca + 14;
                const double riservaO = prova == 0 ? 0 : larghezzaMarca + 24;
                const double scala = prova <= 1 ? 1 : std::pow(0.88, prova - 1);
                const double larghezza = std::max(0.0, W - 2 * kMargine - 8 - 2 * riservaO);
                const double altezza = std::max(0.0, basso - alto - 8);
                const double rx = scala * std::max(0.0, std::min(larghezza / 2, (altezza - 2 * riservaV) /
                                                                             (2 * kInclinazione + kSpessore)));
                const double ry = rx * kInclinazione;
                const double bordo = std::round(rx * kSpessore);
                const double cima = alto + 4 + (altezza - 2 * ry - bordo) / 2;
                prove.push_back({f, larghezze, altezzaMarca, QRectF(W / 2 - rx, cima, 2 * rx, 2 * ry), bordo,
                                 ultimoCorpo && prova == 7, false, {}, {}});
            }
            if (ultimoCorpo)
                break;
        }
        const size_t scelta = common::PrimaRiuscita(prove.size(), [&](size_t i) {
            Prova& p = prove[i];
            p.posate = PosaMarche(Sagoma{p.ellisse, p.bordo}, r.fette, marche, p.larghezze, p.altezza, ostacoli,
                                  area, p.forza, p.posti, p.richiami);
            return p.posate;
        });
        const Prova& p = prove[scelta];
        r.ellisse = p.ellisse;
        r.bordo = p.bordo;
        r.richiami = p.richiami;
        for (const MarcaPosta& m : p.posti)
            aggiungi(m.testo, m.rett, p.font, m.colore, Ruolo::Valore, m.punto);
    }
    return r;
}

// What a layout is made from, and the layout.
struct TGrafico3D::Tenuta {
    QSizeF dimensione;
    Serie serie;
    Didascalia titolo, piede, titoloLegenda;
    QFont fontTesti, fontAsse;
    Impaginazione impaginazione;

    bool Vale(const TGrafico3D& g, QSizeF d) const
    {
        return dimensione == d && serie == g.m_serie && titolo == g.titolo && piede == g.piede &&
               titoloLegenda == g.titoloLegenda && fontTesti == g.fontTesti && fontAsse == g.fontAsse;
    }
};

TGrafico3D::~TGrafico3D() = default;

void TGrafico3D::Aggiorna()
{
    m_tenuta.reset();
    update();
}

const TGrafico3D::Impaginazione& TGrafico3D::Impaginata(QSizeF dimensione) const
{
    if (!m_tenuta || !m_tenuta->Vale(*this, dimensione))
        m_tenuta.reset(new Tenuta{dimensione, m_serie, titolo, piede, titoloLegenda, fontTesti, fontAsse,
                                  Impagina(dimensione)});
    return m_tenuta->impaginazione;
}

const TGrafico3D::Impaginazione& TGrafico3D::Disegna(QPainter& painter, QSizeF dimensione) const
{
    const Impaginazione& imp = Impaginata(dimensione);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), dimensione), Qt::white);
    const std::vector<Punto>& punti = m_serie.punti;

    if (!punti.empty() && m_serie.tipo == Tipo::Barre) {
        // Left wall, floor and back wall, then the grid over them.
        const QRectF& p = imp.piano;
        const QPointF d = imp.profondita;
        painter.setPen(QPen(kBordoMuri, 1));
        painter.setBrush(kMuroSinistro);
        painter.drawPolygon(QPolygonF({p.topLeft(), p.topLeft() + d, p.bottomLeft() + d, p.bottomLeft()}));
        painter.setBrush(kPavimento);
        painter.drawPolygon(QPolygonF({p.bottomLeft(), p.bottomRight(), p.bottomRight() + d, p.bottomLeft() + d}));
        painter.setBrush(kMuroFondo);
        painter.drawRect(p.translated(d));
        for (const auto& [valore, y] : imp.tacche) {
            // The floor's own edges stand for the lowest line.
            if (y >= p.bottom() - 0.5)
                continue;
            painter.setPen(QPen(valore == 0 ? kBordoMuri : kGriglia, 1));
            const QPointF a(p.left(), y);
            painter.drawPolyline(QPolygonF({a, a + d, QPointF(p.right(), y) + d}));
        }
        // The bars, left to right: a bar's side may only hide behind its
        // right-hand neighbour. A month without takings has no bar at all.
        const QPointF b = imp.profonditaBarre;
        for (size_t i = 0; i < punti.size(); ++i) {
            const QRectF& f = imp.barre[i];
            if (punti[i].valore == 0)
                continue;
            const QColor c = punti[i].colore;
            painter.setPen(QPen(c.darker(180), 1));
            painter.setBrush(c.darker(kOmbraFianco));
            painter.drawPolygon(QPolygonF({f.topRight(), f.topRight() + b, f.bottomRight() + b, f.bottomRight()}));
            painter.setBrush(c.darker(kOmbraSopra));
            painter.drawPolygon(QPolygonF({f.topLeft(), f.topRight(), f.topRight() + b, f.topLeft() + b}));
            painter.setBrush(c);
            painter.drawRect(f);
        }
    } else if (!punti.empty()) {
        const QRectF& e = imp.ellisse;
        const QPointF giu(0, imp.bordo);
        auto bordo = [&](double lo, double hi) {
            QPolygonF fascia = Arco(e, lo, hi);
            fascia << Arco(e.translated(giu), hi, lo);
            return fascia;
        };
        // A year without takings shows the bare disc, with no slice and no
        // line across it.
        if (std::all_of(imp.fette.begin(), imp.fette.end(), [](const auto& f) { return f.second <= 0; })) {
            painter.setPen(QPen(kBordoMuri, 1));
            painter.setBrush(kPavimento);
            painter.drawPolygon(bordo(90, 270));
            painter.setBrush(kMuroFondo);
            painter.drawEllipse(e);
        }
        // The rim of the near half first, each slice's part in its own
        // colour; then the top face over it. Slices without a value are not
        // drawn at all, so they leave no line behind.
        for (size_t i = 0; i < punti.size(); ++i) {
            const auto [da, ampiezza] = imp.fette[i];
            const double lo = std::max(da, 90.0), hi = std::min(da + ampiezza, 270.0);
            if (ampiezza <= 0 || hi <= lo)
                continue;
            const QColor c = punti[i].colore.darker(kOmbraBordo);
            painter.setPen(QPen(c.darker(140), 1));
            painter.setBrush(c);
            painter.drawPolygon(bordo(lo, hi));
        }
        for (size_t i = 0; i < punti.size(); ++i) {
            const auto [da, ampiezza] = imp.fette[i];
            if (ampiezza <= 0)
                continue;
            const QColor c = punti[i].colore;
            painter.setPen(QPen(c.darker(170), 1));
            painter.setBrush(c);
            if (ampiezza >= 360 - 1e-9) {
                painter.drawEllipse(e);
            } else {
                QPolygonF fetta = Arco(e, da, da + ampiezza);
                fetta.prepend(e.center());
                painter.drawPolygon(fetta);
            }
        }
    }

    // The leader lines of the values beside the pie.
    painter.setPen(QPen(kRichiamo, 1));
    for (const Richiamo& l : imp.richiami)
        painter.drawLine(l.linea);
    // The legend's colour squares.
    for (size_t i = 0; i < imp.marcatori.size() && i < punti.size(); ++i) {
        painter.setPen(QPen(punti[i].colore.darker(170), 1));
        painter.setBrush(punti[i].colore);
        painter.drawRect(imp.marcatori[i]);
    }
    // Every text last, over everything else.
    for (const Testo& t : imp.testi) {
        painter.setFont(t.font);
        painter.setPen(t.colore);
        painter.drawText(t.rett, Qt::AlignCenter | Qt::TextSingleLine, t.testo);
    }
    painter.restore();
    return imp;
}

void TGrafico3D::DisegnaIn(QPainter& painter, const QRectF& area) const
{
    const QSizeF d = size();
    if (d.isEmpty())
        return;
    const double s = std::min(area.width() / d.width(), area.height() / d.height());
    painter.save();
    painter.translate(area.center() - QPointF(d.width() * s / 2, d.height() * s / 2));
    painter.scale(s, s);
    painter.setClipRect(QRectF(QPointF(0, 0), d));
    Disegna(painter, d);
    painter.restore();
}

void TGrafico3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_testiDisegnati = Disegna(painter, size()).testi;
}

}  // namespace output
