/*
 * Shows an archive in an editable grid and exports it to an Excel file. Everything specific to one
 * archive comes from the Esportazione value: titles, columns, the reader, the file and sheet names
 * and the help topic. Each program-made show reloads the grid through the reader, falling back to
 * blank rows when there is nothing or the read fails. The export button then writes the grid's
 * cells, edits included, through EsportaXls. An information strip at the bottom shows a hint while
 * the pointer is over a button and is emptied over the rest of the window.
 */
#include "shell/frmesportaarchivio.h"

#include "common/recordfile.h"
#include "platform/dialogs.h"
#include "platform/icone.h"
#include "platform/infostrip.h"
#include "shell/artwork.h"
#include "shell/frmguida.h"
#include "shell/xlswriter.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableWidget>

using namespace platform;

namespace shell {
namespace {

constexpr int kLarghezza = 1000;
constexpr int kAltezza = 600;

const QString kInfo = QStringLiteral("Esportazione archivio in Microsoft Excel.");

// Read-only cells can still be selected; only editing is withheld.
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

TfrmEsportaArchivio::TfrmEsportaArchivio(Esportazione esportazione, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_esportazione(std::move(esportazione))
{
    setWindowTitle(m_esportazione.titolo);
    // Fixed size, since the layout below uses absolute positions within 1000 by 600.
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
    imgLogo->setPixmap(shell::art::Title(QSize(460, 64), m_esportazione.titoloImmagine));
    imgLogo->setGeometry(20, 6, 460, 64);
    imgLogo->setAccessibleName(QStringLiteral("Talvero"));

    panContainer = new QWidget(this);
    panContainer->setGeometry(20, 90, kLarghezza - 40, 440);
    panContainer->setMouseTracking(true);

    const auto& colonne = m_esportazione.colonne;
    // One column more than the archive has, for the row number, which is never exported.
    grdRecords = new QTableWidget(kRigheVuote, int(colonne.size()) + 1, panContainer);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setAccessibleName(m_esportazione.nomeGriglia);
    grdRecords->setGeometry(0, 0, panContainer->width(), 370);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing on a selected cell starts editing it, besides double-click and the edit key.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    QStringList intestazioni{QStringLiteral("N.")};
    for (const auto& c : colonne)
        intestazioni << c.intestazioneGriglia;
    grdRecords->setHorizontalHeaderLabels(intestazioni);
    grdRecords->setColumnWidth(colNum, 60);
    for (size_t i = 0; i < colonne.size(); ++i)
        grdRecords->setColumnWidth(int(i) + 1, colonne[i].larghezzaGriglia);
    grdRecords->viewport()->setMouseTracking(true);
    SvuotaGriglia();

    const QSize dimPulsante(56, 56);
    cmdEsporta = platform::PulsanteImmagine(panContainer, QStringLiteral("Esporta"),
                                            platform::IconaTesto(QStringLiteral("XLS"), QColor(16, 124, 65)),
                                            dimPulsante);
    cmdEsporta->setObjectName(QStringLiteral("cmdEsporta"));
    cmdEsporta->move(90, 380);
    cmdEsporta->OnClick = [this] { cmdEsportaClick(); };

    // A pointing-hand glyph to the left of the export button.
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
    // Close sits flush with the panel's right edge and Help one button width plus 10 pixels before
    // it: in the 960-pixel panel, Help is at 960 − 112 − 10 = 838 and Close at 904.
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
    // Each button is tied to its hint and to the handler that shows that hint when the pointer
    // moves over the button.
    m_info->Collega(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."),
                    [this] { cmdEsportaMouseMove(); });
    m_info->Collega(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
                    [this] { cmdGuidaMouseMove(); });
    m_info->Collega(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."), [this] { cmdEsciMouseMove(); });
    // The bare window, the panel, the grid and the top bar empty the strip.
    m_info->SvuotaSopra({this, panContainer, shpSfondo, grdRecords->viewport()});
    m_info->OnSvuota = [this] { FormMouseMove(); };
}

void TfrmEsportaArchivio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centring and reloading happen only on shows the program asks for, so a window-system show
    // such as a restore keeps the edits in the grid.
    if (!e->spontaneous()) {
        shell::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmEsportaArchivio::Riempi(const std::vector<QStringList>& righe)
{
    const auto& colonne = m_esportazione.colonne;
    // Dropping to zero rows first discards the old cells. Each row then gets its number and one
    // cell per column, a short row padded with empty text and extra entries ignored: ["Rossi"]
    // with three columns gives "Rossi", "", "".
    grdRecords->setRowCount(0);
    grdRecords->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        grdRecords->setItem(r, colNum, Cella(QString::number(r + 1), true));
        for (size_t i = 0; i < colonne.size(); ++i)
            grdRecords->setItem(r, int(i) + 1, Cella(righe[r].value(int(i)), colonne[i].solaLettura));
    }
}

void TfrmEsportaArchivio::SvuotaGriglia()
{
    const auto& colonne = m_esportazione.colonne;
    grdRecords->setRowCount(0);
    // Blank rows still get real items with each column's read-only flag, so every cell follows the
    // same editing rules as loaded data.
    grdRecords->setRowCount(kRigheVuote);
    for (int r = 0; r < kRigheVuote; ++r) {
        grdRecords->setItem(r, colNum, Cella(QString(), true));
        for (size_t i = 0; i < colonne.size(); ++i)
            grdRecords->setItem(r, int(i) + 1, Cella(QString(), colonne[i].solaLettura));
    }
}

void TfrmEsportaArchivio::FormShow()
{
    std::vector<QStringList> righe;
    try {
        // With no reader the row list stays empty and the grid shows blank rows.
        if (m_esportazione.leggi)
            righe = m_esportazione.leggi();
    } catch (const common::ArchiveError&) {
        // Loading says nothing; an archive that cannot be read leaves nothing
        // to export, so the grid goes back to its empty rows and the export
        // command refuses to write them.
        m_letturaFallita = true;
        SvuotaGriglia();
        return;
    }
    // A later successful read clears the flag, so export works again once the archive can be read.
    m_letturaFallita = false;
    if (righe.empty())
        SvuotaGriglia();
    else
        Riempi(righe);
}

std::vector<QStringList> TfrmEsportaArchivio::CelleEsportate()
{
    // A cell still being edited goes into the file with what has been typed
    // so far (the export button takes no focus, so the editor stays open).
    const QModelIndex corrente = grdRecords->currentIndex();
    // commitData is a protected slot of the view, so it is reached by name through the meta-object
    // system; it writes the open editor's text into its item.
    if (QWidget* editor = corrente.isValid() ? grdRecords->indexWidget(corrente) : nullptr)
        QMetaObject::invokeMethod(grdRecords, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    const int colonne = int(m_esportazione.colonne.size());
    std::vector<QStringList> righe;
    righe.reserve(grdRecords->rowCount());
    for (int r = 0; r < grdRecords->rowCount(); ++r) {
        QStringList celle;
        // Columns start at 1, skipping the number column, and a missing item gives empty text;
        // every row is taken, so a grid of blank rows exports them too.
        for (int c = 1; c <= colonne; ++c) {
            const QTableWidgetItem* item = grdRecords->item(r, c);
            celle << (item ? item->text() : QString());
        }
        righe.push_back(celle);
    }
    return righe;
}

void TfrmEsportaArchivio::cmdEsportaClick()
{
    // The export command's failures show in a plain box with one OK button.
    if (m_letturaFallita) {
        ShowArchiveFailure(MsgKind::Plain);
        return;
    }
    // The file's headings and widths come from intestazioneFile and larghezzaFile, separate from
    // the grid's own headings and widths.
    std::vector<XlsColumn> intestazioni;
    for (const auto& c : m_esportazione.colonne)
        intestazioni.push_back({c.intestazioneFile, c.larghezzaFile});
    EsportaXls(m_esportazione.file, m_esportazione.foglio, intestazioni, CelleEsportate());
}

void TfrmEsportaArchivio::cmdGuidaClick()
{
    TfrmGuida::ShowTopic(this, m_esportazione.titoloGuida, m_esportazione.paragrafiGuida);
}

void TfrmEsportaArchivio::cmdEsciClick()
{
    close();
}

// Each mouse-move handler asks the strip to show the hint tied to its own button.
void TfrmEsportaArchivio::cmdEsportaMouseMove()
{
    m_info->Suggerisci(cmdEsporta);
}

void TfrmEsportaArchivio::cmdGuidaMouseMove()
{
    m_info->Suggerisci(cmdGuida);
}

void TfrmEsportaArchivio::cmdEsciMouseMove()
{
    m_info->Suggerisci(cmdEsci);
}

void TfrmEsportaArchivio::FormMouseMove()
{
    m_info->Svuota();
}

}  // namespace shell
