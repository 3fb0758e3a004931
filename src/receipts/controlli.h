#pragma once
// Input checks of the receipts area: what a receipt needs before it is
// saved, the year typed in the year chooser, and which check a fiscal-code
// button opens.

#include "receipts/schedaricevuta.h"

#include <QString>
#include <optional>

namespace receipts {

struct ErroreScheda {
    int campo;          // the field to put the focus on (a Campo index)
    QString messaggio;  // shown as a warning
};

// The amounts of a receipt (the 30 line amounts, the deposits, the stamp
// duty) whose text is neither empty nor a number, the first of them in
// record order; the field `primo`, when it is one of them, is tested before
// the others. Nothing when every amount is a number or empty.
std::optional<ErroreScheda> ControllaImporti(const TSchedaRicevuta& s, int primo = -1);

// The checks of "Salva", in their order, on a receipt whose amounts went
// through the exit rule and whose totals were computed:
// 1. every line amount, the deposits and the stamp duty are numbers
//    (ControllaImporti);
// 2. no amount or total is longer than its field (numbers are never cut);
// 3. the customer, 4. the number, 5. the date are given;
// 6. the date exists (dd/mm/yyyy).
// Nothing when the receipt can be stored.
std::optional<ErroreScheda> ControllaScheda(const TSchedaRicevuta& s);

// The field names the amount messages use ("Importo della riga 5",
// "Acconti", "Imposta di bollo", "Tot. corrispettivi", "TOTALE").
QString NomeImporto(int campo);

QString MsgMancaCliente();
QString MsgMancaNumero();
QString MsgMancaData();
QString MsgDataInesistente();
QString MsgImportoNonValido(int campo);
QString MsgImportoTroppoLungo(int campo, const QString& testo);

// The year chooser accepts exactly four ASCII digits, nothing else (no
// blanks, whatever was typed or pasted).
bool AnnoValido(const QString& testo);
QString MsgAnnoQuattroCifre();


}  // namespace receipts
