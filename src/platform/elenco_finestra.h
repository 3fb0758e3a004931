#pragma once
// The list window every list of the program is built on: one fixed-width
// line per record in `lstRecords`, a find box with find-next that wraps
// around and remembers its key (`UltimaChiave`, one per window class, kept
// outside the window), the count sentence, printing through the list
// report "Riepilogo dati", and the reload of the record of a double-clicked
// line into its work form.
//
// A window derived from it states only what is its own: how its lines are
// made and which records it lists (it hands them to MostraRighe), its print
// title, count sentence, sort and reload target (Richiama). Each line keeps
// the position of its record in the archive, so a reload always finds the
// record the line was made from, also when two records give the same line.

#include "common/elenco.h"
#include "platform/dialogs.h"
#include "platform/report.h"
#include "platform/widgets.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QVBoxLayout;

class TfrmElenco : public QDialog {
    Q_OBJECT
public:
    // What a list window states for itself.
    struct Impostazioni {
        QString titoloStampa;       // title of the printed list
        bool ordinato = false;      // sorted list, or file order
        int larghezzaRighe = 1400;  // item width, in pixels
        // Box of the empty-list answer of find-next.
        platform::MsgKind boxListaVuota = platform::MsgKind::Plain;
        bool invioSuTrova = true;   // Return in the find box focuses btnTrova
        bool richiama = false;      // a double click reloads the line's record
        QString rigo03;             // text of lblRigo03 (none when empty)
    };

    // The settings of a list whose lines bring their record back into its
    // work form on a double click.
    static Impostazioni Richiamo(const QString& titoloStampa, bool ordinato, int larghezzaRighe = 1400);

    ~TfrmElenco() override;

    // --- shared components (on panContainer) ---
    QWidget* panContainer;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;  // only on windows whose lines act on a click; else nullptr
    platform::TEdit* txtTrova;
    platform::TButton* btnTrova;
    QListWidget* lstRecords;
    platform::TButton* btnStampa;
    std::unique_ptr<platform::Report> frxReport;  // the list report "Riepilogo dati"

    // --- shared handlers ---
    void btnTrovaClick();
    // Return moves the focus to btnTrova (on the windows that ask for it).
    void txtTrovaKeyDown(int& key, QChar& ch);
    void btnStampaClick();
    // Loads the record of the selected line into its work form, then closes.
    void lstRecordsDblClick();
    // Empties the list when the window closes.
    virtual void FormClose();

    // --- the list ---
    // Replaces the list with `righe` (sorted first when the window sorts),
    // each line keeping its record's position, then writes the count
    // sentence.
    void MostraRighe(std::vector<elenco::RigaElenco> righe);
    int NumeroRighe() const;
    QStringList Righe() const;
    // The selected line (-1 when none) and the position its record has in the archive.
    int RigaSelezionata() const;
    int Posizione(int riga) const;
    // Empties the remembered key and the find box.
    void AzzeraRicerca();
    // The width every line is given (at least the window's item width, so
    // a long line scrolls sideways instead of wrapping or being cut).
    int LarghezzaRighe() const { return m_larghezzaRighe; }

protected:
    TfrmElenco(QWidget* owner, QString& ultimaChiave, const Impostazioni& impostazioni);

    // Where the count sentence goes and its pattern ("%1" is the number).
    void ImpostaConteggio(QLabel* etichetta, const QString& modello);
    // The instructions, the find row and the list, ready for the window's layout.
    QVBoxLayout* LayoutElenco();
    // Gives the window its title and fixed size and lays the list panel
    // over the whole of it, with the instructions, the find row and the
    // list; returns the panel's layout for what goes under the list.
    QVBoxLayout* DisponiFinestra(const QString& titolo, QSize dimensioni);
    // "Chiudi" on the list panel, as large as "Stampa".
    platform::TButton* PulsanteChiudi();

    // No button of the window is its default one: Return moves between the
    // criteria or finds, and presses only a button that has the focus.
    void showEvent(QShowEvent* e) override;

    // The printed title and memo lines (the list's lines by default).
    virtual QString TitoloStampa() const;
    virtual QStringList RigheStampa() const;
    // Loads the record at `posizione` (1-based), whose line is `riga`, into
    // the work form. Any exception leaves the form as it is and the window
    // closes all the same.
    virtual void Richiama(int posizione, const QString& riga);

    void done(int r) override;

    QString& m_ultimaChiave;
    Impostazioni m_impostazioni;

private:
    QLabel* m_conteggio = nullptr;
    QString m_modelloConteggio;
    int m_larghezzaRighe = 1400;
};
