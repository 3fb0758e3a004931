/*
 * Runs the item search over the archive and brings a chosen line back into the item card. Cerca
 * reads the criteria, shows how many are filled in, then searches. Richiama answers only in a
 * window tagged by ApriTrovaMagazzinoScheda.
 */
#include "warehouse/frmtrovamagazzino.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "warehouse/frmmagazzino.h"

#include <QLabel>

using namespace platform;
using namespace warehouse;

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;
QString TfrmTrovaMagazzino::UltimaChiave;

namespace {

const QString kCaller = QStringLiteral("magazzino");

}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner)
    : TfrmTrova(owner, UltimaChiave, Richiamo(QStringLiteral("Riepilogo articoli in magazzino"), true),
                CriteriArticoli(QStringLiteral(" Trova articoli in magazzino"), QSize(1000, 640)))
{
}

std::vector<elenco::RigaElenco> TfrmTrovaMagazzino::Cerca()
{
    const CriteriRicerca criteri = Criteri();
    // The count is shown before the search runs, e.g. 3 when three criteria are filled in.
    lblConta->setText(QString::number(CriteriCompilati(criteri)));
    return CercaArticoli(PercorsoMagazzino(), criteri);
}

void TfrmTrovaMagazzino::Richiama(int posizione, const QString& riga)
{
    // Trimmed, so blanks around the tag still match; a window without the tag ignores double
    // clicks.
    if (common::Trim(lblMemory->text()) != kCaller)
        return;
    RichiamaArticolo(posizione, riga);
}

namespace warehouse {

void RichiamaArticolo(int posizione, const QString& riga)
{
    // With no item card open there is nowhere to load the item, so nothing happens.
    if (!frmMagazzino)
        return;
    // The whole record is read before anything reaches the card.
    const std::optional<TSchedaMagazzino> s =
        ArticoloDellaRiga(PercorsoMagazzino(), posizione, riga, TipoRiga::Articolo);
    // An empty result means the record no longer gives that line, so the card keeps what it shows.
    if (s)
        frmMagazzino->CaricaScheda(*s, posizione);
}

void ApriTrovaMagazzinoScheda(QWidget* owner)
{
    TfrmTrovaMagazzino dlg(owner);
    // Set before ShowModal so that Richiama accepts the user's choice.
    dlg.lblMemory->setText(kCaller);
    ShowModal(dlg);
}

}  // namespace warehouse
