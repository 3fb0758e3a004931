/*
 * Pure checksum functions over QString, each reading its text character by character with no
 * shared state. CheckPIVA and CheckCF weight characters by position and compare the computed check
 * character with the last one. Vc runs the Luhn rule over the digits CifreCarta extracts.
 * CalculateDigits reduces the rearranged IBAN modulo 97 piece by piece, so no step overflows.
 * UfficioIva is a linear search in the office table.
 */
#include "validators/checks.h"

#include "common/textutils.h"

namespace validators {

namespace {

bool IsDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit would also accept digits of other scripts.
    return c >= u'0' && c <= u'9';
}

int DigitValue(QChar c)
{
    // Meaningful only for characters IsDigit accepts; every caller checks or filters with IsDigit
    // first.
    return c.unicode() - u'0';
}

}  // namespace

// ---- VAT number ------------------------------------------------------------

const std::array<UfficioIvaRiga, 104> UfficiIva = {{
    {"001", "Torino"},          {"002", "Vercelli"},           {"003", "Novara"},
    {"004", "Cuneo"},           {"005", "Asti"},               {"006", "Alessandria"},
    {"007", "Aosta"},           {"008", "Imperia"},            {"009", "Savona"},
    {"010", "Genova 1"},        {"011", "La Spezia"},          {"012", "Varese"},
    {"013", "Como"},            {"014", "Sondrio"},            {"015", "Milano 1"},
    {"016", "Bergamo"},         {"017", "Brescia 1"},          {"018", "Pavia"},
    {"019", "Cremona"},         {"020", "Mantova"},            {"021", "Bolzano"},
    {"022", "Trento"},          {"023", "Verona"},             {"024", "Vicenza"},
    {"025", "Belluno"},         {"026", "Treviso"},            {"027", "Venezia"},
    {"028", "Padova"},          {"029", "Rovigo"},             {"030", "Udine"},
    {"031", "Gorizia"},         {"032", "Trieste"},            {"033", "Piacenza"},
    {"034", "Parma"},           {"035", "Reggio Emilia"},      {"036", "Modena"},
    {"037", "Bologna 1"},       {"038", "Ferrara"},            {"039", "Ravenna"},
    {"040", "Forlì"},           {"041", "Pesaro"},             {"042", "Ancona"},
    {"043", "Macerata"},        {"044", "Ascoli Piceno"},      {"045", "Massa Carrara"},
    {"046", "Lucca"},           {"047", "Pistoia"},            {"048", "Firenze 1"},
    {"049", "Livorno"},         {"050", "Pisa"},               {"051", "Arezzo"},
    {"052", "Siena"},           {"053", "Grosseto"},           {"054", "Perugia"},
    {"055", "Terni"},           {"056", "Viterbo"},            {"057", "Rieti"},
    {"058", "Roma 1"},          {"059", "Latina"},             {"060", "Frosinone"},
    {"061", "Caserta"},         {"062", "Benevento"},          {"063", "Napoli 1"},
    {"064", "Avellino"},        {"065", "Salerno"},            {"066", "Aquila"},
    {"067", "Teramo"},          {"068", "Pescara"},            {"069", "Chieti"},
    {"070", "Campobasso"},      {"071", "Foggia"},             {"072", "Bari"},
    {"073", "Taranto"},         {"074", "Brindisi"},           {"075", "Lecce"},
    {"076", "Potenza"},         {"077", "Matera"},             {"078", "Cosenza"},
    {"079", "Catanzaro"},       {"080", "Reggio Calabria"},    {"081", "Trapani"},
    {"082", "Palermo"},         {"083", "Messina"},            {"084", "Agrigento"},
    {"085", "Caltanissetta"},   {"086", "Enna"},               {"087", "Catania"},
    {"088", "Ragusa"},          {"089", "Siracusa"},           {"090", "Sassari"},
    {"091", "Nuoro"},           {"092", "Cagliari"},           {"093", "Pordenone"},
    {"094", "Isernia"},         {"095", "Oristano"},           {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"},        {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},          {"101", "Bologna 2"},          {"102", "Napoli 2"},
    {"120", "Bologna 2"},       {"121", "Napoli 2"},
}};

// The match is exact on the text, so " 12" or "12" do not find "012"; codes 101 and 120, and 102
// and 121, share a name, so a name alone does not give back its code.
QString UfficioIva(const QString& codice)
{
    for (const auto& riga : UfficiIva)
        if (codice == QLatin1String(riga.codice))
            return QString::fromUtf8(riga.nome);
    return QString();
}

bool CheckPIVA(const QString& text)
{
    if (text.size() != 11)
        return false;
    for (QChar c : text)
        if (!IsDigit(c))
            return false;
    int sum = 0;
    // Worked example: for "12345678903" the digits at odd positions 1, 3, 5, 7, 9 add up to 25;
    // the doubled digits 2, 4, 6, 8, 0 give 4, 8, 1+2, 1+6, 0 = 22; the sum is 47, so the check is
    // 10 - 7 = 3, which matches the last digit.
    for (int i = 0; i < 10; ++i) {
        const int d = DigitValue(text[i]);
        if (i % 2 == 0) {  // odd 1-based position
            sum += d;
        } else {
            const int twice = 2 * d;
            sum += twice / 10 + twice % 10;
        }
    }
    // A sum ending in 0 gives check 0, not 10.
    int check = sum % 10;
    if (check != 0)
        check = 10 - check;
    return DigitValue(text[10]) == check;
}

// ---- Fiscal code ------------------------------------------------------------

namespace {

// Both tables run from "0" (48) to "Z" (90); the signs between the digits
// and the letters (":" to "@") count 0.
constexpr int kPrimo = 48;
constexpr int kUltimo = 90;

// Characters in odd positions: the published conversion table (a digit is
// worth what the letter in the same place of the alphabet is worth).
constexpr int kDispari[kUltimo - kPrimo + 1] = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                 // 0-9
    0, 0, 0, 0, 0, 0, 0,                               // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20,   // A-N
    11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,       // O-Z
};

// Characters in even positions: digits 0-9 and letters A-Z (0-25).
constexpr int kPari[kUltimo - kPrimo + 1] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                      // 0-9
    0, 0, 0, 0, 0, 0, 0,                               // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,      // A-N
    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,    // O-Z
};

