#pragma once
// The monthly summary: the receipts of one month of the open year, chosen
// on the period panel, with their totals. Opened by the receipt form as a
// fresh modal window with the year in `lblAnno` (ApriRiepMensile).

#include "output/frmriepilogo.h"

class TfrmRiepMensile : public TfrmRiepPeriodo {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget* owner = nullptr);
    // The key of the last find-next, shared by every monthly summary and
    // emptied at each build.
    static QString UltimaChiave;
};

extern TfrmRiepMensile* frmRiepMensile;

namespace output {
// The receipt form's monthly-summary command: a fresh window owned by
// `owner` with `anno` (trimmed) in its lblAnno, shown modally and freed.
void ApriRiepMensile(QWidget* owner, const QString& anno);
}  // namespace output
