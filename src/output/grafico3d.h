#pragma once
// A chart of one series of points (a value, a label and a colour each) in
// an oblique 3D view with no perspective: bars standing on a floor in
// front of a back wall, every bar as deep as the others, or a tilted pie
// with its rim on the near half. Each point's value stands above its bar,
// or on its slice, or beside the pie joined to its slice by a leader line
// where the slice is too narrow for it. The chart's title, its foot and its
// legend (at the bottom, under its own title) belong to the chart. Every
// text is drawn as text, so a printout keeps it searchable.
//
// The picture is laid out for the view's own size; printing draws that very
// picture scaled onto the page, so screen and paper show the same chart.
// The layout is kept and made anew only when what it depends on changes:
// the series (its points, type and marks), the captions, the fonts or the
// size. A paint with nothing changed only draws.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

namespace output {

class TGrafico3D : public QWidget {
    Q_OBJECT
public:
    explicit TGrafico3D(QWidget* parent = nullptr);
    ~TGrafico3D() override;

    enum class Tipo { Barre, Torta };

    struct Punto {
        double valore;
        QString etichetta;
        QColor colore;
        bool operator==(const Punto&) const = default;
    };

    // The chart's one series. Changing its type keeps its name and points.
    struct Serie {
        QString nome;
        Tipo tipo = Tipo::Barre;
        std::vector<Punto> punti;
        bool marche = true;  // the values written above the bars, or on or beside the slices
        bool operator==(const Serie&) const = default;
    };

    // A caption of the chart: its text, font (in points) and colour.
    struct Didascalia {
        QString testo;
        QFont font;
        QColor colore;
        bool operator==(const Didascalia&) const = default;
    };

    Didascalia titolo;
    Didascalia piede;
    Didascalia titoloLegenda;
    QFont fontTesti;  // value marks, month labels and legend entries
    QFont fontAsse;   // the value axis

    Serie& serie() { return m_serie; }
    const Serie& serie() const { return m_serie; }
    // Call after changing the series or the captions: the view is painted
    // again, laid out anew. (A change is seen at the next paint all the
    // same: what the kept layout was made from is compared every time.)
    void Aggiorna();

    // How much darker than a point's colour its hidden faces are drawn
    // (QColor::darker factors): a bar's top and side, the pie's rim.
    static constexpr int kOmbraSopra = 125;
    static constexpr int kOmbraFianco = 160;
    static constexpr int kOmbraBordo = 150;

    // A value as the chart writes it: whole euros, thousands grouped.
    static QString TestoValore(double valore);

    // One text of the picture, where it is drawn and how.
    struct Testo {
        enum class Ruolo { Titolo, Piede, TitoloLegenda, Legenda, Valore, Etichetta, Asse };
        QString testo;
        QRectF rett;
        QFont font;  // with its size in pixels of the picture
        QColor colore;
        Ruolo ruolo;
        int punto = -1;  // the point it belongs to, if any
    };

    // A leader line of the pie: from the edge of a slice too narrow for its
    // value to the value written beside the pie.
    struct Richiamo {
        int punto;
        QLineF linea;
    };

    // Where everything of the picture goes for a given size.
    struct Impaginazione {
        QSizeF dimensione;
        std::vector<Testo> testi;
        std::vector<QRectF> marcatori;  // the legend's colour squares, one per point
        QRectF legenda;                 // the whole legend, title included
        // Bars: the front plane of the plot (its bottom edge is the floor's
        // front edge), the depth of the walls and of the bars (the offset
        // from a front corner to its back corner: right and up), each bar's
        // front face and the value axis.
        QRectF piano;
        QPointF profondita;
        QPointF profonditaBarre;
        std::vector<QRectF> barre;
        std::vector<std::pair<double, double>> tacche;  // value and height of each grid line
        // Pie: the top face, the rim's height, each slice's start and span,
        // in degrees clockwise from twelve o'clock, and the leader lines of
        // the values written beside the pie.
        QRectF ellisse;
        double bordo = 0;
        std::vector<std::pair<double, double>> fette;
        std::vector<Richiamo> richiami;
    };

    // Lays the picture out for `dimensione`, anew at every call.
    Impaginazione Impagina(QSizeF dimensione) const;
    // The layout for `dimensione`: the kept one while nothing it depends on
    // changed, else a new one, then kept.
    const Impaginazione& Impaginata(QSizeF dimensione) const;
    // Draws the picture laid out for `dimensione` from the painter's
    // origin and returns that layout.
    const Impaginazione& Disegna(QPainter& painter, QSizeF dimensione) const;
    // The picture at the view's size, scaled to fit `area` and centred.
    void DisegnaIn(QPainter& painter, const QRectF& area) const;
    // The texts drawn at the last painting of the view.
    const std::vector<Testo>& TestiDisegnati() const { return m_testiDisegnati; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Serie m_serie;
    std::vector<Testo> m_testiDisegnati;
    // The layout kept, with what it was made from.
    struct Tenuta;
    mutable std::unique_ptr<Tenuta> m_tenuta;
};

}  // namespace output
