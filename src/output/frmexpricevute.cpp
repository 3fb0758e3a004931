/*
 * Describes the receipt export to the shared export window: titles, grid and file names, columns
 * taken from output::ColonneRicevute, the help text and a reader for the archive named on the
 * receipt form. The grid and the file are handled by shell::TfrmEsportaArchivio from this
 * description.
 */
#include "output/frmexpricevute.h"

#include "common/textutils.h"
#include "output/expricevute.h"
#include "platform/dialogs.h"
#include "receipts/frmricevute.h"

TfrmExpRicevute* frmExpRicevute = nullptr;

namespace {

QString PercorsoArchivioAperto()
{
    // The archive path is the trimmed text of the receipt form's lblFile. With no receipt form,
    // LeggiRicevute gets an empty path.
    return frmRicevute ? common::Trim(frmRicevute->lblFile->text()) : QString();
}

shell::Esportazione EsportazioneRicevute()
{
    shell::Esportazione e;
    e.titolo = QStringLiteral(" Esporta archivio ricevute in Microsoft Excel");
    e.titoloImmagine = QStringLiteral("Esportazione archivio ricevute");
    e.nomeGriglia = QStringLiteral("Archivio ricevute");
    e.file = output::FileXlsRicevute();
    e.foglio = output::FoglioXlsRicevute();
    for (const auto& c : output::ColonneRicevute())
        e.colonne.push_back({c.intestazione, c.larghezzaGriglia, c.solaLettura, c.intestazione, c.larghezzaFile});
    e.titoloGuida = QStringLiteral("Esportazione archivio ricevute in Microsoft Excel.");
    e.paragrafiGuida = {
        QStringLiteral("Il pulsante di esportazione trasferisce le ricevute emesse nell'anno in un foglio di "
                       "lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di "
                       "leggere il formato .XLS."),
        QStringLiteral("Per esportare l'archivio è sufficiente fare clic sull'icona di Excel presente nella "
                       "finestra con la griglia delle ricevute: il file viene creato immediatamente e, se "
                       "si risponde affermativamente alla domanda che segue, viene aperto."),
        QStringLiteral("Una volta aperto, il file può essere salvato su disco con qualsiasi nome tramite "
                       "il comando di salvataggio del programma di fogli di calcolo.")};
    // Being a lambda, the reader takes the receipt form's path when the window calls it, not when
    // this description is built.
    e.leggi = [] { return output::LeggiRicevute(PercorsoArchivioAperto()); };
    return e;
}

}  // namespace

TfrmExpRicevute::TfrmExpRicevute(QWidget* parent)
    : shell::TfrmEsportaArchivio(EsportazioneRicevute(), parent)
{
}

namespace output {

void ApriEsportaRicevute(QWidget* owner)
{
    // Like the other openers: a stack dialog shown modally and destroyed on return.
    TfrmExpRicevute dlg(owner);
    platform::ShowModal(dlg);
}

}  // namespace output
