// The info strip on a small window: hints written when the mouse enters a
// bound button or image button, the bare surfaces that empty it and the
// controls that leave it alone, and what a screen reader reads from it.

#include "platform/infostrip.h"
#include "platform/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A window as the work forms build it: a panel with a caption, an edit, a
// check box, a button, an image button and a decorative picture, and the
// strip under the panel.
class InfoStripTest : public ::testing::Test {
protected:
    QWidget form;
    QWidget* panContainer = new QWidget(&form);
    QLabel* lblCaption = new QLabel(QStringLiteral("Cliente:"), panContainer);
    TEdit* txtCliente = new TEdit(panContainer);
    QCheckBox* chkSaldata = new QCheckBox(QStringLiteral("Saldata"), panContainer);
    TButton* cmdSalva = new TButton(QStringLiteral("Salva"), panContainer);
    TImage* cmdGuida = new TImage(panContainer);
    TButton* cmdEsci = new TButton(QStringLiteral("Esci"), panContainer);
    QLabel* imgDecoro = new QLabel(panContainer);
    TInfoStrip* info = new TInfoStrip(panContainer, QStringLiteral("Pronto..."), QColor(255, 255, 225));
    std::vector<QString> chiamate;  // handlers run, by name

    void SetUp() override
    {
        form.resize(420, 220);
        panContainer->setGeometry(0, 0, 420, 220);
        lblCaption->setGeometry(10, 10, 80, 20);
        txtCliente->setGeometry(100, 10, 200, 24);
        chkSaldata->setGeometry(10, 50, 100, 24);
        cmdSalva->setObjectName(QStringLiteral("cmdSalva"));
        cmdSalva->setGeometry(120, 50, 80, 30);
        cmdGuida->setObjectName(QStringLiteral("cmdGuida"));
        cmdGuida->setGeometry(210, 50, 30, 30);
        cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
        cmdEsci->setGeometry(250, 50, 60, 30);
        imgDecoro->setGeometry(320, 50, 60, 60);
        info->Posiziona(QRect(0, 180, 420, 32));

        info->Collega(cmdSalva, QStringLiteral("Salva la scheda."), [this] {
            chiamate.push_back(QStringLiteral("cmdSalvaMouseMove"));
            info->Suggerisci(cmdSalva);
        });
        info->Collega(cmdGuida, QStringLiteral("Apre la guida."), [this] {
            chiamate.push_back(QStringLiteral("cmdGuidaMouseMove"));
            info->Suggerisci(cmdGuida);
        });
        info->Collega(cmdEsci, QStringLiteral("Esce."));  // no handler of its own
        info->SvuotaSopra({&form, panContainer});
        info->OnSvuota = [this] {
            chiamate.push_back(QStringLiteral("FormMouseMove"));
            info->Svuota();
        };
    }

    static void Entra(QWidget* w)
    {
        QEnterEvent e(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &e);
    }
    // The mouse moving over `superficie` at the centre of `sopra` (a child
    // of it, or the surface itself), as a bare surface receives it.
    static void Muovi(QWidget* superficie, QWidget* sopra)
    {
        const QPointF p = sopra == superficie ? QPointF(1, 1) : QPointF(sopra->geometry().center());
        QMouseEvent e(QEvent::MouseMove, p, superficie->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(superficie, &e);
    }
};

TEST_F(InfoStripTest, EnteringAControlRunsItsHandlerWhichWritesItsHint)
{
    EXPECT_EQ(info->panInfo->text(), QStringLiteral("Pronto..."));
    Entra(cmdSalva);
    EXPECT_EQ(info->panInfo->text(), QStringLiteral("Salva la scheda."));
    Entra(cmdGuida);
    EXPECT_EQ(info->panInfo->text(), QStringLiteral("Apre la guida."));
    Entra(cmdEsci);  // bound without a handler: the strip writes the hint itself
    EXPECT_EQ(info->panInfo->text(), QStringLiteral("Esce."));
    EXPECT_EQ(chiamate, (std::vector<QString>{"cmdSalvaMouseMove", "cmdGuidaMouseMove"}));

    EXPECT_EQ(info->Suggerimento(QStringLiteral("cmdSalva")), QStringLiteral("Salva la scheda."));
    EXPECT_EQ(info->Suggerimento(QStringLiteral("txtCliente")), QString());
    info->Suggerisci(txtCliente);  // a control without a hint writes the empty text
    EXPECT_EQ(info->panInfo->text(), QString());
}

TEST_F(InfoStripTest, BareSurfacesEmptyTheStripControlsLeaveIt)
{
    struct Caso {
        const char* nome;
        QWidget* superficie;
        QWidget* sopra;
        bool svuota;
    };
    const Caso casi[] = {
        {"bare panel", panContainer, panContainer, true},
        {"bare window", &form, &form, true},
        {"caption", panContainer, lblCaption, true},
        {"decorative picture", panContainer, imgDecoro, true},
        {"strip itself", info->shpInfo, info->shpInfo, true},
        {"edit", panContainer, txtCliente, false},
        {"check box", panContainer, chkSaldata, false},
        {"button", panContainer, cmdSalva, false},
        {"image button", panContainer, cmdGuida, false},
    };
    for (const Caso& c : casi) {
        info->Scrivi(QStringLiteral("suggerimento"));
        chiamate.clear();
        Muovi(c.superficie, c.sopra);
        EXPECT_EQ(info->panInfo->text().isEmpty(), c.svuota) << c.nome;
        // (a move the panel does not take goes on to the window, which runs it again)
        EXPECT_EQ(!chiamate.empty(), c.svuota) << c.nome;
    }
    // Surfaces are tracked, so a move without a button pressed reaches them.
    EXPECT_TRUE(form.hasMouseTracking());
    EXPECT_TRUE(info->shpInfo->hasMouseTracking());
}

TEST_F(InfoStripTest, AScreenReaderReadsTheCaptionAndTheText)
{
    EXPECT_EQ(info->shpInfo->objectName(), QStringLiteral("shpInfo"));
    EXPECT_EQ(info->panInfo->objectName(), QStringLiteral("panInfo"));
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(info->panInfo);
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->role(), QAccessible::StaticText);
    EXPECT_EQ(acc->text(QAccessible::Name), QStringLiteral("Informazioni"));
    EXPECT_EQ(acc->text(QAccessible::Value), QStringLiteral("Pronto..."));
    EXPECT_EQ(acc->text(QAccessible::Description), QStringLiteral("Pronto..."));

    Entra(cmdSalva);
    EXPECT_EQ(acc->text(QAccessible::Name), QStringLiteral("Informazioni"));
    EXPECT_EQ(acc->text(QAccessible::Value), QStringLiteral("Salva la scheda."));
    EXPECT_EQ(acc->text(QAccessible::Description), QStringLiteral("Salva la scheda."));

    // Text set on the label directly is read too.
    info->panInfo->setText(QStringLiteral("altro"));
    EXPECT_EQ(acc->text(QAccessible::Value), QStringLiteral("altro"));
}

}  // namespace
