/*
 * Builds a list window whose rows are read as it opens, with print and close buttons under the
 * list. FormCreate clears the search, asks the derived class's Elenca for the rows, shows them and
 * puts the focus on the search field. An archive that cannot be read leaves the list empty.
 */
#include "platform/elenco_immediato.h"

#include "common/recordfile.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace platform;

TfrmElencoImmediato::TfrmElencoImmediato(QWidget* owner, QString& ultimaChiave, const Impostazioni& impostazioni,
                                         const QString& titolo, bool segnala, QSize dimensioni)
    : TfrmElenco(owner, ultimaChiave, impostazioni), m_segnala(segnala)
{
    QVBoxLayout* v = DisponiFinestra(titolo, dimensioni);
    btnChiudi = PulsanteChiudi();
    btnChiudi->OnClick = [this] { btnChiudiClick(); };
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(btnStampa);
    basso->addWidget(btnChiudi);
    v->addLayout(basso);
}

void TfrmElencoImmediato::FormCreate()
{
    AzzeraRicerca();
    std::vector<elenco::RigaElenco> righe;
    // Reset on every build, so a later successful read clears an earlier failure.
    m_letturaFallita = false;
    try {
        righe = Elenca();
    } catch (const common::ArchiveError&) {
        // No half list: the window opens empty (after the message when it
        // reports the failure).
        righe.clear();
        // Set whether or not the message is shown, so LetturaFallita still tells callers the empty
        // list came from a failed read.
        m_letturaFallita = true;
        if (m_segnala)
            ShowMessage(ArchiveFailureText());
    }
    MostraRighe(std::move(righe));
    txtTrova->setFocus();
}

void TfrmElencoImmediato::btnChiudiClick()
{
    reject();
}
