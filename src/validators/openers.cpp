/*
 * Opens each check dialog on the caller's text through one template, Apri, which reaches the right
 * input edit by a pointer to that dialog's member.
 */
#include "validators/openers.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "validators/checks.h"
#include "validators/frmcarta.h"
#include "validators/frmcodfisc.h"
#include "validators/frmiban.h"
#include "validators/frmpartitaiva.h"

namespace validators {

namespace {

// The dialog lives on the stack, so it is destroyed as soon as ShowModal returns. The trimmed text
// goes in before the dialog is shown, so FormShow focuses a filled input.
template <class Dialog>
void Apri(QWidget* owner, platform::TEdit* Dialog::*input, const QString& text)
{
    Dialog dlg(owner);
    (dlg.*input)->setText(common::Trim(text));
    platform::ShowModal(dlg);
}

}  // namespace

void ApriPartitaIva(QWidget* owner, const QString& text)
{
    Apri(owner, &TfrmPartitaIva::txtPartitaIva, text);
}

void ApriCodFisc(QWidget* owner, const QString& text)
{
    // Decided on the raw, untrimmed text; Apri trims only what it puts in the edit.
    if (CodFiscIsPartitaIva(text))
        Apri(owner, &TfrmPartitaIva::txtPartitaIva, text);
    else
        Apri(owner, &TfrmCodFisc::txtCodFisc, text);
}

void ApriCarta(QWidget* owner, const QString& text)
{
    Apri(owner, &TfrmCarta::txtNumero, text);
}

void ApriIban(QWidget* owner, const QString& text)
{
    Apri(owner, &TfrmIban::txtIban, text);
}

}  // namespace validators
