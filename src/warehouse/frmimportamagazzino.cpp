/*
 * Implements the picker that imports a warehouse item into one line of the receipt window, built
 * on the shared search window TfrmTrova. ApriImportaMagazzinoRiga puts the target line into
 * lblMemory as a tag, and the list holds the picker lines from CercaArticoli. Selecting a line
 * rereads its record by position through ArticoloDellaRiga and shows the item's code, description
 * and stock. Both import buttons check the selection and the target with PuoImportare, reread the
 * item, refuse a price too long for the receipt, then fill the receipt line and clear its totals.
 * "Importa articolo e aggiorna giacenza" also rewrites the stock through ScaricaGiacenza before
 * filling. Archive failures are caught here and shown as messages.
 */
#include "warehouse/frmimportamagazzino.h"

#include "common/recordfile.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "receipts/frmricevute.h"
#include "receipts/schedaricevuta.h"
#include "warehouse/calcoli.h"
#include "warehouse/elencomagazzino.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace platform;
using namespace warehouse;

TfrmImportaMagazzino* frmImportaMagazzino = nullptr;
// One string shared by every picker and handed to TfrmTrova on construction.
QString TfrmImportaMagazzino::UltimaChiave;

namespace {

const QSize kDim(1000, 720);
const QString kPrefisso = QStringLiteral("ric_art_");

TfrmElenco::Impostazioni ImpostazioniImporta()
{
    TfrmElenco::Impostazioni i = TfrmElenco::Richiamo(QStringLiteral("Riepilogo articoli in magazzino"), true);
    i.richiama = false;  // a single click chooses the item
    i.rigo03 = QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic.");
    return i;
}

TfrmTrova::ImpostazioniTrova ImpostazioniCriteri()
{
    TfrmTrova::ImpostazioniTrova t = CriteriArticoli(QStringLiteral(" Importa articoli da magazzino"), kDim);
    t.piedeProprio = true;
    return t;
}

const QString kNessunArticolo =
    QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");

}  // namespace

