/*
 * Builds the entrance window of the receipts area. A fixed 640 x 500 white panel stays centred in
 * a maximised window; it holds a year edit, an "Apri" button for that year's archive, a second
 * "Apri" for the monthly takings chart, and help and exit icons. Each show puts the current year
 * in the edit and resets the hidden token to "avvio". The buttons set the token and close the
 * window, and FormClose then reads the token to show the start menu, the receipt form or the
 * chart. Before closing, the archive button writes the path, the year and a title into the receipt
 * form.
 */
#include "receipts/frmmenuricevute.h"

#include "common/clock.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "platform/icone.h"
#include "platform/navigazione.h"
#include "receipts/controlli.h"
#include "receipts/frmricevute.h"
#include "receipts/guidaricevute.h"
#include "receipts/navigazione.h"
#include "shell/artwork.h"
#include "receipts/schedaricevuta.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>

using namespace platform;

TfrmMenuRicevute* frmMenuRicevute = nullptr;

namespace {

// These are the only three tokens FormClose acts on; any other text leads to nothing being shown.
const QString kAvvio = QStringLiteral("avvio");
const QString kRicevute = QStringLiteral("ricevute");
const QString kStatistiche = QStringLiteral("statistiche_ric");

// Builds a bold 14-point heading 28 pixels high. The caller keeps no pointer, since parent
// ownership frees it.
QLabel* Titolo(QWidget* parent, const QString& testo, int x, int y, int w)
{
    auto* l = new QLabel(testo, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(14);
    l->setFont(f);
    l->setGeometry(x, y, w, 28);
    return l;
}

}  // namespace

TfrmMenuRicevute::TfrmMenuRicevute(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral(" Talvero - Emissione ricevute"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 700);

    panContainer = new QWidget(this);
    panContainer->setFixedSize(640, 500);
    panContainer->setAutoFillBackground(true);
    QPalette pal = panContainer->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panContainer->setPalette(pal);

    imgTitolo = new QLabel(panContainer);
    imgTitolo->setPixmap(shell::art::Title(QSize(460, 76), QStringLiteral("Emissione ricevute")));
    imgTitolo->setGeometry(24, 10, 460, 76);
    imgTitolo->setAccessibleName(QStringLiteral("Talvero - Emissione ricevute"));

    imgGuida = new TImage(panContainer);
    imgGuida->setPixmap(platform::IconaStandard(QStyle::SP_DialogHelpButton).pixmap(36, 36));
    imgGuida->setGeometry(540, 10, 40, 40);
    imgGuida->SetClickable(QStringLiteral("Guida"));
    imgGuida->OnClick = [this] { imgGuidaClick(); };
    imgEsci = new TImage(panContainer);
    imgEsci->setPixmap(platform::IconaStandard(QStyle::SP_DialogCloseButton).pixmap(36, 36));
    imgEsci->setGeometry(590, 10, 40, 40);
    imgEsci->SetClickable(QStringLiteral("Esci"));
    imgEsci->OnClick = [this] { imgEsciClick(); };

    lblInformazioni = new QLabel(
        QStringLiteral("In questo ambiente è possibile emettere ricevute per i propri clienti e "
                       "visualizzare grafici statistici degli incassi mensili."),
        panContainer);
    lblInformazioni->setWordWrap(true);
    lblInformazioni->setGeometry(30, 100, 580, 60);

    Titolo(panContainer, QStringLiteral("Archivio ricevute:"), 30, 180, 400);
    txtAnnoFatture = new TEdit(panContainer);
    MakeLabel(panContainer, QStringLiteral("Anno:"), txtAnnoFatture)->setGeometry(30, 226, 60, 28);
    txtAnnoFatture->setGeometry(90, 224, 110, 32);
    QFont f = txtAnnoFatture->font();
    f.setBold(true);
    f.setPointSize(14);
    txtAnnoFatture->setFont(f);
    txtAnnoFatture->setAlignment(Qt::AlignCenter);
    txtAnnoFatture->OnKeyDown = [this](int& key, QChar& ch) { txtAnnoFattureKeyDown(key, ch); };
    btnApriFatture = new TButton(QStringLiteral("Apri"), panContainer);
    btnApriFatture->setGeometry(220, 224, 110, 32);
    btnApriFatture->OnClick = [this] { btnApriFattureClick(); };
    btnApriFatture->setAutoDefault(true);  // Return on the button opens the year

    auto* linea = new QFrame(panContainer);
    linea->setFrameShape(QFrame::HLine);
    linea->setGeometry(30, 290, 580, 4);

    Titolo(panContainer, QStringLiteral("Grafici statistici incassi mensili:"), 30, 320, 500);
    btnApriRiepStats = new TButton(QStringLiteral("Apri"), panContainer);
    btnApriRiepStats->setGeometry(90, 364, 110, 32);
    btnApriRiepStats->setAccessibleDescription(QStringLiteral("Apri grafici statistici incassi mensili"));
    btnApriRiepStats->OnClick = [this] { btnApriRiepStatsClick(); };
    btnApriRiepStats->setAutoDefault(true);
    btnApriFatture->setAccessibleDescription(QStringLiteral("Apri archivio ricevute"));

    lblMemory = new QLabel(kAvvio, this);
    lblMemory->hide();

    setTabOrder(txtAnnoFatture, btnApriFatture);
    setTabOrder(btnApriFatture, btnApriRiepStats);

    FormCreate();
}

void TfrmMenuRicevute::FormCreate()
{
    // Dates and amounts use the program's fixed rules (dd/mm/yyyy, comma
    // decimals) everywhere; here only the year's typing limit is set.
    txtAnnoFatture->SetTypingLimit(4);
}

void TfrmMenuRicevute::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // qMax keeps the panel at the top-left corner when the window is smaller than the panel, so it
    // is never pushed off screen. For example, a width of 1024 gives (1024 - 640) / 2 = 192.
    panContainer->move(qMax(0, (width() - panContainer->width()) / 2),
                       qMax(0, (height() - panContainer->height()) / 2));
}

