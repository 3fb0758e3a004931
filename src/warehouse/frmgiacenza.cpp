#include "warehouse/frmgiacenza.h"

#include "common/decimale.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "shell/artwork.h"
#include "warehouse/calcoli.h"
#include "warehouse/frmmagazzino.h"

#include <QLabel>
#include <QShowEvent>

using namespace platform;
using common::Decimale;

TfrmGiacenza* frmGiacenza = nullptr;

namespace {

bool TastoDiModifica(int key)
{
    return key == vkBack || key == vkDelete || key == vkLeft || key == vkRight;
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

TfrmGiacenza::TfrmGiacenza(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    setFixedSize(460, 250);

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
    txtAggiunta->SetTypingLimit(10);
}

void TfrmGiacenza::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        shell::CentreOnScreen(this);
}

void TfrmGiacenza::btnTotaleClick()
{
    for (TEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
        if (common::Trim(e->text()).isEmpty())
            e->setText(QStringLiteral("0"));
    const QString modo = common::Trim(lblAggiunta->text());
    const bool aggiungi = modo == TestoAggiungi();
    if (!aggiungi && modo != TestoSottrai())
        return;
    const std::optional<Decimale> s = Decimale::Leggi(txtGiacenza->text());
    const std::optional<Decimale> q = Decimale::Leggi(txtAggiunta->text());
    const std::optional<Decimale> totale = aggiungi ? s + q : s - q;
    if (!totale) {
        for (TEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
            e->setText(QStringLiteral("0"));
        return;
    }
    // The exact result in number text: a stock of 2,5 stays 2,5.
    txtTotale->setText(totale->Testo());
}

void TfrmGiacenza::btnAggiornaClick()
{
    btnTotaleClick();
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
    const bool modifica = TastoDiModifica(key);
    FiltroNumerico(key, ch, false);
    // A stock already longer than the field can hold starts again from the
    // key typed.
    const QString testo = txtGiacenza->text();
    if (!modifica && !common::Trim(testo).isEmpty() && testo.size() > 15)
        txtGiacenza->clear();
}

void TfrmGiacenza::txtAggiuntaKeyDown(int& key, QChar& ch)
{
    if (key == vkReturn) {
        btnTotale->setFocus();
        return;
    }
    FiltroNumerico(key, ch, false);
}

void TfrmGiacenza::txtGiacenzaExit()
{
    // A stock brought over from the card keeps its sign and its decimals.
    txtGiacenza->setText(warehouse::RegolaQuantita(txtGiacenza->text()));
}

void TfrmGiacenza::txtAggiuntaExit()
{
    txtAggiunta->setText(warehouse::RegolaQuantita(txtAggiunta->text()));
}

namespace warehouse {

void ApriGiacenzaScheda(QWidget* owner, bool aggiungi)
{
    TfrmGiacenza dlg(owner);
    dlg.lblAggiunta->setText(aggiungi ? TfrmGiacenza::TestoAggiungi() : TfrmGiacenza::TestoSottrai());
    const QString giacenza = frmMagazzino ? common::Trim(frmMagazzino->txtGiacenza->text()) : QStringLiteral("0");
    dlg.txtGiacenza->setText(giacenza);
    dlg.txtAggiunta->setText(QStringLiteral("0"));
    dlg.txtTotale->setText(giacenza);
    ShowModal(dlg);
}

}  // namespace warehouse
