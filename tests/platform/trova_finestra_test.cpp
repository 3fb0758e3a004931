// The two list windows built on the list window: the search window (its
// criteria panel, the search that swaps it for the list, an archive that
// cannot be read) and the list built while its window is created, each
// driven through a small window of its own.

#include "common/recordfile.h"
#include "platform/elenco_immediato.h"
#include "platform/trova_finestra.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "utente.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace prova {
// Field numbers that are not the criteria's order.
enum { cAlfa = 7, cBeta = 3, cGamma = 5 };
}  // namespace prova

namespace {

// Gives two rows in file order, "b" before "a". The search test expects them shown as "a", "b",
// while the list built at creation expects "b", "a".
std::vector<elenco::RigaElenco> RigheArchivio()
{
    return {{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}};
}

// A search window with three criteria whose field numbers (7, 3, 5) do not follow their order. A
// lookup by position instead of by field number therefore fails the tests. Cerca and RigheMostrate
// record what the base window asks of them.
class TrovaProva : public TfrmTrova {
public:
    // Static, so every TrovaProva hands the base window the same string.
    static inline QString UltimaChiave;

    TrovaProva() : TfrmTrova(nullptr, UltimaChiave, Richiamo(QStringLiteral("Prova"), true), Criteri()) {}

    // The tests below reach txtAlfa, effBeta, txtBetaEnter and txtBetaExit, which come from these
    // lines, one set per criterion.
    TALVERO_TROVA_CRITERIO(prova, Alfa)
    TALVERO_TROVA_CRITERIO(prova, Beta)
    TALVERO_TROVA_CRITERIO(prova, Gamma)

    bool fallisce = false;
    // Counts calls to RigheMostrate; zero means the list was never shown.
    int mostrate = 0;
    QStringList cercati;  // the criteria each search was given

protected:
    std::vector<elenco::RigaElenco> Cerca() override
    {
        // The criteria are recorded before the failure can be thrown, so a search's input is kept
        // whether or not it fails.
        cercati = TestiCriteri();
        if (fallisce)
            throw common::ArchiveError("illeggibile");
        return RigheArchivio();
    }
    void RigheMostrate() override { ++mostrate; }

private:
    static ImpostazioniTrova Criteri()
    {
        ImpostazioniTrova t;
        t.titolo = QStringLiteral(" Prova");
        // Only Alfa gets an object name and a typing limit of 4; Beta and Gamma get neither, which
        // the first test checks as an empty name and a limit of 0.
        t.criteri = {{prova::cAlfa, QStringLiteral("Alfa:"), QStringLiteral("txtAlfa"), 4},
                     {prova::cBeta, QStringLiteral("Beta:")},
                     {prova::cGamma, QStringLiteral("Gamma:")}};
        // %1 takes the row count: the two archive rows give "Trovate 2 schede."
        t.conteggio = QStringLiteral("Trovate %1 schede.");
        return t;
    }
};

class TrovaFinestraTest : public ::testing::Test {
protected:
    // Records the messages shown; a fresh host is built for each test.
    RecordingHost host;
};

TEST_F(TrovaFinestraTest, EachCriterionIsItsFieldsEditWithItsCaptionNameAndLimit)
{
    TrovaProva frm;
    // Edit and Eff look a criterion up by its field number, not by its place in the list.
    EXPECT_EQ(frm.txtAlfa, frm.Edit(prova::cAlfa));
    EXPECT_EQ(frm.txtGamma, frm.Edit(prova::cGamma));
    EXPECT_EQ(frm.effBeta, frm.Eff(prova::cBeta));
    EXPECT_EQ(frm.txtAlfa->accessibleName(), QStringLiteral("Alfa:"));
    EXPECT_EQ(frm.txtAlfa->objectName(), QStringLiteral("txtAlfa"));
    EXPECT_TRUE(frm.txtBeta->objectName().isEmpty());
    EXPECT_EQ(frm.txtAlfa->TypingLimit(), 4);
    EXPECT_EQ(frm.txtBeta->TypingLimit(), 0);

    // Entering the field shows its highlight and leaving hides it again.
    frm.txtBetaEnter();
    EXPECT_FALSE(frm.effBeta->isHidden());
    frm.txtBetaExit();
    EXPECT_TRUE(frm.effBeta->isHidden());

    frm.txtAlfa->setText(QStringLiteral("uno"));
    frm.txtGamma->setText(QStringLiteral("tre"));
    // Untouched Beta comes back as an empty QString, in its place in the criteria order.
    const auto criteri = frm.CriteriCome<std::array<QString, 3>>();
    EXPECT_EQ(criteri, (std::array<QString, 3>{QStringLiteral("uno"), QString(), QStringLiteral("tre")}));
}

TEST_F(TrovaFinestraTest, ReturnWalksTheCriteriaInTheirOrderAndFromTheLastBackToTheFirst)
{
    TrovaProva frm;
    frm.show();
    frm.activateWindow();
    // txtAlfa is listed again at the end, so the last step checks that Return on Gamma wraps back
    // to Alfa.
    const std::vector<platform::TEdit*> ordine = {frm.txtAlfa, frm.txtBeta, frm.txtGamma, frm.txtAlfa};
    EXPECT_EQ(frm.focusWidget(), frm.txtAlfa);
    for (size_t i = 0; i + 1 < ordine.size(); ++i) {
        ordine[i]->setFocus();
        ordine[i]->TypeKey(platform::vkReturn, QChar());
        EXPECT_EQ(frm.focusWidget(), ordine[i + 1]) << i;
    }
}

// No button is drawn as the default one, on either panel: Return moves
// between the criteria, presses the button that has the focus and nothing
// else.
TEST_F(TrovaFinestraTest, NoButtonIsTheDefaultOneAndReturnPressesOnlyTheFocusedButton)
{
    TrovaProva frm;
    ASSERT_TRUE(utente::MostraAttiva(&frm));
    // Each button that is default or auto-default adds 1, so any default look on either panel
    // makes the count non-zero.
    const auto predefiniti = [&frm] {
        int n = 0;
        for (QPushButton* b : frm.findChildren<QPushButton*>())
            n += b->isDefault() || b->autoDefault();
        return n;
    };
    EXPECT_EQ(predefiniti(), 0);
    frm.txtGamma->setFocus();
    // Return on the last criterion moves the focus and must not press the search or close the
    // window.
    utente::Tasto(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), frm.txtAlfa);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(predefiniti(), 0);
    frm.btnCerca->setFocus();
    utente::Tasto(Qt::Key_Return);  // the search runs and shows the list
    EXPECT_EQ(frm.mostrate, 1);
    EXPECT_FALSE(frm.panContainer->isHidden());
    EXPECT_EQ(predefiniti(), 0);
    frm.lstRecords->setFocus();
    utente::Tasto(Qt::Key_Return);  // on the list Return presses nothing
    EXPECT_TRUE(frm.isVisible());
    frm.btnChiudi->setFocus();
    utente::Tasto(Qt::Key_Return);
    EXPECT_FALSE(frm.isVisible());
}

