/*
 * Builds and runs the numbering dialog: six instruction lines, a five-character edit for the first
 * number, a calendar-year check box, and cancel and apply buttons. The hidden lblMemory holds the
 * caller tag, which has to be set before the dialog is shown. Only with the tag "ricevute" does
 * showing read the saved rules and applying write them; with any other tag, apply just accepts.
 * Leaving the edit normalises its text to an integer, with "1" given as the fallback.
 */
#include "receipts/frmnumerazione.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "receipts/impostazioni.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>

using namespace platform;

TfrmNumerazione* frmNumerazione = nullptr;

namespace {
// This is the tag the receipt form writes into lblMemory before showing the dialog.
const QString kCaller = QStringLiteral("ricevute");
}

TfrmNumerazione::TfrmNumerazione(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));
    // fixed size, no window buttons
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(430, 330);

    // Each instruction line is 20 pixels high at x 20. The last three lines, which warn about
    // pressing "Nuovo" first, are red.
    auto riga = [this](const QString& testo, int y, bool rosso) {
        auto* l = new QLabel(testo, this);
        l->setGeometry(20, y, 390, 20);
        if (rosso)
            SetTextColor(l, QColor(200, 0, 0));
        return l;
    };
    lblRigo01 = riga(QStringLiteral("Utilizzare la presente funzione se si vuole"), 14, false);
    lblRigo02 = riga(QStringLiteral("far partire la numerazione automatica dei"), 34, false);
    lblRigo03 = riga(QStringLiteral("documenti da un numero superiore a 1."), 54, false);
    lblRigo04 = riga(QStringLiteral("Attenzione: per sfruttare la numerazione"), 84, true);
    lblRigo05 = riga(QStringLiteral("automatica bisogna premere il pulsante"), 104, true);
    lblRigo06 = riga(QStringLiteral("Nuovo prima di compilare il documento."), 124, true);

    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setGeometry(20, 154, 390, 66);
    effInizio = new THighlight(grpNumerazione);
    txtInizio = new TEdit(grpNumerazione);
    txtInizio->setGeometry(135, 26, 120, 28);
    txtInizio->setAlignment(Qt::AlignCenter);
    QFont f = txtInizio->font();
    f.setBold(true);
    f.setPointSize(12);
    txtInizio->setFont(f);
    txtInizio->setText(QStringLiteral("1"));
    txtInizio->setAccessibleName(QStringLiteral("Inizia numerazione da:"));
    // The highlight is built around the edit, shown when the edit gains focus and hidden when it
    // leaves.
    effInizio->Around(txtInizio);
    txtInizio->OnEnter = [this] { txtInizioEnter(); };
    txtInizio->OnExit = [this] { txtInizioExit(); };
    txtInizio->OnKeyDown = [this](int& key, QChar& ch) { txtInizioKeyDown(key, ch); };

    chkTipo = new QCheckBox(
        QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    chkTipo->setGeometry(20, 230, 400, 24);

    btnAnnulla = new TButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setGeometry(110, 276, 140, 34);
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };
    btnApplica = new TButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setGeometry(262, 276, 148, 34);
    btnApplica->OnClick = [this] { btnApplicaClick(); };

    lblMemory = new QLabel(this);
    lblMemory->hide();

    setTabOrder(txtInizio, chkTipo);
    setTabOrder(chkTipo, btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);

    FormCreate();
}

void TfrmNumerazione::FormCreate()
{
    // Number and date texts follow the program's fixed rules (comma
    // decimals, dd/mm/yyyy); only the typing limit is set here.
    txtInizio->SetTypingLimit(5);
}

void TfrmNumerazione::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmNumerazione::FormShow()
{
    // Without the caller tag, the edit keeps its current text, which is the constructor's "1" on a
    // fresh dialog.
    if (common::Trim(lblMemory->text()) == kCaller) {
        try {
            const receipts::RegoleNumerazione r = receipts::LeggiNumerazione();
            txtInizio->setText(r.inizio);
            // The box is ticked only when the stored flag is exactly "Sì"; any other text leaves
            // it clear.
            chkTipo->setChecked(r.annoSolare == QStringLiteral("Sì"));
        } catch (const IniError&) {
            // An unreadable settings file is reported, but the dialog still opens with whatever
            // the controls already hold.
            MessageDlg(MsgKind::Warning, receipts::MsgImpostazioniIlleggibili());
        }
    }
    // An empty saved start is shown as 1, so the edit never opens blank.
    if (common::Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

void TfrmNumerazione::txtInizioEnter()
{
    effInizio->show();
}

void TfrmNumerazione::txtInizioExit()
{
    effInizio->hide();
    // Normalising here means apply writes an integer text whenever the edit has been left. Input
    // the normaliser cannot use becomes the fallback "1".
    txtInizio->setText(common::NormalizzaIntero(txtInizio->text(), QStringLiteral("1")));
}

void TfrmNumerazione::txtInizioKeyDown(int& key, QChar& ch)
{
    // Keys go through FiltroNumerico, which is given the apply button.
    FiltroNumerico(key, ch, btnApplica);
}

void TfrmNumerazione::btnApplicaClick()
{
    if (common::Trim(lblMemory->text()) == kCaller) {
        try {
            // The start is written as the edit's text and the box as a boolean; LeggiNumerazione
            // gives the flag back as text.
            receipts::ScriviNumerazione(txtInizio->text(), chkTipo->isChecked());
        } catch (const IniError&) {
            // Nothing was written: the dialog stays open so that the user
            // can try again or cancel.
            MessageDlg(MsgKind::Warning, receipts::MsgImpostazioniNonScritte());
            return;
        }
    }
    // accept() is reached on a successful write, or directly when the tag is not "ricevute".
    accept();
}

void TfrmNumerazione::btnAnnullaClick()
{
    // Cancelling writes nothing, even with the caller tag set.
    reject();
}
