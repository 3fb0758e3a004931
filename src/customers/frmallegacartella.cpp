/*
 * Builds the attachments dialog: three panels, each with a read-only path, an eraser, a Browse
 * button, an Open button and a description. A card's data enters and leaves only through the
 * DestinazioneAllegati labels. ApriAllegaCartella copies them into the slots before showing the
 * dialog, and btnApplicaClick copies the slots back and then calls `applicati`, but only for the
 * tags "anagrafica" and "magazzino". A new path passes ScegliFile, which refuses what a record
 * cannot hold. Each path edit's textChanged keeps its Open button enabled only while the path is
 * not blank.
 */
#include "customers/frmallegacartella.h"

#include "common/cp1252.h"
#include "common/textutils.h"
#include "platform/dialogs.h"
#include "platform/report_logo.h"
#include "shell/misc.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

using namespace platform;

TfrmAllegaCartella* frmAllegaCartella = nullptr;

namespace customers {

QString MsgPercorsoTroppoLungo()
{
    return QStringLiteral(
        "Attenzione: il percorso del file scelto supera i 250 caratteri che la scheda può contenere.\n\r\n\r"
        "Il file non è stato allegato: spostarlo in una cartella con un percorso più breve.");
}

QString MsgPercorsoNonArchiviabile()
{
    return QStringLiteral(
        "Attenzione: il percorso del file scelto contiene caratteri che la scheda non può contenere.\n\r\n\r"
        "Il file non è stato allegato: rinominare il file o la cartella che lo contiene.");
}

// The dialog lives on the stack, so it is destroyed when ShowModal returns. The tag is set before
// the slots are filled; btnApplicaClick reads it later to decide whether anything is written back.
void ApriAllegaCartella(QWidget* owner, const QString& tag, const DestinazioneAllegati& destinazione)
{
    TfrmAllegaCartella dlg(owner, destinazione);
    dlg.lblMemory->setText(tag);
    for (int k = 1; k <= 3; ++k) {
        if (QLabel* l = destinazione.file[k - 1])
            dlg.File(k)->setText(common::Trim(l->text()));
        if (QLabel* l = destinazione.desc[k - 1])
            dlg.Desc(k)->setText(common::Trim(l->text()));
    }
    ShowModal(dlg);
}

}  // namespace customers

