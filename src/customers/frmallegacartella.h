#pragma once
// The attachments dialog: three files attached to a card, each a full path
// and a description. The customer card and the item card both open it; it
// writes its result back into the hidden labels of the card that opened
// it, which that card hands over when it opens the dialog (the labels its
// "Salva" then stores). The record on disk changes only when the card is
// saved; "Annulla" discards every change.

#include "platform/widgets.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QFrame;
class QLabel;

namespace customers {

// Most characters (Windows-1252 bytes) an attachment path or description
// holds in a record.
constexpr int kCapacitaAllegato = 250;

// Where "Applica e chiudi" writes: the opening card's hidden labels of the
// three paths and of the three descriptions (slot 1 first), and what the
// card wants done after they changed (may be empty). A label left null is
// not written.
struct DestinazioneAllegati {
    std::array<QLabel*, 3> file{};
    std::array<QLabel*, 3> desc{};
    std::function<void()> applicati;
};

// Opens the dialog for a card: a fresh dialog owned by `owner`, with the
// caller tag `tag` ("anagrafica" or "magazzino"), the slots filled from the
// card's labels (blanks removed), shown modally and freed.
void ApriAllegaCartella(QWidget* owner, const QString& tag, const DestinazioneAllegati& destinazione);

// The refusals of a chosen file whose path a record cannot hold.
QString MsgPercorsoTroppoLungo();
QString MsgPercorsoNonArchiviabile();

}  // namespace customers

class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner = nullptr,
                                customers::DestinazioneAllegati destinazione = {});

    QLabel* lblMemory;  // caller tag: "anagrafica" or "magazzino"
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;
    QFrame* shpFile01;
    QFrame* shpFile02;
    QFrame* shpFile03;
    platform::TEdit* txtFile01;
    platform::TEdit* txtFile02;
    platform::TEdit* txtFile03;
    platform::TImage* imgCancella01;
    platform::TImage* imgCancella02;
    platform::TImage* imgCancella03;
    platform::TButton* btnSfoglia01;
    platform::TButton* btnSfoglia02;
    platform::TButton* btnSfoglia03;
    platform::TButton* btnApri01;
    platform::TButton* btnApri02;
    platform::TButton* btnApri03;
    platform::TEdit* txtDesc01;
    platform::TEdit* txtDesc02;
    platform::TEdit* txtDesc03;
    platform::TButton* btnApplica;
    platform::TButton* btnAnnulla;

    // The controls of slot 1 to 3.
    platform::TEdit* File(int slot) const { return m_file[slot - 1]; }
    platform::TEdit* Desc(int slot) const { return m_desc[slot - 1]; }
    platform::TButton* Sfoglia(int slot) const { return m_sfoglia[slot - 1]; }
    platform::TButton* Apri(int slot) const { return m_apri[slot - 1]; }
    platform::TImage* Cancella(int slot) const { return m_cancella[slot - 1]; }

    // Puts a chosen file's path into a slot. A path that a record cannot
    // hold (longer than 250 Windows-1252 characters, or with a character
    // Windows-1252 has no code for) is refused with a warning and the slot
    // keeps its path. True when the path was taken.
    bool ScegliFile(int slot, const QString& percorso);

    // --- handlers (the three members of a family differ only in the slot) ---
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void txtFileChange(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    customers::DestinazioneAllegati m_destinazione;
    std::array<platform::TEdit*, 3> m_file{};
    std::array<platform::TEdit*, 3> m_desc{};
    std::array<platform::TButton*, 3> m_sfoglia{};
    std::array<platform::TButton*, 3> m_apri{};
    std::array<platform::TImage*, 3> m_cancella{};
};

extern TfrmAllegaCartella* frmAllegaCartella;
