/*
 * Implements the card's stock update dialog. The current stock and a quantity are read as exact
 * decimals and added or subtracted according to the quantity's caption. "Applica e chiudi" writes
 * the total into the card's stock field. The mode lives only in lblAggiunta's text: ImpostaModo
 * sets it, and CalcolaTotale compares it with TestoAggiungi and TestoSottrai to choose the
 * operation. NomeQuantita keeps the quantity edit's accessible name equal to that caption.
 * LunghezzaGiacenza bounds both what can be typed as the stock and the total that can be written
 * back.
 */
#include "warehouse/frmgiacenza.h"

#include "common/decimale.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "shell/artwork.h"
#include "warehouse/calcoli.h"
#include "warehouse/frmmagazzino.h"
#include "warehouse/schedamagazzino.h"

#include <QLabel>
#include <QShowEvent>

using namespace platform;
using common::Decimale;

TfrmGiacenza* frmGiacenza = nullptr;

namespace {

// The most characters of the card's stock field, and so of the stock
// typed here and of the total written back.
int LunghezzaGiacenza()
{
    // Read from the card's field table on each call, so the typing limit, the total check and the
    // message all use the same capacity.
    return warehouse::CampiMagazzino()[warehouse::cGiacenza].campo.capacity;
}

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// A caption as a message names its field: without the colon.
QString NomeDi(const QLabel* etichetta)
{
    // "Giacenza attuale:" becomes "Giacenza attuale" for the quotes in MsgNonNumero. The text is
    // trimmed first, so a blank after the colon does not stop the chop.
    QString nome = common::Trim(etichetta->text());
    if (nome.endsWith(u':'))
        nome.chop(1);
    return nome;
}

}  // namespace

QString TfrmGiacenza::TestoAggiungi()
{
    return QStringLiteral("Quantità da aggiungere:");
}

QString TfrmGiacenza::TestoSottrai()
{
    return QStringLiteral("Quantità da sottrarre:");
}

void TfrmGiacenza::ImpostaModo(bool aggiungi)
{
    lblAggiunta->setText(aggiungi ? TestoAggiungi() : TestoSottrai());
    NomeQuantita();
}

void TfrmGiacenza::NomeQuantita()
{
    txtAggiunta->setAccessibleName(common::Trim(lblAggiunta->text()));
}

QString TfrmGiacenza::MsgNonNumero(const QString& campo)
{
    return QStringLiteral("Attenzione: il campo \"%1\" non contiene un numero valido.").arg(campo) + kCrLf2 +
           QStringLiteral("Per poter calcolare la nuova giacenza è necessario correggere il valore.");
}

QString TfrmGiacenza::MsgTotaleTroppoLungo(const QString& totale)
{
    // An empty total (a sum that could not be computed) leaves the number out of the sentence;
    // otherwise the total follows "la nuova giacenza" after one blank.
    const QString numero = totale.isEmpty() ? QString() : QStringLiteral(" ") + totale;
    return QStringLiteral("Attenzione: la nuova giacenza%1 supera i %2 caratteri che il campo \"Giacenza\" può "
                          "contenere.")
               .arg(numero)
               .arg(LunghezzaGiacenza()) +
           kCrLf2 + QStringLiteral("Per poter aggiornare la giacenza è necessario ridurre la quantità.");
}

TfrmGiacenza::TfrmGiacenza(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    setFixedSize(460, 250);

    // Places an edit at x 250 and its right-aligned caption to its left on the same row y, linked
    // to it through MakeLabel.
    auto riga = [this](QLabel*& etichetta, const QString& testo, TEdit*& edit, int y) {
        edit = new TEdit(this);
        edit->setGeometry(250, y, 180, 30);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etichetta = MakeLabel(this, testo, edit);
        etichetta->setGeometry(30, y, 210, 30);
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    riga(lblGiacenza, QStringLiteral("Giacenza attuale:"), txtGiacenza, 24);
    riga(lblAggiunta, TestoAggiungi(), txtAggiunta, 64);
    txtAggiunta->setText(QStringLiteral("0"));

    btnTotale = new TButton(QStringLiteral("Calcola totale"), this);
    btnTotale->setGeometry(30, 110, 160, 32);
    btnTotale->OnClick = [this] { btnTotaleClick(); };
    txtTotale = new TEdit(this);
    txtTotale->setGeometry(250, 111, 180, 30);
    txtTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTotale->setReadOnly(true);
    txtTotale->setAccessibleName(QStringLiteral("Nuova giacenza"));
    SetTextColor(txtTotale, QColor(220, 20, 60));
    QFont ft = txtTotale->font();
    ft.setBold(true);
    txtTotale->setFont(ft);
    for (TEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
        e->SetNumero();

    btnAggiorna = new TButton(QStringLiteral("Applica e chiudi"), this);
    btnAggiorna->setGeometry(130, 180, 160, 36);
    btnAggiorna->OnClick = [this] { btnAggiornaClick(); };
    btnChiudi = new TButton(QStringLiteral("Annulla"), this);
    btnChiudi->setGeometry(300, 180, 130, 36);
    btnChiudi->OnClick = [this] { btnChiudiClick(); };

    txtGiacenza->OnKeyDown = [this](int& key, QChar& ch) { txtGiacenzaKeyDown(key, ch); };
    txtAggiunta->OnKeyDown = [this](int& key, QChar& ch) { txtAggiuntaKeyDown(key, ch); };
    txtGiacenza->OnExit = [this] { txtGiacenzaExit(); };
    txtAggiunta->OnExit = [this] { txtAggiuntaExit(); };

    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);

    FormCreate();
}

void TfrmGiacenza::FormCreate()
{
    // The stock edit accepts as many characters as the card's stock field holds, the same bound
    // the total is checked against.
    txtAggiunta->SetTypingLimit(10);
    txtGiacenza->SetTypingLimit(LunghezzaGiacenza());
}

void TfrmGiacenza::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // the mode may have been set on the label alone
    NomeQuantita();
    // Only shows the application asks for recentre the dialog; the accessible name is refreshed on
    // every show.
    if (!e->spontaneous())
        shell::CentreOnScreen(this);
}

