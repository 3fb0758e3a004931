/*
 * Builds the "Altre informazioni" dialog, which has four captioned edits, and moves their text
 * between the dialog and the item card's hidden labels. ApriDatiPneumaticiScheda creates the
 * dialog on the stack, copies each card label (trimmed) into its edit and shows the dialog
 * modally. "Applica e chiudi" copies each edit, trimmed, back into the same label and closes;
 * "Annulla" only closes. Both directions go through EtichetteScheda, whose label order must match
 * the order of m_edit. With no card, nothing is read or written.
 */
#include "warehouse/frmdatipneumatici.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "warehouse/frmmagazzino.h"

#include <QLabel>
#include <QShowEvent>

using namespace platform;

TfrmDatiPneumatici* frmDatiPneumatici = nullptr;

namespace {

// The card's hidden labels, in the order of the dialog's edits.
std::array<QLabel*, 4> EtichetteScheda()
{
    // Without the card every slot stays null, and both callers skip null slots.
    if (!frmMagazzino)
        return {};
    return {frmMagazzino->memConsumo, frmMagazzino->memAderenza, frmMagazzino->memRumore, frmMagazzino->memOnde};
}

}  // namespace

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" Altre informazioni"));
    setFixedSize(620, 290);

    lblIstruzioni = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                              "Salva per salvare le modifiche."),
                               this);
    lblIstruzioni->setGeometry(24, 16, 572, 44);
    lblIstruzioni->setWordWrap(true);

    struct Voce {
        const char16_t* didascalia;
        int x, y;
    };
    // Each edit's caption and the top-left corner of its block. The edit sits 24 pixels below its
    // caption, giving two rows of two at y 70 and 140.
    static const Voce voci[4] = {
        {u"Altezza:", 24, 70}, {u"Larghezza:", 320, 70}, {u"Lunghezza:", 24, 140}, {u"Scadenza:", 320, 140}};
    std::array<THighlight*, 4> eff{};
    for (int i = 0; i < 4; ++i) {
        eff[i] = new THighlight(this);
        m_edit[i] = new TEdit(this);
        m_edit[i]->setGeometry(voci[i].x, voci[i].y + 24, 276, 30);
        auto* lbl = MakeLabel(this, QString::fromUtf16(voci[i].didascalia), m_edit[i]);
        lbl->setGeometry(voci[i].x, voci[i].y, 276, 22);
        eff[i]->Around(m_edit[i]);
        BindHighlight(m_edit[i], eff[i]);
    }
    // The named edits are the array's entries, so txtConsumo to txtOnde are m_edit[0] to
    // m_edit[3], in the same order as the card labels.
    txtConsumo = m_edit[0];
    txtAderenza = m_edit[1];
    txtRumore = m_edit[2];
    txtOnde = m_edit[3];
    effConsumo = eff[0];
    effAderenza = eff[1];
    effRumore = eff[2];
    effOnde = eff[3];

    btnApplica = new TButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setGeometry(300, 230, 160, 36);
    btnApplica->OnClick = [this] { btnApplicaClick(); };
    btnAnnulla = new TButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setGeometry(470, 230, 126, 36);
    btnAnnulla->OnClick = [this] { btnAnnullaClick(); };

    // Return moves along the four edits and then to "Applica e chiudi".
    for (int i = 0; i < 4; ++i) {
        QWidget* prossimo = i < 3 ? static_cast<QWidget*>(m_edit[i + 1]) : btnApplica;
        // Each handler captures its own next widget by value, so the last edit sends Return to the
        // apply button rather than wrapping round.
        m_edit[i]->OnKeyDown = [prossimo](int& key, QChar&) {
            if (key == vkReturn)
                prossimo->setFocus();
        };
        setTabOrder(m_edit[i], prossimo);
    }
    setTabOrder(btnApplica, btnAnnulla);

    FormCreate();
}

void TfrmDatiPneumatici::FormCreate()
{
    for (TEdit* e : m_edit)
        e->SetTypingLimit(30);
}

void TfrmDatiPneumatici::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only shows the application asks for (not ones replayed by the window system) recentre the
    // dialog and move focus to the first edit.
    if (!e->spontaneous()) {
        if (QWidget* scheda = parentWidget()) {
            const QRect r = scheda->window()->frameGeometry();
            // Centres on the owner's top-level frame. With that frame's centre at (500, 400), the
            // fixed 620x290 dialog is moved to (190, 255).
            move(r.center() - QPoint(width() / 2, height() / 2));
        }
        FormShow();
    }
}

void TfrmDatiPneumatici::FormShow()
{
    txtConsumo->setFocus();
}

void TfrmDatiPneumatici::btnApplicaClick()
{
    const auto etichette = EtichetteScheda();
    for (int i = 0; i < 4; ++i)
        if (etichette[i])
            etichette[i]->setText(common::Trim(m_edit[i]->text()));
    close();
}

void TfrmDatiPneumatici::btnAnnullaClick()
{
    close();
}

namespace warehouse {

void ApriDatiPneumaticiScheda(QWidget* owner)
{
    // The dialog lives on the stack, so it is freed when this function returns after the modal
    // show.
    TfrmDatiPneumatici dlg(owner);
    const auto etichette = EtichetteScheda();
    for (int i = 0; i < 4; ++i)
        if (etichette[i]) {
            // Maps each label index to its edit, in the same order that btnApplicaClick writes
            // back.
            const std::array<TEdit*, 4> edit = {dlg.txtConsumo, dlg.txtAderenza, dlg.txtRumore, dlg.txtOnde};
            edit[i]->setText(common::Trim(etichette[i]->text()));
        }
    ShowModal(dlg);
}

}  // namespace warehouse