QString TfrmImportaMagazzino::Tag(int riga)
{
    return kPrefisso + QStringLiteral("%1").arg(riga, 2, 10, QChar(u'0'));
}

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget* owner)
    : TfrmTrova(owner, UltimaChiave, ImpostazioniImporta(), ImpostazioniCriteri())
{
    // --- list panel: the count, the chosen item, then the buttons ---
    QVBoxLayout* v = LayoutContainer();
    v->addWidget(lblTrovate);

    // The chosen item.
    auto* scelta = new QGridLayout;
    scelta->setHorizontalSpacing(10);
    // Adds one row: a right-aligned caption in column 0 and, in column 1, a bold, mouse-selectable
    // value label named after the caption without its final colon.
    auto valore = [this, scelta](QLabel*& etichetta, const QString& titolo, int riga) {
        auto* t = new QLabel(titolo, panContainer);
        etichetta = new QLabel(panContainer);
        ValueLabel(etichetta, titolo.chopped(1));
        QFont f = etichetta->font();
        f.setBold(true);
        etichetta->setFont(f);
        etichetta->setTextInteractionFlags(Qt::TextSelectableByMouse);
        scelta->addWidget(t, riga, 0, Qt::AlignRight);
        scelta->addWidget(etichetta, riga, 1);
    };
    valore(lblCodice, QStringLiteral("Codice articolo:"), 0);
    valore(lblDescrizione, QStringLiteral("Descrizione:"), 1);
    valore(lblGiacenza, QStringLiteral("Giacenza attuale:"), 2);
    scelta->setColumnStretch(1, 1);

    effQuant = new THighlight(panContainer);
    txtQuant = new TEdit(panContainer);
    txtQuant->setText(QStringLiteral("0"));
    txtQuant->setFixedWidth(120);
    txtQuant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtQuant->SetNumero();
    auto* lblQuant = MakeLabel(panContainer, QStringLiteral("Quantità da scaricare:"), txtQuant);
    auto* quant = new QHBoxLayout;
    quant->addWidget(txtQuant);
    quant->addStretch(1);
    scelta->addWidget(lblQuant, 3, 0, Qt::AlignRight);
    scelta->addLayout(quant, 3, 1);
    v->addLayout(scelta);

    // Hidden labels for the cost, value and position of the chosen item, reset to "0" when nothing
    // is chosen. The imports take the position from the selected row, not from this label.
    lblCosto = new QLabel(QStringLiteral("0"), panContainer);
    lblValore = new QLabel(QStringLiteral("0"), panContainer);
    lblPosizione = new QLabel(QStringLiteral("0"), panContainer);
    btnValore = new TButton(QStringLiteral("Calcola valore"), panContainer);
    for (QWidget* w : {static_cast<QWidget*>(lblCosto), static_cast<QWidget*>(lblValore),
                       static_cast<QWidget*>(lblPosizione), static_cast<QWidget*>(btnValore)})
        w->hide();
    btnValore->OnClick = [this] { btnValoreClick(); };

    btnAggiorna = new TButton(QStringLiteral("Importa articolo e aggiorna giacenza"), panContainer);
    btnAggiorna->OnClick = [this] { btnAggiornaClick(); };
    btnNonAggiornare = new TButton(QStringLiteral("Importa articolo senza aggiornare giacenza"), panContainer);
    btnNonAggiornare->OnClick = [this] { btnNonAggiornareClick(); };
    // Tab goes from the list to the quantity, then to the import buttons;
    // "Stampa" and "Chiudi", made with the list panel, come after them.
    setTabOrder(lstRecords, txtQuant);
    setTabOrder(txtQuant, btnAggiorna);
    setTabOrder(btnAggiorna, btnNonAggiornare);
    setTabOrder(btnNonAggiornare, btnStampa);
    setTabOrder(btnStampa, btnChiudi);
    for (TButton* b : {btnAggiorna, btnNonAggiornare})
        b->setMinimumSize(300, 36);
    auto* basso = new QHBoxLayout;
    basso->addWidget(btnAggiorna);
    basso->addWidget(btnNonAggiornare);
    basso->addStretch(1);
    basso->addWidget(btnStampa);
    basso->addWidget(btnChiudi);
    v->addLayout(basso);

    // The quantity accepts at most 6 typed characters; the highlight is shown on entering the edit
    // and hidden on leaving it and at start.
    txtQuant->SetTypingLimit(6);
    txtQuant->OnKeyDown = [this](int& key, QChar& ch) { txtQuantKeyDown(key, ch); };
    txtQuant->OnEnter = [this] {
        effQuant->Around(txtQuant);
        effQuant->show();
    };
    txtQuant->OnExit = [this] { txtQuantExit(); };
    effQuant->hide();

    // The chosen item follows the current line, however it became current.
    connect(lstRecords, &QListWidget::currentRowChanged, this, [this] { lstRecordsClick(); });
    connect(lstRecords, &QListWidget::itemSelectionChanged, this, [this] { lstRecordsClick(); });
    NessunArticolo();
}

std::vector<elenco::RigaElenco> TfrmImportaMagazzino::Cerca()
{
    const CriteriRicerca criteri = Criteri();
    // The count of filled criteria is shown before the search runs.
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    return CercaArticoli(PercorsoMagazzino(), criteri, TipoRiga::Importazione);
}

void TfrmImportaMagazzino::RigheMostrate()
{
    // Clears the chosen item whenever this hook runs, so details from the previous list never
    // outlast it.
    NessunArticolo();
}

void TfrmImportaMagazzino::NessunArticolo()
{
    lblCodice->clear();
    lblDescrizione->clear();
    lblGiacenza->clear();
    lblCosto->setText(QStringLiteral("0"));
    lblValore->setText(QStringLiteral("0"));
    lblPosizione->setText(QStringLiteral("0"));
}

void TfrmImportaMagazzino::MostraArticolo(const TSchedaMagazzino& s, int posizione)
{
    lblCodice->setText(common::Trim(s[cCodice]));
    lblDescrizione->setText(common::Trim(s[cDescrizione]));
    lblGiacenza->setText(common::Trim(s[cGiacenza]));
    lblCosto->setText(common::Trim(s[cCosto]));
    lblValore->setText(common::Trim(s[cValore]));
    lblPosizione->setText(QString::number(posizione));
}