// Guards the table index in CheckCF: every character that passes gives an index from 0 to 42.
bool InTabella(QChar c)
{
    return c.unicode() >= kPrimo && c.unicode() <= kUltimo;
}

}  // namespace

bool CheckCF(const QString& text)
{
    if (text.size() != 16)
        return false;
    for (QChar c : text)
        if (!InTabella(c))
            return false;
    int sum = 0;
    // i is 0-based, so even i are the odd positions counted from 1 and read kDispari; odd i read
    // kPari.
    for (int i = 0; i < 15; ++i) {
        const int index = text[i].unicode() - kPrimo;
        sum += (i % 2 == 0) ? kDispari[index] : kPari[index];
    }
    // The sum modulo 26 picks the letter: a sum of 27 leaves 1, so the check letter must be "B".
    const QChar check(u'A' + sum % 26);
    return text[15] == check;
}

bool CodFiscIsPartitaIva(const QString& text)
{
    // Trimmed first, so blanks around a numeric code do not send it to the fiscal-code check.
    const QString t = common::Trim(text);
    return !t.isEmpty() && common::IsStrANumber(t);
}

// ---- Credit card --------------------------------------------------------------

QString CifreCarta(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (IsDigit(c))
            digits += c;
    return digits;
}

int Vc(const QString& text)
{
    const QString d = CifreCarta(text);
    // An empty digit string returns here, before d[d.size() - 1] is read.
    if (d.isEmpty())
        return 0;
    // Luhn: from the second-to-last digit leftwards, every other digit is
    // doubled (a double of 10 or more loses 9); the last digit is the check.
    int sum = 0;
    bool doubled = true;
    // Worked example: for "79927398713" the digits from the second-to-last leftwards give 2, 7, 7,
    // 9, 6, 7, 4, 9, 9, 7 (doubled and reduced in turn), summing to 67, so the check is 10 - 7 = 3
    // and matches. With a single digit the loop never runs: sum 0 gives check 0.
    for (qsizetype i = d.size() - 2; i >= 0; --i) {
        int v = DigitValue(d[i]);
        if (doubled) {
            v *= 2;
            if (v >= 10)
                v -= 9;
        }
        sum += v;
        doubled = !doubled;
    }
    // A sum ending in 0 would give 10 here, folded back to 0.
    int check = 10 - sum % 10;
    if (check == 10)
        check = 0;
    if (DigitValue(d[d.size() - 1]) != check)
        return 0;
    // Encodes the first digit, not the brand: the valid example above returns 7 - 2 = 5.
    return DigitValue(d[0]) - 2;
}

