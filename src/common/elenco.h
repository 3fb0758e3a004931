#pragma once
// Rules shared by every list window (receipt search, unpaid receipts, the
// period summaries, and the customer and warehouse lists): fixed-width
// columns, the order of sorted lists, the find-next over the lines with the
// remembered key, and the count sentence. Plain functions, no widgets.

#include <QString>
#include <QStringList>
#include <vector>

namespace elenco {

// One line of a list and the 1-based position in its archive of the record
// it stands for, so that a line always leads back to its own record even
// when another record gives the same text.
struct RigaElenco {
    QString testo;
    int posizione = 0;
};

// A padded column: the text trimmed of blanks at both ends, followed by
// blanks up to `larghezza` and cut to `larghezza` (a longer text loses its
// end).
QString Colonna(const QString& testo, int larghezza);
// A padded column made of two fields joined by one blank ("surname name",
// "brand model"): each field trimmed, then the joined text padded and cut
// like a column but not trimmed again, so an empty first field leaves the
// blank at the start (" Rossi" for a name without surname).
QString ColonnaUnita(const QString& primo, const QString& secondo, int larghezza);

// Order of sorted lists: the letters a to z count as their capitals, every
// other character by its code. True when `a` comes before `b`.
bool PrimaDi(const QString& a, const QString& b);
// Sorts lines by that order; lines that compare equal keep their order
// (file order).
void OrdinaRighe(std::vector<RigaElenco>& righe);

// Find-next over `righe`, which must hold at least one line. `selezionata`
// is the selected line (-1 for none, which counts as the first line);
// `testoChiave` is the find box as typed. A key different from
// `ultimaChiave` starts from the first line (which is itself tested); the
// same key again continues after the selected line, wrapping around, and
// tests the selected line last. A line matches when it contains the key as
// a contiguous run, letters A to Z compared without case; an empty key
// matches nothing. Returns the line to select: the match, or the first
// line / the selected line when nothing matches. The lower-cased key is
// stored in `ultimaChiave`.
int TrovaSuccessiva(const QStringList& righe, int selezionata, const QString& testoChiave,
                    QString& ultimaChiave);

// The count sentence from its pattern, "%1" standing for the number of
// lines ("Il presente riepilogo contiene %1 schede.").
QString FraseConteggio(const QString& modello, int numero);

}  // namespace elenco
