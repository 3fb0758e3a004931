#pragma once
// The criteria that the item search and the product picker share: the ten
// criteria over the item's fields, with their captions, and where they sit.

#include "platform/trova_finestra.h"
#include "warehouse/elencomagazzino.h"

// The criteria, in the order of the window and of Return.
#define TALVERO_CRITERI_MAGAZZINO(X) \
    X(Codice) X(Tipologia) X(Marca) X(Modello) X(Descrizione) X(Accessori) X(Fornitore) X(Documento) X(Collocazione) X(Note)

namespace warehouse {

// The criteria panel of an item search titled `titolo`, of size `dim`.
TfrmTrova::ImpostazioniTrova CriteriArticoli(const QString& titolo, QSize dim);

}  // namespace warehouse
