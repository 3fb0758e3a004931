/*
 * Builds the receipt checks and their warning texts. ControllaScheda runs ControllaImporti first,
 * then the length, required-field and date checks, and returns the first failure with the field to
 * focus. Amount messages name their field through NomeImporto, and two-part messages join the
 * warning and its remedy with kSep. AnnoValido checks the year chooser's text apart from any
 * receipt.
 */
#include "receipts/controlli.h"

#include "common/textutils.h"

namespace receipts {
namespace {

const QString kSep = QStringLiteral("\n\r\n\r");

// True only for the amounts the user types: the kRighe line amounts, the deposits and the stamp
// duty. The computed totals are left out.
bool IsImporto(int campo)
{
    return (campo >= cPrezzo01 && campo < cPrezzo01 + kRighe) || campo == cAcconti ||
           campo == cTassa;
}

}  // namespace

QString NomeImporto(int campo)
{
    // A line amount is named by its 1-based line, so cPrezzo01 + 4 gives "Importo della riga 5".
    if (campo >= cPrezzo01 && campo < cPrezzo01 + kRighe)
        return QStringLiteral("Importo della riga %1").arg(campo - cPrezzo01 + 1);
    switch (campo) {
    case cTotCorrispettivi: return QStringLiteral("Tot. corrispettivi");
    case cAcconti: return QStringLiteral("Acconti");
    case cTassa: return QStringLiteral("Imposta di bollo");
    case cTotale: return QStringLiteral("TOTALE");
    default: return CampiRicevuta()[campo].nome;
    }
}

QString MsgMancaCliente()
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la "
                          "ragione sociale del Cliente.");
}

QString MsgMancaNumero()
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta.");
}

QString MsgMancaData()
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.");
}

QString MsgDataInesistente()
{
    return QStringLiteral("Attenzione: la data indicata non esiste.") + kSep +
           QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel "
                          "formato gg/mm/anno.");
}

QString MsgImportoNonValido(int campo)
{
    return QStringLiteral("Attenzione: il campo \"") + NomeImporto(campo) +
           QStringLiteral("\" non contiene un importo valido.") + kSep +
           QStringLiteral("Per poter salvare la scheda è necessario correggere l'importo.");
}

QString MsgImportoTroppoLungo(int campo, const QString& testo)
{
    // The trimmed text and the field name fill %1 and %2, and a second arg call puts the field's
    // capacity into %3.
    return QStringLiteral("Attenzione: l'importo %1 del campo \"%2\" supera i %3 caratteri che "
                          "l'archivio può contenere.")
               .arg(common::Trim(testo), NomeImporto(campo))
               .arg(CampiRicevuta()[campo].campo.capacity) +
           kSep + QStringLiteral("Per poter salvare la scheda è necessario ridurre gli importi.");
}

std::optional<ErroreScheda> ControllaImporti(const TSchedaRicevuta& s, int primo)
{
    // Empty or blank text counts as valid, so an amount left out never blocks saving.
    auto valido = [&](int c) { return common::Trim(s[c]).isEmpty() || common::ParseNumber(s[c]); };
    // Testing primo first reports the given field even when an earlier amount is also wrong. A
    // primo that is out of range or not an amount is skipped.
    if (primo >= 0 && primo < kNumCampi && IsImporto(primo) && !valido(primo))
        return ErroreScheda{primo, MsgImportoNonValido(primo)};
    for (int c = 0; c < kNumCampi; ++c)
        if (IsImporto(c) && !valido(c))
            return ErroreScheda{c, MsgImportoNonValido(c)};
    return std::nullopt;
}

std::optional<ErroreScheda> ControllaScheda(const TSchedaRicevuta& s)
{
    if (auto errore = ControllaImporti(s))
        return errore;
    // Every field from cPrezzo01 to cTotale, totals included, must fit its stored field, so an
    // overlong number is reported instead of cut.
    for (int c = cPrezzo01; c <= cTotale; ++c)
        if (!common::FitsField(CampiRicevuta()[c].campo, s[c]))
            return ErroreScheda{c, MsgImportoTroppoLungo(c, s[c])};
    if (common::Trim(s[cCliente]).isEmpty())
        return ErroreScheda{cCliente, MsgMancaCliente()};
    if (common::Trim(s[cNumRic]).isEmpty())
        return ErroreScheda{cNumRic, MsgMancaNumero()};
    if (common::Trim(s[cData]).isEmpty())
        return ErroreScheda{cData, MsgMancaData()};
    // Only a non-blank date reaches IsDate, so the missing-date message comes before the
    // invalid-date one.
    if (!common::IsDate(s[cData]))
        return ErroreScheda{cData, MsgDataInesistente()};
    return std::nullopt;
}

bool AnnoValido(const QString& testo)
{
    // The text must be exactly four characters, each an ASCII digit: " 123" fails on its blank.
    if (testo.size() != 4)
        return false;
    for (QChar c : testo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString MsgAnnoQuattroCifre()
{
    return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}

}  // namespace receipts
