/*
 * Dialog for the credit card check, built on TfrmControllo. The constructor takes the input field
 * from Input, routes its key events to the handlers below and caps typing at 30 characters.
 * btnControllaClick runs validators::Vc and validators::TipoCarta on the text, shows the verdict
 * and then closes the dialog.
 */
#include "validators/frmcarta.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "validators/checks.h"

using namespace platform;

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* owner)
    : TfrmControllo(owner, QStringLiteral(" Controllo carta di credito"),
                    QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."))
{
    txtNumero = Input();
    txtNumero->OnKeyDown = [this](int& key, QChar& ch) { txtNumeroKeyDown(key, ch); };
    txtNumero->OnKeyUp = [this] { txtNumeroKeyUp(); };
    // Runs after txtNumero is assigned, since it sets that field's limit.
    FormCreate();
}

void TfrmCarta::FormCreate()
{
    txtNumero->SetTypingLimit(30);
}

void TfrmCarta::txtNumeroKeyDown(int& key, QChar& ch)
{
    TastoCifre(key, ch);
}

void TfrmCarta::txtNumeroKeyUp()
{
    InputMaiuscolo();
}

void TfrmCarta::btnControllaClick()
{
    // Trimmed only to catch an empty field and to show the number; both checks ignore every
    // character but the digits.
    const QString t = common::Trim(txtNumero->text());
    if (t.isEmpty()) {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il "
                                  "pulsante di controllo."));
        txtNumero->setFocus();
        return;
    }
    const int r = validators::Vc(txtNumero->text());
    // Only first digits 3 to 6 give 1 to 4, so a number that passes Luhn with another first digit
    // takes the ERRATO branch, e.g. "79927398713" gives 5.
    if (r >= 1 && r <= 4) {
        const QString tipo = validators::TipoCarta(t);
        const QString valido = QStringLiteral("Il numero di carta di credito ") + t +
                               QStringLiteral(" risulta valido.") + kAcapo;
        if (!tipo.isEmpty())
            MessageDlg(MsgKind::Information,
                       valido + QStringLiteral("La carta di credito è del tipo ") + tipo + QStringLiteral("."));
        else
            MessageDlg(MsgKind::Information,
                       valido + QStringLiteral("Non è possibile stabilire il tipo di carta di credito."));
    } else {
        MessageDlg(MsgKind::Warning,
                   QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + kAcapo +
                       QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo di carta "
                                      "di credito."));
    }
    // The dialog closes after either verdict; only an empty field keeps it open.
    close();
}