namespace {

// The fixed dialog width that all panel and button geometry is derived from.
constexpr int kLarghezza = 660;

QString Ordinale(int slot)
{
    return QStringLiteral("%1°").arg(slot);
}

}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner, customers::DestinazioneAllegati destinazione)
    : QDialog(owner), m_destinazione(std::move(destinazione))
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    // fixed size, no window buttons
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto riga = [this](const QString& testo, int y) {
        auto* l = new QLabel(testo, this);
        l->setGeometry(20, y, kLarghezza - 40, 20);
        return l;
    };
    lblRigo01 = riga(QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."), 12);
    lblRigo02 = riga(QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."), 32);
    lblRigo03 = riga(QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."), 52);

    // One eraser image is made and shared by the three slots.
    const QPixmap gomma = QPixmap::fromImage(EraserIcon(22));
    QFrame* pannelli[3];
    for (int k = 1; k <= 3; ++k) {
        const QString nn = QStringLiteral("0%1").arg(k);
        auto* p = new QFrame(this);
        p->setObjectName(QStringLiteral("shpFile") + nn);
        p->setFrameShape(QFrame::StyledPanel);
        // Panels of 120 pixels every 128 leave 8-pixel gaps: slot 1 at y 84, slot 2 at 212, slot 3
        // at 340.
        p->setGeometry(12, 84 + (k - 1) * 128, kLarghezza - 24, 120);
        pannelli[k - 1] = p;

        auto* file = new TEdit(p);
        file->setObjectName(QStringLiteral("txtFile") + nn);
        // Read-only, so a path enters a slot only through Sfoglia (via ScegliFile) or the card's
        // labels, and leaves only through the eraser.
        file->setReadOnly(true);
        QFont f = file->font();
        f.setBold(true);
        file->setFont(f);
        SetTextColor(file, QColor(110, 110, 110));
        MakeLabel(p, QStringLiteral("Percorso %1 file allegato:").arg(Ordinale(k)), file)->setGeometry(10, 6, 400, 18);
        file->setGeometry(10, 26, 424, 28);

        auto* cancella = new TImage(p);
        cancella->setObjectName(QStringLiteral("imgCancella") + nn);
        cancella->setPixmap(gomma);
        cancella->setAlignment(Qt::AlignCenter);
        cancella->setGeometry(438, 28, 24, 24);
        cancella->SetClickable(QStringLiteral("Cancella il percorso del %1 file allegato").arg(Ordinale(k)));
        cancella->setToolTip(cancella->accessibleName());

        auto* sfoglia = new TButton(QStringLiteral("Sfoglia..."), p);
        sfoglia->setObjectName(QStringLiteral("btnSfoglia") + nn);
        sfoglia->setAccessibleName(QStringLiteral("Sfoglia %1 file allegato").arg(Ordinale(k)));
        sfoglia->setGeometry(468, 25, 80, 30);
        auto* apri = new TButton(QStringLiteral("Apri"), p);
        apri->setObjectName(QStringLiteral("btnApri") + nn);
        apri->setAccessibleName(QStringLiteral("Apri %1 file allegato").arg(Ordinale(k)));
        apri->setGeometry(554, 25, 70, 30);
        // Disabled until txtFileChange sees a path that is not blank.
        apri->setEnabled(false);

        auto* desc = new TEdit(p);
        desc->setObjectName(QStringLiteral("txtDesc") + nn);
        desc->setFont(f);
        MakeLabel(p, QStringLiteral("Descrizione %1 file allegato:").arg(Ordinale(k)), desc)->setGeometry(10, 60, 400, 18);
        desc->setGeometry(10, 80, 614, 28);
        // A description longer than its record field would be cut when
        // the card is saved: the typing stops there instead.
        desc->SetTypingLimit(customers::kCapacitaAllegato);

        m_file[k - 1] = file;
        m_desc[k - 1] = desc;
        m_sfoglia[k - 1] = sfoglia;
        m_apri[k - 1] = apri;
        m_cancella[k - 1] = cancella;
        // k is captured by value, so each handler keeps its own slot number after the loop ends.
        connect(file, &QLineEdit::textChanged, this, [this, k] { txtFileChange(k); });
        cancella->OnClick = [this, k] { imgCancellaClick(k); };
        sfoglia->OnClick = [this, k] { btnSfogliaClick(k); };
        apri->OnClick = [this, k] { btnApriClick(k); };
    }
    // The numbered members point to the same widgets as the arrays that the slot accessors read.
    shpFile01 = pannelli[0];
    shpFile02 = pannelli[1];
    shpFile03 = pannelli[2];
    txtFile01 = m_file[0], txtFile02 = m_file[1], txtFile03 = m_file[2];
    txtDesc01 = m_desc[0], txtDesc02 = m_desc[1], txtDesc03 = m_desc[2];
    btnSfoglia01 = m_sfoglia[0], btnSfoglia02 = m_sfoglia[1], btnSfoglia03 = m_sfoglia[2];
    btnApri01 = m_apri[0], btnApri02 = m_apri[1], btnApri03 = m_apri[2];
    imgCancella01 = m_cancella[0], imgCancella02 = m_cancella[1], imgCancella03 = m_cancella[2];

    // 84 + 384 + 4 = 472. The buttons sit just under the third panel, and the dialog height
    // becomes 472 + 34 + 14 = 520.
    const int yPulsanti = 84 + 3 * 128 + 4;
    btnApplica = new TButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    // Two 150-pixel buttons with a 10-pixel gap, aligned to a 12-pixel right margin: Applica at x
    // 338, Annulla at x 498.
    btnApplica->setGeometry(kLarghezza - 12 - 150 - 10 - 150, yPulsanti, 150, 34);
    btnApplica->OnClick = [this] { btnApplicaClick(); };
    btnAnnulla = new TButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(kLarghezza - 12 - 150, yPulsanti, 150, 34);
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };
    setFixedSize(kLarghezza, yPulsanti + 34 + 14);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Tab runs slot by slot through path, Sfoglia, Apri and description, then Applica and Annulla.
    // The eraser images are not in the chain.
    QList<QWidget*> ordine;
    for (int k = 0; k < 3; ++k)
        ordine << m_file[k] << m_sfoglia[k] << m_apri[k] << m_desc[k];
    ordine << btnApplica << btnAnnulla;
    for (int i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

bool TfrmAllegaCartella::ScegliFile(int slot, const QString& percorso)
{
    // The character check comes first. Once every character fits Windows-1252, each one is a
    // single byte, so the length test below counts record bytes.
    if (!common::FitsCp1252(percorso)) {
        MessageDlg(MsgKind::Warning, customers::MsgPercorsoNonArchiviabile());
        return false;
    }
    // The length is measured without blanks at both ends, the form in which Applica stores it. The
    // slot itself takes the path untrimmed.
    if (common::Trim(percorso).size() > customers::kCapacitaAllegato) {
        MessageDlg(MsgKind::Warning, customers::MsgPercorsoTroppoLungo());
        return false;
    }
    File(slot)->setText(percorso);
    return true;
}

void TfrmAllegaCartella::btnSfogliaClick(int slot)
{
    // "*" rather than "*.*": files without an extension are chosen too.
    const QString scelto = Host().OpenFileName(this, QStringLiteral("Selezionare il file da allegare:"),
                                               QStringLiteral("Tutti i file (*)"));
    if (scelto.isEmpty())
        return;  // cancelled: nothing changes
    ScegliFile(slot, scelto);
}

void TfrmAllegaCartella::btnApriClick(int slot)
{
    TMisc::Open(QStringLiteral("\"") + common::Trim(File(slot)->text()) + QStringLiteral("\""));
}

void TfrmAllegaCartella::imgCancellaClick(int slot)
{
    // Clearing raises textChanged, which disables the slot's Open button.
    File(slot)->clear();
}

void TfrmAllegaCartella::txtFileChange(int slot)
{
    Apri(slot)->setEnabled(!common::Trim(File(slot)->text()).isEmpty());
}

void TfrmAllegaCartella::btnApplicaClick()
{
    const QString tag = common::Trim(lblMemory->text());
    // Any other tag closes the dialog without touching the card's labels.
    if (tag == QStringLiteral("anagrafica") || tag == QStringLiteral("magazzino")) {
        for (int k = 1; k <= 3; ++k) {
            if (QLabel* l = m_destinazione.file[k - 1])
                l->setText(common::Trim(File(k)->text()));
            if (QLabel* l = m_destinazione.desc[k - 1])
                l->setText(common::Trim(Desc(k)->text()));
        }
        // The labels are all written before `applicati` runs, so the card sees all three slots
        // updated together.
        if (m_destinazione.applicati)
            m_destinazione.applicati();
    }
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    reject();
}
