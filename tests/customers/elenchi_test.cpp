// The customer search and the instalments due list driven as the user
// does: criteria typed into the search window, the list and its count
// sentence, the instalment rule on its edges, the reload of a chosen line
// into the customer card or the receipt form, and the archive failures.

#include "common/recordfile.h"
#include "customers/aperture.h"
#include "customers/aperture_clienti.h"
#include "customers/elencoclienti.h"
#include "customers/frmanagrafica.h"
#include "customers/frmdarinnovare.h"
#include "customers/frmtrovaclienti.h"
#include "platform/dialogs.h"
#include "receipts/aperture.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "ricevute_aperte.h"
#include "test_folder.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>
#include <QFile>
#include <functional>
#include <initializer_list>
#include <set>
#include <memory>
#include <utility>

using namespace customers;

namespace {

// The customer archive file inside each test folder; every fixture writes it and every window
// under test reads it.
const QString kArchivio = QStringLiteral("Clienti.pro");

using Valori = std::initializer_list<std::pair<int, QString>>;

// Builds a customer from (field, text) pairs. Fields left out stay as a fresh TSchedaCliente has
// them, and if a field is named twice, the later text wins.
TSchedaCliente Cliente(Valori valori)
{
    TSchedaCliente s;
    for (const auto& [campo, testo] : valori)
        s[campo] = testo;
    return s;
}

// Joins the encoded records in the order given, so the first record sits at archive position 1,
// which is how the positions in the asserts are counted.
QByteArray Archivio(std::initializer_list<TSchedaCliente> schede)
{
    QByteArray b;
    for (const auto& s : schede)
        b += s.Encode();
    return b;
}

// The customer card as the start-up leaves it: the global instance set.
class AnagraficaAperta {
public:
    // Points the global frmAnagrafica at the owned card, so choosing a customer line has a card to
    // load into. The destructor body clears the global before the member form is destroyed, so the
    // global never points at a dead form.
    AnagraficaAperta() : m_form(std::make_unique<TfrmAnagrafica>()) { frmAnagrafica = m_form.get(); }
    ~AnagraficaAperta() { frmAnagrafica = nullptr; }
    TfrmAnagrafica* operator->() const { return m_form.get(); }

private:
    std::unique_ptr<TfrmAnagrafica> m_form;
};

// The surnames the lines of a list begin with, in list order.
QStringList Cognomi(const QStringList& righe)
{
    QStringList r;
    for (const QString& riga : righe)
        r << riga.left(28).section(u' ', 0, 0);
    return r;
}

// ------------------------------------------------------------------ search

class TrovaClientiTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2025, 3, 10)};
    RecordingHost host;

    void SetUp() override
    {
        // Six customers mixing small and capital initials, a compound surname and an accented
        // initial. Each also fills one distinctive field, so each single-field criterion in the
        // table finds exactly one of them.
        folder.Write(kArchivio,
                     Archivio({
                         Cliente({{cCognome, "Verdi"}, {cNome, "Anna"}, {cZona, "Nord"}, {cNote, "a b"}}),
                         Cliente({{cCognome, "rossi"}, {cNome, "Luca"}, {cZona, "Sud"}, {cCodice, "C-01"}}),
                         Cliente({{cCognome, "Rossi"}, {cNome, "Maria"}, {cZona, "Nord"}, {cCategoria, "Oro"}}),
                         Cliente({{cCognome, "De Rossi"}, {cNome, "Ugo"}, {cIva, "01234567890"}}),
                         Cliente({{cCognome, "Àlberti"}, {cNome, "Pia"}, {cProdotti, "Caldaie a gas"}}),
                         Cliente({{cCognome, "bianchi"}, {cNome, "Gino"}, {cAcquisto, "Cucina"}, {cNote, "x"}}),
                     }));
    }
};

