/*
 * Builds the start menu: a maximised window over a blue-to-white gradient, with a fixed 980 by 660
 * panel of pictures that resizeEvent keeps centred. The constructor lays out and wires the
 * pictures, then sets the program-wide locale; the pictures themselves are drawn only on the first
 * show, once their sizes are final. Clicking a work area's photo, caption or description opens
 * that area's window and hides the menu. The help, credits and web pictures open their own views,
 * and the exit picture or closing the window terminates the application.
 */
#include "shell/frmavvio.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/artwork.h"
#include "shell/frmguida.h"
#include "shell/frmsplash.h"
#include "shell/guidagenerale.h"
#include "shell/misc.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLocale>
#include <QShowEvent>
#include <memory>

using namespace platform;

TfrmAvvio* frmAvvio = nullptr;

namespace {

const QSize kPanel(980, 660);
// Left edges of the three work-area columns: 300-pixel columns with 16-pixel gaps, the last ending
// at 956 inside the 980-pixel panel.
const int kColumns[3] = {24, 340, 656};
const QSize kPhoto(300, 190);
const QSize kCaption(300, 44);
const QSize kInfo(300, 150);

QString DescrizioneAnagrafica()
{
    return QString::fromUtf8(
        "Archivia i dati dei clienti per compilare le ricevute più velocemente. Controlla codice fiscale, "
        "IBAN, partita IVA e numero di carta di credito. Registra un acquisto rateale per ogni cliente.");
}

QString DescrizioneMagazzino()
{
    return QString::fromUtf8(
        "Catalogo di prodotti e servizi da importare nelle ricevute. Aggiornamento delle giacenze di "
        "magazzino ed elenco della merce in esaurimento.");
}

QString DescrizioneRicevute()
{
    return QString::fromUtf8(
        "Compila e stampa le ricevute su carta o in PDF, in duplice copia su un foglio A4. Grafici degli "
        "incassi e riepiloghi mensili, trimestrali e annuali.");
}

QString Sottotitolo()
{
    return QString::fromUtf8(
        "Il software per stampare ricevute di pagamento, archiviare i dati dei clienti e gestire il "
        "magazzino di prodotti e servizi.");
}

}  // namespace

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral(" Talvero"));
    setMinimumSize(640, 480);
    // The restored size leaves a 20-pixel margin around the panel; the window itself opens
    // maximised.
    resize(kPanel + QSize(40, 40));
    setWindowState(Qt::WindowMaximized);

    panContainer = new QWidget(this);
    panContainer->resize(kPanel);
    shpSfondo = new QFrame(panContainer);
    shpSfondo->setGeometry(QRect(QPoint(0, 0), kPanel));
    shpSfondo->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9fb8d4;"));

    // Clickable pictures get their name through SetClickable, the others only as an accessible
    // name.
    auto picture = [this](const QRect& r, const QString& name, bool clickable) {
        auto* img = new TImage(panContainer);
        img->setGeometry(r);
        if (clickable)
            img->SetClickable(name);
        else
            img->setAccessibleName(name);
        return img;
    };

    imgIcona = picture(QRect(24, 18, 72, 72), QStringLiteral("Talvero"), false);
    imgTitolo = picture(QRect(112, 12, 520, 60), QStringLiteral("Talvero"), false);
    imgSottotitolo = picture(QRect(112, 72, 770, 26), Sottotitolo(), false);
    imgGuida = picture(QRect(900, 22, 56, 56), QStringLiteral("Guida"), true);

    const int photoY = 118, captionY = photoY + kPhoto.height() + 8, infoY = captionY + kCaption.height() + 8;
    auto area = [&](int col, TImage*& photo, TImage*& caption, TImage*& info, const QString& title,
                    const QString& description) {
        const int x = kColumns[col];
        photo = picture(QRect(QPoint(x, photoY), kPhoto), title, true);
        caption = picture(QRect(QPoint(x, captionY), kCaption), title, true);
        info = picture(QRect(QPoint(x, infoY), kInfo), description, true);
    };
    area(0, imgAnagrafica, btnAnagrafica, infAnagrafica, QStringLiteral("ANAGRAFICA CLIENTI"),
         DescrizioneAnagrafica());
    area(1, imgBollettino, btnBollettino, infBollettino, QStringLiteral("PRODOTTI E SERVIZI"),
         DescrizioneMagazzino());
    area(2, imgRiepilogo, btnRiepilogo, infRiepilogo, QStringLiteral("EMISSIONE RICEVUTE"),
         DescrizioneRicevute());

    imgCopyright = picture(QRect(24, 548, 44, 44), QStringLiteral("Informazioni su Talvero"), true);
    imgEsci = picture(QRect(912, 548, 44, 44), QStringLiteral("Esci"), true);
    // The site strip spans the panel inside its 1-pixel border, from 608 to 659 of the 660-pixel
    // height.
    imgSito = picture(QRect(1, 608, kPanel.width() - 2, 51), shell::MakerWebAddress(), true);

    // All three pictures of an area share one handler, so any of them opens the same window.
    for (TImage* img : {imgAnagrafica, btnAnagrafica, infAnagrafica})
        img->OnClick = [this] { imgAnagraficaClick(); };
    for (TImage* img : {imgBollettino, btnBollettino, infBollettino})
        img->OnClick = [this] { imgBollettinoClick(); };
    for (TImage* img : {imgRiepilogo, btnRiepilogo, infRiepilogo})
        img->OnClick = [this] { imgRiepilogoClick(); };
    imgGuida->OnClick = [this] { imgGuidaClick(); };
    imgCopyright->OnClick = [this] { imgCopyrightClick(); };
    imgSito->OnClick = [this] { imgSitoClick(); };
    imgEsci->OnClick = [this] { imgEsciClick(); };

    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    // Comma decimals and day/month/year dates for the whole program.
    QLocale italian(QLocale::Italian, QLocale::Italy);
    // Numbers formatted through the default locale after this carry no thousands separator, e.g.
    // 1234,5 rather than 1.234,5.
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);
}

