// The attachments dialog driven as the user does: opening it from a card's
// labels, browsing, clearing, opening a file, applying and cancelling, and
// the paths a record cannot hold.

#include "customers/frmallegacartella.h"
#include "recording_host.h"

#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using customers::DestinazioneAllegati;
using platform::MsgKind;

namespace {

// The six hidden labels of a card and what the dialog wrote there.
struct Scheda {
    // The labels are parented to this widget, so Qt deletes them with it. They are never shown.
    QWidget finestra;
    std::array<QLabel*, 3> file{};
    std::array<QLabel*, 3> desc{};
    // Counts calls of the apply callback, so a test can tell Apply from Cancel.
    int applicati = 0;

    Scheda()
    {
        for (int k = 0; k < 3; ++k) {
            file[k] = new QLabel(&finestra);
            desc[k] = new QLabel(&finestra);
        }
    }
    DestinazioneAllegati Destinazione()
    {
        // The dialog receives the card's two label arrays plus a callback that only counts
        // applies.
        return {file, desc, [this] { ++applicati; }};
    }
};

class AllegaCartellaTest : public ::testing::Test {
protected:
    RecordingHost host;
    Scheda scheda;

    // Opens the dialog from the card and lets `agisci` work on it while it
    // is shown.
    void Apri(const QString& tag, const std::function<void(TfrmAllegaCartella&)>& agisci)
    {
        // Replaces the modal loop: the test's actions run while the dialog is shown, and its
        // result is returned as the loop's result. The reference dynamic_cast throws if another
        // dialog type is shown, which fails the test.
        host.onModal = [&](QDialog& d) {
            auto& dlg = dynamic_cast<TfrmAllegaCartella&>(d);
            agisci(dlg);
            return dlg.result();
        };
        customers::ApriAllegaCartella(&scheda.finestra, tag, scheda.Destinazione());
    }
};

TEST_F(AllegaCartellaTest, OpenerCopiesTheCardsLabelsTrimmedAndEnablesOnlyFilledSlots)
{
    // Slot 1 has padded text, slot 2 only a description, and slot 3 only a path. The expected
    // fields show the trimmed text, and only slots with a path get an enabled open button.
    scheda.file[0]->setText(QStringLiteral("  /doc/contratto.pdf "));
    scheda.desc[0]->setText(QStringLiteral(" Contratto "));
    scheda.file[2]->setText(QStringLiteral("/doc/foto.jpg"));
    scheda.desc[1]->setText(QStringLiteral("Senza file"));
    Apri(QStringLiteral("anagrafica"), [](TfrmAllegaCartella& dlg) {
        EXPECT_EQ(dlg.lblMemory->text(), QStringLiteral("anagrafica"));
        EXPECT_EQ(dlg.txtFile01->text(), QStringLiteral("/doc/contratto.pdf"));
        EXPECT_EQ(dlg.txtDesc01->text(), QStringLiteral("Contratto"));
        EXPECT_EQ(dlg.txtDesc02->text(), QStringLiteral("Senza file"));
        EXPECT_TRUE(dlg.btnApri01->isEnabled());
        EXPECT_FALSE(dlg.btnApri02->isEnabled());
        EXPECT_TRUE(dlg.btnApri03->isEnabled());
        // The path field cannot be typed into, so a path arrives only through browsing.
        EXPECT_TRUE(dlg.txtFile01->isReadOnly());
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral(" Allega file"));
    });
    ASSERT_EQ(host.modalDialogs.size(), 1u);
    EXPECT_EQ(host.modalDialogs[0], QStringLiteral("TfrmAllegaCartella"));
}