TEST_F(TrovaClientiTest, CriteriaListCountAndOrder)
{
    struct Caso {
        const char* nome;
        Valori criteri;  // criterion index (window order) -> text
        QStringList cognomi;
        int compilati;
    };
    // Window order: Cognome, Nome, Codice, Categoria, CodFisc, Iva, Zona, Prodotti, Acquisto, Note.
    const Caso casi[] = {
        {"no criterion lists everyone, by surname without case (an accented letter after z)",
         {},
         {"bianchi", "De", "rossi", "Rossi", "Verdi", "Àlberti"},
         0},
        {"blanks only are no criterion", {{0, "   "}, {9, "  "}}, {"bianchi", "De", "rossi", "Rossi", "Verdi", "Àlberti"}, 0},
        {"capitals find small letters", {{0, "ROSSI"}}, {"De", "rossi", "Rossi"}, 1},
        {"a leading blank is matched as typed", {{0, " rossi"}}, {"De"}, 1},
        {"an accented capital is not folded", {{0, "àl"}}, {}, 1},
        {"every filled criterion must match", {{0, "rossi"}, {6, "nord"}}, {"Rossi"}, 2},
        {"a blank criterion does not stand in for a failed one", {{0, "Verdi"}, {1, "Luca"}, {9, " "}}, {}, 2},
        {"code", {{2, "c-0"}}, {"rossi"}, 1},
        {"category", {{3, "oro"}}, {"Rossi"}, 1},
        {"VAT number", {{5, "4567"}}, {"De"}, 1},
        {"products", {{7, "GAS"}}, {"Àlberti"}, 1},
        {"instalment purchase", {{8, "cucina"}}, {"bianchi"}, 1},
        {"notes", {{9, "a b"}}, {"Verdi"}, 1},
        {"nothing matches", {{0, "Neri"}}, {}, 1},
    };
    // A fresh window for every case, so criteria typed for an earlier case never carry over.
    for (const Caso& c : casi) {
        TfrmTrovaClienti frm;
        frm.lblMemory->setText(QStringLiteral("clienti"));
        frm.show();
        // The edits in window order, so a case's index picks its criterion box.
        std::array<platform::TEdit*, kNumCriteri> edits = {frm.txtCognome,  frm.txtNome, frm.txtCodice,
                                                           frm.txtCategoria, frm.txtCodFisc, frm.txtIva,
                                                           frm.txtZona,     frm.txtProdotti, frm.txtAcquisto,
                                                           frm.txtNote};
        for (const auto& [i, testo] : c.criteri)
            edits[i]->setText(testo);
        // Runs the search as the button does. Afterwards the list panel replaces the start panel,
        // the count sentence states the number of lines, lblConta holds the number of filled
        // criteria, and no message is raised.
        frm.btnCercaClick();
        EXPECT_EQ(Cognomi(frm.Righe()), c.cognomi) << c.nome;
        EXPECT_EQ(frm.lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.cognomi.size()))
            << c.nome;
        EXPECT_EQ(frm.lblConta->text(), QString::number(c.compilati)) << c.nome;
        EXPECT_TRUE(frm.panContainer->isVisible()) << c.nome;
        EXPECT_FALSE(frm.panAvvio->isVisible()) << c.nome;
        EXPECT_TRUE(host.messages.empty()) << c.nome;
    }
}

TEST(RigaCliente, ColumnsArePaddedAndCut)
{
    // Traces the column widths. The surname loses its leading blanks, and "Abbondanzieri
    // Castelfranchi" plus its joining blank is 28 characters, so the 28-wide column is full and
    // the first name is cut away. "Centro" is padded to 24 (6 plus 18 blanks), the phone is cut to
    // 14 characters, and the notes lose their outer blanks.
    const TSchedaCliente s = Cliente({{cCognome, "  Abbondanzieri Castelfranchi "},
                                      {cNome, "Massimiliano"},
                                      {cCodFisc, "RSSMRA80A01H501U"},
                                      {cZona, "Centro"},
                                      {cRecapito, "0543 123456789012"},
                                      {cNote, " paga a 30 giorni "}});
    const QString atteso = QStringLiteral("Abbondanzieri Castelfranchi ") + QStringLiteral("  C.F. ") +
                           QStringLiteral("RSSMRA80A01H501U") + QStringLiteral("  Zona: ") + QStringLiteral("Centro") +
                           QString(18, u' ') + QStringLiteral("  Tel. ") + QStringLiteral("0543 123456789") +
                           QStringLiteral("  Note: paga a 30 giorni");
    EXPECT_EQ(RigaCliente(s).toStdString(), atteso.toStdString());
    // Surname alone: one blank after it, padded like any other.
    EXPECT_EQ(RigaCliente(Cliente({{cCognome, "Neri"}})).left(35).toStdString(),
              (QStringLiteral("Neri") + QString(26, u' ') + QStringLiteral("C.F. ")).toStdString());
}

