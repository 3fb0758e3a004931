/*
 * Keeps the item card's number arithmetic apart from any window. Each calculator reads its texts
 * through Valore0, so a blank field counts as zero. It reports the first unreadable field in an
 * Esito, and Risultato turns an overflowing Decimale result into troppoGrande. The save checks
 * walk kCampiNumerici in order and stop at the first failing field; Stato tells an unreadable text
 * from one that only overflows.
 */
#include "warehouse/calcoli.h"

#include "common/textutils.h"

#include <QRegularExpression>

using common::Decimale;

namespace warehouse {
namespace {

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// Number text as the card reads it: sign, digits with at most one comma,
// optional exponent, blanks around.
bool ScrittoComeNumero(const QString& testo)
{
    // The text is trimmed first. The pattern accepts "12", "12,", ",5" and "-3e2", and refuses
    // "1,2,3" and ",".
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+,?\\d*|,\\d+)([eE][+-]?\\d+)?$"));
    return re.match(common::Trim(testo)).hasMatch();
}

// A field's value for a calculation: empty counts as zero.
std::optional<Decimale> Valore0(const QString& testo)
{
    // Blank means zero, so "Calcola" on an empty price gives "0,00". Any other text must read as a
    // Decimale, or the caller reports that field.
    if (common::Trim(testo).isEmpty())
        return Decimale(0);
    return Decimale::Leggi(testo);
}

Esito Errore(int campo, bool troppoGrande = false)
{
    Esito e;
    e.campoErrato = campo;
    e.troppoGrande = troppoGrande;
    return e;
}

// 1 + rate / 100.
std::optional<Decimale> Fattore(Decimale aliquota)
{
    // The sum itself can overflow, and the callers report that as an error on the rate field.
    const auto somma = Decimale(100) + aliquota;
    if (!somma)
        return std::nullopt;
    // A rate of 22 gives 122 / 100 = 1,22.
    return Decimale::Quoziente(*somma, Decimale(100));
}

Esito Risultato(const std::optional<Decimale>& valore, int campoSeNonCi)
{
    // A missing value means the operation overflowed, not that an input was unreadable, so the
    // error carries troppoGrande.
    if (!valore)
        return Errore(campoSeNonCi, true);
    Esito e;
    e.testo = valore->TestoDecimali(2);
    return e;
}

}  // namespace

StatoNumero Stato(const QString& testo)
{
    if (common::Trim(testo).isEmpty())
        return StatoNumero::Vuoto;
    if (Decimale::Leggi(testo))
        return StatoNumero::Numero;
    // A text that matches the number pattern yet fails Leggi is out of range, not malformed.
    return ScrittoComeNumero(testo) ? StatoNumero::TroppoGrande : StatoNumero::NonNumero;
}

bool IsNumerico(int campo)
{
    for (int c : kCampiNumerici)
        if (c == campo)
            return true;
    return false;
}

bool IsImporto(int campo)
{
    return campo == cCosto || campo == cValore || campo == cPrezzo || campo == cPrezzo_con_Iva;
}

QString RegolaImporto(const QString& testo)
{
    const auto v = Decimale::Leggi(testo, 4);
    // Blank and unreadable texts both give "0,00". Otherwise the value, rounded to four decimals,
    // goes through NormalizzaDecimali.
    if (common::Trim(testo).isEmpty() || !v)
        return QStringLiteral("0,00");
    return common::NormalizzaDecimali(v->Testo(4));
}

QString RegolaAliquota(const QString& testo)
{
    const auto v = Decimale::Leggi(testo, 0);
    // Leggi with 0 decimals rounds half up, so "21,5" gives "22".
    return v ? v->Testo(0) : QStringLiteral("0");
}

QString RegolaQuantita(const QString& testo)
{
    const auto v = Decimale::Leggi(testo);
    // No rounding argument, so the fraction stays as written.
    return v ? v->Testo() : QStringLiteral("0");
}

QString RegolaCampo(int campo, const QString& testo)
{
    // Amounts first, then the rate; every other field, stock and minimum stock among them, gets
    // the quantity rule.
    if (IsImporto(campo))
        return RegolaImporto(testo);
    if (campo == cPercIva)
        return RegolaAliquota(testo);
    return RegolaQuantita(testo);
}

Esito PrezzoConIva(const QString& prezzo, const QString& percIva)
{
    const auto p = Valore0(prezzo);
    if (!p)
        return Errore(cPrezzo);
    const auto r = Valore0(percIva);
    if (!r)
        return Errore(cPercIva);
    // The factor (100 + r) / 100 is exact for any rate of up to four
    // decimals; the one product rounds once, and no intermediate value is
    // larger than the result.
    const auto fattore = Fattore(*r);
    if (!fattore)
        return Errore(cPercIva);
    // Worked example: a price of 13,75 at rate 22 gives 13,75 x 1,22 = 16,775, rounded half up to
    // "16,78". A rate of -100 gives factor 0 and a price with VAT of "0,00".
    return Risultato(Decimale::Prodotto(*p, *fattore, 2), cPrezzo);
}

