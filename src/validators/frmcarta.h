#pragma once
// Credit card check: the Luhn check digit over all the digits of the
// number, and the card's brand from its first two digits.

#include "validators/frmcontrollo.h"

class TfrmCarta : public TfrmControllo {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner = nullptr);

    platform::TEdit* txtNumero = nullptr;

    void FormCreate();
    void txtNumeroKeyDown(int& key, QChar& ch);
    void txtNumeroKeyUp();
    void btnControllaClick() override;
};

extern TfrmCarta* frmCarta;