// Each picture is drawn at the size of the widget that shows it, or at the layout constants for
// the area pictures, which is why this runs from the first showEvent rather than from the
// constructor.
void TfrmAvvio::DrawArtwork()
{
    using namespace shell::art;
    imgIcona->setPixmap(ProductIcon(imgIcona->size()));
    imgTitolo->setPixmap(Title(imgTitolo->size(), QString()));
    imgSottotitolo->setPixmap(Subtitle(imgSottotitolo->size(), Sottotitolo()));
    imgGuida->setPixmap(HelpIcon(imgGuida->size()));
    imgAnagrafica->setPixmap(CustomersPhoto(kPhoto));
    imgBollettino->setPixmap(WarehousePhoto(kPhoto));
    imgRiepilogo->setPixmap(ReceiptsPhoto(kPhoto));
    btnAnagrafica->setPixmap(CaptionBar(kCaption, QStringLiteral("ANAGRAFICA CLIENTI")));
    btnBollettino->setPixmap(CaptionBar(kCaption, QStringLiteral("PRODOTTI E SERVIZI")));
    btnRiepilogo->setPixmap(CaptionBar(kCaption, QStringLiteral("EMISSIONE RICEVUTE")));
    infAnagrafica->setPixmap(DescriptionBox(kInfo, DescrizioneAnagrafica()));
    infBollettino->setPixmap(DescriptionBox(kInfo, DescrizioneMagazzino()));
    infRiepilogo->setPixmap(DescriptionBox(kInfo, DescrizioneRicevute()));
    imgCopyright->setPixmap(CopyrightIcon(imgCopyright->size()));
    imgEsci->setPixmap(ExitIcon(imgEsci->size()));
    imgSito->setPixmap(SiteStrip(imgSito->size()));
}

void TfrmAvvio::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_artDrawn) {
        m_artDrawn = true;
        DrawArtwork();
    }
}

// Closing the menu ends the whole program, not just this window.
void TfrmAvvio::closeEvent(QCloseEvent* e)
{
    e->accept();
    FormClose();
}

void TfrmAvvio::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Centres the panel, clamped at zero: at 1280 by 800 it sits at (150, 70); below 980 wide, as
    // the 640 minimum allows, it stays at the left edge and its right part is cut off.
    panContainer->move(qMax(0, (width() - kPanel.width()) / 2), qMax(0, (height() - kPanel.height()) / 2));
}

void TfrmAvvio::paintEvent(QPaintEvent*)
{
    shell::PaintGradient(this, QColor(0x3A, 0x7B, 0xC8), Qt::white);
}

void TfrmAvvio::FormClose()
{
    TApplication::Terminate();
}

void TfrmAvvio::OpenWorkArea(shell::Area area)
{
    // the area's window first, then the menu goes: one of them is always visible
    QWidget* window = shell::WorkArea(area);
    // With no window for the area the menu stays shown.
    if (!window)
        return;
    window->show();
    hide();
}

void TfrmAvvio::imgAnagraficaClick()
{
    OpenWorkArea(shell::Area::Customers);
}

void TfrmAvvio::imgBollettinoClick()
{
    OpenWorkArea(shell::Area::Warehouse);
}

void TfrmAvvio::imgRiepilogoClick()
{
    OpenWorkArea(shell::Area::Receipts);
}

void TfrmAvvio::imgGuidaClick()
{
    TfrmGuida::ShowTopic(this, shell::GuidaGeneraleTitolo(), shell::GuidaGenerale());
}

void TfrmAvvio::imgCopyrightClick()
{
    // The splash is deleted when this method returns, after ShowModal has returned.
    std::unique_ptr<TfrmSplash> splash(new TfrmSplash(this));
    ShowModal(*splash);
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(shell::MakerWebAddress());
}

// Same end as closing the window, without going through closeEvent.
void TfrmAvvio::imgEsciClick()
{
    TApplication::Terminate();
}
