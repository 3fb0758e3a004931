#pragma once
// The receipt form: one receipt of the open year's archive at a time, with
// the issuer, the customer, the receipt's number and date, 30 item lines on
// three pages, deposits, stamp duty, totals and the paid flag. It numbers
// new receipts, computes the totals, saves (appending a new receipt or
// rewriting the one shown) and browses the archive. The issuer's data and
// the stamp duty come from "Talvero.ini" when the form is shown and go back
// there when it closes.

#include "platform/controllore_scheda.h"
#include "platform/widgets.h"
#include "receipts/comboedit.h"
#include "receipts/schedaricevuta.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
namespace platform {
class TInfoStrip;
}

// The 30 item lines: two-digit name, line number.
#define TALVERO_RIGHE(X)                                                                       \
    X(01, 1) X(02, 2) X(03, 3) X(04, 4) X(05, 5) X(06, 6) X(07, 7) X(08, 8) X(09, 9) X(10, 10) \
    X(11, 11) X(12, 12) X(13, 13) X(14, 14) X(15, 15) X(16, 16) X(17, 17) X(18, 18) X(19, 19)  \
    X(20, 20) X(21, 21) X(22, 22) X(23, 23) X(24, 24) X(25, 25) X(26, 26) X(27, 27) X(28, 28)  \
    X(29, 29) X(30, 30)

// The edits outside the item lines, by their field name.
#define TALVERO_CAMPI(X)                                                                        \
    X(NumRic) X(Data) X(Ditta) X(ViaDitta) X(CapDitta) X(CittaDitta) X(ProvDitta) X(IvaDitta)   \
    X(CodFiscDitta) X(Libero01) X(Libero02) X(Cliente) X(ViaCliente) X(CapCliente)              \
    X(CittaCliente) X(ProvCliente) X(IvaCliente) X(CodFiscCliente) X(Riferimenti) X(Pagamento) \
    X(Banca) X(Note) X(Acconti) X(Tassa)

// The image buttons and buttons that write a hint into the info strip.
#define TALVERO_PULSANTI(X)                                                                    \
    X(cmdNuovo) X(cmdSalva) X(cmdTrova) X(cmdSospese) X(cmdImporta) X(cmdAnteprima)            \
    X(cmdStampa) X(cmdPDF) X(cmdPrimo) X(cmdIndietro) X(cmdAvanti) X(cmdUltimo)                \
    X(cmdNumerazione) X(cmdEsporta) X(cmdRiepMensile) X(cmdRiepTrimestrale) X(cmdRiepAnnuale) \
    X(cmdGuida) X(cmdEsci) X(cmdCalcola) X(btnLogo) X(btnCancDitta) X(btnIvaDitta)             \
    X(btnIvaCliente) X(btnCodFiscDitta) X(btnCodFiscCliente) X(impOggi) X(imgAvanti_A)         \
    X(imgAvanti_B) X(imgIndietro_B) X(imgIndietro_C)

class TfrmRicevute : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRicevute(QWidget* parent = nullptr);

    // --- layout ---
    QWidget* panContainer;
    QFrame* panDitta;
    QFrame* panCliente;
    QFrame* panNumRicevuta;
    QFrame* grpPage01;
    QFrame* grpPage02;
    QFrame* grpPage03;
    QFrame* panTotali;
    QFrame* shpInfo;
    QLabel* panInfo;

    // --- issuer ---
    platform::TEdit* txtDitta;
    platform::TEdit* txtViaDitta;
    platform::TEdit* txtCapDitta;
    platform::TEdit* txtCittaDitta;
    receipts::TComboEdit* txtProvDitta;
    platform::TEdit* txtIvaDitta;
    platform::TEdit* txtCodFiscDitta;
    platform::TEdit* txtLibero01;
    platform::TEdit* txtLibero02;
    // --- customer ---
    platform::TEdit* txtCliente;
    platform::TEdit* txtViaCliente;
    platform::TEdit* txtCapCliente;
    platform::TEdit* txtCittaCliente;
    receipts::TComboEdit* txtProvCliente;
    platform::TEdit* txtIvaCliente;
    platform::TEdit* txtCodFiscCliente;
    platform::TEdit* txtNote;
    // --- receipt ---
    platform::TEdit* txtNumRic;
    platform::TEdit* txtData;
    platform::TEdit* txtRiferimenti;
    platform::TEdit* txtPagamento;
    platform::TEdit* txtBanca;
    // --- totals ---
    QLabel* txtTotCorrispettivi;
    platform::TEdit* txtAcconti;
    platform::TEdit* txtTassa;
    QLabel* txtTotale;
    QCheckBox* chkSaldata;

    // --- focus highlights of the edits outside the item lines ---
#define TALVERO_EFF(N) platform::THighlight* eff##N;
    TALVERO_CAMPI(TALVERO_EFF)
#undef TALVERO_EFF

    // --- item lines ---
#define TALVERO_RIGA_MEMBRI(NN, K)     \
    platform::TEdit* txtDesc##NN;      \
    platform::TEdit* txtPrezzo##NN;    \
    platform::THighlight* effDesc##NN; \
    platform::THighlight* effPrezzo##NN; \
    platform::TButton* impMag##NN;
    TALVERO_RIGHE(TALVERO_RIGA_MEMBRI)
#undef TALVERO_RIGA_MEMBRI
    platform::TButton* imgIndietro_A;  // no action: page 1 is the first
    platform::TButton* imgAvanti_C;    // no action: page 3 is the last

    // --- toolbar and panel buttons ---
#define TALVERO_PULSANTE(N) platform::TButton* N;
    TALVERO_PULSANTI(TALVERO_PULSANTE)
