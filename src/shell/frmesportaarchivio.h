#pragma once
// The export window the archive exports share: the archive in a grid (a
// running number "N." and one column per exported field), ten empty rows
// when there is nothing to show, some columns editable so that a value can
// be changed in the file (never in the archive), the export command that
// writes the grid as a spreadsheet in the program's folder, help, exit and
// the info strip. Each export describes only its own part: caption, title,
// columns, file and sheet name, help topic and how its archive is read.

#include "platform/widgets.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QTableWidget;
namespace platform {
class TInfoStrip;
}

namespace shell {

// One exported column (the grid's first column, the running number, is
// never exported).
struct ColonnaEsportata {
    QString intestazioneGriglia;  // heading in the grid
    int larghezzaGriglia;         // width in the grid
    bool solaLettura;             // false: the user may change the cell before exporting
    QString intestazioneFile;     // heading of the file's header cell
    int larghezzaFile;            // width written in the file's header cell
};

struct Esportazione {
    QString titolo;            // window caption
    QString titoloImmagine;    // the purpose line of the title picture
    QString nomeGriglia;       // the grid's accessible name
    QString file;              // file name in the program's folder ("Magazzino.xls")
    QString foglio;            // sheet name
    std::vector<ColonnaEsportata> colonne;  // in grid order
    QString titoloGuida;       // help topic title
    QStringList paragrafiGuida;
    // Reads the archive: one list of cells per record, one cell per column,
    // in file order. Throws common::ArchiveError when the archive cannot be
    // opened or a record cannot be read, so a grid is never half loaded.
    std::function<std::vector<QStringList>()> leggi;
};

class TfrmEsportaArchivio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEsportaArchivio(Esportazione esportazione, QWidget* parent = nullptr);

    static constexpr int kRigheVuote = 10;
    static constexpr int colNum = 0;

    QWidget* panContainer;
    QFrame* shpSfondo;
    QLabel* imgLogo;
    QLabel* icoHand;
    QTableWidget* grdRecords;
    platform::TButton* cmdEsporta;
    platform::TButton* cmdGuida;
    platform::TButton* cmdEsci;
    QFrame* shpInfo;
    QLabel* panInfo;

    // Loads the grid from the archive (runs when the window is shown).
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdEsportaMouseMove();
    void cmdGuidaMouseMove();
    void cmdEsciMouseMove();
    void FormMouseMove();

    // True when the last loading could not read the archive: the grid then
    // holds nothing that may be exported, and the export command says so.
    bool LetturaFallita() const { return m_letturaFallita; }

    // What the export writes: for every grid row, the texts of the exported
    // columns (a cell still being edited with what has been typed so far).
    std::vector<QStringList> CelleEsportate();

    const Esportazione& Descrizione() const { return m_esportazione; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Riempi(const std::vector<QStringList>& righe);
    void SvuotaGriglia();

    Esportazione m_esportazione;
    bool m_letturaFallita = false;
    platform::TInfoStrip* m_info = nullptr;  // holds shpInfo and panInfo
};

}  // namespace shell
