/*
 * Builds the shared list rules. Columns are trimmed, then padded or cut by Riempi. Sorting
 * compares through Maiuscola, so only a to z fold to capitals. The find-next walks the lines in a
 * circle and keeps the lower-cased key in the caller's string between calls, so that string must
 * live as long as the find box.
 */
#include "common/elenco.h"

#include "common/textutils.h"

#include <algorithm>

namespace elenco {
namespace {

inline char16_t Maiuscola(char16_t c)
{
    // Only ASCII a to z shift, so 'é' keeps its code and sorts after 'Z'.
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

}  // namespace

namespace {

// Blanks appended up to `larghezza`, then cut there.
QString Riempi(QString t, int larghezza)
{
    // Example: "ab" at width 5 gains three blanks; "abcdef" at width 4 becomes "abcd".
    if (t.size() >= larghezza)
        return t.left(larghezza);
    t.append(QString(larghezza - t.size(), u' '));
    return t;
}

}  // namespace

QString Colonna(const QString& testo, int larghezza)
{
    return Riempi(common::Trim(testo), larghezza);
}

QString ColonnaUnita(const QString& primo, const QString& secondo, int larghezza)
{
    return Riempi(common::Trim(primo) + u' ' + common::Trim(secondo), larghezza);
}

bool PrimaDi(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = Maiuscola(pa[i].unicode());
        const char16_t cb = Maiuscola(pb[i].unicode());
        if (ca != cb)
            return ca < cb;
    }
    // When the texts are equal up to the shorter length, the shorter one comes first, so "Ros"
    // precedes "rossi".
    return a.size() < b.size();
}

void OrdinaRighe(std::vector<RigaElenco>& righe)
{
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaElenco& x, const RigaElenco& y) { return PrimaDi(x.testo, y.testo); });
}

int TrovaSuccessiva(const QStringList& righe, int selezionata, const QString& testoChiave,
                    QString& ultimaChiave)
{
    const int n = int(righe.size());
    if (n == 0)
        return -1;
    const int scelta = (selezionata < 0 || selezionata >= n) ? 0 : selezionata;
    const QString chiave = common::LowerCase(testoChiave);
    auto contiene = [&](int i) {
        return !chiave.isEmpty() && common::LowerCase(righe[i]).contains(chiave);
    };

    int trovata = -1;
    int inizio;
    if (chiave != ultimaChiave) {
        inizio = 0;
        if (contiene(0))
            trovata = 0;
    } else {
        inizio = scelta;
    }
    int i = inizio;
    while (trovata < 0) {
        i = (i + 1) % n;
        if (contiene(i))
            trovata = i;
        if (i == inizio)
            break;
    }
    // The key is stored even when nothing matched, so the same key next time continues after the
    // selection.
    ultimaChiave = chiave;
    return trovata >= 0 ? trovata : scelta;
}

QString FraseConteggio(const QString& modello, int numero)
{
    return modello.arg(numero);
}

}  // namespace elenco
