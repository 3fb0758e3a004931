/*
 * Picks the filled criteria and the fields a search must decode. Attivi pairs criteria with fields
 * by index, stops at the shorter span, and lower-cases each key once, so every record test
 * compares against a ready key.
 */
#include "common/ricerca.h"

namespace elenco {

bool CriterioCompilato(const QString& criterio)
{
    // Blanks alone do not fill a criterion, yet the active key keeps its blanks, so " ab" requires
    // the blank.
    return !common::Trim(criterio).isEmpty();
}

int CriteriCompilati(std::span<const QString> criteri)
{
    int n = 0;
    for (const QString& c : criteri)
        if (CriterioCompilato(c))
            ++n;
    return n;
}

CriteriAttivi Attivi(std::span<const QString> criteri, std::span<const int> campi)
{
    CriteriAttivi attivi;
    for (std::size_t i = 0; i < criteri.size() && i < campi.size(); ++i)
        if (CriterioCompilato(criteri[i]))
            attivi.push_back({campi[i], common::LowerCase(criteri[i])});
    return attivi;
}

std::vector<int> CampiDaLeggere(std::span<const int> campiRiga, const CriteriAttivi& attivi)
{
    std::vector<int> campi(campiRiga.begin(), campiRiga.end());
    // Line fields come first; a field that is both shown and searched appears twice.
    campi.reserve(campiRiga.size() + attivi.size());
    for (const CriterioAttivo& c : attivi)
        campi.push_back(c.campo);
    return campi;
}

}  // namespace elenco
