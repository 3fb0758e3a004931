#pragma once
// The number rules of the item card, in exact decimals: the exit rules of
// its seven number fields, the three calculators ("Calcola", "Scorpora",
// "Calcola valore") and the checks of "Salva" on the number texts, with
// their messages. Every price, VAT, value and stock goes through
// common::Decimale and the program's rounding (decimal halves up); nothing
// here touches the window, so the card and its tests share one set of rules.

#include "common/decimale.h"
#include "warehouse/schedamagazzino.h"

#include <QString>
#include <optional>

namespace warehouse {

// What a number field's text holds.
enum class StatoNumero {
    Vuoto,         // nothing but blanks
    Numero,        // a number the card can compute with
    NonNumero,     // not a number (letters, two commas...)
    TroppoGrande,  // written like a number, but beyond any exact decimal (a
                   // pasted "1E40"; whatever a field can be typed with is a number)
};
StatoNumero Stato(const QString& testo);

// The seven number fields in the card's order (stock, minimum, cost, value,
// price, VAT rate, price with VAT).
inline constexpr int kCampiNumerici[] = {cGiacenza, cSottoscorta, cCosto, cValore, cPrezzo, cPercIva, cPrezzo_con_Iva};
bool IsNumerico(int campo);
// Amount fields take a comma; the other three digits only.
bool IsImporto(int campo);

// Exit rules. Empty or not a number gives the field's default ("0" or
// "0,00").
// Amounts: rounded half up to four decimals and completed ("12,3" ->
// "12,30", "1,23456" -> "1,2346").
QString RegolaImporto(const QString& testo);
// The VAT rate: a whole number, rounded half up.
QString RegolaAliquota(const QString& testo);
// Stock and minimum stock: the value as it is, written as number text; a
// whole number stays whole ("007" -> "7", "-3" -> "-3") and a fraction is
// never rounded ("2,50" -> "2,5").
QString RegolaQuantita(const QString& testo);
// The rule of a number field by its Campo index.
QString RegolaCampo(int campo, const QString& testo);

// A calculator's result: the new text, or the field that stopped it.
struct Esito {
    std::optional<QString> testo;  // two decimals ("16,78")
    int campoErrato = -1;          // a Campo index when testo is empty
    bool troppoGrande = false;     // the inputs are numbers, the result is beyond any exact decimal
    // (a result longer than its field is a result: the card refuses it)
    explicit operator bool() const { return testo.has_value(); }
};

// "Calcola": price + price x rate / 100, rounded half up to two decimals.
// Empty texts count as zero. The old price with VAT is not looked at.
Esito PrezzoConIva(const QString& prezzo, const QString& percIva);
// "Scorpora": price with VAT x 100 / (100 + rate), two decimals.
Esito PrezzoNetto(const QString& prezzoConIva, const QString& percIva);
// "Calcola valore": cost x stock, two decimals.
Esito Valore(const QString& costo, const QString& giacenza);

// The caption of a number field without its colon ("Costo", "Perc. IVA").
QString NomeCampo(int campo);

QString MsgCodiceMancante();
QString MsgCalcola();
QString MsgScorpora();
// "Calcola valore" that failed: names the cost or the stock that is no
// number, or says the product does not fit.
QString MsgValore(const Esito& esito);
// "Salva": a number field whose text is not a number, one too large to be
// held, one whose text after the rules is longer than its field.
QString MsgNumeroNonValido(int campo);
QString MsgNumeroTroppoGrande(int campo);
QString MsgNumeroTroppoLungo(int campo, const QString& testo);

// The first of the seven number fields, in the card's order, whose text is
// neither empty nor a number the card holds: its field and message.
struct ErroreNumero {
    int campo;
    QString messaggio;
};
std::optional<ErroreNumero> ControllaTesti(const TSchedaMagazzino& s);
// The first number field whose text is longer than its field's capacity.
std::optional<ErroreNumero> ControllaLunghezze(const TSchedaMagazzino& s);

}  // namespace warehouse