// Surname, one blank, first name, padded and never trimmed: a customer
// without surname keeps the leading blank, one without first name the
// trailing one; the same piece opens the instalment line, 30 wide.
TEST(RigaCliente, SurnameBlankNameIsPaddedNotTrimmed)
{
    struct Caso {
        const char* cognome;
        const char* nome;
        QString piece;  // surname, blank, name and the blanks that follow, untrimmed
    };
    // Each field loses its own outer blanks before the two are joined, but the joining blank
    // itself always stays. For example, "  " and " Mario " give " Mario". The last name is 30
    // characters once its blank is added, so it fills the instalment column exactly but is cut by
    // the 28-wide search column.
    const Caso casi[] = {
        {"Rossi", "Mario", QStringLiteral("Rossi Mario")},
        {"", "Mario", QStringLiteral(" Mario")},
        {"Rossi", "", QStringLiteral("Rossi ")},
        {"", "", QString()},
        {"  ", " Mario ", QStringLiteral(" Mario")},
        {" Rossi ", "   ", QStringLiteral("Rossi ")},
        {"", "Massimiliano Alessandro Maria", QStringLiteral(" Massimiliano Alessandro Maria")},
    };
    // Appends n blanks, then cuts to n, so any text comes out exactly n characters long.
    auto pad = [](const QString& t, int n) { return (t + QString(n, u' ')).left(n); };
    for (const Caso& c : casi) {
        const TSchedaCliente s = Cliente({{cCognome, QString::fromUtf8(c.cognome)},
                                          {cNome, QString::fromUtf8(c.nome)},
                                          {cCodFisc, "RSSMRA80A01H501U"},
                                          {cScadenza, "15/03/2025"}});
        // The search line sets its column 28 wide, followed by "  C.F. ". The instalment line sets
        // the same piece 30 wide, followed by "  Tel. ".
        EXPECT_EQ(RigaCliente(s).left(35).toStdString(), (pad(c.piece, 28) + "  C.F. ").toStdString())
            << "[" << c.cognome << "] [" << c.nome << "]";
        EXPECT_EQ(RigaRata(s).left(37).toStdString(), (pad(c.piece, 30) + "  Tel. ").toStdString())
            << "[" << c.cognome << "] [" << c.nome << "]";
    }

    // the search lists the same lines from the archive, each leading back
    // to its own customer
    TestFolder folder;
    QByteArray archivio;
    for (const Caso& c : casi)
        archivio += Cliente({{cCognome, QString::fromUtf8(c.cognome)}, {cNome, QString::fromUtf8(c.nome)}}).Encode();
    folder.Write(kArchivio, archivio);
    // With no criteria every record is listed. Two pairs of cases produce identical lines ("
    // Mario" and "Rossi "), so only the position tells them apart.
    const auto righe = CercaClienti(folder.Path(kArchivio), {});
    ASSERT_EQ(righe.size(), std::size(casi));
    for (const auto& r : righe) {
        // Positions count from 1, and each line finds its case through its position rather than
        // through its place in the list.
        const Caso& c = casi[r.posizione - 1];
        EXPECT_EQ(r.testo.left(28).toStdString(), pad(c.piece, 28).toStdString()) << r.posizione;
        const auto scheda = ClienteDellaRiga(folder.Path(kArchivio), r.posizione, r.testo, RigaCliente);
        ASSERT_TRUE(scheda) << r.posizione;
        // The reloaded name equals the typed one without its outer blanks, which shows that each
        // identical line led back to its own record.
        EXPECT_EQ((*scheda)[cNome], QString::fromUtf8(c.nome).trimmed()) << r.posizione;
    }
}

TEST(TrovaClientiArchivio, AMissingArchiveIsCreatedEmptyAndListsNothing)
{
    TestFolder folder;
    RecordingHost host;
    TfrmTrovaClienti frm;
    // The search runs without the window being shown; the missing archive is created empty and the
    // count sentence still reads 0.
    frm.btnCercaClick();
    EXPECT_TRUE(folder.Exists(kArchivio));
    EXPECT_EQ(folder.Read(kArchivio).size(), 0);
    EXPECT_EQ(frm.NumeroRighe(), 0);
    EXPECT_EQ(frm.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
}

TEST(TrovaClientiArchivio, AnArchiveThatCannotBeReadIsReportedAndTheCriteriaStay)
{
    TestFolder folder;
    RecordingHost host;
    // A folder where the archive should be makes opening it fail.
    ASSERT_TRUE(QDir().mkpath(folder.Path(kArchivio)));
    TfrmTrovaClienti frm;
    frm.show();
    frm.txtCognome->setText(QStringLiteral("Rossi"));
    frm.btnCercaClick();
    // Exactly one plain message is shown. The start panel stays in place, and the typed criterion
    // is kept so the user can try again.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_TRUE(frm.panAvvio->isVisible());
    EXPECT_FALSE(frm.panContainer->isVisible());
    EXPECT_EQ(frm.txtCognome->text(), QStringLiteral("Rossi"));
}

// ------------------------------------------------------------------ reload

class RichiamoTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2025, 3, 10)};
    RecordingHost host;
    // Constructed after the folder and the host, so the global card exists for as long as each
    // test chooses lines.
    AnagraficaAperta card;

    // Two customers that give the same search line and the same instalment
    // line, told apart by their e-mail, between two others.
    void SetUp() override
    {
        // Both twins are due on 12 March with 5 days' notice. 12 less 5 is 7 March, which is not
        // after 10 March, so the twins appear in the instalment list as well as in the search.
        auto gemello = [](const char* email) {
            return Cliente({{cCognome, "Bruni"}, {cNome, "Ada"}, {cEmail, email}, {cScadenza, "12/03/2025"},
                            {cPreavviso, "5"}, {cRata, "50,00"}, {cDecorrenza, "01/01/2025"}});
        };
        // Alfa and Zeta, due on 1 January with no notice, bracket the twins. Sorted by surname,
        // the twins fill list rows 1 and 2 of both lists, while their archive positions are 2 and
        // 3.
        folder.Write(kArchivio, Archivio({Cliente({{cCognome, "Alfa"}, {cScadenza, "01/01/2025"}, {cPreavviso, "0"}}),
                                          gemello("primo@esempio.it"), gemello("secondo@esempio.it"),
                                          Cliente({{cCognome, "Zeta"}, {cScadenza, "01/01/2025"}, {cPreavviso, "0"}})}));
    }

    template <class Finestra>
    void Scegli(Finestra& frm, int riga)
    {
        // Choosing a line the user's way: select the row, then double-click it.
        frm.lstRecords->setCurrentRow(riga);
        frm.lstRecordsDblClick();
    }
};