#undef TALVERO_PULSANTE
    QLabel* lblPosizione;  // 1-based position of the receipt shown; empty for a new one

    // --- hidden state ---
    QLabel* lblFile;    // path of the open year's archive
    QLabel* lblAnno;    // the year
    QLabel* lblInizio;  // numbering rules, read by "Nuovo"
    QLabel* lblSolare;

    // --- handlers ---
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormMouseMove();
    void subNuovoRecord();

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdCalcolaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void impOggiClick();
    void btnCancDittaClick();
    void imgAvanti_AClick();
    void imgAvanti_BClick();
    void imgIndietro_BClick();
    void imgIndietro_CClick();

    // Buttons that open windows of other areas.
    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdImportaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
    void cmdRiepMensileClick();
    void cmdRiepTrimestraleClick();
    void cmdRiepAnnualeClick();
    void btnLogoClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();

#define TALVERO_CAMPO_HANDLERS(N)                                                    \
    void txt##N##Enter() { CampoEnter(receipts::c##N); }                              \
    void txt##N##Exit() { CampoExit(receipts::c##N); }                                \
    void txt##N##KeyDown(int& key, QChar& ch) { CampoKeyDown(receipts::c##N, key, ch); }
    TALVERO_CAMPI(TALVERO_CAMPO_HANDLERS)
#undef TALVERO_CAMPO_HANDLERS
    void txtCodFiscDittaKeyUp() { CampoKeyUp(receipts::cCodFiscDitta); }
    void txtCodFiscClienteKeyUp() { CampoKeyUp(receipts::cCodFiscCliente); }
    void txtProvDittaKeyUp() { CampoKeyUp(receipts::cProvDitta); }
    void txtProvClienteKeyUp() { CampoKeyUp(receipts::cProvCliente); }

#define TALVERO_RIGA_HANDLERS(NN, K)                                                           \
    void txtDesc##NN##Enter() { CampoEnter(receipts::CampoDesc(K)); }                          \
    void txtDesc##NN##Exit() { CampoExit(receipts::CampoDesc(K)); }                            \
    void txtDesc##NN##KeyDown(int& key, QChar& ch) { CampoKeyDown(receipts::CampoDesc(K), key, ch); } \
    void txtPrezzo##NN##Enter() { CampoEnter(receipts::CampoPrezzo(K)); }                      \
    void txtPrezzo##NN##Exit() { CampoExit(receipts::CampoPrezzo(K)); }                        \
    void txtPrezzo##NN##KeyDown(int& key, QChar& ch) { CampoKeyDown(receipts::CampoPrezzo(K), key, ch); } \
    void impMag##NN##Click() { ImportaArticolo(K); }                                           \
    void impMag##NN##MouseMove() { Suggerimento(impMag##NN); }
    TALVERO_RIGHE(TALVERO_RIGA_HANDLERS)
#undef TALVERO_RIGA_HANDLERS

#define TALVERO_MOUSEMOVE(N) \
    void N##MouseMove() { Suggerimento(N); }
    TALVERO_PULSANTI(TALVERO_MOUSEMOVE)
#undef TALVERO_MOUSEMOVE

    // --- record and controls ---
    // The control of a field (an edit, or a label for the two totals).
    QWidget* Controllo(int campo) const { return m_campi[campo]; }
    QString TestoCampo(int campo) const;
    void SetTestoCampo(int campo, const QString& testo);
    platform::TEdit* Desc(int riga) const { return m_desc[riga - 1]; }
    platform::TEdit* Prezzo(int riga) const { return m_prezzo[riga - 1]; }
    // The receipt on screen as a record (texts as they stand, paid box).
    receipts::TSchedaRicevuta SchedaDaControlli() const;
    // Shows a record: every text field into its control, the paid box ticked
    // for "Sì" and cleared otherwise. Page and focus stay as they are.
    void ControlliDaScheda(const receipts::TSchedaRicevuta& scheda);
    // Shows a record read from the archive at `posizione` (1-based); the
    // receipt lists use it to bring a receipt back.
    void CaricaScheda(const receipts::TSchedaRicevuta& scheda, int posizione);
    // The page of item lines on screen (1 to 3).
    int PaginaVisibile() const;

    // The hint of an image button or button ("" for other controls).
    static QString TestoSuggerimento(const QString& nomeControllo);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Costruisci();
    platform::TEdit* NuovoCampo(QWidget* parent, int campo, const QString& etichetta, int x, int y,
                                int w, bool conEtichetta = true);
    void CampoEnter(int campo);
    void CampoExit(int campo);
    void CampoKeyDown(int campo, int& key, QChar& ch);
    void CampoKeyUp(int campo);
    QWidget* ProssimoCampo(int campo) const;
    void Suggerimento(platform::TButton* pulsante);
    void MostraPagina(int pagina);
    // Puts the focus on a field's edit, showing the page of an item line.
    void MettiFuoco(int campo);
    void ImportaArticolo(int riga);
    // Applies the amount edits' exit rule to all 32 amounts.
    void NormalizzaImporti();
    // Runs the totals; false when an amount is not a number.
    bool Calcola();
    // The field whose edit has the focus, -1 for none.
    int CampoConFuoco() const;

    std::array<QWidget*, receipts::kNumCampi> m_campi{};
    std::array<platform::THighlight*, receipts::kNumCampi> m_eff{};
    std::array<platform::TEdit*, receipts::kRighe> m_desc{};
    std::array<platform::TEdit*, receipts::kRighe> m_prezzo{};
    std::array<platform::TButton*, receipts::kRighe> m_mag{};
    platform::TInfoStrip* m_info = nullptr;  // holds shpInfo and panInfo
    // "Salva" and the four browse buttons over the year's archive.
    platform::ControlloreScheda<receipts::TSchedaRicevuta> m_archivio;
};

extern TfrmRicevute* frmRicevute;
