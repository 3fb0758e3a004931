#pragma once
// The customer card: one customer of "Clienti.pro" at a time, with personal
// data, address, contacts, bank and card data, identity document, customer
// code and the instalment purchase. It blanks itself for a new customer,
// saves (appending a new card or rewriting the one shown) after its input
// checks, browses the archive, prints the card, opens the identifier
// checks, the mail program, the customer's folder and the attachments
// dialog, and the search, instalments and export windows.

#include "customers/schedacliente.h"
#include "platform/comboedit.h"
#include "platform/controllore_scheda.h"
#include "platform/widgets.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <type_traits>

class QFrame;
class QLabel;
namespace platform {
class Report;
class TInfoStrip;
}

// The edits of the card, by field name (record order, which is also the
// Return and tab order).
#define TALVERO_EDIT_CLIENTE(X)                                                                   \
    X(Cognome) X(Nome) X(CodFisc) X(Sesso) X(DataNasc) X(ComuneNasc) X(ProvNasc) X(Iva)           \
    X(Indirizzo) X(Cap) X(ComuneRes) X(ProvRes) X(Stato) X(Familiari) X(Recapito) X(TelCasa)      \
    X(TelCel) X(TelUff) X(Fax) X(Email) X(Qualifiche) X(Professione) X(Iban) X(Intestatario)      \
    X(Banca) X(Carta) X(ScadeCarta) X(Prodotti) X(Pagamento) X(Note) X(TipoDoc) X(NumDoc)         \
    X(EnteRil) X(DataRil) X(DataSca) X(Codice) X(Categoria) X(Zona) X(Acquisto) X(Decorrenza)     \
    X(Scadenza) X(Preavviso) X(Totale) X(Frazionamento) X(Rata)

// The image buttons that write a hint into the info strip.
#define TALVERO_PULSANTI_CLIENTE(X)                                                              \
    X(cmdNuovo) X(cmdSalva) X(cmdTrova) X(cmdCartella) X(cmdFile) X(cmdStampa) X(cmdPrimo)       \
    X(cmdIndietro) X(cmdAvanti) X(cmdUltimo) X(cmdEsporta) X(cmdScaduti) X(cmdGuida) X(cmdEsci)  \
    X(btnCodFisc) X(btnIva) X(btnEmail) X(btnIban) X(btnCarta)

namespace customers {
// The control of an edit field: the two province edits are combo edits.
template <int C>
using TipoEdit = std::conditional_t<C == cProvNasc || C == cProvRes, platform::TComboEdit, platform::TEdit>;
}  // namespace customers

class TfrmAnagrafica : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget* parent = nullptr);
    ~TfrmAnagrafica() override;

    // --- layout ---
    QWidget* panContainer;
    QFrame* shpNuovo;
    QFrame* shpFile;
    QFrame* shpStampa;
    QFrame* shpRecord;
    QFrame* shpRiepiloghi;
    QFrame* shpEsci;
    QFrame* panRecord;
    QFrame* shpSezione01;
    QFrame* shpSezione02;
    QFrame* shpSepara01;
    QFrame* shpSepara02;
    QFrame* shpSepara03;
    QFrame* shpSepara04;
    QFrame* shpInfo;
    QLabel* panInfo;

    // --- edits and their highlights ---
#define TALVERO_MEMBRI(N)                           \
    customers::TipoEdit<customers::c##N>* txt##N;   \
    platform::THighlight* eff##N;
    TALVERO_EDIT_CLIENTE(TALVERO_MEMBRI)
#undef TALVERO_MEMBRI

    // --- buttons ---
#define TALVERO_PULSANTE(N) platform::TButton* N;
    TALVERO_PULSANTI_CLIENTE(TALVERO_PULSANTE)