TEST_F(AllegaCartellaTest, BrowseFillsThePathClearKeepsTheDescriptionApplyWritesBack)
{
    scheda.file[1]->setText(QStringLiteral("/vecchio.txt"));
    scheda.desc[1]->setText(QStringLiteral("Vecchio"));
    // Queued answers for the file chooser are used one per browse: first a name with no extension,
    // then an empty string standing for a cancelled choice.
    host.files = {QStringLiteral("/home/u/preventivo"), QString()};  // a name without a dot, then cancel
    Apri(QStringLiteral("anagrafica"), [](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia01->Click();
        EXPECT_EQ(dlg.txtFile01->text(), QStringLiteral("/home/u/preventivo"));
        EXPECT_TRUE(dlg.btnApri01->isEnabled());
        dlg.btnSfoglia03->Click();  // cancelled
        EXPECT_EQ(dlg.txtFile03->text(), QString());
        dlg.txtDesc01->setText(QStringLiteral("  Preventivo  "));
        // Clearing empties the path and disables its open button, but leaves the description
        // alone.
        dlg.imgCancella02->OnClick();
        EXPECT_EQ(dlg.txtFile02->text(), QString());
        EXPECT_FALSE(dlg.btnApri02->isEnabled());
        EXPECT_EQ(dlg.txtDesc02->text(), QStringLiteral("Vecchio"));
        dlg.btnApplica->Click();
    });
    // Apply copies the paths and trimmed descriptions back into the card, fires the callback once,
    // and shows no message.
    EXPECT_EQ(scheda.file[0]->text(), QStringLiteral("/home/u/preventivo"));
    EXPECT_EQ(scheda.desc[0]->text(), QStringLiteral("Preventivo"));
    EXPECT_EQ(scheda.file[1]->text(), QString());
    EXPECT_EQ(scheda.desc[1]->text(), QStringLiteral("Vecchio"));
    EXPECT_EQ(scheda.applicati, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AllegaCartellaTest, TheFileDialogOffersEveryFileAlsoWithoutExtension)
{
    // The host records nothing of the filter: ask a dialog of our own.
    struct Filtro : RecordingHost {
        QString filtro, titolo;
        QString OpenFileName(QWidget*, const QString& caption, const QString& filter) override
        {
            titolo = caption;
            filtro = filter;
            return QString();
        }
    } filtro;
    TfrmAllegaCartella dlg;
    dlg.btnSfoglia02->Click();
    EXPECT_EQ(filtro.titolo, QStringLiteral("Selezionare il file da allegare:"));
    // The filter ends in "(*)" and has no "*.*", so names without a dot such as /home/u/preventivo
    // can be picked.
    EXPECT_TRUE(filtro.filtro.endsWith(QStringLiteral("(*)"))) << filtro.filtro.toStdString();
    EXPECT_FALSE(filtro.filtro.contains(QStringLiteral("*.*")));
}

TEST_F(AllegaCartellaTest, AnnullaLeavesTheCardAsItWas)
{
    scheda.file[0]->setText(QStringLiteral("/a.pdf"));
    host.files = {QStringLiteral("/b.pdf")};
    Apri(QStringLiteral("magazzino"), [](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia01->Click();
        dlg.txtDesc01->setText(QStringLiteral("nuova"));
        dlg.btnAnnulla->Click();
    });
    // After Cancel the card keeps its old path and empty description, and the callback is never
    // called.
    EXPECT_EQ(scheda.file[0]->text(), QStringLiteral("/a.pdf"));
    EXPECT_EQ(scheda.desc[0]->text(), QString());
    EXPECT_EQ(scheda.applicati, 0);
}

TEST_F(AllegaCartellaTest, TheItemCardTagWritesIntoItsOwnLabels)
{
    host.files = {QStringLiteral("/scheda_tecnica.pdf")};
    Apri(QStringLiteral("magazzino"), [](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia02->Click();
        dlg.btnApplica->Click();
    });
    // The "magazzino" tag still writes into the labels the destination supplies, with slot 2 going
    // to file[1].
    EXPECT_EQ(scheda.file[1]->text(), QStringLiteral("/scheda_tecnica.pdf"));
}

TEST_F(AllegaCartellaTest, OpenHandsTheTrimmedPathToTheGatewayAsOneTarget)
{
    scheda.file[2]->setText(QStringLiteral("/doc/a b \"c\".pdf"));
    Apri(QStringLiteral("anagrafica"), [](TfrmAllegaCartella& dlg) { dlg.btnApri03->Click(); });
    ASSERT_EQ(host.opened.size(), 1u);
    // A path with blanks and quotes reaches the host unchanged as a single entry.
    EXPECT_EQ(host.opened[0], QStringLiteral("/doc/a b \"c\".pdf"));
}

// A chosen path that the record cannot hold is refused and the slot keeps
// what it had.
TEST_F(AllegaCartellaTest, PathsARecordCannotHoldAreRefused)
{
    // lungo251 is 1 + 250 = 251 characters and is refused. lungo250 is 1 + 249 = 250 characters
    // and is accepted, even though each 'è' would take two bytes in UTF-8. The limit therefore
    // counts characters, not UTF-8 bytes.
    const QString lungo251 = QStringLiteral("/") + QString(250, u'a');
    const QString lungo250 = QStringLiteral("/") + QString(249, u'è');
    const QString nonArchiviabile = QStringLiteral(
        "Attenzione: il percorso del file scelto contiene caratteri che la scheda non può contenere.\n\r\n\r"
        "Il file non è stato allegato: rinominare il file o la cartella che lo contiene.");
    struct Caso {
        QString percorso;
        bool accettato;
        QString messaggio;
    } casi[] = {
        {lungo250, true, QString()},
        {lungo251, false,
         QStringLiteral("Attenzione: il percorso del file scelto supera i 250 caratteri che la scheda può "
                        "contenere.\n\r\n\rIl file non è stato allegato: spostarlo in una cartella con un "
                        "percorso più breve.")},
        {QStringLiteral("/doc/Ελλάδα.pdf"), false, nonArchiviabile},
        {QStringLiteral("/doc/prezzi €.pdf"), true, QString()},  // the euro sign has a code
        {QStringLiteral("/doc/emoji \U0001F600.pdf"), false, nonArchiviabile},
    };
    // Each case clears the host and puts /vecchio.pdf back in slot 1. A refusal then shows up as
    // the old path surviving Apply, with exactly one warning.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.percorso.toStdString());
        host.Clear();
        host.files = {c.percorso};
        scheda.file[0]->setText(QStringLiteral("/vecchio.pdf"));
        Apri(QStringLiteral("anagrafica"), [](TfrmAllegaCartella& dlg) {
            dlg.btnSfoglia01->Click();
            dlg.btnApplica->Click();
        });
        EXPECT_EQ(scheda.file[0]->text(), c.accettato ? c.percorso : QStringLiteral("/vecchio.pdf"));
        if (c.accettato) {
            EXPECT_TRUE(host.messages.empty());
        } else {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
            EXPECT_EQ(host.messages[0].text, c.messaggio);
        }
    }
}

