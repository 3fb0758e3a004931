/*
 * Checks an IBAN typed or passed in. The input accepts any key, and each key release rewrites the
 * text trimmed and upper-cased; "Controlla" runs validators::CheckIBAN once a length test passes.
 */
#include "validators/frmiban.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "validators/checks.h"

using namespace platform;

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* owner)
    : TfrmControllo(owner, QStringLiteral(" Controllo IBAN"),
                    QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."))
{
    txtIban = Input();
    txtIban->OnKeyDown = [this](int& key, QChar& ch) { txtIbanKeyDown(key, ch); };
    txtIban->OnKeyUp = [this] { txtIbanKeyUp(); };
    FormCreate();
}

void TfrmIban::FormCreate()
{
    txtIban->SetTypingLimit(27);
}

void TfrmIban::txtIbanKeyDown(int& key, QChar& ch)
{
    TastoLibero(key, ch);
}

void TfrmIban::txtIbanKeyUp()
{
    InputMaiuscolo();
}

void TfrmIban::btnControllaClick()
{
    // Only a 27-character trimmed text reaches CheckIBAN. A wrong length keeps the dialog open
    // with the focus back on the input, while either verdict closes it.
    const QString t = common::Trim(txtIban->text());
    if (t.size() != 27) {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        txtIban->setFocus();
        return;
    }
    if (validators::CheckIBAN(t))
        MessageDlg(MsgKind::Information, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        MessageDlg(MsgKind::Warning, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
    close();
}