void TfrmMenuRicevute::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Restores from the window system do not count as shows, so they reset neither the year nor
    // the token.
    if (!e->spontaneous())
        FormShow();
}

void TfrmMenuRicevute::FormShow()
{
    // rightJustified pads to four digits with leading zeros, so year 999 would read "0999".
    txtAnnoFatture->setText(QString::number(common::Today().year()).rightJustified(4, u'0'));
    // Resetting the token means a close by the exit icon or the window's close button returns to
    // the start menu.
    lblMemory->setText(kAvvio);
    txtAnnoFatture->setFocus();
}

void TfrmMenuRicevute::closeEvent(QCloseEvent* e)
{
    FormClose();
    e->accept();
}

void TfrmMenuRicevute::FormClose()
{
    // Trimming means blanks around the token cannot make it unrecognised.
    const QString token = common::Trim(lblMemory->text());
    if (token == kAvvio) {
        // Each target is an optional hook or pointer. When it is unset, nothing is shown, but the
        // window still hides.
        if (platform::ShowStartMenu)
            platform::ShowStartMenu();
    } else if (token == kRicevute) {
        if (frmRicevute)
            frmRicevute->show();
    } else if (token == kStatistiche) {
        if (receipts::ShowStatistiche)
            receipts::ShowStatistiche();
    } else {
        // An unrecognised token opens nothing and skips the hide.
        return;
    }
    hide();
}

void TfrmMenuRicevute::txtAnnoFattureKeyDown(int& key, QChar& ch)
{
    FiltroNumerico(key, ch, btnApriFatture);
}

void TfrmMenuRicevute::btnApriFattureClick()
{
    // Only four ASCII digits name an archive: anything else (blanks, signs,
    // letters, a pasted path) would build a wrong file name.
    const QString anno = txtAnnoFatture->text();
    if (!receipts::AnnoValido(anno)) {
        MessageDlg(MsgKind::Warning, receipts::MsgAnnoQuattroCifre());
        txtAnnoFatture->setFocus();
        return;
    }
    // With no receipt form, the token still becomes "ricevute", but FormClose then finds no form
    // to show.
    if (frmRicevute) {
        // These are set before close() so that the receipt form already has its archive path and
        // year when FormClose shows it. The form reads lblFile as the archive and lblAnno for its
        // summaries.
        frmRicevute->lblFile->setText(receipts::PercorsoArchivio(anno));
        frmRicevute->lblAnno->setText(anno);
        frmRicevute->setWindowTitle(QStringLiteral(" Talvero - Archivio ricevute anno ") + anno);
    }
    // close() runs closeEvent, and therefore FormClose, which acts on this token.
    lblMemory->setText(kRicevute);
    close();
}

void TfrmMenuRicevute::btnApriRiepStatsClick()
{
    // The chart is reached through the ShowStatistiche hook once the window closes.
    lblMemory->setText(kStatistiche);
    close();
}

void TfrmMenuRicevute::imgEsciClick()
{
    close();
}

void TfrmMenuRicevute::imgGuidaClick()
{
    // The help opens over this window, and the token is not changed.
    receipts::MostraGuidaRicevute(this);
}