TEST_F(AllegaCartellaTest, DescriptionsStopTypingAt250Characters)
{
    TfrmAllegaCartella dlg;
    for (int k = 1; k <= 3; ++k) {
        // Typing a 251st character at the end of a full description leaves it at 250 in each of
        // the three slots.
        EXPECT_EQ(dlg.Desc(k)->TypingLimit(), 250);
        dlg.Desc(k)->setText(QString(250, u'x'));
        dlg.Desc(k)->setCursorPosition(250);
        dlg.Desc(k)->TypeKey(0, u'y');
        EXPECT_EQ(dlg.Desc(k)->text().size(), 250);
    }
}

TEST_F(AllegaCartellaTest, EveryControlHasAnAccessibleName)
{
    TfrmAllegaCartella dlg;
    for (int k = 1; k <= 3; ++k) {
        // All five controls of each slot need a non-empty accessible name. The two checks below
        // pin the ordinal wording, such as "2° file".
        for (QWidget* w : std::initializer_list<QWidget*>{dlg.File(k), dlg.Desc(k), dlg.Sfoglia(k), dlg.Apri(k), dlg.Cancella(k)})
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_EQ(dlg.txtFile02->accessibleName(), QStringLiteral("Percorso 2° file allegato:"));
    EXPECT_EQ(dlg.txtDesc03->accessibleName(), QStringLiteral("Descrizione 3° file allegato:"));
}

TEST_F(AllegaCartellaTest, TabOrderGoesSlotBySlotThenApplyAndCancel)
{
    TfrmAllegaCartella dlg;
    QWidget* atteso[] = {dlg.txtFile01, dlg.btnSfoglia01, dlg.btnApri01, dlg.txtDesc01,
                         dlg.txtFile02, dlg.btnSfoglia02, dlg.btnApri02, dlg.txtDesc02,
                         dlg.txtFile03, dlg.btnSfoglia03, dlg.btnApri03, dlg.txtDesc03,
                         dlg.btnApplica, dlg.btnAnnulla};
    // The next control that takes the focus with Tab, in the focus chain.
    auto prossimo = [](QWidget* w) {
        // Follows the focus chain and skips widgets that do not accept Tab focus, matching what
        // the Tab key would reach.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // Each control must hand Tab focus to the next one in the list: path, browse, open and
    // description for each slot, then Apply and Cancel. The index names the failing step.
    for (size_t i = 1; i < std::size(atteso); ++i)
        EXPECT_EQ(prossimo(atteso[i - 1]), atteso[i]) << i;
}

}  // namespace
