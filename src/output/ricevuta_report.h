#pragma once
// The two-copy receipt page: one A4 landscape sheet with the customer's
// copy on the left and the issuer's copy on the right, both filled with
// the same texts from the receipt shown on the receipt form.

#include "platform/report.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace output {

constexpr int kRigheRicevuta = 30;

// The receipt as the receipt form shows it: every text as displayed,
// untrimmed (the fill trims them).
struct RicevutaStampa {
    QString NumRic, Data;
    QString Cliente, ViaCliente, CapCliente, CittaCliente, ProvCliente, CodFiscCliente, IvaCliente;
    QString Riferimenti, Pagamento, Banca;
    QString Ditta, ViaDitta, CapDitta, CittaDitta, ProvDitta, CodFiscDitta, IvaDitta, Libero01, Libero02;
    QString Note;
    std::array<QString, kRigheRicevuta> Desc, Prezzo;
    QString TotCorrispettivi, Acconti, Tassa, Totale;
};

// What one filled memo receives. `memo` is the memo's name without the
// copy suffix ("txtNumRic" for txtNumRic_A and txtNumRic_B); `bold` marks
// the texts printed inside the fixed bold wrapper.
struct TestoMemo {
    QString memo;
    QString text;
    bool bold = false;
};

// The 80 texts of one copy, in fill order: number, date, customer lines,
// references, payment, bank, issuer lines, free fields, notes,
// descriptions 01-30, amounts 01-30, the four totals.
std::vector<TestoMemo> TestiRicevuta(const RicevutaStampa& r);

// The design `repDuplice` (report name "Ricevuta"). The print and preview
// designs tint the boxes behind number and date; the PDF design leaves
// them unfilled.
std::unique_ptr<platform::Report> CreaReportRicevuta(bool numeroColorato);

// Puts the logo into both copies' pictures and the texts into copy A's
// memos, then copy B's.
void RiempiRicevuta(platform::Report& report, const RicevutaStampa& r, const QImage& logo);

// The receipt shown on the receipt form `frmRicevute` (empty when the form
// does not exist).
RicevutaStampa RicevutaDaForm();

}  // namespace output
