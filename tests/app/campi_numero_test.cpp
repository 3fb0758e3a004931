// Every field that shows a number (amounts, stocks, quantities, totals)
// shows the whole of the widest number it can come to hold, typed, loaded
// or computed, in the font the window gives it: a field with room for it
// in its own size, a narrower one in a size just small enough. No widened
// field runs into its neighbours.

#include "customers/frmanagrafica.h"
#include "receipts/frmricevute.h"
#include "recording_host.h"
#include "test_folder.h"
#include "utente.h"
#include "vista_campo.h"
#include "warehouse/frmgiacenza.h"
#include "warehouse/frmimportamagazzino.h"
#include "warehouse/frmmagazzino.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vista::Intera;
using vista::Intero;

struct Finestre {
    TfrmRicevute ricevute;
    TfrmAnagrafica anagrafica;
    TfrmMagazzino magazzino;
    TfrmGiacenza giacenza;
    TfrmImportaMagazzino importa;
};

// Makes `finestra` the active window (shown first when hidden), the size of
// a 1366 x 768 screen for the work windows, which the test platform's
// smaller screen would cut (and clicks would miss their fields).
void Attiva(QWidget* finestra)
{
    if (finestra->isWindow() && !qobject_cast<QDialog*>(finestra) && finestra->width() < 1366) {
        finestra->show();
        finestra->setWindowState(Qt::WindowNoState);
        finestra->resize(1366, 768);
    }
    ASSERT_TRUE(utente::MostraAttiva(finestra));
}

// Shows the page of the receipt's item line `riga` with the page arrows.
void PaginaDellaRiga(TfrmRicevute& r, int riga)
{
    if (!r.grpPage02->isHidden())
        r.imgIndietro_B->Click();
    else if (!r.grpPage03->isHidden())
        r.imgIndietro_C->Click();
    if (riga > 10)
        r.imgAvanti_A->Click();
    if (riga > 20)
        r.imgAvanti_B->Click();
}

// Types `cifre` into the edit as the user does: the focus comes by the
// program (the whole text selected, so typing replaces it), keys go to the
// focused window. While typed the text is whole; Tab then leaves the field,
// which applies its exit rule.
void Digita(QLineEdit* e, const QString& cifre)
{
    Attiva(e->window());
    e->setFocus();
    ASSERT_TRUE(e->hasFocus());
    utente::Digita(cifre);
    ASSERT_EQ(e->text(), cifre);
    EXPECT_TRUE(Intero(e, cifre)) << "while typed";
    utente::Tasto(Qt::Key_Tab);
    ASSERT_FALSE(e->hasFocus());
}

struct Numero {
    std::string nome;                           // the field and how its number comes
    std::function<QWidget*(Finestre&)> campo;   // an edit or a label
    std::function<void(Finestre&)> porta;       // brings the number into it
    QString atteso;                             // the text the field then shows
    qreal punti;                                // the field's own size (0: the program's font)
    bool pienaGrandezza;                        // shown in that size
};

using Campo = std::function<QWidget*(Finestre&)>;

Numero Digitato(std::string nome, Campo campo, QString cifre, QString atteso, qreal punti, bool piena)
{
    return {std::move(nome),
            campo,
            [campo, cifre](Finestre& f) { Digita(static_cast<QLineEdit*>(campo(f)), cifre); },
            std::move(atteso),
            punti,
            piena};
}

Numero Impostato(std::string nome, Campo campo, std::function<void(Finestre&)> porta, QString atteso, qreal punti,
                 bool piena)
{
    return {std::move(nome), std::move(campo), std::move(porta), std::move(atteso), punti, piena};
}

// The same amount in all 30 lines.
void RigheRicevuta(TfrmRicevute& r, const QString& importo)
{
    for (int k = 1; k <= 30; ++k)
        r.Prezzo(k)->setText(importo);
}

