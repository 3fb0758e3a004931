#pragma once
// The criteria panel that the item search and the product picker share:
// instructions, the ten criteria over the item's fields (each with its
// caption and yellow highlight, Return moving to the next and from the
// last back to the first), the "please wait" line, "Chiudi" and "Cerca",
// and the hidden labels of the count and the caller tag.

#include "platform/widgets.h"
#include "warehouse/elencomagazzino.h"

#include <QSize>
#include <array>

class QLabel;
class QWidget;

namespace warehouse {

struct PannelloCriteri {
    QWidget* panAvvio = nullptr;
    QLabel* lblRigo04 = nullptr;
    QLabel* lblRigo05 = nullptr;
    QLabel* lblRigo06 = nullptr;
    std::array<platform::TEdit*, kNumCriteri> txt{};       // in the order of kCampiCriteri
    std::array<platform::THighlight*, kNumCriteri> eff{};
    QLabel* lblAttendere = nullptr;
    platform::TButton* btnAnnulla = nullptr;
    platform::TButton* btnCerca = nullptr;
    QLabel* lblConta = nullptr;
    QLabel* lblMemory = nullptr;

    // The criteria as typed.
    CriteriRicerca Criteri() const;
    // The edit of a record field (one of kCampiCriteri).
    platform::TEdit* Edit(int campo) const;
    platform::THighlight* Eff(int campo) const;
};

// Builds the panel over the whole of `finestra` (of size `dim`).
PannelloCriteri CostruisciPannelloCriteri(QWidget* finestra, QSize dim);

}  // namespace warehouse