void TfrmImportaMagazzino::lstRecordsClick()
{
    // A negative row means no line is selected.
    const int riga = RigaSelezionata();
    if (riga < 0) {
        NessunArticolo();
        return;
    }
    try {
        const int posizione = Posizione(riga);
        // The line's text is passed along with its position, so a record that has moved or changed
        // since the search shows nothing rather than another item.
        const auto s = ArticoloDellaRiga(PercorsoMagazzino(), posizione, lstRecords->item(riga)->text(),
                                         TipoRiga::Importazione);
        if (s)
            MostraArticolo(*s, posizione);
        else
            NessunArticolo();
    } catch (const common::ArchiveError&) {
        // Nothing shown is better than another item's data.
        NessunArticolo();
    }
}

void TfrmImportaMagazzino::btnValoreClick()
{
    // Blank cost and stock labels are set to "0,00" and "0" before the value is computed. The
    // value label changes only when Valore succeeds.
    if (common::Trim(lblCosto->text()).isEmpty())
        lblCosto->setText(QStringLiteral("0,00"));
    if (common::Trim(lblGiacenza->text()).isEmpty())
        lblGiacenza->setText(QStringLiteral("0"));
    const Esito e = Valore(lblCosto->text(), lblGiacenza->text());
    if (e)
        lblValore->setText(*e.testo);
}

int TfrmImportaMagazzino::RigaRicevuta() const
{
    const QString tag = common::Trim(lblMemory->text());
    // "ric_art_07" gives 7. "ric_art_7" fails the length check, and "ric_art_00" or a line above
    // receipts::kRighe also give 0, meaning no usable target.
    if (!tag.startsWith(kPrefisso) || tag.size() != kPrefisso.size() + 2)
        return 0;
    bool ok = false;
    const int riga = tag.right(2).toInt(&ok);
    return ok && riga >= 1 && riga <= receipts::kRighe ? riga : 0;
}

bool TfrmImportaMagazzino::PuoImportare(int& riga, int& posizione, QString& testo)
{
    const int selezionata = RigaSelezionata();
    if (selezionata < 0) {
        MessageDlg(MsgKind::Warning, kNessunArticolo);
        return false;
    }
    riga = RigaRicevuta();
    // The import is refused when the receipt window is missing as well, since CompilaRicevuta
    // writes into it.
    if (riga == 0 || !frmRicevute) {
        MessageDlg(MsgKind::Warning, QStringLiteral("Attenzione: non è indicata la riga della ricevuta in cui "
                                                    "importare l'articolo."));
        return false;
    }
    // The position and line text are taken at the time of the click and used to reread the item.
    posizione = Posizione(selezionata);
    testo = lstRecords->item(selezionata)->text();
    return true;
}

bool TfrmImportaMagazzino::PrezzoAmmesso(const TSchedaMagazzino& s)
{
    // The receipt's amount field holds fewer characters than the item's
    // price: a price cut to fit would be another amount.
    const auto& campo = receipts::CampiRicevuta()[receipts::CampoPrezzo(1)].campo;
    if (common::FitsField(campo, s[cPrezzo]))
        return true;
    MessageDlg(MsgKind::Warning,
               QStringLiteral("Attenzione: il prezzo dell'articolo (%1) è più lungo dei %2 caratteri del campo "
                              "importo della ricevuta. Correggerlo nella scheda dell'articolo.")
                   .arg(common::Trim(s[cPrezzo]))
                   .arg(campo.capacity));
    return false;
}