TEST_F(TrovaFinestraTest, ASearchShowsTheListAndItsCountInPlaceOfTheCriteria)
{
    TrovaProva frm;
    frm.txtBeta->setText(QStringLiteral("due"));
    // The press shows the waiting label before the search runs; the click then hides it once the
    // rows are in.
    frm.btnCercaMouseDown();
    EXPECT_FALSE(frm.lblAttendere->isHidden());
    frm.btnCercaClick();
    // The search gets every criterion in order, with a blank one as an empty string.
    EXPECT_EQ(frm.cercati, (QStringList{QString(), QStringLiteral("due"), QString()}));
    EXPECT_EQ(frm.Righe(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(frm.lblTrovate->text(), QStringLiteral("Trovate 2 schede."));
    EXPECT_EQ(frm.mostrate, 1);
    EXPECT_TRUE(frm.lblAttendere->isHidden());
    EXPECT_TRUE(frm.panAvvio->isHidden());
    EXPECT_FALSE(frm.panContainer->isHidden());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TrovaFinestraTest, AnArchiveThatCannotBeReadIsReportedAndTheCriteriaStay)
{
    TrovaProva frm;
    frm.fallisce = true;
    frm.txtAlfa->setText(QStringLiteral("uno"));
    frm.btnCercaMouseDown();
    frm.btnCercaClick();
    // Exactly one message. No rows shown, the criteria panel still up and the typed text kept.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.LastText(), kArchivioInaccessibile);
    EXPECT_EQ(frm.mostrate, 0);
    EXPECT_TRUE(frm.lblAttendere->isHidden());
    EXPECT_FALSE(frm.panAvvio->isHidden());
    EXPECT_TRUE(frm.panContainer->isHidden());
    EXPECT_EQ(frm.txtAlfa->text(), QStringLiteral("uno"));
}

class ImmediatoProva : public TfrmElencoImmediato {
public:
    static inline QString UltimaChiave;

    explicit ImmediatoProva(bool segnala)
        : TfrmElencoImmediato(nullptr, UltimaChiave, Richiamo(QStringLiteral("Prova"), false),
                              QStringLiteral(" Prova"), segnala)
    {
    }

    bool fallisce = false;

protected:
    // Lists the archive or, when fallisce is set, throws, as Cerca does for the search window.
    std::vector<elenco::RigaElenco> Elenca() override
    {
        if (fallisce)
            throw common::ArchiveError("illeggibile");
        return RigheArchivio();
    }
};

TEST_F(TrovaFinestraTest, AListBuiltAtCreationOpensEmptyOnAnArchiveThatCannotBeRead)
{
    for (const bool segnala : {false, true}) {
        // The host is shared by both passes, so it is cleared for each to count only this pass's
        // messages.
        host.Clear();
        // Set beforehand so the test can see that a failed read empties it.
        ImmediatoProva::UltimaChiave = QStringLiteral("vecchia");
        ImmediatoProva frm(segnala);
        frm.fallisce = true;
        frm.FormCreate();
        EXPECT_TRUE(frm.LetturaFallita());
        EXPECT_EQ(frm.NumeroRighe(), 0);
        EXPECT_TRUE(ImmediatoProva::UltimaChiave.isEmpty());
        // Whether the failed read is reported depends only on segnala: one message when set, none
        // otherwise.
        EXPECT_EQ(host.messages.size(), segnala ? 1u : 0u) << segnala;

        // A later build that reads the archive lists it in file order.
        frm.fallisce = false;
        // FormCreate runs again on the same window, so a failed build leaves nothing that blocks a
        // later one.
        frm.FormCreate();
        EXPECT_FALSE(frm.LetturaFallita());
        EXPECT_EQ(frm.Righe(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    }
}

}  // namespace
