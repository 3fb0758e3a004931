// The list window every list is built on, driven through a small window of
// its own: lines sorted or in file order with their records' positions, the
// count sentence, find-next on the list with the remembered key, Return in
// the find box, and the reload of a double-clicked line.

#include "platform/elenco_finestra.h"
#include "recording_host.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::MsgKind;

namespace {

const QString kListaVuota = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// A list window with a count label and a reload that records what it was
// asked to load.
class ElencoProva : public TfrmElenco {
public:
    static inline QString UltimaChiave;

    explicit ElencoProva(const Impostazioni& impostazioni) : TfrmElenco(nullptr, UltimaChiave, impostazioni)
    {
        lblTrovate = new QLabel(panContainer);
        ImpostaConteggio(lblTrovate, QStringLiteral("Il presente elenco contiene %1 schede."));
        QVBoxLayout* v = LayoutElenco();
        v->addWidget(lblTrovate);
        v->addWidget(btnStampa);
        panContainer->setLayout(v);
        auto* l = new QVBoxLayout(this);
        l->addWidget(panContainer);
    }

    QLabel* lblTrovate;
    std::vector<std::pair<int, QString>> richiamate;  // position and line of each reload
    bool fallisce = false;

protected:
    void Richiama(int posizione, const QString& riga) override
    {
        if (fallisce)
            throw std::runtime_error("archivio illeggibile");
        richiamate.emplace_back(posizione, riga);
    }
};

TfrmElenco::Impostazioni Impostazioni(bool ordinato, MsgKind box = MsgKind::Plain, bool richiama = true)
{
    TfrmElenco::Impostazioni i;
    i.titoloStampa = QStringLiteral("Elenco di prova");
    i.ordinato = ordinato;
    i.boxListaVuota = box;
    i.richiama = richiama;
    i.rigo03 = richiama ? QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")
                        : QString();
    return i;
}

// Records 1 to 4 of an archive, in file order.
std::vector<elenco::RigaElenco> Righe()
{
    return {{QStringLiteral("rossi mario"), 1},
            {QStringLiteral("Bianchi"), 2},
            {QStringLiteral("ROSSI SRL"), 3},
            {QStringLiteral("Bianchi"), 4}};
}

class ElencoFinestraTest : public ::testing::Test {
protected:
    RecordingHost host;
    void SetUp() override { ElencoProva::UltimaChiave.clear(); }
};

TEST_F(ElencoFinestraTest, LinesSortedOrInFileOrderKeepTheirRecordsAndAreCounted)
{
    struct Caso {
        bool ordinato;
        QStringList righe;
        std::vector<int> posizioni;
    };
    const Caso casi[] = {
        {false, {"rossi mario", "Bianchi", "ROSSI SRL", "Bianchi"}, {1, 2, 3, 4}},
        // Equal lines keep file order, so each leads back to its own record.
        {true, {"Bianchi", "Bianchi", "rossi mario", "ROSSI SRL"}, {2, 4, 1, 3}},
    };
    for (const Caso& c : casi) {
        ElencoProva dlg(Impostazioni(c.ordinato));
        dlg.MostraRighe(Righe());
        EXPECT_EQ(dlg.Righe(), c.righe);
        for (int i = 0; i < dlg.NumeroRighe(); ++i)
            EXPECT_EQ(dlg.Posizione(i), c.posizioni[i]) << "line " << i << " sorted " << c.ordinato;
        EXPECT_EQ(dlg.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 4 schede."));
        EXPECT_EQ(dlg.LarghezzaRighe(), 1400);
        EXPECT_EQ(dlg.lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // A line longer than the item width widens every line instead of wrapping.
    ElencoProva lungo(Impostazioni(false));
    lungo.MostraRighe({{QString(300, u'x'), 1}});
    EXPECT_GT(lungo.LarghezzaRighe(), 1400);
    EXPECT_EQ(lungo.lstRecords->item(0)->sizeHint().width(), lungo.LarghezzaRighe());

    lungo.MostraRighe({});
    EXPECT_EQ(lungo.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
}

TEST_F(ElencoFinestraTest, FindNextOnAnEmptyListAnswersInTheWindowsBox)
{
    for (MsgKind box : {MsgKind::Plain, MsgKind::Information}) {
        host.Clear();
        ElencoProva dlg(Impostazioni(false, box));
        dlg.txtTrova->setText(QStringLiteral("rossi"));
        dlg.btnTrovaClick();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, box);
        EXPECT_EQ(host.messages[0].text, kListaVuota);
        EXPECT_TRUE(ElencoProva::UltimaChiave.isEmpty());  // nothing searched
    }
}

TEST_F(ElencoFinestraTest, FindNextMovesTheSelectionAndRemembersTheKeyOutsideTheWindow)
{
    ElencoProva dlg(Impostazioni(false));
    dlg.MostraRighe(Righe());
    dlg.txtTrova->setText(QStringLiteral("Rossi"));
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.RigaSelezionata(), 0);  // a new key found on the first line
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.RigaSelezionata(), 2);
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.RigaSelezionata(), 0);  // wrapped around
    dlg.lstRecords->setCurrentRow(1);     // the user picks another line
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.RigaSelezionata(), 2);
    EXPECT_EQ(ElencoProva::UltimaChiave, QStringLiteral("rossi"));
    EXPECT_TRUE(host.messages.empty());