void TfrmImportaMagazzino::CompilaRicevuta(int riga, const TSchedaMagazzino& s)
{
    // The description is cut to the capacity of the target line's description field, while a price
    // that does not fit is refused in PrezzoAmmesso.
    const int capacita = receipts::CampiRicevuta()[receipts::CampoDesc(riga)].campo.capacity;
    TEdit* desc = frmRicevute->Desc(riga);
    desc->setText(common::Trim(s[cDescrizione]).left(capacita));
    desc->ShowFromStart();
    TEdit* prezzo = frmRicevute->Prezzo(riga);
    prezzo->setText(common::Trim(s[cPrezzo]));
    prezzo->ShowFromStart();
    // A new amount makes the totals stale, as typing one does.
    frmRicevute->txtTotCorrispettivi->clear();
    frmRicevute->txtTotale->clear();
}

void TfrmImportaMagazzino::btnAggiornaClick()
{
    int riga = 0, posizione = 0;
    QString testo;
    if (!PuoImportare(riga, posizione, testo))
        return;
    std::variant<Scarico, RifiutoScarico> esito;
    try {
        // The item is reread first, so a price that is too long is refused before anything is
        // written. When the line no longer matches, the check is skipped and ScaricaGiacenza
        // itself returns ArticoloCambiato.
        const auto letta = ArticoloDellaRiga(PercorsoMagazzino(), posizione, testo, TipoRiga::Importazione);
        if (letta && !PrezzoAmmesso(*letta))
            return;
        esito = ScaricaGiacenza(PercorsoMagazzino(), posizione, testo, txtQuant->text());
    } catch (const common::ArchiveRestoreError&) {
        MessageDlg(MsgKind::Warning, MessaggioArchivioIncerto());
        return;
    } catch (const common::ArchiveError&) {
        ShowArchiveFailure(MsgKind::Warning);
        return;
    }
    if (const auto* rifiuto = std::get_if<RifiutoScarico>(&esito)) {
        MessageDlg(MsgKind::Warning, MessaggioRifiuto(*rifiuto));
        // a stock or value the item's fields cannot store: the quantity is
        // what the user can change
        if (*rifiuto == RifiutoScarico::NonRegistrabile || *rifiuto == RifiutoScarico::ValoreNonRegistrabile)
            txtQuant->setFocus();
        return;
    }
    const Scarico& scarico = std::get<Scarico>(esito);
    // Shows the new stock and value, fills the receipt line from the item as rewritten, then
    // closes with accept.
    lblGiacenza->setText(scarico.giacenza);
    lblValore->setText(scarico.valore);
    CompilaRicevuta(riga, scarico.scheda);
    accept();
}

void TfrmImportaMagazzino::btnNonAggiornareClick()
{
    int riga = 0, posizione = 0;
    QString testo;
    if (!PuoImportare(riga, posizione, testo))
        return;
    std::optional<TSchedaMagazzino> s;
    try {
        s = ArticoloDellaRiga(PercorsoMagazzino(), posizione, testo, TipoRiga::Importazione);
    } catch (const common::ArchiveError&) {
        ShowArchiveFailure(MsgKind::Warning);
        return;
    }
    // A line that no longer matches its item gets the same refusal message as the update path.
    if (!s) {
        MessageDlg(MsgKind::Warning, MessaggioRifiuto(RifiutoScarico::ArticoloCambiato));
        return;
    }
    if (!PrezzoAmmesso(*s))
        return;
    CompilaRicevuta(riga, *s);
    accept();
}

void TfrmImportaMagazzino::txtQuantKeyDown(int& key, QChar& ch)
{
    // Return moves on to the update button; other keys go through FiltroNumerico with true as its
    // third argument.
    if (key == vkReturn) {
        btnAggiorna->setFocus();
        return;
    }
    FiltroNumerico(key, ch, true);
}

void TfrmImportaMagazzino::txtQuantExit()
{
    effQuant->hide();
    // "2,34567" becomes "2,3457" under the rule's half-up rounding to four decimals.
    txtQuant->setText(RegolaQuantitaScarico(txtQuant->text()));
}

namespace warehouse {

void ApriImportaMagazzinoRiga(QWidget* owner, int riga)
{
    TfrmImportaMagazzino dlg(owner);
    // The tag is set before the show, so RigaRicevuta finds it when an import button is pressed.
    dlg.lblMemory->setText(TfrmImportaMagazzino::Tag(riga));
    ShowModal(dlg);
}

}  // namespace warehouse
