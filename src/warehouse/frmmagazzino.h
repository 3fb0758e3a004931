#pragma once
// The item card: one product or service of "Magazzino.pro" at a time. It
// edits the 20 fields of the card (code, kind, brand, model, supplier,
// stock, cost, prices...), keeps the four extra fields and the three
// attachments in hidden labels, computes the price with VAT, the net price
// and the value of the stock in exact decimals, saves (appending a new item
// or rewriting the one shown), duplicates, browses, prints the card, saves
// it as "Articolo.pdf", searches the web for brand and model and opens the
// windows that work beside it.

#include "platform/controllore_scheda.h"
#include "platform/report.h"
#include "platform/widgets.h"
#include "warehouse/schedamagazzino.h"

#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QLabel;
namespace platform {
class TInfoStrip;
}

// The 20 edits in the card's order (also the order of the Return key).
#define TALVERO_MAG_EDIT(X)                                                                                   \
    X(Codice) X(Tipologia) X(Marca) X(Modello) X(Descrizione) X(Accessori) X(Fornitore) X(Recapiti) X(Data) \
    X(Documento) X(Ordine) X(Giacenza) X(Sottoscorta) X(Costo) X(Valore) X(Prezzo) X(PercIva)             \
    X(Prezzo_con_Iva) X(Collocazione) X(Note)

// The buttons and image buttons that write a hint into the info strip.
#define TALVERO_MAG_PULSANTI(X)                                                                              \
    X(cmdNuovo) X(cmdDuplica) X(cmdFile) X(cmdSalva) X(cmdTrova) X(cmdStampa) X(cmdPDF) X(cmdWeb)         \
    X(cmdSottoscorta) X(cmdEsporta) X(cmdGuida) X(cmdEsci) X(cmdPrimo) X(cmdIndietro) X(cmdAvanti)         \
    X(cmdUltimo) X(btnAggiungi) X(btnSottrai) X(btnValore) X(btnCalcola) X(btnScorpora) X(btnPneumatici)

class TfrmMagazzino : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget* parent = nullptr);
    ~TfrmMagazzino() override;

    // --- layout ---
    QWidget* panContainer;
    QFrame* shpSezione01;
    QFrame* shpSezione02;
    QFrame* shpSezione03;
    QFrame* shpSezione04;
    QFrame* panControlli;
    QFrame* panFrecce;
    QFrame* shpInfo;
    QLabel* panInfo;

    // --- edits and their highlights ---
#define TALVERO_MAG_MEMBRI(N) \
    platform::TEdit* txt##N;  \
    platform::THighlight* eff##N;
    TALVERO_MAG_EDIT(TALVERO_MAG_MEMBRI)
#undef TALVERO_MAG_MEMBRI
    QLabel* lblPezzi;    // "pezzi rimasti." after the minimum stock
    QLabel* lblPercento; // "%" after the VAT rate

    // --- buttons ---
#define TALVERO_MAG_PULSANTE(N) platform::TButton* N;
    TALVERO_MAG_PULSANTI(TALVERO_MAG_PULSANTE)
#undef TALVERO_MAG_PULSANTE
    QLabel* lblPosizione;  // 1-based position of the item shown; empty for a new one

    // --- hidden fields of the record ---
    QLabel* memConsumo;
    QLabel* memAderenza;
    QLabel* memRumore;
    QLabel* memOnde;
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;
    QLabel* lblCartella;
    QLabel* lblCartellaDesc;

    // --- the printed card and its PDF export ---
    std::unique_ptr<platform::Report> repScheda;
    platform::PdfExport pdfScheda;

    // --- handlers ---
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormMouseMove();
    void subNuovoRecord();

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    void cmdGuidaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdWebClick();
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdSottoscortaClick();
    void cmdEsportaClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnPneumaticiClick();
    void btnValoreClick();
    void btnCalcolaClick();
    void btnScorporaClick();

#define TALVERO_MAG_HANDLERS(N)                                               \
    void txt##N##Enter() { CampoEnter(warehouse::c##N); }                      \
    void txt##N##Exit() { CampoExit(warehouse::c##N); }                        \
    void txt##N##KeyDown(int& key, QChar& ch) { CampoKeyDown(warehouse::c##N, key, ch); }
    TALVERO_MAG_EDIT(TALVERO_MAG_HANDLERS)
#undef TALVERO_MAG_HANDLERS

#define TALVERO_MAG_MOUSEMOVE(N) \
    void N##MouseMove() { Suggerimento(N); }
    TALVERO_MAG_PULSANTI(TALVERO_MAG_MOUSEMOVE)
#undef TALVERO_MAG_MOUSEMOVE

    // --- record and controls ---
    // The control of a record field (an edit or a hidden label).
    QWidget* Controllo(int campo) const { return m_controlli[campo]; }
    // The edit of a field (nullptr for the hidden labels).
    platform::TEdit* Edit(int campo) const;
    QString Testo(int campo) const;
    void SetTesto(int campo, const QString& testo);
    // The card on screen as a record (texts as they stand).
    warehouse::TSchedaMagazzino SchedaDaControlli() const;
    // Shows a record: every field trimmed into its control; focus stays.
    void ControlliDaScheda(const warehouse::TSchedaMagazzino& scheda);
    // Shows a record read at `posizione` (1-based): the item search and
    // the under-stock list bring an item back through it.
    void CaricaScheda(const warehouse::TSchedaMagazzino& scheda, int posizione);
    // The 24 values of the printed card, as the card shows them.
    std::array<QString, 24> ValoriStampa() const;

    // The hint of a button or image button ("" for other controls).
    static QString TestoSuggerimento(const QString& nomeControllo);
    // The web search address for a brand and a model (both trimmed by the
    // caller): brand, one blank and model, percent-encoded as one query
    // value.
    static QString IndirizzoRicerca(const QString& marca, const QString& modello);
    // The help topic of the card.
    static QString TitoloGuida();
    static QStringList ParagrafiGuida();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Costruisci();
    void CampoEnter(int campo);
    void CampoExit(int campo);
    void CampoKeyDown(int campo, int& key, QChar& ch);
    QWidget* ProssimoCampo(int campo) const;
    void Suggerimento(platform::TButton* pulsante);
    // Puts the focus on a field's edit.
    void MettiFuoco(int campo);
    // The three calculators; each shows its own message when it fails and
    // then changes nothing. True when the card was updated.
    bool CalcolaPrezzo();
    bool CalcolaScorporo();
    bool CalcolaValore();
    // A calculator's result, written whole into its field: false (after a
    // message naming the field, with the focus there) when the field
    // cannot store it.
    bool RisultatoEntra(int campo);
    // Empties the attachments and the two reserved fields.
    void SvuotaAllegati();

    std::array<QWidget*, warehouse::kNumCampiMagazzino> m_controlli{};
    std::array<platform::THighlight*, warehouse::kNumCampiMagazzino> m_eff{};
    platform::TInfoStrip* m_info = nullptr;  // holds shpInfo and panInfo
    // "Salva", "Duplica" and the four browse buttons over "Magazzino.pro".
    platform::ControlloreScheda<warehouse::TSchedaMagazzino> m_archivio;
};

extern TfrmMagazzino* frmMagazzino;
