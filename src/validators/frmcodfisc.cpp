/*
 * Dialog for the fiscal-code check on TfrmControllo: typing is capped at 16 characters, and
 * btnControllaClick upper-cases the text, requires exactly 16 characters and reports
 * validators::CheckCF's verdict before closing.
 */
#include "validators/frmcodfisc.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "validators/checks.h"

using namespace platform;

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : TfrmControllo(owner, QStringLiteral(" Controllo codice fiscale"),
                    QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."))
{
    txtCodFisc = Input();
    txtCodFisc->OnKeyDown = [this](int& key, QChar& ch) { txtCodFiscKeyDown(key, ch); };
    txtCodFisc->OnKeyUp = [this] { txtCodFiscKeyUp(); };
    FormCreate();
}

void TfrmCodFisc::FormCreate()
{
    txtCodFisc->SetTypingLimit(16);
}

void TfrmCodFisc::txtCodFiscKeyDown(int& key, QChar& ch)
{
    TastoLibero(key, ch);
}

void TfrmCodFisc::txtCodFiscKeyUp()
{
    InputMaiuscolo();
}

void TfrmCodFisc::btnControllaClick()
{
    // Upper-casing here lets a code typed in lower case pass CheckCF, which accepts only "0" to
    // "Z".
    const QString v = common::UpperCase(txtCodFisc->text());
    if (v.size() != 16) {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        txtCodFisc->setFocus();
        // Returning here keeps the dialog open for a correction; after a verdict it closes.
        return;
    }
    if (validators::CheckCF(v))
        MessageDlg(MsgKind::Information, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        MessageDlg(MsgKind::Warning, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
    close();
}
