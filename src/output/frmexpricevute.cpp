#include "output/frmexpricevute.h"

#include "common/recordfile.h"
#include "common/textutils.h"
#include "output/expricevute.h"
#include "output/xlswriter.h"
#include "platform/dialogs.h"
#include "platform/icone.h"
#include "platform/infostrip.h"
#include "receipts/frmricevute.h"
#include "shell/artwork.h"
#include "shell/frmguida.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableWidget>

using namespace platform;

TfrmExpRicevute* frmExpRicevute = nullptr;

namespace {

constexpr int kLarghezza = 1000;
constexpr int kAltezza = 600;

const QString kInfo = QStringLiteral("Esportazione archivio in Microsoft Excel.");

QString PercorsoArchivioAperto()
{
    return frmRicevute ? common::Trim(frmRicevute->lblFile->text()) : QString();
}

QTableWidgetItem* Cella(const QString& testo, bool solaLettura)
{
    auto* item = new QTableWidgetItem(testo);
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!solaLettura)
        f |= Qt::ItemIsEditable;
    item->setFlags(f);
    return item;
}

}  // namespace

TfrmExpRicevute::TfrmExpRicevute(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Esporta archivio ricevute in Microsoft Excel"));
    setFixedSize(kLarghezza, kAltezza);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setMouseTracking(true);

    shpSfondo = new QFrame(this);
    shpSfondo->setAutoFillBackground(true);
    QPalette pw = shpSfondo->palette();
    pw.setColor(QPalette::Window, Qt::white);
    shpSfondo->setPalette(pw);
    shpSfondo->setGeometry(0, 0, kLarghezza, 76);
    shpSfondo->setMouseTracking(true);

    imgLogo = new QLabel(shpSfondo);
    imgLogo->setPixmap(shell::art::Title(QSize(460, 64), QStringLiteral("Esportazione archivio ricevute")));
    imgLogo->setGeometry(20, 6, 460, 64);
    imgLogo->setAccessibleName(QStringLiteral("Talvero"));

    panContainer = new QWidget(this);
    panContainer->setGeometry(20, 90, kLarghezza - 40, 440);
    panContainer->setMouseTracking(true);

    grdRecords = new QTableWidget(kRigheVuote, 18, panContainer);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setAccessibleName(QStringLiteral("Archivio ricevute"));
    grdRecords->setGeometry(0, 0, panContainer->width(), 370);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    QStringList intestazioni{QStringLiteral("N.")};
    for (const auto& c : output::ColonneRicevute())
        intestazioni << c.intestazione;
    grdRecords->setHorizontalHeaderLabels(intestazioni);
    grdRecords->setColumnWidth(colNum, 60);
    for (int i = 0; i < 17; ++i)
        grdRecords->setColumnWidth(i + 1, output::ColonneRicevute()[i].larghezzaGriglia);
    grdRecords->viewport()->setMouseTracking(true);
    SvuotaGriglia();

    const QSize dimPulsante(56, 56);
    cmdEsporta = platform::PulsanteImmagine(panContainer, QStringLiteral("Esporta"),
                                            platform::IconaTesto(QStringLiteral("XLS"), QColor(16, 124, 65)),
                                            dimPulsante);
    cmdEsporta->setObjectName(QStringLiteral("cmdEsporta"));
    cmdEsporta->move(90, 380);
    cmdEsporta->OnClick = [this] { cmdEsportaClick(); };

    icoHand = new QLabel(QStringLiteral("\u261E"), panContainer);
    QFont fh = icoHand->font();
    fh.setPixelSize(44);
    icoHand->setFont(fh);
    SetTextColor(icoHand, QColor(90, 90, 90));
    icoHand->setGeometry(20, 380, 64, 56);
    icoHand->setAccessibleName(QStringLiteral("Mano"));

    auto* lblEsporta = new QLabel(QStringLiteral("Fare clic sull'icona per esportare l'archivio in Microsoft Excel."),
                                  panContainer);
    lblEsporta->setGeometry(160, 396, 520, 24);

    cmdGuida = platform::PulsanteImmagine(panContainer, QStringLiteral("Guida"),
                                          platform::IconaStandard(QStyle::SP_DialogHelpButton), dimPulsante);
    cmdGuida->move(panContainer->width() - 2 * dimPulsante.width() - 10, 380);
    cmdGuida->setObjectName(QStringLiteral("cmdGuida"));
    cmdGuida->OnClick = [this] { cmdGuidaClick(); };

    cmdEsci = platform::PulsanteImmagine(panContainer, QStringLiteral("Esci"),
                                         platform::IconaStandard(QStyle::SP_DialogCloseButton), dimPulsante);
    cmdEsci->move(panContainer->width() - dimPulsante.width(), 380);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->OnClick = [this] { cmdEsciClick(); };

    m_info = new TInfoStrip(this, kInfo, QColor(255, 255, 225));
    m_info->Posiziona(QRect(20, kAltezza - 50, kLarghezza - 40, 32));
    shpInfo = m_info->shpInfo;
    panInfo = m_info->panInfo;
    m_info->Collega(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."),
                    [this] { cmdEsportaMouseMove(); });
    m_info->Collega(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
                    [this] { cmdGuidaMouseMove(); });
    m_info->Collega(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."), [this] { cmdEsciMouseMove(); });
    // The bare window, the panel, the grid and the top bar empty the strip.
    m_info->SvuotaSopra({this, panContainer, shpSfondo, grdRecords->viewport()});
    m_info->OnSvuota = [this] { FormMouseMove(); };
}

void TfrmExpRicevute::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        shell::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmExpRicevute::SvuotaGriglia()
{
    grdRecords->setRowCount(0);
    grdRecords->setRowCount(kRigheVuote);
    for (int r = 0; r < kRigheVuote; ++r) {
        grdRecords->setItem(r, colNum, Cella(QString(), true));
        for (int i = 0; i < 17; ++i)
            grdRecords->setItem(r, i + 1, Cella(QString(), output::ColonneRicevute()[i].solaLettura));
    }
}

void TfrmExpRicevute::FormShow()
{
    std::vector<QStringList> righe;
    try {
        righe = output::LeggiRicevute(PercorsoArchivioAperto());
    } catch (const common::ArchiveError&) {
        // Loading says nothing; an archive that cannot be read leaves nothing
        // to export, so the grid goes back to its empty rows and the export
        // command refuses to write them.
        m_letturaFallita = true;
        SvuotaGriglia();
        return;
    }
    m_letturaFallita = false;
    if (righe.empty()) {
        SvuotaGriglia();
        return;
    }
    grdRecords->setRowCount(0);
    grdRecords->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        grdRecords->setItem(r, colNum, Cella(QString::number(r + 1), true));
        for (int i = 0; i < 17; ++i)
            grdRecords->setItem(r, i + 1, Cella(righe[r].value(i), output::ColonneRicevute()[i].solaLettura));
    }
}

