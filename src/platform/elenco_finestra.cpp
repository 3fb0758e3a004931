/*
 * Builds the shared list window. The constructor creates the instructions, find row, list and
 * print button on panContainer without placing them; a derived window lays them out with
 * DisponiFinestra or LayoutElenco and fills the list with MostraRighe. Each item carries its
 * record's archive position in Qt::UserRole, which a double click passes to the virtual Richiama
 * before the window accepts. Find-next reads the lines back from the list and keeps its key in a
 * string the caller owns. Every close runs FormClose through done.
 */
#include "platform/elenco_finestra.h"

#include "platform/report_list.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace platform;

namespace {

const QString kListaVuota = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The fixed-width font of the lines: columns only align when every
// character has the same width.
QFont FontRighe()
{
    QFont f(ReportFontFamily(QStringLiteral("Courier New")));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(12);
    return f;
}

}  // namespace

// The key is held by reference, so the caller's string must outlive the window. The line width
// starts at the settings' width until MostraRighe widens it.
TfrmElenco::TfrmElenco(QWidget* owner, QString& ultimaChiave, const Impostazioni& impostazioni)
    : QDialog(owner), m_ultimaChiave(ultimaChiave), m_impostazioni(impostazioni),
      m_larghezzaRighe(impostazioni.larghezzaRighe)
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));

    lblRigo01 = new QLabel(QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da "
                                          "cercare e premere il pulsante Trova."),
                           panContainer);
    lblRigo02 = new QLabel(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                          "ricerca, fare di nuovo clic su Trova."),
                           panContainer);
    lblRigo03 = nullptr;
    // LayoutElenco checks this label for nullptr before adding it.
    if (!impostazioni.rigo03.isEmpty())
        lblRigo03 = new QLabel(impostazioni.rigo03, panContainer);

    txtTrova = new TEdit(panContainer);
    QFont ft = txtTrova->font();
    ft.setBold(true);
    ft.setPointSize(12);
    txtTrova->setFont(ft);
    txtTrova->setAccessibleName(QStringLiteral("Chiave di ricerca"));
    txtTrova->OnKeyDown = [this](int& key, QChar& ch) { txtTrovaKeyDown(key, ch); };
    btnTrova = new TButton(QStringLiteral("Trova"), panContainer);
    btnTrova->OnClick = [this] { btnTrovaClick(); };

    lstRecords = new QListWidget(panContainer);
    lstRecords->setAccessibleName(QStringLiteral("Elenco"));
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setWordWrap(false);
    lstRecords->setTextElideMode(Qt::ElideNone);
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstRecords->setFont(FontRighe());
    QPalette p = lstRecords->palette();
    p.setColor(QPalette::Text, Qt::black);
    lstRecords->setPalette(p);
    // The connection exists only for windows that reload records; lstRecordsDblClick checks the
    // same setting again.
    if (impostazioni.richiama)
        connect(lstRecords, &QListWidget::itemDoubleClicked, this, [this] { lstRecordsDblClick(); });

    btnStampa = new TButton(QStringLiteral("Stampa"), panContainer);
    btnStampa->OnClick = [this] { btnStampaClick(); };

    frxReport = CreateListReport();
}

TfrmElenco::~TfrmElenco() = default;

TfrmElenco::Impostazioni TfrmElenco::Richiamo(const QString& titoloStampa, bool ordinato, int larghezzaRighe)
{
    Impostazioni i;
    i.titoloStampa = titoloStampa;
    i.ordinato = ordinato;
    i.larghezzaRighe = larghezzaRighe;
    i.boxListaVuota = MsgKind::Plain;
    i.invioSuTrova = true;
    i.richiama = true;
    i.rigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    return i;
}

QVBoxLayout* TfrmElenco::LayoutElenco()
{
    auto* v = new QVBoxLayout;
    v->setSpacing(4);
    v->addWidget(lblRigo01);
    v->addWidget(lblRigo02);
    if (lblRigo03)
        v->addWidget(lblRigo03);
    auto* riga = new QHBoxLayout;
    riga->addWidget(txtTrova, 1);
    btnTrova->setMinimumSize(110, 30);
    txtTrova->setMinimumHeight(30);
    riga->addWidget(btnTrova);
    v->addSpacing(4);
    v->addLayout(riga);
    v->addWidget(lstRecords, 1);
    return v;
}

QVBoxLayout* TfrmElenco::DisponiFinestra(const QString& titolo, QSize dimensioni)
{
    setWindowTitle(titolo);
    // Only the title hint is added to the customised flags, so the title bar has no close,
    // minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(dimensioni);
    // The panel is sized by hand to the whole window rather than placed through a dialog layout;
    // the fixed size keeps this geometry valid.
    panContainer->setGeometry(0, 0, dimensioni.width(), dimensioni.height());
    auto* v = new QVBoxLayout(panContainer);
    v->setContentsMargins(20, 16, 20, 16);
    v->addLayout(LayoutElenco());
    return v;
}

TButton* TfrmElenco::PulsanteChiudi()
{
    auto* b = new TButton(QStringLiteral("Chiudi"), panContainer);
    // Stampa is sized here too, so the two buttons match. The caller places and connects the
    // returned button.
    btnStampa->setMinimumSize(130, 36);
    b->setMinimumSize(130, 36);
    return b;
}

void TfrmElenco::showEvent(QShowEvent* e)
{
    NessunPulsantePredefinito(this);
    QDialog::showEvent(e);
}

