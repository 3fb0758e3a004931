#pragma once
// The yearly summary: every receipt of the open year with its totals. The
// receipt form opens it as a fresh modal window it owns
// (ApriRiepAnnuale); such a window takes the year from the receipt form and
// builds the summary while it is created. The instance made at start-up
// has no owner and reads no archive.

#include "output/frmriepilogo.h"

class TfrmRiepAnnuale : public TfrmRiepilogo {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget* owner = nullptr);
    // The key of the last find-next, shared by every yearly summary and
    // emptied at each build.
    static QString UltimaChiave;

    // Builds the summary of the receipt form's year (only in a window that
    // has an owner).
    void FormCreate();
};

extern TfrmRiepAnnuale* frmRiepAnnuale;

namespace output {
// The receipt form's yearly-summary command: a fresh window owned by
// `owner`, shown modally and freed.
void ApriRiepAnnuale(QWidget* owner);
}  // namespace output