std::vector<Numero> CampiNumero()
{
    std::vector<Numero> campi;
    // --- receipt form: 12 points ---
    for (int k = 1; k <= 30; ++k) {
        campi.push_back(Impostato(
            "ricevute.Prezzo(" + std::to_string(k) + ") typed",
            [k](Finestre& f) { return f.ricevute.Prezzo(k); },
            [k](Finestre& f) {
                Attiva(&f.ricevute);
                PaginaDellaRiga(f.ricevute, k);
                Digita(f.ricevute.Prezzo(k), QStringLiteral("1234567890"));
            },
            QStringLiteral("1234567890,00"), 12, true));
    }
    campi.push_back(Digitato("ricevute.txtAcconti typed", [](Finestre& f) { return f.ricevute.txtAcconti; },
                             QStringLiteral("9999999999"), QStringLiteral("9999999999,00"), 12, true));
    campi.push_back(Digitato("ricevute.txtTassa typed", [](Finestre& f) { return f.ricevute.txtTassa; },
                             QStringLiteral("9999999999"), QStringLiteral("9999999999,00"), 12, true));
    campi.push_back(Impostato(
        "ricevute.txtTotCorrispettivi of 30 typed lines", [](Finestre& f) { return f.ricevute.txtTotCorrispettivi; },
        [](Finestre& f) {
            RigheRicevuta(f.ricevute, QStringLiteral("9999999999,00"));
            f.ricevute.cmdCalcolaClick();
        },
        QStringLiteral("299999999970,00"), 12, true));
    campi.push_back(Impostato(
        "ricevute.txtTotale of 30 typed lines and the stamp duty", [](Finestre& f) { return f.ricevute.txtTotale; },
        [](Finestre& f) {
            RigheRicevuta(f.ricevute, QStringLiteral("9999999999,00"));
            f.ricevute.txtTassa->setText(QStringLiteral("9999999999,00"));
            f.ricevute.txtAcconti->setText(QStringLiteral("0,00"));
            f.ricevute.cmdCalcolaClick();
        },
        QStringLiteral("309999999969,00"), 12, true));
    campi.push_back(Impostato(
        "ricevute.txtTotale made negative by the deposits", [](Finestre& f) { return f.ricevute.txtTotale; },
        [](Finestre& f) {
            RigheRicevuta(f.ricevute, QString());
            f.ricevute.txtTassa->setText(QStringLiteral("0,00"));
            f.ricevute.txtAcconti->setText(QStringLiteral("9999999999,00"));
            f.ricevute.cmdCalcolaClick();
        },
        QStringLiteral("-9999999999,00"), 12, true));

    // --- customer card: 12 points ---
    campi.push_back(Digitato("anagrafica.txtPreavviso typed", [](Finestre& f) { return f.anagrafica.txtPreavviso; },
                             QStringLiteral("999"), QStringLiteral("999"), 12, true));
    campi.push_back(Digitato("anagrafica.txtTotale typed", [](Finestre& f) { return f.anagrafica.txtTotale; },
                             QStringLiteral("123456789012345"), QStringLiteral("123456789012345,00"), 12, true));
    campi.push_back(Digitato("anagrafica.txtRata typed", [](Finestre& f) { return f.anagrafica.txtRata; },
                             QStringLiteral("123456789012345"), QStringLiteral("123456789012345,00"), 12, true));
    campi.push_back(Impostato(
        "anagrafica.txtRata loaded", [](Finestre& f) { return f.anagrafica.txtRata; },
        [](Finestre& f) {
            customers::TSchedaCliente s = f.anagrafica.SchedaDaControlli();
            s[customers::cRata] = QStringLiteral("123456789012345,00");
            f.anagrafica.ControlliDaScheda(s);
        },
        QStringLiteral("123456789012345,00"), 12, true));

    // --- item card: 11 points; the first row of section 3 has no room to
    //     spare, its numbers shrink ---
    auto scheda = [](Finestre& f, int campo, const QString& testo) {
        warehouse::TSchedaMagazzino s = f.magazzino.SchedaDaControlli();
        s[campo] = testo;
        f.magazzino.ControlliDaScheda(s);
    };
    campi.push_back(Digitato("magazzino.txtGiacenza typed", [](Finestre& f) { return f.magazzino.txtGiacenza; },
                             QStringLiteral("999999999999999"), QStringLiteral("999999999999999"), 11, false));
    campi.push_back(Impostato(
        "magazzino.txtGiacenza loaded negative", [](Finestre& f) { return f.magazzino.txtGiacenza; },
        [scheda](Finestre& f) { scheda(f, warehouse::cGiacenza, QStringLiteral("-99999999999999")); },
        QStringLiteral("-99999999999999"), 11, false));
    campi.push_back(Digitato("magazzino.txtSottoscorta typed", [](Finestre& f) { return f.magazzino.txtSottoscorta; },
                             QStringLiteral("999999999999999"), QStringLiteral("999999999999999"), 11, false));
    campi.push_back(Digitato("magazzino.txtCosto typed", [](Finestre& f) { return f.magazzino.txtCosto; },
                             QStringLiteral("123456789012345"), QStringLiteral("123456789012345,00"), 11, false));
    campi.push_back(Digitato("magazzino.txtValore typed", [](Finestre& f) { return f.magazzino.txtValore; },
                             QStringLiteral("123456789012345"), QStringLiteral("123456789012345,00"), 11, false));
    campi.push_back(Impostato(
        "magazzino.txtValore computed from the widest cost and stock",
        [](Finestre& f) { return f.magazzino.txtValore; },
        [](Finestre& f) {
            f.magazzino.txtCosto->setText(QStringLiteral("999999999999999,00"));
            f.magazzino.txtGiacenza->setText(QStringLiteral("999999999999999"));
            f.magazzino.btnValoreClick();  // too long to store: a warning, and the value stays
        },
        QStringLiteral("999999999999998000000000000001,00"), 11, false));
    campi.push_back(Digitato("magazzino.txtPrezzo typed", [](Finestre& f) { return f.magazzino.txtPrezzo; },
                             QStringLiteral("123456789012345"), QStringLiteral("123456789012345,00"), 11, true));
    campi.push_back(Impostato(
        "magazzino.txtPrezzo computed by Scorpora", [](Finestre& f) { return f.magazzino.txtPrezzo; },
        [](Finestre& f) {
            f.magazzino.txtPrezzo_con_Iva->setText(QStringLiteral("999999999999999,00"));
            f.magazzino.txtPercIva->setText(QStringLiteral("0"));
            f.magazzino.btnScorporaClick();
        },
        QStringLiteral("999999999999999,00"), 11, true));
    campi.push_back(Digitato("magazzino.txtPercIva typed", [](Finestre& f) { return f.magazzino.txtPercIva; },
                             QStringLiteral("99"), QStringLiteral("99"), 11, true));
    campi.push_back(Digitato("magazzino.txtPrezzo_con_Iva typed",
                             [](Finestre& f) { return f.magazzino.txtPrezzo_con_Iva; },
                             QStringLiteral("123456789012345"), QStringLiteral("123456789012345,00"), 11, true));
    campi.push_back(Impostato(
        "magazzino.txtPrezzo_con_Iva computed by Calcola", [](Finestre& f) { return f.magazzino.txtPrezzo_con_Iva; },
        [](Finestre& f) {
            f.magazzino.txtPrezzo->setText(QStringLiteral("999999999999999,00"));
            f.magazzino.txtPercIva->setText(QStringLiteral("99"));
            f.magazzino.btnCalcolaClick();  // too long to store: a warning, and the price stays
        },
        QStringLiteral("1989999999999998,01"), 11, true));

    // --- stock dialog and picker: the program's font ---
    campi.push_back(Digitato("giacenza.txtGiacenza typed", [](Finestre& f) { return f.giacenza.txtGiacenza; },
                             QStringLiteral("999999999999999"), QStringLiteral("999999999999999"), 0, true));
    campi.push_back(Digitato("giacenza.txtAggiunta typed", [](Finestre& f) { return f.giacenza.txtAggiunta; },
                             QStringLiteral("9999999999"), QStringLiteral("9999999999"), 0, true));
    campi.push_back(Impostato(
        "giacenza.txtTotale added", [](Finestre& f) { return f.giacenza.txtTotale; },
        [](Finestre& f) {
            f.giacenza.ImpostaModo(true);
            f.giacenza.txtGiacenza->setText(QStringLiteral("999990000000000"));
            f.giacenza.txtAggiunta->setText(QStringLiteral("9999999999"));
            f.giacenza.btnTotaleClick();
        },
        QStringLiteral("999999999999999"), 0, true));
    campi.push_back(Impostato(
        "giacenza.txtTotale subtracted below zero", [](Finestre& f) { return f.giacenza.txtTotale; },
        [](Finestre& f) {
            f.giacenza.ImpostaModo(false);
            f.giacenza.txtGiacenza->setText(QStringLiteral("-99990000000000"));
            f.giacenza.txtAggiunta->setText(QStringLiteral("9999999999"));
            f.giacenza.btnTotaleClick();
        },
        QStringLiteral("-99999999999999"), 0, true));
    campi.push_back(Digitato("importa.txtQuant typed", [](Finestre& f) { return f.importa.txtQuant; },
                             QStringLiteral("999999"), QStringLiteral("999999"), 0, true));
    return campi;
}

