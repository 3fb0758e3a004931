// The province box typed into and clicked as the user does, with its list
// open: the list takes the keys and the clicks first.

#include "platform/comboedit.h"
#include "utente.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

// A window with a province box that upper-cases its text on every key
// release and whose Return goes on to the edit beside it, as the forms'
// boxes do.
struct FinestraProvincia {
    QWidget finestra;
    TComboEdit* prov = new TComboEdit(&finestra);
    TEdit* altro = new TEdit(&finestra);
    int usciteProv = 0;

    FinestraProvincia()
    {
        finestra.resize(400, 400);
        prov->setGeometry(10, 10, 80, 26);
        prov->setAccessibleName(QStringLiteral("Prov."));
        altro->setGeometry(200, 10, 150, 26);
        altro->setAccessibleName(QStringLiteral("Partita IVA:"));
        prov->SetItems(CodiciProvincia());
        prov->OnKeyUp = [this] { RifinisciTesto(prov); };
        prov->OnExit = [this] { ++usciteProv; };
        prov->OnKeyDown = [this](int& key, QChar&) {
            if (key == vkReturn)
                altro->setFocus();
        };
    }

    QAbstractItemView* Lista() const { return prov->completer()->popup(); }
};

}  // namespace

TEST(TComboEdit, TypedLettersAreUpperCasedAfterEveryKeyWhileTheListIsOpen)
{
    FinestraProvincia f;
    ASSERT_TRUE(utente::MostraAttiva(&f.finestra));
    f.prov->setFocus();
    utente::Digita(QStringLiteral("r"));
    ASSERT_TRUE(f.Lista()->isVisible());  // the list opened and takes the keys
    EXPECT_EQ(f.prov->text(), QStringLiteral("R"));
    utente::Digita(QStringLiteral("m"));
    EXPECT_TRUE(f.Lista()->isVisible());
    EXPECT_EQ(f.prov->text(), QStringLiteral("RM"));
    EXPECT_EQ(QApplication::focusWidget(), f.prov);
}

TEST(TComboEdit, AClickOnAnotherControlWhileTheListIsOpenMovesTheFocusThere)
{
    FinestraProvincia f;
    ASSERT_TRUE(utente::MostraAttiva(&f.finestra));
    f.prov->setFocus();
    utente::Digita(QStringLiteral("rm"));
    ASSERT_TRUE(f.Lista()->isVisible());
    utente::Clic(f.altro);
    EXPECT_FALSE(f.Lista()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.altro);
    EXPECT_EQ(f.usciteProv, 1);
    EXPECT_EQ(f.prov->text(), QStringLiteral("RM"));
    utente::Digita(QStringLiteral("123"));  // what is typed next is not lost
    EXPECT_EQ(f.altro->text(), QStringLiteral("123"));
}

TEST(TComboEdit, AChoiceFromTheListWorksWithTheArrowsAndWithTheMouse)
{
    FinestraProvincia f;
    ASSERT_TRUE(utente::MostraAttiva(&f.finestra));
    f.prov->setFocus();
    utente::Digita(QStringLiteral("r"));
    ASSERT_TRUE(f.Lista()->isVisible());
    utente::Tasto(Qt::Key_Down);  // RA, the first code beginning with R
    utente::Tasto(Qt::Key_Down);  // RC
    utente::Tasto(Qt::Key_Return);  // takes RC, then goes on
    EXPECT_FALSE(f.Lista()->isVisible());
    EXPECT_EQ(f.prov->text(), QStringLiteral("RC"));
    EXPECT_EQ(f.prov->ItemIndex(), CodiciProvincia().indexOf(QStringLiteral("RC")));
    EXPECT_EQ(QApplication::focusWidget(), f.altro);
    EXPECT_EQ(f.usciteProv, 1);

    // the whole list, opened from its arrow, and a click on one entry
    f.prov->DropDown();
    ASSERT_TRUE(f.Lista()->isVisible());
    const QModelIndex terzo = f.Lista()->model()->index(2, 0);  // AN
    f.Lista()->scrollTo(terzo);
    utente::Clic(f.Lista()->viewport(), f.Lista()->visualRect(terzo).center());
    EXPECT_FALSE(f.Lista()->isVisible());
    EXPECT_EQ(f.prov->text(), QStringLiteral("AN"));
    EXPECT_EQ(f.prov->ItemIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f.prov);
}

TEST(TComboEdit, ReturnWithTheListOpenGoesOnAtOnceTakingNothingNobodyChose)
{
    FinestraProvincia f;
    ASSERT_TRUE(utente::MostraAttiva(&f.finestra));
    // typed, with the list of the matching codes open
    f.prov->setFocus();
    utente::Digita(QStringLiteral("rm"));
    ASSERT_TRUE(f.Lista()->isVisible());
    utente::Tasto(Qt::Key_Return);
    EXPECT_FALSE(f.Lista()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.altro);
    EXPECT_EQ(f.prov->text(), QStringLiteral("RM"));
    EXPECT_EQ(f.prov->ItemIndex(), -1);

    // the whole list opened by a click on its arrow: its first entry is
    // current, but nobody chose it
    f.prov->setText(QStringLiteral("TO"));
    QAbstractButton* freccia = f.prov->findChild<QAbstractButton*>();
    ASSERT_NE(freccia, nullptr);
    ASSERT_EQ(freccia->accessibleName(), QStringLiteral("Elenco"));
    utente::Clic(freccia);
    QCoreApplication::processEvents();  // the list window takes the activation
    ASSERT_TRUE(f.Lista()->isVisible());
    utente::Tasto(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(f.Lista()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.altro);
    EXPECT_EQ(f.prov->text(), QStringLiteral("TO"));
    EXPECT_EQ(f.usciteProv, 2);
    utente::Digita(QStringLiteral("45"));
    EXPECT_EQ(f.altro->text(), QStringLiteral("45"));
}
