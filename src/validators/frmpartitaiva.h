#pragma once
// VAT number check: eleven digits whose last one checks the first ten; for
// a valid number the dialog also names the VAT office that issued it.

#include "validators/frmcontrollo.h"

class TfrmPartitaIva : public TfrmControllo {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner = nullptr);

    QFrame* shpCodFisc = nullptr;  // gradient band behind the input
    platform::TEdit* txtPartitaIva = nullptr;

    void FormCreate();
    void txtPartitaIvaKeyDown(int& key, QChar& ch);
    void btnControllaClick() override;
};

extern TfrmPartitaIva* frmPartitaIva;