class CampiNumeroTest : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingHost host;
    std::unique_ptr<Finestre> f;

    void SetUp() override
    {
        f = std::make_unique<Finestre>();
        // the picker's quantity is on its list panel, shown by a search
        f->importa.btnCercaClick();
    }
};

qreal Punti(const Numero& n)
{
    return n.punti > 0 ? n.punti : QApplication::font().pointSizeF();
}

TEST_F(CampiNumeroTest, EveryNumberFieldShowsItsWidestNumberWhole)
{
    for (const Numero& n : CampiNumero()) {
        SCOPED_TRACE(n.nome);
        QWidget* w = n.campo(*f);
        ASSERT_NE(w, nullptr);
        n.porta(*f);
        Attiva(w->window());
        const qreal normale = Punti(n);
        qreal punti = 0;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setFocus();
            ASSERT_TRUE(e->hasFocus());
            ASSERT_EQ(e->text(), n.atteso);
            EXPECT_TRUE(Intero(e, n.atteso))
                << "\"" << n.atteso.toStdString() << "\" in " << QFontInfo(e->font()).family().toStdString() << " "
                << e->font().pointSizeF() << " pt, the edit " << e->width() << " wide";
            punti = e->font().pointSizeF();
            if (!n.pienaGrandezza) {
                // shrunk just as far as needed: half a point more and it scrolls
                const QFont adatto = e->font();
                QFont grande = adatto;
                grande.setPointSizeF(punti + 0.5);
                e->setFont(grande);
                EXPECT_FALSE(Intero(e, n.atteso)) << "drawn smaller than needed: " << punti << " pt";
                e->setFont(adatto);
            }
            // a short number goes back to the field's own size
            const QString breve = n.atteso.contains(u',') ? QStringLiteral("1,00") : QStringLiteral("1");
            EXPECT_TRUE(Intero(e, breve));
            EXPECT_EQ(e->font().pointSizeF(), normale);
            EXPECT_EQ(e->text(), breve);
        } else {
            auto* l = qobject_cast<QLabel*>(w);
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->text(), n.atteso);
            EXPECT_TRUE(Intera(l)) << "\"" << n.atteso.toStdString() << "\" in " << l->font().pointSizeF()
                                   << " pt, the label " << l->width() << " wide";
            punti = l->font().pointSizeF();
            l->setText(QStringLiteral("1,00"));
            EXPECT_TRUE(Intera(l));
            EXPECT_EQ(l->font().pointSizeF(), normale);
        }
        if (n.pienaGrandezza)
            EXPECT_EQ(punti, normale) << "shown smaller than the field's own size";
        else
            EXPECT_LT(punti, normale);
    }
}