void TfrmElenco::ImpostaConteggio(QLabel* etichetta, const QString& modello)
{
    m_conteggio = etichetta;
    m_modelloConteggio = modello;
}

// ---------------------------------------------------------------- the list

void TfrmElenco::MostraRighe(std::vector<elenco::RigaElenco> righe)
{
    if (m_impostazioni.ordinato)
        elenco::OrdinaRighe(righe);
    lstRecords->clear();

    const QFont font = FontRighe();
    const QFontMetrics fm(font);
    qsizetype piuLunga = 0;
    for (const auto& r : righe)
        piuLunga = std::max(piuLunga, r.testo.size());
    // The widest line is measured as its length in M characters plus 16 pixels, which is exact for
    // the fixed-pitch font. For example, 150 characters at 10 pixels each give 1516, which
    // replaces a 1400 setting; 80 characters give 816, so 1400 stays.
    m_larghezzaRighe = std::max(m_impostazioni.larghezzaRighe,
                                fm.horizontalAdvance(QString(piuLunga, u'M')) + 16);
    const QSize dimensione(m_larghezzaRighe, fm.height() + 4);

    // Items are added with updates off, so the list repaints once rather than once per item.
    lstRecords->setUpdatesEnabled(false);
    for (const auto& r : righe) {
        auto* item = new QListWidgetItem(r.testo);
        item->setData(Qt::UserRole, r.posizione);
        item->setFont(font);
        item->setForeground(Qt::black);
        item->setSizeHint(dimensione);
        lstRecords->addItem(item);
    }
    lstRecords->setUpdatesEnabled(true);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Until ImpostaConteggio is called there is no label, and no count sentence is written.
    if (m_conteggio)
        m_conteggio->setText(elenco::FraseConteggio(m_modelloConteggio, lstRecords->count()));
}

int TfrmElenco::NumeroRighe() const
{
    return lstRecords->count();
}

QStringList TfrmElenco::Righe() const
{
    QStringList r;
    r.reserve(lstRecords->count());
    for (int i = 0; i < lstRecords->count(); ++i)
        r.append(lstRecords->item(i)->text());
    return r;
}

int TfrmElenco::RigaSelezionata() const
{
    QListWidgetItem* item = lstRecords->currentItem();
    // A current item that is not selected counts as no selection.
    if (!item || !item->isSelected())
        return -1;
    return lstRecords->row(item);
}

int TfrmElenco::Posizione(int riga) const
{
    QListWidgetItem* item = lstRecords->item(riga);
    // A row outside the list gives 0, which no record has, since positions start at 1.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TfrmElenco::AzzeraRicerca()
{
    // The key lives outside the window, so clearing it also resets find-next for any window
    // sharing that string.
    m_ultimaChiave.clear();
    txtTrova->clear();
}

// ---------------------------------------------------------------- handlers

void TfrmElenco::btnTrovaClick()
{
    if (lstRecords->count() == 0) {
        MessageDlg(m_impostazioni.boxListaVuota, kListaVuota);
        return;
    }
    try {
        int selezionata = RigaSelezionata();
        // With nothing selected, the search starts from the first line, which is selected so the
        // list shows where it began.
        if (selezionata < 0) {
            selezionata = 0;
            lstRecords->setCurrentRow(0);
        }
        // The next row comes from a snapshot of the lines, the start row, the typed text and the
        // remembered key, which TrovaSuccessiva receives by reference.
        const int trovata = elenco::TrovaSuccessiva(Righe(), selezionata, txtTrova->text(), m_ultimaChiave);
        if (trovata != selezionata)
            lstRecords->setCurrentRow(trovata);
        // The found row is scrolled into view even when it is already the current row.
        lstRecords->scrollToItem(lstRecords->item(trovata));
    } catch (...) {
        // A find that goes wrong changes nothing and says nothing.
    }
}

void TfrmElenco::txtTrovaKeyDown(int& key, QChar& ch)
{
    Q_UNUSED(ch);
    // With the focus on Trova, the next Return presses that button, since no button is the
    // default.
    if (m_impostazioni.invioSuTrova && key == vkReturn)
        btnTrova->setFocus();
}

QString TfrmElenco::TitoloStampa() const
{
    return m_impostazioni.titoloStampa;
}

QStringList TfrmElenco::RigheStampa() const
{
    return Righe();
}

void TfrmElenco::btnStampaClick()
{
    // The virtual title and lines are filled in before Prepare; printing runs with this window as
    // parent.
    FillListReport(*frxReport, TitoloStampa(), RigheStampa());
    frxReport->Prepare();
    frxReport->Print(this);
}

void TfrmElenco::Richiama(int posizione, const QString& riga)
{
    // The base window reloads nothing; a window with a work form overrides this.
    Q_UNUSED(posizione);
    Q_UNUSED(riga);
}

void TfrmElenco::lstRecordsDblClick()
{
    if (!m_impostazioni.richiama)
        return;
    const int selezionata = RigaSelezionata();
    // With nothing selected, nothing is reloaded, yet the window still accepts and closes.
    if (selezionata >= 0) {
        try {
            Richiama(Posizione(selezionata), lstRecords->item(selezionata)->text());
        } catch (...) {
            // The work form keeps what it had; the window closes all the same.
        }
    }
    accept();
}

void TfrmElenco::FormClose()
{
    lstRecords->clear();
}

void TfrmElenco::done(int r)
{
    // Every way of closing passes through done, so FormClose, or a derived window's override of
    // it, runs each time.
    FormClose();
    QDialog::done(r);
}