bool TfrmGiacenza::CalcolaTotale()
{
    // Blank edits, including the read-only total, are set to "0" first, so a blank stock or
    // quantity is computed as 0.
    for (TEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
        if (common::Trim(e->text()).isEmpty())
            e->setText(QStringLiteral("0"));
    const QString modo = common::Trim(lblAggiunta->text());
    const bool aggiungi = modo == TestoAggiungi();
    // A caption that is neither mode text computes nothing and reports success, so "Applica e
    // chiudi" then writes the total already shown.
    if (!aggiungi && modo != TestoSottrai())
        return true;
    // What is not a number (a stored "n.d.") is named and left as it is:
    // never taken as 0.
    const std::optional<Decimale> s = Decimale::Leggi(txtGiacenza->text());
    if (!s) {
        MessageDlg(MsgKind::Warning, MsgNonNumero(NomeDi(lblGiacenza)));
        txtGiacenza->setFocus();
        return false;
    }
    const std::optional<Decimale> q = Decimale::Leggi(txtAggiunta->text());
    if (!q) {
        MessageDlg(MsgKind::Warning, MsgNonNumero(NomeDi(lblAggiunta)));
        txtAggiunta->setFocus();
        return false;
    }
    // The exact result in number text: a stock of 2,5 stays 2,5.
    const std::optional<Decimale> totale = aggiungi ? *s + *q : *s - *q;
    const QString testo = totale ? totale->Testo() : QString();
    // A result the decimal arithmetic cannot give and a result longer than the stock field are
    // both reported by MsgTotaleTroppoLungo, the first without a number. Focus goes to the
    // quantity, the value the user can change.
    if (!totale || testo.size() > LunghezzaGiacenza()) {
        MessageDlg(MsgKind::Warning, MsgTotaleTroppoLungo(testo));
        txtAggiunta->setFocus();
        return false;
    }
    // The total changes only on success, so a failed computation leaves the previous total in
    // place.
    txtTotale->setText(testo);
    return true;
}

void TfrmGiacenza::btnTotaleClick()
{
    CalcolaTotale();
}

void TfrmGiacenza::btnAggiornaClick()
{
    // The card's stock is written only after a successful total, trimmed. Without the card the
    // dialog just closes.
    if (!CalcolaTotale())
        return;
    if (frmMagazzino)
        frmMagazzino->txtGiacenza->setText(common::Trim(txtTotale->text()));
    close();
}

void TfrmGiacenza::btnChiudiClick()
{
    close();
}

void TfrmGiacenza::txtGiacenzaKeyDown(int& key, QChar& ch)
{
    if (key == vkReturn) {
        txtAggiunta->setFocus();
        return;
    }
    // Return moves on to the quantity; every other key goes through FiltroNumerico with false as
    // its third argument.
    FiltroNumerico(key, ch, false);
}

void TfrmGiacenza::txtAggiuntaKeyDown(int& key, QChar& ch)
{
    if (key == vkReturn) {
        btnTotale->setFocus();
        return;
    }
    FiltroNumerico(key, ch, false);
}

namespace {

// The exit rule of both number edits: a number is written as number text
// (a stock brought over from the card keeps its sign and its decimals),
// empty gives "0"; a text that is not a number stays as it is, for the
// total to name it rather than take it as 0.
void RegolaUscita(TEdit* edit)
{
    const warehouse::StatoNumero stato = warehouse::Stato(edit->text());
    // Only empty or numeric text is rewritten; a text that Stato classifies otherwise is left for
    // CalcolaTotale to name.
    if (stato == warehouse::StatoNumero::Vuoto || stato == warehouse::StatoNumero::Numero)
        edit->setText(warehouse::RegolaQuantita(edit->text()));
}

}  // namespace

void TfrmGiacenza::txtGiacenzaExit()
{
    RegolaUscita(txtGiacenza);
}

void TfrmGiacenza::txtAggiuntaExit()
{
    RegolaUscita(txtAggiunta);
}

namespace warehouse {

void ApriGiacenzaScheda(QWidget* owner, bool aggiungi)
{
    TfrmGiacenza dlg(owner);
    // The caption and the accessible name are set before the show; showEvent refreshes the name
    // again.
    dlg.ImpostaModo(aggiungi);
    // Without the card the dialog starts from "0". The total starts equal to the stock, so it
    // shows the unchanged stock until a computation runs.
    const QString giacenza = frmMagazzino ? common::Trim(frmMagazzino->txtGiacenza->text()) : QStringLiteral("0");
    dlg.txtGiacenza->setText(giacenza);
    dlg.txtAggiunta->setText(QStringLiteral("0"));
    dlg.txtTotale->setText(giacenza);
    ShowModal(dlg);
}

}  // namespace warehouse
