#include "output/grafico3d.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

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

// The pie's top face is this much as high as wide, and its rim is this
// share of its width.
constexpr double kInclinazione = 0.5;
constexpr double kSpessore = 0.06;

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

QColor ColoreTestoSu(const QColor& sfondo)
{
    return sfondo.lightnessF() < 0.45 ? Qt::white : Qt::black;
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
            sopra = alto + Altezza(fv.font) * (fv.sfalsati ? 2 : 1) + 2 - r.profondita.y();
            sotto = basso - Altezza(fe.font) * (fe.sfalsati ? 2 : 1) - 4;
            griglia = ValoriGriglia(minimo, massimo, sotto - sopra, Altezza(fa) * 2);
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
        r.profonditaBarre = r.profondita * 0.7;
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
        // The pie as large as the room between title and legend allows.
        const double larghezza = W - 2 * kMargine - 8;
        const double altezza = std::max(0.0, basso - alto - 8);
        const double rx = std::max(0.0, std::min(larghezza / 2, altezza / (2 * kInclinazione + kSpessore)));
        const double ry = rx * kInclinazione;
        r.bordo = std::round(rx * kSpessore);
        const double cima = alto + 4 + (altezza - 2 * ry - r.bordo) / 2;
        r.ellisse = QRectF(W / 2 - rx, cima, 2 * rx, 2 * ry);
        double totale = 0;
        for (const Punto& p : punti)
            totale += std::max(0.0, p.valore);
        double inizio = 0;
        for (const Punto& p : punti) {
            const double ampiezza = totale > 0 ? 360 * std::max(0.0, p.valore) / totale : 0;
            r.fette.emplace_back(inizio, ampiezza);
            inizio += ampiezza;
        }
        // A slice large enough shows its value on its face too, where the
        // text fits inside the slice without touching another text.
        const QFont f = InPixel(fontTesti);
        for (int i = 0; i < n; ++i) {
            const auto [da, ampiezza] = r.fette[i];
            if (ampiezza < 36)
                continue;
            const QString t = TestoValore(punti[i].valore);
            for (double raggio : {0.62, 0.5, 0.75, 0.4}) {
                const QPointF c = SuEllisse(QRectF(r.ellisse.center() - QPointF(rx * raggio, ry * raggio),
                                                   QSizeF(2 * rx * raggio, 2 * ry * raggio)),
                                            da + ampiezza / 2);
                const QRectF rett = RettCentrato(f, t, c.x(), c.y() - Altezza(f) / 2);
                bool dentro = true;
                for (const QPointF& angolo : {rett.topLeft(), rett.topRight(), rett.bottomLeft(), rett.bottomRight()}) {
                    bool nellEllisse = false;
                    double g = AngoloSuEllisse(r.ellisse, angolo, &nellEllisse);
                    if (g < da)
                        g += 360;
                    dentro = dentro && nellEllisse && (ampiezza >= 360 || g <= da + ampiezza);
                }
                const bool libero = std::none_of(r.testi.begin(), r.testi.end(),
                                                 [&](const Testo& altro) { return altro.rett.intersects(rett); });
                if (dentro && libero) {
                    aggiungi(t, rett, f, ColoreTestoSu(punti[i].colore), Ruolo::Valore, i);
                    break;
                }
            }
        }
    }
    return r;
}

TGrafico3D::Impaginazione TGrafico3D::Disegna(QPainter& painter, QSizeF dimensione) const
{
    Impaginazione imp = Impagina(dimensione);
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
