#pragma once
// The quarterly summary: the receipts of one quarter of the open year,
// chosen on the period panel, with their totals. Opened by the receipt form
// as a fresh modal window with the year in `lblAnno`
// (ApriRiepTrimestrale).

#include "output/frmriepilogo.h"

class TfrmRiepTrimestrale : public TfrmRiepPeriodo {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
    // The key of the last find-next, shared by every quarterly summary and
    // emptied at each build.
    static QString UltimaChiave;
};

extern TfrmRiepTrimestrale* frmRiepTrimestrale;

namespace output {
// The receipt form's quarterly-summary command: a fresh window owned by
// `owner` with `anno` (trimmed) in its lblAnno, shown modally and freed.
void ApriRiepTrimestrale(QWidget* owner, const QString& anno);
}  // namespace output