    // A later window of the same kind continues from the remembered key
    // until it empties it.
    ElencoProva dopo(Impostazioni(false));
    dopo.MostraRighe(Righe());
    dopo.lstRecords->setCurrentRow(2);
    dopo.txtTrova->setText(QStringLiteral("rossi"));
    dopo.btnTrovaClick();
    EXPECT_EQ(dopo.RigaSelezionata(), 0);
    dopo.AzzeraRicerca();
    EXPECT_TRUE(ElencoProva::UltimaChiave.isEmpty());
    EXPECT_TRUE(dopo.txtTrova->text().isEmpty());
}

TEST_F(ElencoFinestraTest, ReturnInTheFindBoxFocusesTrovaOnlyWhereTheWindowAsks)
{
    for (bool invio : {true, false}) {
        auto imp = Impostazioni(false);
        imp.invioSuTrova = invio;
        ElencoProva dlg(imp);
        dlg.MostraRighe(Righe());
        dlg.show();
        dlg.txtTrova->setFocus();
        dlg.txtTrova->setText(QStringLiteral("rossi"));
        dlg.txtTrova->TypeKey(platform::vkReturn);
        EXPECT_EQ(dlg.focusWidget(), invio ? static_cast<QWidget*>(dlg.btnTrova) : dlg.txtTrova);
        EXPECT_EQ(dlg.RigaSelezionata(), -1);  // Return does not press Trova
        dlg.hide();
    }
}

TEST_F(ElencoFinestraTest, DoubleClickReloadsTheRecordOfTheLineAndCloses)
{
    // Two equal lines: each reloads its own record.
    for (int riga : {0, 1}) {
        ElencoProva dlg(Impostazioni(true));
        ASSERT_NE(dlg.lblRigo03, nullptr);
        dlg.MostraRighe(Righe());
        dlg.lstRecords->setCurrentRow(riga);
        emit dlg.lstRecords->itemDoubleClicked(dlg.lstRecords->item(riga));  // as the mouse does
        ASSERT_EQ(dlg.richiamate.size(), 1u);
        EXPECT_EQ(dlg.richiamate[0], std::make_pair(riga == 0 ? 2 : 4, QStringLiteral("Bianchi")));
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.lstRecords->count(), 0);  // closing empties the list
    }

    // No line selected, or a reload that fails: the window closes all the same.
    ElencoProva senzaRiga(Impostazioni(true));
    senzaRiga.MostraRighe(Righe());
    senzaRiga.lstRecordsDblClick();
    EXPECT_TRUE(senzaRiga.richiamate.empty());
    EXPECT_EQ(senzaRiga.result(), QDialog::Accepted);

    ElencoProva guasto(Impostazioni(true));
    guasto.fallisce = true;
    guasto.MostraRighe(Righe());
    guasto.lstRecords->setCurrentRow(0);
    guasto.lstRecordsDblClick();
    EXPECT_EQ(guasto.result(), QDialog::Accepted);
    EXPECT_TRUE(host.messages.empty());

    // A window without reload keeps its lines and stays open.
    ElencoProva sola(Impostazioni(true, MsgKind::Plain, false));
    EXPECT_EQ(sola.lblRigo03, nullptr);
    sola.MostraRighe(Righe());
    sola.show();
    sola.lstRecords->setCurrentRow(0);
    emit sola.lstRecords->itemDoubleClicked(sola.lstRecords->item(0));
    sola.lstRecordsDblClick();
    EXPECT_TRUE(sola.richiamate.empty());
    EXPECT_TRUE(sola.isVisible());
    EXPECT_EQ(sola.NumeroRighe(), 4);
    sola.hide();
}

}  // namespace