Esito PrezzoNetto(const QString& prezzoConIva, const QString& percIva)
{
    const auto g = Valore0(prezzoConIva);
    if (!g)
        return Errore(cPrezzo_con_Iva);
    const auto r = Valore0(percIva);
    if (!r)
        return Errore(cPercIva);
    const auto fattore = Fattore(*r);
    // Here a zero factor, from a rate of -100, would divide by zero, so it is reported on the
    // rate. Worked example: 16,78 / 1,22 = 13,754..., giving "13,75".
    if (!fattore || fattore->IsZero())
        return Errore(cPercIva);
    return Risultato(Decimale::Quoziente(*g, *fattore, 2), cPrezzo_con_Iva);
}

Esito Valore(const QString& costo, const QString& giacenza)
{
    const auto c = Valore0(costo);
    if (!c)
        return Errore(cCosto);
    const auto g = Valore0(giacenza);
    if (!g)
        return Errore(cGiacenza);
    // Worked example: a cost of 2,50 and a stock of 4 give "10,00"; a blank stock gives "0,00".
    return Risultato(Decimale::Prodotto(*c, *g, 2), cCosto);
}

QString NomeCampo(int campo)
{
    switch (campo) {
    case cGiacenza: return QStringLiteral("Giacenza");
    case cSottoscorta: return QStringLiteral("Avviso sottoscorta");
    case cCosto: return QStringLiteral("Costo");
    case cValore: return QStringLiteral("Valore (costo x giacenza)");
    case cPrezzo: return QStringLiteral("Prezzo");
    case cPercIva: return QStringLiteral("Perc. IVA");
    case cPrezzo_con_Iva: return QStringLiteral("Prezzo con IVA");
    // Fields other than the seven number fields take their name from the field table.
    default: return CampiMagazzino()[campo].nome;
    }
}

QString MsgCodiceMancante()
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
}

QString MsgCalcola()
{
    return QStringLiteral("Attenzione: valori non validi.") + kCrLf2 +
           QStringLiteral("Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
}

QString MsgScorpora()
{
    return QStringLiteral("Attenzione: valori non validi.") + kCrLf2 +
           QStringLiteral("Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di premere il "
                          "pulsante Scorpora.");
}

QString MsgValore(const Esito& esito)
{
    const QString coda = kCrLf2 + QStringLiteral("Inserire correttamente il costo e la giacenza prima di premere il "
                                                 "pulsante Calcola valore.");
    // Overflow is tested first because in that case campoErrato names the cost, and the message
    // must not call the cost invalid.
    if (esito.troppoGrande)
        return QStringLiteral("Attenzione: il valore ottenuto moltiplicando il costo per la giacenza è troppo "
                              "grande.") + coda;
    // Only the stock is named here; any other field, the cost included, falls through to the cost
    // message.
    if (esito.campoErrato == cGiacenza)
        return QStringLiteral("Attenzione: la giacenza indicata non è un numero valido.") + coda;
    return QStringLiteral("Attenzione: il costo indicato non è un numero valido.") + coda;
}

QString MsgNumeroNonValido(int campo)
{
    return QStringLiteral("Attenzione: il campo \"%1\" non contiene un numero valido.").arg(NomeCampo(campo)) +
           kCrLf2 + QStringLiteral("Per poter salvare la scheda è necessario correggere il valore.");
}

QString MsgNumeroTroppoGrande(int campo)
{
    return QStringLiteral("Attenzione: il numero del campo \"%1\" è troppo grande.").arg(NomeCampo(campo)) + kCrLf2 +
           QStringLiteral("Per poter salvare la scheda è necessario ridurre il valore.");
}

QString MsgNumeroTroppoLungo(int campo, const QString& testo)
{
    // arg(a, b) fills %1 and %2 with the trimmed text and the field name, and the next arg fills
    // the remaining %3 with the field's capacity.
    return QStringLiteral("Attenzione: il numero %1 del campo \"%2\" supera i %3 caratteri che l'archivio può "
                          "contenere.")
               .arg(common::Trim(testo), NomeCampo(campo))
               .arg(CampiMagazzino()[campo].campo.capacity) +
           kCrLf2 + QStringLiteral("Per poter salvare la scheda è necessario ridurre il valore.");
}

std::optional<ErroreNumero> ControllaTesti(const TSchedaMagazzino& s)
{
    for (int c : kCampiNumerici) {
        // Vuoto and Numero both pass; the loop returns at the first field, in card order, that is
        // neither.
        switch (Stato(s[c])) {
        case StatoNumero::NonNumero: return ErroreNumero{c, MsgNumeroNonValido(c)};
        case StatoNumero::TroppoGrande: return ErroreNumero{c, MsgNumeroTroppoGrande(c)};
        default: break;
        }
    }
    return std::nullopt;
}

std::optional<ErroreNumero> ControllaLunghezze(const TSchedaMagazzino& s)
{
    for (int c : kCampiNumerici)
        if (!common::FitsField(CampiMagazzino()[c].campo, s[c]))
            return ErroreNumero{c, MsgNumeroTroppoLungo(c, s[c])};
    return std::nullopt;
}

}  // namespace warehouse