TEST_F(RichiamoTest, EachOfTwoEqualSearchLinesLoadsItsOwnRecord)
{
    // Row 1 and row 2 show the same text, yet the card must receive the record at that row's own
    // position. The e-mail identifies which: position 2 holds the first twin and position 3 the
    // second.
    for (int riga : {1, 2}) {
        TfrmTrovaClienti frm;
        frm.lblMemory->setText(QStringLiteral("clienti"));
        frm.btnCercaClick();
        ASSERT_EQ(frm.NumeroRighe(), 4);
        ASSERT_EQ(frm.Righe()[1], frm.Righe()[2]);
        const int posizione = frm.Posizione(riga);
        Scegli(frm, riga);
        EXPECT_EQ(card->lblPosizione->text(), QString::number(posizione));
        EXPECT_EQ(card->txtEmail->text(), posizione == 2 ? QStringLiteral("primo@esempio.it")
                                                          : QStringLiteral("secondo@esempio.it"));
        EXPECT_EQ(frm.result(), QDialog::Accepted);
    }
}

// The same check on the instalment list. The set must end with both e-mails, which shows the two
// identical rows loaded different records.
TEST_F(RichiamoTest, EachOfTwoEqualInstalmentLinesLoadsItsOwnRecord)
{
    std::set<QString> caricate;
    for (int riga : {1, 2}) {
        TfrmDaRinnovare frm(nullptr, true);
        ASSERT_EQ(frm.NumeroRighe(), 4);
        ASSERT_EQ(frm.Righe()[1], frm.Righe()[2]);
        const int posizione = frm.Posizione(riga);
        Scegli(frm, riga);
        EXPECT_EQ(card->lblPosizione->text(), QString::number(posizione));
        EXPECT_EQ(card->txtRata->text(), QStringLiteral("50,00"));
        caricate.insert(card->txtEmail->text());
    }
    EXPECT_EQ(caricate, (std::set<QString>{QStringLiteral("primo@esempio.it"), QStringLiteral("secondo@esempio.it")}));
}

TEST_F(RichiamoTest, ARecordChangedOrGoneSinceTheListLeavesTheCardUntouched)
{
    // Text already in the card; a reload that fails must leave it exactly as it was.
    card->txtCognome->setText(QStringLiteral("Sul video"));
    card->lblPosizione->setText(QStringLiteral("9"));
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
    };
    const Caso casi[] = {
        {"rewritten with another surname",
         [&] {
             // Rewrites position 2 with another surname, so the stored line no longer matches the
             // listed one.
             ArchivioClienti a(folder.Path(kArchivio));
             a.Open();
             a.Riscrivi(2, Cliente({{cCognome, "Altro"}}));
             a.Close();
         }},
        {"archive cut short", [&] { folder.Write(kArchivio, folder.Read(kArchivio).left(kDimScheda)); }},
        {"archive no longer readable",
         [&] {
             // Replaces the archive file with a folder, so reading it fails at reload time.
             QFile::remove(folder.Path(kArchivio));
             QDir().mkpath(folder.Path(kArchivio));
         }},
    };
    const QByteArray originale = folder.Read(kArchivio);
    for (const Caso& c : casi) {
        // Removes any folder a previous case left before restoring the original archive, since the
        // file cannot be written where a folder stands.
        QDir(folder.Path(kArchivio)).removeRecursively();
        folder.Write(kArchivio, originale);
        TfrmTrovaClienti frm;
        frm.lblMemory->setText(QStringLiteral("clienti"));
        frm.btnCercaClick();
        // Picks whichever row holds position 2. Every change above either alters position 2 or, by
        // cutting the archive to one record, removes it.
        const int riga = frm.Posizione(1) == 2 ? 1 : 2;
        c.cambia();
        Scegli(frm, riga);
        EXPECT_EQ(card->txtCognome->text(), QStringLiteral("Sul video")) << c.nome;
        EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("9")) << c.nome;
        EXPECT_EQ(frm.result(), QDialog::Accepted) << c.nome;  // the window closes all the same
        // A failed reload stays silent, even when the archive itself can no longer be read.
        EXPECT_TRUE(host.messages.empty()) << c.nome;
    }
}