// The measure itself must see a number field too narrow for its number
// when nothing shrinks it: a plain edit and a plain label of the same size.
TEST_F(CampiNumeroTest, APlainFieldOfTheSameSizeCutsTheNumber)
{
    Attiva(&f->magazzino);
    auto* e = new QLineEdit(f->magazzino.txtCosto->parentWidget());
    e->setGeometry(f->magazzino.txtCosto->geometry());
    e->setFont(f->magazzino.txtCosto->font());
    e->show();
    e->setFocus();
    EXPECT_FALSE(Intero(e, QStringLiteral("123456789012345,00")));
    auto* l = new QLabel(f->ricevute.txtTotale->parentWidget());
    l->setGeometry(f->ricevute.txtTotale->geometry().adjusted(0, 0, -80, 0));
    l->setFont(f->ricevute.txtTotale->font());
    l->setFrameShape(QFrame::Panel);
    l->setText(QStringLiteral("30000009999999969,00"));
    EXPECT_FALSE(Intera(l));
}

// A click into a number field that holds its zero selects the zero, so the
// number typed replaces it; a click into any other number puts the caret
// where it lands. The clicks land left of the right-aligned text, where the
// caret would otherwise stand before the zero; the field is then left by
// Tab, which applies its exit rule.
TEST_F(CampiNumeroTest, AClickIntoAZeroSelectsItSoTheNumberTypedReplacesIt)
{
    struct Clic {
        std::string nome;
        Campo campo;
        QString prima;     // what the field holds (set when not its default)
        bool impostato;
        int x;             // where the click lands: from the left, or from the right when negative
        QString digitato;
        QString dopo;      // after leaving the field
    };
    const std::vector<Clic> casi = {
        {"ricevute.txtAcconti", [](Finestre& f) { return f.ricevute.txtAcconti; }, "0,00", false, 6, "1200", "1200,00"},
        {"ricevute.txtTassa", [](Finestre& f) { return f.ricevute.txtTassa; }, "0,00", true, 6, "2", "2,00"},
        {"ricevute.Prezzo(3) holding a zero", [](Finestre& f) { return f.ricevute.Prezzo(3); }, "0,00", true, 6, "45",
         "45,00"},
        {"anagrafica.txtTotale", [](Finestre& f) { return f.anagrafica.txtTotale; }, "0,00", false, 6, "1500",
         "1500,00"},
        {"anagrafica.txtRata", [](Finestre& f) { return f.anagrafica.txtRata; }, "0,00", false, 6, "125,5", "125,50"},
        {"anagrafica.txtPreavviso", [](Finestre& f) { return f.anagrafica.txtPreavviso; }, "0", false, 6, "30", "30"},
        {"magazzino.txtCosto", [](Finestre& f) { return f.magazzino.txtCosto; }, "0,00", false, 6, "5,5", "5,50"},
        {"magazzino.txtGiacenza", [](Finestre& f) { return f.magazzino.txtGiacenza; }, "0", false, 6, "12", "12"},
        {"magazzino.txtPrezzo", [](Finestre& f) { return f.magazzino.txtPrezzo; }, "0,00", false, 6, "100", "100,00"},
        {"magazzino.txtPercIva", [](Finestre& f) { return f.magazzino.txtPercIva; }, "0", false, 4, "22", "22"},
        {"giacenza.txtAggiunta", [](Finestre& f) { return f.giacenza.txtAggiunta; }, "0", false, 6, "5", "5"},
        {"importa.txtQuant", [](Finestre& f) { return f.importa.txtQuant; }, "0", false, 6, "3", "3"},
        // any other number: the caret where the click lands
        {"ricevute.txtAcconti holding 12,00", [](Finestre& f) { return f.ricevute.txtAcconti; }, "12,00", true, 6, "5",
         "512,00"},
        {"magazzino.txtCosto holding 2,50, clicked at its end", [](Finestre& f) { return f.magazzino.txtCosto; },
         "2,50", true, -4, "5", "2,505"},
        {"anagrafica.txtTotale holding 0,50", [](Finestre& f) { return f.anagrafica.txtTotale; }, "0,50", true, 6, "1",
         "10,50"},
    };
    for (const Clic& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* e = static_cast<QLineEdit*>(c.campo(*f));
        Attiva(e->window());
        // the field is entered by the click: the focus is elsewhere
        for (QLineEdit* altro : e->window()->findChildren<QLineEdit*>())
            if (altro != e && altro->isVisible() && altro->isEnabled() && !altro->isReadOnly()) {
                altro->setFocus();
                break;
            }
        if (c.impostato)
            e->setText(c.prima);
        ASSERT_EQ(e->text(), c.prima);
        ASSERT_FALSE(e->hasFocus());
        utente::Clic(e, QPoint(c.x >= 0 ? c.x : e->width() + c.x, e->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(e->selectedText(), c.prima == u"12,00" || c.prima == u"2,50" || c.prima == u"0,50" ? QString() : c.prima);
        utente::Digita(c.digitato);
        utente::Tasto(Qt::Key_Tab);
        EXPECT_FALSE(e->hasFocus());
        EXPECT_EQ(e->text(), c.dopo);
    }
}

// A number field widened for its number stays inside its panel and clear of
// every other edit, button and caption beside it.
TEST_F(CampiNumeroTest, NumberFieldsDoNotOverlapTheirNeighbours)
{
    for (const Numero& n : CampiNumero()) {
        QWidget* w = n.campo(*f);
        QWidget* pannello = w->parentWidget();
        EXPECT_TRUE(pannello->rect().contains(w->geometry())) << n.nome;
        for (QWidget* altro : pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (altro == w || altro->isHidden())
                continue;
            const bool controllo = qobject_cast<QLineEdit*>(altro) || qobject_cast<QAbstractButton*>(altro) ||
                                   qobject_cast<QLabel*>(altro);
            if (!controllo)
                continue;
            if (auto* l = qobject_cast<QLabel*>(altro); l && l->buddy() == w)
                continue;
            EXPECT_FALSE(altro->geometry().intersects(w->geometry()))
                << n.nome << " overlaps " << altro->objectName().toStdString() << " "
                << altro->metaObject()->className() << " \""
                << (qobject_cast<QLabel*>(altro) ? qobject_cast<QLabel*>(altro)->text().toStdString() : "") << "\"";
        }
    }
}

}  // namespace
