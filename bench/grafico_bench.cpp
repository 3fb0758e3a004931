// The takings chart of the statistics window, at the window's size and with
// its fonts, for years of different shapes: how long laying it out takes,
// how long the first paint after the points changed takes (layout and
// drawing), and a repaint with nothing changed (drawing only). Each for
// the pie and for the bars.
//
// The goal: the first paint of any year costs at most twice that of the
// year with one month of 98.765 and eleven of 1 to 12 (or at most four
// times a typical year's), and a repaint at most twice a typical year's.

#include "output/frmstatistiche.h"
#include "output/grafico3d.h"

#include <QApplication>
#include <QImage>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using output::TGrafico3D;

struct Anno {
    const char* nome;
    std::array<double, 12> valori;
};

const Anno kAnni[] = {
    {"typical", {1200, 300, 4500, 800, 150, 2300, 5200, 90, 1800, 400, 2600, 7000}},
    {"98765_and_eleven_of_1_to_12", {12, 3, 5, 98765, 7, 1, 12, 2, 1, 4, 9, 11}},
    {"june_7654321_others_4_5_digits",
     {4321, 12345, 9876, 54321, 2345, 7654321, 67890, 1234, 23456, 8765, 34567, 5432}},
    {"2500000_and_eleven_of_5_digits",
     {2500000, 12345, 23456, 34567, 45678, 56789, 67890, 78901, 89012, 90123, 11111, 22222}},
    {"10_digits_and_eleven_of_7_8_digits",
     {9876543210, 1234567, 23456789, 3456789, 45678901, 5678901, 67890123, 7890123, 89012345, 9012345, 10123456,
      1123456}},
    {"9_digits_and_eleven_of_8_digits",
     {987654321, 12345678, 23456789, 34567890, 45678901, 56789012, 67890123, 78901234, 89012345, 90123456,
      10123456, 11234567}},
    {"twelve_of_10_digits",
     {9999999999, 9999999999, 9999999999, 9999999999, 9999999999, 9999999999, 9999999999, 9999999999, 9999999999,
      9999999999, 9999999999, 9999999999}},
    {"two_large_months_opposite", {900000, 3, 5, 2, 7, 1, 850000, 2, 1, 4, 9, 11}},
    {"large_and_small_alternating", {500000, 2, 480000, 7, 510000, 1, 470000, 3, 490000, 4, 520000, 6}},
    {"growing_by_ten_each_month", {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
                                   1000000000, 9999999999}},
    {"one_month_only", {0, 0, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0}},
    {"no_takings", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// The statistics window, made once in main(): its chart is the one measured.
TfrmStatistiche* g_finestra = nullptr;

TfrmStatistiche& Finestra()
{
    return *g_finestra;
}

TGrafico3D& Grafico(const Anno& anno, TGrafico3D::Tipo tipo)
{
    TfrmStatistiche& frm = Finestra();
    frm.Series1->tipo = tipo;
    frm.Series1->punti.clear();
    for (int i = 0; i < 12; ++i)
        frm.Series1->punti.push_back({anno.valori[i], TfrmStatistiche::Mesi()[i].first,
                                      TfrmStatistiche::Mesi()[i].second});
    frm.ChartStats->Aggiorna();
    return *frm.ChartStats;
}

// Laying the chart out, nothing drawn.
void BM_Impagina(benchmark::State& state, const Anno* anno, TGrafico3D::Tipo tipo)
{
    TGrafico3D& grafico = Grafico(*anno, tipo);
    size_t testi = 0;
    for (auto _ : state)
        testi += grafico.Impagina(grafico.size()).testi.size();
    benchmark::DoNotOptimize(testi);
}

// The first paint after the points were set: layout and drawing.
void BM_PrimoDisegno(benchmark::State& state, const Anno* anno, TGrafico3D::Tipo tipo)
{
    TGrafico3D& grafico = Grafico(*anno, tipo);
    QImage immagine(grafico.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grafico.Aggiorna();
        grafico.render(&immagine);
    }
}

// A repaint with nothing changed: drawing only.
void BM_Ridisegno(benchmark::State& state, const Anno* anno, TGrafico3D::Tipo tipo)
{
    TGrafico3D& grafico = Grafico(*anno, tipo);
    QImage immagine(grafico.size(), QImage::Format_ARGB32_Premultiplied);
    grafico.render(&immagine);
    for (auto _ : state)
        grafico.render(&immagine);
}

void Registra()
{
    const std::pair<TGrafico3D::Tipo, const char*> tipi[] = {{TGrafico3D::Tipo::Torta, "pie"},
                                                             {TGrafico3D::Tipo::Barre, "bars"}};
    for (const auto& [tipo, nomeTipo] : tipi)
        for (const Anno& anno : kAnni) {
            const std::string nome = std::string(nomeTipo) + "/" + anno.nome;
            benchmark::RegisterBenchmark(("BM_Impagina/" + nome).c_str(), BM_Impagina, &anno, tipo)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_PrimoDisegno/" + nome).c_str(), BM_PrimoDisegno, &anno, tipo)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Ridisegno/" + nome).c_str(), BM_Ridisegno, &anno, tipo)
                ->Unit(benchmark::kMillisecond);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto finestra = std::make_unique<TfrmStatistiche>();
    g_finestra = finestra.get();
    frmStatistiche = g_finestra;
    Registra();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmStatistiche = nullptr;
    g_finestra = nullptr;
    finestra.reset();
    return 0;
}