// The list is filled, but a tag naming neither the card nor the receipt form sends the chosen line
// nowhere, so the card stays blank.
TEST_F(RichiamoTest, AnUnknownCallerTagLoadsNothing)
{
    TfrmTrovaClienti frm;
    frm.lblMemory->setText(QStringLiteral("magazzino"));
    frm.btnCercaClick();
    Scegli(frm, 0);
    EXPECT_TRUE(card->lblPosizione->text().isEmpty());
    EXPECT_TRUE(card->txtCognome->text().isEmpty());
}

// ------------------------------------------------------------------ receipt fill

TEST(RiempiRicevuta, NineFieldsEachCutToItsReceiptFieldAndStoredAsShown)
{
    TestFolder folder;
    RecordingHost host;
    // Opens a receipt form for year "2024", as the receipt area would, so the chosen line has a
    // form to fill.
    RicevuteAperte ricevute(folder, QStringLiteral("2024"));
    const QString cognome50 = QString(50, u'C');
    const QString nome50 = QString(50, u'N');
    const QString via = QStringLiteral("Via ") + QString(46, u'v');  // exactly 50
    const QString pagamento = QStringLiteral("Bonifico bancario a 30 giorni data fattura fine mese, poi rimessa diretta");
    // One customer whose surname, name and street each fill 50 characters, and whose payment terms
    // are longer still, so every copied field has to be cut to the size of its receipt field.
    folder.Write(kArchivio, Archivio({Cliente({{cCognome, cognome50},
                                               {cNome, nome50},
                                               {cIndirizzo, via},
                                               {cCap, "47121"},
                                               {cComuneRes, "Forlì"},
                                               {cProvRes, "FC"},
                                               {cCodFisc, "RSSMRA80A01H501U"},
                                               {cIva, "01234567890"},
                                               {cBanca, "Banca di Forlì"},
                                               {cPagamento, pagamento},
                                               {cNote, "non copiata"}})}));
    // Receipt fields the fill does not own. They must keep their text, and the customer's own note
    // must not be copied over.
    ricevute->txtNote->setText(QStringLiteral("nota della ricevuta"));
    ricevute->txtNumRic->setText(QStringLiteral("12"));

    TfrmTrovaClienti frm;
    // The "ricevute" tag sends the chosen line into the receipt form instead of the customer card.
    frm.lblMemory->setText(QStringLiteral("ricevute"));
    frm.btnCercaClick();
    frm.lstRecords->setCurrentRow(0);
    frm.lstRecordsDblClick();

    struct Atteso {
        platform::TEdit* edit;
        int campo;
        QString testo;
    };
    const Atteso attesi[] = {
        {ricevute->txtCliente, receipts::cCliente, cognome50},  // 50 + " " + 50 cut at 50
        {ricevute->txtViaCliente, receipts::cViaCliente, via},
        {ricevute->txtCapCliente, receipts::cCapCliente, QStringLiteral("47121")},
        {ricevute->txtCittaCliente, receipts::cCittaCliente, QStringLiteral("Forlì")},
        {ricevute->txtProvCliente, receipts::cProvCliente, QStringLiteral("FC")},
        {ricevute->txtCodFiscCliente, receipts::cCodFiscCliente, QStringLiteral("RSSMRA80A01H501U")},
        {ricevute->txtIvaCliente, receipts::cIvaCliente, QStringLiteral("01234567890")},
        {ricevute->txtBanca, receipts::cBanca, QStringLiteral("Banca di Forlì")},
        {ricevute->txtPagamento, receipts::cPagamento, pagamento.left(50).trimmed()},
    };
    // Encodes the form's controls and decodes them again, so the values compared below are those a
    // saved receipt would hold.
    const receipts::TSchedaRicevuta salvata =
        receipts::TSchedaRicevuta::Decode(ricevute->SchedaDaControlli().Encode());
    for (const Atteso& a : attesi) {
        EXPECT_EQ(a.edit->text(), a.testo) << a.campo;
        // Each shown text fits the capacity of its receipt field, so nothing more is cut away when
        // it is stored.
        EXPECT_LE(a.edit->text().size(), receipts::CampiRicevuta()[a.campo].campo.capacity) << a.campo;
        EXPECT_EQ(salvata[a.campo], a.edit->text()) << a.campo;  // what is stored is what is shown
    }
    EXPECT_EQ(ricevute->txtNote->text(), QStringLiteral("nota della ricevuta"));
    EXPECT_EQ(ricevute->txtNumRic->text(), QStringLiteral("12"));
}