#undef TALVERO_PULSANTE
    QLabel* lblPosizione;  // 1-based position of the card shown; empty for a new one

    // --- hidden attachments (paths and descriptions) ---
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;

    // --- handlers ---
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormMouseMove();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    void cmdGuidaClick();
    void cmdStampaClick();
    void cmdTrovaClick();
    void cmdScadutiClick();
    void cmdEsportaClick();
    void cmdCartellaClick();
    void cmdFileClick();
    void btnCodFiscClick();
    void btnIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

#define TALVERO_HANDLERS(N)                                                          \
    void txt##N##Enter() { CampoEnter(customers::c##N); }                             \
    void txt##N##Exit() { CampoExit(customers::c##N); }                               \
    void txt##N##KeyDown(int& key, QChar& ch) { CampoKeyDown(customers::c##N, key, ch); }
    TALVERO_EDIT_CLIENTE(TALVERO_HANDLERS)
#undef TALVERO_HANDLERS
    void txtCodFiscKeyUp() { CampoKeyUp(customers::cCodFisc); }
    void txtSessoKeyUp() { CampoKeyUp(customers::cSesso); }
    void txtProvNascKeyUp() { CampoKeyUp(customers::cProvNasc); }
    void txtProvResKeyUp() { CampoKeyUp(customers::cProvRes); }
    void txtIbanKeyUp() { CampoKeyUp(customers::cIban); }
    void txtEmailKeyUp() { CampoKeyUp(customers::cEmail); }

#define TALVERO_MOUSEMOVE(N) \
    void N##MouseMove() { Suggerimento(N); }
    TALVERO_PULSANTI_CLIENTE(TALVERO_MOUSEMOVE)
#undef TALVERO_MOUSEMOVE

    // --- record and controls ---
    // The edit of one of the 45 edit fields (nullptr for the attachment fields).
    platform::TEdit* Edit(int campo) const { return campo < customers::kNumEdit ? m_edit[campo] : nullptr; }
    // The control of a field: its edit, or its hidden label.
    QString TestoCampo(int campo) const;
    void SetTestoCampo(int campo, const QString& testo);
    customers::TSchedaCliente SchedaDaControlli() const;
    void ControlliDaScheda(const customers::TSchedaCliente& scheda);
    // Shows a record read at `posizione` (1-based): the search and the
    // instalments list use it to bring a customer back.
    void CaricaScheda(const customers::TSchedaCliente& scheda, int posizione);
    // The edit that Return moves to from a field's edit.
    platform::TEdit* ProssimoCampo(int campo) const;

    // The printout "Scheda informativa" filled from the card as it stands
    // (prepared, not printed).
    std::unique_ptr<platform::Report> SchedaInformativa() const;
    // The e-mail target: "mailto:" and the trimmed address, percent-encoded.
    static QString DestinatarioEmail(const QString& indirizzo);

    // The hint of an image button ("" for other controls).
    static QString TestoSuggerimento(const QString& nomeControllo);
    // The help topic.
    static QString TitoloGuida();
    static QStringList ParagrafiGuida();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Costruisci();
    platform::TEdit* NuovoCampo(QWidget* parent, int campo, const QString& etichetta, int x, int y, int w);
    void CampoEnter(int campo);
    void CampoExit(int campo);
    void CampoKeyDown(int campo, int& key, QChar& ch);
    void CampoKeyUp(int campo);
    void Suggerimento(platform::TButton* pulsante);
    void SchedaVuota();
    // A failed save check: its message in its box, the focus on its field
    // (none: the focus stays).
    void Rifiuta(platform::MsgKind tipo, const QString& messaggio, platform::TEdit* fuoco);

    std::array<platform::TEdit*, customers::kNumEdit> m_edit{};
    std::array<platform::THighlight*, customers::kNumEdit> m_eff{};
    std::array<QLabel*, 6> m_allegati{};
    platform::TInfoStrip* m_info = nullptr;
    platform::ControlloreScheda<customers::TSchedaCliente> m_archivio;
};

extern TfrmAnagrafica* frmAnagrafica;
