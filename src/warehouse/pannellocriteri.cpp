/*
 * Builds the item search window's settings: the caller's title and size, one labelled criterion
 * per field, fixed caption and field columns, and a count line left with %1 unfilled.
 */
#include "warehouse/pannellocriteri.h"

namespace warehouse {

TfrmTrova::ImpostazioniTrova CriteriArticoli(const QString& titolo, QSize dim)
{
    static const char16_t* const etichette[kNumCriteri] = {
        u"Codice articolo:", u"Tipologia:", u"Marca:",
        u"Modello:",         u"Descrizione:", u"Accessori:",
        u"Fornitore:",       u"Estremi documento di acquisto:", u"Collocazione in magazzino:",
        u"Note:"};
    TfrmTrova::ImpostazioniTrova t;
    t.titolo = titolo;
    t.dimensioni = dim;
    // Caption i pairs with kCampiCriteri[i], so both tables must keep the same order.
    for (int i = 0; i < kNumCriteri; ++i)
        t.criteri.push_back({kCampiCriteri[i], QString::fromUtf16(etichette[i])});
    t.xEtichette = 40;
    t.xCampi = 300;
    t.conteggio = QStringLiteral("Il presente elenco contiene %1 schede.");
    return t;
}

}  // namespace warehouse