TEST(RiempiRicevuta, ACutThatEndsOnABlankLeavesNoTrailingBlankAndAnEmptyNameGivesTheSurname)
{
    // A 49-character surname plus the joining blank reaches 50, so the cut ends on the blank, and
    // that blank is dropped. With no name, the surname comes out alone.
    TSchedaCliente s = Cliente({{cCognome, QString(49, u'x')}, {cNome, "Ugo"}});
    EXPECT_EQ(TestiRicevuta(s)[0], QString(49, u'x'));
    s = Cliente({{cCognome, "Neri"}});
    EXPECT_EQ(TestiRicevuta(s)[0], QStringLiteral("Neri"));
}

// ------------------------------------------------------------------ instalments

TEST(RataInScadenza, DueDateLessNoticeNotAfterToday)
{
    struct Caso {
        QDate oggi;
        const char* scadenza;
        const char* preavviso;
        std::optional<bool> atteso;
    };
    const QDate d10(2025, 3, 10);
    // Due when the due date less the notice days is not after today; for example, 15/03 less 5 is
    // 10/03, which is today, so it is due. A result is returned only when both fields read. A date
    // that is missing, impossible or not slash-separated gives none, and so does a notice that is
    // missing, not a number, or negative. Leap days count: from 29/02/2024, a due date of
    // 01/03/2025 is due with 366 days' notice but not with 365.
    const Caso casi[] = {
        {d10, "15/03/2025", "5", true},     // due today plus exactly the notice
        {d10, "16/03/2025", "5", false},    // a day later
        {d10, "15/03/2025", "4", false},
        {d10, "10/03/2025", "0", true},     // due today, no notice
        {d10, "11/03/2025", "0", false},
        {d10, "01/01/2020", "0", true},     // long overdue
        {d10, "01/01/2020", "999", true},
        {d10, "15/03/2025", "000", false},  // three zeros are no notice
        {d10, "10/03/2025", "000", true},
        {d10, "04/12/2027", "999", true},   // today + 999
        {d10, "05/12/2027", "999", false},  // today + 1000
        {QDate(2024, 2, 28), "01/03/2024", "2", true},   // across a leap day
        {QDate(2024, 2, 28), "01/03/2024", "1", false},
        {QDate(2024, 2, 29), "29/02/2024", "0", true},
        {QDate(2024, 2, 29), "01/03/2025", "366", true},
        {QDate(2024, 2, 29), "01/03/2025", "365", false},
        {QDate(2025, 12, 31), "01/01/2026", "1", true},  // across the year
        {d10, "", "5", std::nullopt},
        {d10, "29/02/2025", "5", std::nullopt},  // no such day
        {d10, "15-03-2025", "5", std::nullopt},
        {d10, "15/03/2025", "", std::nullopt},
        {d10, "15/03/2025", "cinque", std::nullopt},
        {d10, "15/03/2025", "-1", std::nullopt},
    };
    for (const Caso& c : casi) {
        const TSchedaCliente s =
            Cliente({{cScadenza, QString::fromLatin1(c.scadenza)}, {cPreavviso, QString::fromLatin1(c.preavviso)}});
        EXPECT_EQ(RataInScadenza(s, c.oggi), c.atteso)
            << c.oggi.toString(Qt::ISODate).toStdString() << " " << c.scadenza << " " << c.preavviso;
    }
}

TEST(RigaRata, ColumnsArePaddedAndCut)
{
    // The surname and name are padded to 30, the phone is cut to 12 characters, the due date
    // follows after "Scad.", and the purchase loses its outer blanks.
    const TSchedaCliente s = Cliente({{cCognome, "Bianchi"},
                                      {cNome, "Gino"},
                                      {cRecapito, "333 1234567890"},
                                      {cScadenza, "15/03/2025"},
                                      {cRata, "125,50"},
                                      {cAcquisto, " Cucina componibile "}});
    EXPECT_EQ(RigaRata(s), QStringLiteral("Bianchi Gino                    Tel. 333 12345678  Scad. 15/03/2025  "
                                          "Rata: € 125,50           Acquisto: Cucina componibile"));
}

