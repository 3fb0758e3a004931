#pragma once
// "Statistiche ricevute emesse": the user types a calendar year and sees
// that year's takings month by month, as bars or as a pie, and can print
// the chart. The window reads the year's archive itself (the program's
// folder, the year, ".ric"); it does not use the year open on the receipt
// form. Closing it shows the start menu again.

#include "output/grafico3d.h"
#include "platform/widgets.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QPrinter;
namespace platform {
class TInfoStrip;
}

class TfrmStatistiche : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget* parent = nullptr);
    ~TfrmStatistiche() override;

    using TipoGrafico = output::TGrafico3D::Tipo;

    // One point of the chart: a month's value in whole euros, its label
    // and its colour.
    using Punto = output::TGrafico3D::Punto;
    // The twelve months' labels and colours, January first.
    static const std::array<std::pair<QString, QColor>, 12>& Mesi();

    // Year page.
    QWidget* panAvvio;
    QFrame* shpSezione01;
    QLabel* imgFattura;
    platform::TEdit* txtAnno;
    QLabel* lblApri;
    platform::TButton* btnApri;
    platform::TImage* imgGuida;
    platform::TImage* imgEsci;
    QLabel* lblFile;
    QLabel *memGennaio, *memFebbraio, *memMarzo, *memAprile, *memMaggio, *memGiugno, *memLuglio, *memAgosto,
        *memSettembre, *memOttobre, *memNovembre, *memDicembre;

    // Chart page.
    QWidget* panContainer;
    QLabel* lblTitolo;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    output::TGrafico3D* ChartStats;
    output::TGrafico3D::Serie* Series1;  // the chart's one series, bars or pie
    platform::TButton* btnTorta;
    platform::TButton* btnBarre;
    platform::TButton* btnStampa;
    platform::TButton* btnEsci;
    platform::TImage* cmdGuida;
    QFrame* shpInfo;
    QLabel* panInfo;

    void FormCreate();
    void FormShow();
    void FormClose();
    void txtAnnoKeyDown(int& key, QChar& ch);
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgEsciClick();
    void imgGuidaClick();
    void btnTortaMouseMove();
    void btnBarreMouseMove();
    void btnStampaMouseMove();
    void btnEsciMouseMove();
    void cmdGuidaMouseMove();
    void FormMouseMove();

    TipoGrafico Tipo() const { return Series1->tipo; }
    const std::vector<Punto>& Punti() const { return Series1->punti; }
    // The twelve month memories, January first.
    std::array<QLabel*, 12> MemMesi() const;
    // The printer the print dialog works on (made at the first print).
    QPrinter& Stampante();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<QPrinter> m_stampante;
    platform::TInfoStrip* m_info = nullptr;  // holds shpInfo and panInfo
};

extern TfrmStatistiche* frmStatistiche;

namespace output {
// Shows the chart window (the year chooser's chart button leads here).
void MostraStatistiche();
}  // namespace output
