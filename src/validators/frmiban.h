#pragma once
// IBAN check: ISO 13616 check digits (MOD 97-10), for Italian IBANs of 27
// characters.

#include "validators/frmcontrollo.h"

class TfrmIban : public TfrmControllo {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner = nullptr);

    platform::TEdit* txtIban = nullptr;

    void FormCreate();
    void txtIbanKeyDown(int& key, QChar& ch);
    void txtIbanKeyUp();
    void btnControllaClick() override;
};

extern TfrmIban* frmIban;
