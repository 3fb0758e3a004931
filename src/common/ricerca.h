#pragma once
// The list work every area does the same way over its own archive: the
// search by criteria (each criterion a text paired with the record field it
// searches), the scan of an archive into list lines with their positions,
// and the reload of the record a line stands for. Templates over the record
// type R of a common::Archivio, which reads its fields as `scheda[campo]`;
// the line a record gives is the area's own (`compone`).

#include "common/archivio.h"
#include "common/elenco.h"
#include "common/textutils.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace elenco {

// --- search criteria ---

// A criterion is filled when it holds something besides blanks.
bool CriterioCompilato(const QString& criterio);
// How many of `criteri` are filled.
int CriteriCompilati(std::span<const QString> criteri);

// One filled criterion: the field it searches and its text as typed (blanks
// kept) with the letters A to Z lower-cased.
struct CriterioAttivo {
    int campo;
    QString chiave;
};
using CriteriAttivi = std::vector<CriterioAttivo>;

// The filled ones of `criteri`, in their order, each with the field of the
// same index in `campi`.
CriteriAttivi Attivi(std::span<const QString> criteri, std::span<const int> campi);
template <std::size_t N>
CriteriAttivi Attivi(const std::array<QString, N>& criteri, const std::array<int, N>& campi)
{
    return Attivi(std::span<const QString>(criteri), std::span<const int>(campi));
}

// The fields a search must decode: those of the line, then those the
// active criteria search.
std::vector<int> CampiDaLeggere(std::span<const int> campiRiga, const CriteriAttivi& attivi);

// True when every active criterion occurs as a contiguous run in its field,
// letters A to Z compared without case. With no active criterion every
// record matches.
template <class R>
bool Corrisponde(const R& scheda, const CriteriAttivi& attivi)
{
    for (const CriterioAttivo& c : attivi)
        if (!common::LowerCase(scheda[c.campo]).contains(c.chiave))
            return false;
    return true;
}

template <class R, std::size_t N>
bool Corrisponde(const R& scheda, const std::array<QString, N>& criteri, const std::array<int, N>& campi)
{
    return Corrisponde(scheda, Attivi(criteri, campi));
}

// --- scan ---

// Reads every record of the archive at `percorso` (created empty when
// missing), decoding only the fields `campi`, and keeps the line
// `compone(scheda)` of those `tiene(scheda)` accepts, in file order, each
// with its position. The archive is closed before returning; any failure
// to open or read it throws common::ArchiveError.
template <common::SchedaParziale R, class Tiene, class Compone>
std::vector<RigaElenco> RigheArchivio(const QString& percorso, std::span<const int> campi, Tiene&& tiene,
                                      Compone&& compone)
{
    common::Archivio<R> archivio(percorso);
    archivio.Open();
    std::vector<RigaElenco> righe;
    righe.reserve(std::size_t(archivio.Count()));
    archivio.Scorri([&](const QByteArray& record, int posizione) {
        const R s = R::DecodeCampi(record, campi);
        if (tiene(s))
            righe.push_back({compone(s), posizione});
    });
    archivio.Close();
    return righe;
}

// The search: the lines of the records of the archive at `percorso` that
// match every filled criterion of `criteri` (searching the field of the
// same index in `campiCriteri`), in file order, each with its position.
// Only the fields of the line (`campiRiga`) and those searched are decoded.
template <common::SchedaParziale R, std::size_t N, class Compone>
std::vector<RigaElenco> CercaNellArchivio(const QString& percorso, const std::array<QString, N>& criteri,
                                          const std::array<int, N>& campiCriteri, std::span<const int> campiRiga,
                                          Compone&& compone)
{
    const CriteriAttivi attivi = Attivi(criteri, campiCriteri);
    const std::vector<int> campi = CampiDaLeggere(campiRiga, attivi);
    return RigheArchivio<R>(
        percorso, campi, [&](const R& s) { return Corrisponde(s, attivi); }, std::forward<Compone>(compone));
}

// --- reload ---

// The whole record at `posizione` (1-based) of the archive at `percorso`,
// when `compone` still makes of it the line `riga` (compared without blanks
// at both ends); nothing when the archive no longer holds that record
// there. Failures throw common::ArchiveError.
template <common::SchedaArchivio R, class Compone>
std::optional<R> SchedaDellaRiga(const QString& percorso, int posizione, const QString& riga, Compone&& compone)
{
    common::Archivio<R> archivio(percorso);
    archivio.Open();
    std::optional<R> trovata;
    if (posizione >= 1 && posizione <= archivio.Count()) {
        R s = archivio.Leggi(posizione);
        if (common::Trim(compone(s)) == common::Trim(riga))
            trovata = std::move(s);
    }
    archivio.Close();
    return trovata;
}

}  // namespace elenco
