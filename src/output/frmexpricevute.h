#pragma once
// "Esporta archivio ricevute in Microsoft Excel": the receipts of the year
// open on the receipt form, one grid row per receipt, exported to the
// spreadsheet "Archivio_Ricevute.xls" in the program's folder. Some columns
// can be edited in the grid: the change goes into the file, never into the
// archive.

#include "platform/widgets.h"

#include <QDialog>

class QFrame;
class QLabel;
class QTableWidget;
namespace platform {
class TInfoStrip;
}

class TfrmExpRicevute : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget* parent = nullptr);

    // Columns of grdRecords, in grid order.
    enum Colonna {
        colNum = 0,
        colNumRic,
        colData,
        colRiferimenti,
        colPagamento,
        colBanca,
        colCliente,
        colViaCliente,
        colCittaCliente,
        colProvCliente,
        colIvaCliente,
        colCodFiscCliente,
        colNote,
        colTotCorrispettivi,
        colAcconti,
        colTassa,
        colTotale,
        colSaldata,
    };
    static constexpr int kRigheVuote = 10;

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

    // Loads the grid from the archive named by the receipt form's lblFile.
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdEsportaMouseMove();
    void cmdGuidaMouseMove();
    void cmdEsciMouseMove();
    void FormMouseMove();

    // True when the last loading could not read the archive: the grid then
    // holds nothing that may be exported.
    bool LetturaFallita() const { return m_letturaFallita; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SvuotaGriglia();
    bool m_letturaFallita = false;
    platform::TInfoStrip* m_info = nullptr;  // holds shpInfo and panInfo
};

extern TfrmExpRicevute* frmExpRicevute;

namespace output {
// The receipt form's export command: a fresh window owned by `owner`, shown
// modally, freed.
void ApriEsportaRicevute(QWidget* owner);
}  // namespace output
