#pragma once
// The unpaid receipts: every receipt of the open year's archive whose paid
// flag reads "No", one receipt line each in file order, with find-next,
// print and a double click that brings the receipt back into the receipt
// form. The receipt form opens it as a fresh modal window it owns
// (ApriSospese); such a window builds its list while it is created. The
// instance made at start-up has no owner and reads no archive.

#include "platform/elenco_immediato.h"

class TfrmSospese : public TfrmElencoImmediato {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget* owner = nullptr);

    // The key of the last find-next, shared by every unpaid list and
    // emptied each time one builds its list.
    static QString UltimaChiave;

protected:
    std::vector<elenco::RigaElenco> Elenca() override;
    void Richiama(int posizione, const QString& riga) override;
};

extern TfrmSospese* frmSospese;

namespace receipts {
// The receipt form's unpaid-receipts command: a fresh list owned by
// `owner`, shown modally and freed.
void ApriSospese(QWidget* owner);
}  // namespace receipts