void TfrmExpRicevute::cmdEsportaClick()
{
    // The export command's failures show in a plain box with one OK button.
    if (m_letturaFallita) {
        ShowArchiveFailure(MsgKind::Plain);
        return;
    }
    // A cell still being edited goes into the file with what has been typed
    // so far (the export button takes no focus, so the editor stays open).
    const QModelIndex corrente = grdRecords->currentIndex();
    if (QWidget* editor = corrente.isValid() ? grdRecords->indexWidget(corrente) : nullptr)
        QMetaObject::invokeMethod(grdRecords, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    std::vector<QStringList> righe;
    righe.reserve(grdRecords->rowCount());
    for (int r = 0; r < grdRecords->rowCount(); ++r) {
        QStringList celle;
        for (int c = colNumRic; c <= colSaldata; ++c) {
            const QTableWidgetItem* item = grdRecords->item(r, c);
            celle << (item ? item->text() : QString());
        }
        righe.push_back(celle);
    }
    output::EsportaXls(output::FileXlsRicevute(), output::FoglioXlsRicevute(), output::IntestazioniXlsRicevute(),
                       righe);
}

void TfrmExpRicevute::cmdGuidaClick()
{
    TfrmGuida::ShowTopic(
        this, QStringLiteral("Esportazione archivio ricevute in Microsoft Excel."),
        {QStringLiteral("Il pulsante di esportazione trasferisce le ricevute emesse nell'anno in un foglio di "
                        "lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di "
                        "leggere il formato .XLS."),
         QStringLiteral("Per esportare l'archivio è sufficiente fare clic sull'icona di Excel presente nella "
                        "finestra con la griglia delle ricevute: il file viene creato immediatamente e, se "
                        "si risponde affermativamente alla domanda che segue, viene aperto."),
         QStringLiteral("Una volta aperto, il file può essere salvato su disco con qualsiasi nome tramite "
                        "il comando di salvataggio del programma di fogli di calcolo.")});
}

void TfrmExpRicevute::cmdEsciClick()
{
    close();
}

void TfrmExpRicevute::cmdEsportaMouseMove()
{
    m_info->Suggerisci(cmdEsporta);
}

void TfrmExpRicevute::cmdGuidaMouseMove()
{
    m_info->Suggerisci(cmdGuida);
}

void TfrmExpRicevute::cmdEsciMouseMove()
{
    m_info->Suggerisci(cmdEsci);
}

void TfrmExpRicevute::FormMouseMove()
{
    m_info->Svuota();
}

namespace output {

void ApriEsportaRicevute(QWidget* owner)
{
    TfrmExpRicevute dlg(owner);
    platform::ShowModal(dlg);
}

}  // namespace output