class DaRinnovareTest : public ::testing::Test {
protected:
    // The folder's date, 10 March 2025, is the day the instalment rule compares against in this
    // fixture.
    TestFolder folder{QDate(2025, 3, 10)};
    RecordingHost host;
};

TEST_F(DaRinnovareTest, UnreadableRecordsArePassedOverAndTheListGoesOnSorted)
{
    // Zeta, due 15/03 with 5 days' notice, is listed, while Dopo, due 16/03, is not. Bad1 has no
    // due date and Bad2 a notice that is not a number, so both are passed over without a message.
    folder.Write(kArchivio, Archivio({
                                Cliente({{cCognome, "Zeta"}, {cScadenza, "15/03/2025"}, {cPreavviso, "5"}}),
                                Cliente({{cCognome, "Bad1"}, {cScadenza, ""}, {cPreavviso, "5"}}),
                                Cliente({{cCognome, "beta"}, {cScadenza, "01/01/2020"}, {cPreavviso, "0"}}),
                                Cliente({{cCognome, "Bad2"}, {cScadenza, "01/01/2020"}, {cPreavviso, "x"}}),
                                Cliente({{cCognome, "Dopo"}, {cScadenza, "16/03/2025"}, {cPreavviso, "5"}}),
                                Cliente({{cCognome, "Alfa"}, {cScadenza, "10/03/2025"}, {cPreavviso, "000"}}),
                            }));
    TfrmDaRinnovare frm(nullptr, true);
    // Sorted by surname without regard to case, giving Alfa, beta, Zeta, while each line keeps its
    // archive position: 6, 3 and 1.
    EXPECT_EQ(Cognomi(frm.Righe()), (QStringList{"Alfa", "beta", "Zeta"}));
    EXPECT_EQ(frm.Posizione(0), 6);
    EXPECT_EQ(frm.Posizione(1), 3);
    EXPECT_EQ(frm.Posizione(2), 1);
    EXPECT_GE(frm.LarghezzaRighe(), 1500);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DaRinnovareTest, AMissingArchiveIsCreatedEmpty)
{
    // With no archive, opening the list creates the file empty without a message. A find on the
    // empty list then reports that there is nothing to search.
    TfrmDaRinnovare frm(nullptr, true);
    EXPECT_EQ(frm.NumeroRighe(), 0);
    EXPECT_TRUE(folder.Exists(kArchivio));
    EXPECT_TRUE(host.messages.empty());
    frm.btnTrovaClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TEST_F(DaRinnovareTest, AnArchiveThatCannotBeReadIsReportedToTheUserAndNotAtStartUp)
{
    ASSERT_TRUE(QDir().mkpath(folder.Path(kArchivio)));
    {
        // The instance built without arguments is the start-up one. It records the failed read but
        // shows nothing.
        TfrmDaRinnovare avvio;  // the start-up instance
        EXPECT_TRUE(avvio.LetturaFallita());
        EXPECT_TRUE(host.messages.empty());
    }
    // Opening the list the user's way shows the plain message about the unreadable archive, and
    // the window still opens modally once.
    customers::ApriElencoRate(nullptr);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Plain);
    EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
    EXPECT_EQ(host.modalDialogs, (std::vector<QString>{QStringLiteral("TfrmDaRinnovare")}));
}

// ------------------------------------------------------------------ openers

TEST(ApertureClienti, TheCardAndTheReceiptFormOpenTheSearchWithTheirTag)
{
    TestFolder folder;
    RecordingHost host;
    RegistraAperture();
    std::vector<std::pair<QString, QString>> aperte;
    // Records the class of each modal dialog, and the tag of any search window, then returns 0 as
    // the dialog's result.
    host.onModal = [&](QDialog& d) {
        const auto* trova = qobject_cast<TfrmTrovaClienti*>(&d);
        aperte.emplace_back(QString::fromLatin1(d.metaObject()->className()),
                            trova ? trova->lblMemory->text() : QString());
        return 0;
    };
    AnagraficaAperta card;
    RicevuteAperte ricevute(folder, QStringLiteral("2024"));
    // The card's find, the receipt form's import, the card's overdue and export buttons, in that
    // order, matching the expected pairs below.
    card->cmdTrovaClick();
    ricevute->cmdImportaClick();
    card->cmdScadutiClick();
    card->cmdEsportaClick();
    const std::vector<std::pair<QString, QString>> attese = {
        {"TfrmTrovaClienti", "clienti"}, {"TfrmTrovaClienti", "ricevute"}, {"TfrmDaRinnovare", ""}, {"TfrmExpClienti", ""}};
    EXPECT_EQ(aperte, attese);
    // Resets the opener hooks to null, so later tests start without them.
    customers::ApriTrovaClienti = customers::ApriDaRinnovare = customers::ApriExpClienti = nullptr;
    receipts::ApriTrovaClienti = nullptr;
}

}  // namespace

