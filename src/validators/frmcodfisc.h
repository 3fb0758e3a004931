#pragma once
// Fiscal code check: sixteen characters whose last one is the check letter
// of the first fifteen.

#include "validators/frmcontrollo.h"

class TfrmCodFisc : public TfrmControllo {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner = nullptr);

    platform::TEdit* txtCodFisc = nullptr;

    void FormCreate();
    void txtCodFiscKeyDown(int& key, QChar& ch);
    void txtCodFiscKeyUp();
    void btnControllaClick() override;
};

extern TfrmCodFisc* frmCodFisc;
