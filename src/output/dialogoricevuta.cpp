/*
 * Builds the common receipt output dialog at a fixed 470 by 330: a title, a white instruction
 * panel, a separator, the two buttons, two hidden logo pictures and the receipt report. Each show
 * made by the program reloads the logo. A subclass's action calls RiempiEPrepara, which fills the
 * report from the receipt form and the loaded logo, and then sends the report to its output. The
 * background is a vertical gradient painted under the child widgets.
 */
#include "output/dialogoricevuta.h"

#include <QLinearGradient>
#include <QShowEvent>
#include <QPainter>

using namespace platform;

namespace {

constexpr int kLarghezza = 470;
constexpr int kAltezza = 330;

}  // namespace

TDialogoRicevuta::TDialogoRicevuta(QWidget* parent, const QString& caption, const QString& titolo,
                                   int dimensioneTitolo, const QStringList& istruzioni, const QString& azione,
                                   bool numeroColorato)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(caption);
    setFixedSize(kLarghezza, kAltezza);

    lblTitolo = new QLabel(titolo, this);
    QFont ft(QStringLiteral("Verdana"));
    ft.setPointSize(dimensioneTitolo);
    ft.setBold(true);
    lblTitolo->setFont(ft);
    SetTextColor(lblTitolo, QColor(165, 42, 42));
    lblTitolo->setGeometry(16, 10, kLarghezza - 32, 40);

    shpSfondo = new QFrame(this);
    shpSfondo->setAutoFillBackground(true);
    QPalette pw = shpSfondo->palette();
    pw.setColor(QPalette::Window, Qt::white);
    shpSfondo->setPalette(pw);
    shpSfondo->setFrameShape(QFrame::Box);
    // The panel starts at x 130 and is 324 wide, so it ends at 454 and keeps the same 16-pixel
    // right margin as the title; the column at its left holds the pictures from
    // output/decorazioni.
    shpSfondo->setGeometry(130, 58, kLarghezza - 146, 190);

    int y = 8;
    QFont fi = font();
    fi.setPointSize(10);
    for (const QString& riga : istruzioni) {
        auto* l = new QLabel(riga, shpSfondo);
        l->setFont(fi);
        SetTextColor(l, Qt::black);
        l->setGeometry(12, y, shpSfondo->width() - 20, 20);
        m_istruzioni.push_back(l);
        // More than seven lines are spaced 21 pixels instead of 24. Eight lines then end at 8 +
        // 7*21 + 20 = 175 and seven end at 8 + 6*24 + 20 = 172, both inside the panel's height of
        // 190.
        y += istruzioni.size() > 7 ? 21 : 24;
    }

    shpSepara = new QFrame(this);
    shpSepara->setAutoFillBackground(true);
    QPalette pg = shpSepara->palette();
    pg.setColor(QPalette::Window, QColor(160, 160, 160));
    shpSepara->setPalette(pg);
    shpSepara->setGeometry(16, 262, kLarghezza - 32, 3);

    btnAnnulla = new TButton(QStringLiteral("Annulla"), this);
    // Annulla covers x 180 to 310 and the action button 324 to 454, right-aligned with the panel.
    btnAnnulla->setGeometry(kLarghezza - 290, 280, 130, 32);
    btnStampa = new TButton(azione, this);
    btnStampa->setGeometry(kLarghezza - 146, 280, 130, 32);
    setTabOrder(btnAnnulla, btnStampa);
    // The first in the tab order has the focus when the dialog opens, so
    // Return alone never starts the action.
    btnAnnulla->setFocus();
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };
    btnStampa->OnClick = [this] { btnStampaClick(); };

    // imgTemp keeps the built-in picture so that FormShow can copy it back into imgLogo when
    // Logo.bmp cannot be loaded.
    imgTemp = new TPicture(this);
    imgTemp->SetBitmap(EuroLogo());
    imgTemp->setAccessibleName(QStringLiteral("Logo predefinito"));
    imgTemp->hide();
    imgLogo = new TPicture(this);
    imgLogo->SetBitmap(EuroLogo());
    imgLogo->setAccessibleName(QStringLiteral("Logo della Ditta"));
    imgLogo->hide();

    // A single report is made per dialog; numeroColorato is true for the preview dialog and false
    // for the PDF dialog.
    repDuplice = output::CreaReportRicevuta(numeroColorato);
}

void TDialogoRicevuta::FormShow()
{
    // When the load fails, imgLogo gets the copy of the built-in picture held in imgTemp.
    if (!imgLogo->LoadFromFile(LogoPath()))
        imgLogo->Assign(*imgTemp);
}

void TDialogoRicevuta::btnAnnullaClick()
{
    close();
}

void TDialogoRicevuta::RiempiEPrepara()
{
    // The logo passed here is whatever FormShow left in imgLogo, so it is Logo.bmp only if the
    // dialog has been shown before the action.
    output::RiempiRicevuta(*repDuplice, output::RicevutaDaForm(), imgLogo->Bitmap());
    repDuplice->Prepare();
}

void TDialogoRicevuta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and do not reload the logo.
    if (!e->spontaneous())
        FormShow();
}

void TDialogoRicevuta::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // The gradient runs from blue-grey at the top to white at the bottom. The base painting runs
    // after the fill, so the child widgets appear on top of it.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(116, 148, 179));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
    QDialog::paintEvent(e);
}