// ------------------------------------------------------------------ shared list parts

namespace {

class ParteComuneTest : public ::testing::Test {
protected:
    TestFolder folder{QDate(2025, 3, 10)};
    RecordingHost host;

    void SetUp() override
    {
        // The host refuses the print dialogs. The report memos are still filled, and the checks
        // below read them.
        host.acceptPrint = false;
        folder.Write(kArchivio,
                     Archivio({Cliente({{cCognome, "Rossi"}, {cScadenza, "01/03/2025"}, {cPreavviso, "0"}}),
                               Cliente({{cCognome, "Bianchi"}, {cScadenza, "01/03/2025"}, {cPreavviso, "0"}})}));
    }
};

TEST_F(ParteComuneTest, PrintingTakesTheTitleAndTheLinesAsListed)
{
    TfrmTrovaClienti trova;
    trova.btnCercaClick();
    TfrmDaRinnovare rate(nullptr, true);
    const std::pair<TfrmElenco*, QString> finestre[] = {
        {&trova, QStringLiteral("Riepilogo clienti in archivio")},
        {&rate, QStringLiteral("Riepilogo rate in scadenza o scadute")},
    };
    // Both windows print through their shared TfrmElenco base. Each sets its own title memo, and
    // the summary memo holds one line per listed record, joined by newlines and in list order, so
    // Bianchi comes first.
    for (const auto& [frm, titolo] : finestre) {
        frm->btnStampaClick();
        EXPECT_EQ(frm->frxReport->FindMemo(QStringLiteral("txtTitolo"))->Text(), titolo);
        const QString memo = frm->frxReport->FindMemo(QStringLiteral("txtRiepilogo"))->Text();
        EXPECT_EQ(memo.split(u'\n').size(), 2) << titolo.toStdString();
        EXPECT_TRUE(memo.startsWith(QStringLiteral("Bianchi"))) << titolo.toStdString();
    }
    EXPECT_EQ(host.printDialogs, 2);
}

TEST_F(ParteComuneTest, ReturnWalksTheCriteriaAndFromTheLastBackToTheFirst)
{
    TfrmTrovaClienti frm;
    frm.show();
    frm.activateWindow();
    // Cognome appears again at the end, so the last step checks that Return on Note goes back to
    // the first criterion.
    const std::vector<platform::TEdit*> ordine = {frm.txtCognome,  frm.txtNome,     frm.txtCodice,  frm.txtCategoria,
                                                  frm.txtCodFisc,  frm.txtIva,      frm.txtZona,    frm.txtProdotti,
                                                  frm.txtAcquisto, frm.txtNote,     frm.txtCognome};
    for (size_t i = 0; i + 1 < ordine.size(); ++i) {
        ordine[i]->setFocus();
        // Return is typed with no character attached, the way a key press with no printable
        // character reaches the edit.
        ordine[i]->TypeKey(platform::vkReturn, QChar());
        EXPECT_EQ(frm.focusWidget(), ordine[i + 1]) << i;
    }
}

TEST_F(ParteComuneTest, EveryOpeningStartsTheFindAgain)
{
    // Opening either window must clear the shared static find key, so a stale value is planted
    // first.
    TfrmTrovaClienti::UltimaChiave = QStringLiteral("vecchia");
    {
        TfrmTrovaClienti frm;
        frm.show();
        EXPECT_TRUE(TfrmTrovaClienti::UltimaChiave.isEmpty());
        frm.btnCercaClick();
        frm.txtTrova->setText(QStringLiteral("ROSSI"));
        // The find stores its key in small letters, "ROSSI" becoming "rossi", and selects the
        // first matching line. That is row 1, because Bianchi sorts before Rossi.
        frm.btnTrovaClick();
        EXPECT_EQ(frm.RigaSelezionata(), 1);
        EXPECT_EQ(TfrmTrovaClienti::UltimaChiave, QStringLiteral("rossi"));
    }
    TfrmDaRinnovare::UltimaChiave = QStringLiteral("vecchia");
    // An instalment list built with default arguments clears its own static key as well.
    TfrmDaRinnovare rate;
    EXPECT_TRUE(TfrmDaRinnovare::UltimaChiave.isEmpty());
}

}  // namespace
