/*
 * Checks a VAT number. The input takes only digits and editing keys, and "Controlla" requires
 * exactly 11 characters before running validators::CheckPIVA. For a valid number it names the
 * office that validators::UfficioIva returns for three of its digits. Unlike the IBAN dialog, no
 * key-release handler rewrites the text.
 */
#include "validators/frmpartitaiva.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "validators/checks.h"

using namespace platform;

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : TfrmControllo(owner, QStringLiteral(" Controllo partita IVA"),
                    QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."))
{
    txtPartitaIva = Input();
    shpCodFisc = new QFrame(this);
    // The band is the input's rectangle grown by 8 pixels on every side, so a frame of gradient
    // shows around the edit.
    shpCodFisc->setGeometry(txtPartitaIva->geometry().adjusted(-8, -8, 8, 8));
    shpCodFisc->setStyleSheet(QStringLiteral(
        "QFrame { border: none; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
        "stop:0 #4169E1, stop:1 #B0C4DE); }"));
    // The band is created after the edit, so without this it would sit on top of the edit and hide
    // it.
    shpCodFisc->stackUnder(txtPartitaIva);
    txtPartitaIva->OnKeyDown = [this](int& key, QChar& ch) { txtPartitaIvaKeyDown(key, ch); };
    FormCreate();
}

void TfrmPartitaIva::FormCreate()
{
    // The limit binds typing and pasting only: a longer number passed by a
    // caller stays whole and is judged whole.
    txtPartitaIva->SetTypingLimit(11);
}

void TfrmPartitaIva::txtPartitaIvaKeyDown(int& key, QChar& ch)
{
    TastoCifre(key, ch);
}

void TfrmPartitaIva::btnControllaClick()
{
    // Upper-casing leaves digits as they are. A text passed in by a caller skips the key filter,
    // so this length test is what stops a short or long number.
    const QString v = common::UpperCase(txtPartitaIva->text());
    if (v.size() != 11) {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        txtPartitaIva->setFocus();
        return;
    }
    if (validators::CheckPIVA(v)) {
        // Reached only once the number has passed CheckPIVA. The office is looked up from the
        // three characters MidStr takes from position 8 of the input's text.
        const QString ufficio = validators::UfficioIva(common::MidStr(txtPartitaIva->text(), 8, 3));
        MessageDlg(MsgKind::Information,
                   QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + kAcapo +
                       QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + ufficio +
                       QStringLiteral("."));
    } else {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + kAcapo +
                       QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                                      "che lo ha rilasciato."));
    }
    close();
}