QString TipoCarta(const QString& text)
{
    const QString d = CifreCarta(text);
    if (d.isEmpty())
        return QString();
    // Only the first digit decides, except for 3, where the first two do; a lone "3" has no second
    // digit and gives no brand.
    switch (d[0].unicode()) {
    case u'3': {
        if (d.size() < 2)
            return QString();
        const QString two = d.left(2);
        if (two == u"30" || two == u"36" || two == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (two == u"34" || two == u"37")
            return QStringLiteral("American Express");
        if (two == u"31" || two == u"33" || two == u"35")
            return QStringLiteral("JCB");
        return QString();
    }
    case u'4':
        return QStringLiteral("Visa");
    case u'5':
        return QStringLiteral("MasterCard");
    case u'6':
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

// ---- IBAN ---------------------------------------------------------------------

QString ChangeAlpha(const QString& text)
{
    // Only upper-case letters are converted, e.g. "IT" becomes "1829"; anything else is copied
    // unchanged and left to CalculateDigits' digit test.
    QString r;
    r.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c >= u'A' && c <= u'Z')
            r += QString::number(c.unicode() - u'A' + 10);
        else
            r += c;
    }
    return r;
}

int CalculateDigits(const QString& text)
{
    QString s = common::UpperCase(text);
    // Only a leading "IBAN" is a prefix to drop; the letters may well occur
    // inside an account number.
    if (s.startsWith(QLatin1String("IBAN")))
        s.remove(0, 4);
    // Moves country code and check digits to the end: "IT60X05..." becomes "X05...IT60".
    s = s.mid(4) + s.left(4);
    s = ChangeAlpha(s);
    // Blanks, dashes or accented letters make the result 0, which CheckIBAN reads as invalid.
    for (QChar c : s)
        if (!IsDigit(c))
            return 0;

    // The remainder in pieces of at most nine digits: each piece starts with
    // the remainder of the previous one.
    const qsizetype length = s.size();
    qsizetype start = 0;
    qsizetype count = 9;
    QString part;
    qint64 remainder = 0;
    // Worked example: for "123456789012" the piece "123456789" leaves 39; then "39" plus the
    // remaining "012" gives 39012, whose remainder 18 is the result.
    while (start < length) {
        // Compares with the whole length, so it only shortens the first piece of a string under
        // nine digits; later pieces rely on mid stopping at the end.
        if (count > length)
            count = length;
        part += s.mid(start, count);
        // Remainder digits plus count always make at most nine digits, so toLongLong cannot
        // overflow.
        remainder = part.toLongLong() % 97;
        start += count;
        part = QString::number(remainder);
        count = 9 - part.size();
    }
    return int(remainder);
}

bool CheckIBAN(const QString& text)
{
    QString s = text;
    // Only spaces are removed; any other separator makes CalculateDigits return 0.
    s.remove(u' ');
    return CalculateDigits(s) == 1;
}

}  // namespace validators
