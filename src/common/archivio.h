#pragma once
// A typed archive of fixed records: the receipts of a year, the customers,
// the warehouse items. Records carry no identifier and are addressed by
// their 1-based position, the number the cards show; they are only read,
// appended or rewritten in place, never deleted or moved.
//
// A record type R offers:
//   static constexpr int kDimensione;               its size in bytes
//   QByteArray Encode() const;                      the whole record
//   static R Decode(const QByteArray&);             the whole record back
// and, for the lists that read thousands of records and show a handful of
// fields each, optionally:
//   static R DecodeCampi(const QByteArray&, std::span<const int> campi);
// which decodes only the fields with the given indexes (the others stay
// empty).

#include "common/recordfile.h"

#include <QByteArray>
#include <QString>
#include <concepts>
#include <span>
#include <utility>

namespace common {

template <class R>
concept SchedaArchivio = requires(const R& scheda, const QByteArray& byte) {
    { R::kDimensione } -> std::convertible_to<int>;
    { scheda.Encode() } -> std::convertible_to<QByteArray>;
    { R::Decode(byte) } -> std::same_as<R>;
};

template <class R>
concept SchedaParziale = SchedaArchivio<R> && requires(const QByteArray& byte, std::span<const int> campi) {
    { R::DecodeCampi(byte, campi) } -> std::same_as<R>;
};

// Reads the text fields `campi` (indexes into `tabella`, whose entries hold
// their place in the record as `.campo`) into `testi`; the building block
// of a record type's partial decode.
template <class Tabella, class Testi>
void LeggiTesti(const QByteArray& record, const Tabella& tabella, std::span<const int> campi, Testi& testi)
{
    for (int c : campi)
        testi[c] = ReadField(record, tabella[c].campo);
}

// Writes every text of `testi` into its field of `record` (trimmed,
// converted and cut to the capacity), and reads every field back: the
// whole encode and decode of a record made only of text fields.
template <class Tabella, class Testi>
void ScriviTesti(QByteArray& record, const Tabella& tabella, const Testi& testi)
{
    for (size_t i = 0; i < tabella.size(); ++i)
        WriteField(record, tabella[i].campo, testi[i]);
}

template <class Tabella, class Testi>
void LeggiTesti(const QByteArray& record, const Tabella& tabella, Testi& testi)
{
    for (size_t i = 0; i < tabella.size(); ++i)
        testi[i] = ReadField(record, tabella[i].campo);
}

// An archive opened for one handler. Open() creates a missing file empty and
// never empties an existing one; every failure throws ArchiveError. A write
// that fails leaves the file as it was (RecordFile::Write), and so does a
// Close() that fails after it; ArchiveRestoreError when even that cannot be
// done. A partial record after the last whole one (left by a crash or an
// interrupted write) is not counted, never read, and the next append writes
// over it.
template <SchedaArchivio R>
class Archivio {
public:
    explicit Archivio(const QString& percorso) : m_file(percorso, R::kDimensione) {}

    void Open() { m_file.Open(); }
    void Close() { m_file.Close(); }
    int Count() const { return m_file.Count(); }

    // Reads record `posizione` (1-based); a position not in the archive fails.
    R Leggi(int posizione) { return R::Decode(m_file.Read(posizione - 1)); }

    // Rewrites record `posizione` in place; a position that is not in the
    // archive (also one just past its end) fails and writes nothing. A
    // rewrite that fails puts the old record's bytes back.
    void Riscrivi(int posizione, const R& scheda)
    {
        if (posizione < 1 || posizione > m_file.Count())
            throw ArchiveError("record position not in the archive");
        m_file.Write(posizione - 1, scheda.Encode());
    }

    // Appends the record and returns its 1-based position. An append that
    // fails cuts the file back to the size it had before.
    int Aggiungi(const R& scheda)
    {
        const int c = m_file.Count();
        m_file.Write(c, scheda.Encode());
        return c + 1;
    }

    // Hands every record, in file order, to `visita(const QByteArray&
    // record, int posizione)` as its raw bytes, so that a list decodes only
    // the fields its line needs. The archive must be open.
    template <class Visita>
    void Scorri(Visita&& visita)
    {
        const int n = m_file.Count();
        for (int i = 0; i < n; ++i) {
            const QByteArray record = m_file.Read(i);
            visita(record, i + 1);
        }
    }

private:
    RecordFile m_file;
};

// Opens the archive at `percorso` (creating it empty when missing), hands
// every record to `visita` as Archivio::Scorri does and closes it.
template <SchedaArchivio R, class Visita>
void ScorriArchivio(const QString& percorso, Visita&& visita)
{
    Archivio<R> archivio(percorso);
    archivio.Open();
    archivio.Scorri(std::forward<Visita>(visita));
    archivio.Close();
}

}  // namespace common
