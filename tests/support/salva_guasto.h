#pragma once
// "Salva" of a card (receipt form, customer card, item card) on a disk that
// fails, clicked as the user clicks: what every card must do, checked once.

#include "messaggi_attesi.h"
#include "recording_host.h"
#include "utente.h"
#include "write_failures.h"

#include <QByteArray>
#include <QLabel>
#include <QString>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <vector>

namespace salva_guasto {

// The controls of a card that saving and browsing use, and its archive's
// bytes as they are on disk.
struct Scheda {
    QWidget* salva;
    QWidget* primo;
    QWidget* avanti;
    QLabel* posizione;
    QWidget* note;  // a text field typed into before a rewrite
    std::function<QByteArray()> archivio;
    platform::MsgKind tipoFallimento;  // the box of the card's archive failures on "Salva"
};

// The failures of a new card's "Salva" that every card is tried with: the
// sync or the close failing once, with cutting the file back working or
// refused; when refused, also with the archive opening only for reading
// from then on, or not at all for want of a descriptor.
struct GuastoNuova {
    ArchiveStep step;
    bool tagliataRifiutata;
    OpenAfterFault apertura = OpenAfterFault::Works;
};
inline const GuastoNuova kGuastiNuova[] = {
    {ArchiveStep::Sync, false},
    {ArchiveStep::Close, false},
    {ArchiveStep::Sync, true},
    {ArchiveStep::Close, true},
    {ArchiveStep::Sync, true, OpenAfterFault::ReadOnly},
    {ArchiveStep::Close, true, OpenAfterFault::ReadOnly},
    {ArchiveStep::Sync, true, OpenAfterFault::NoDescriptor},
    {ArchiveStep::Close, true, OpenAfterFault::NoDescriptor},
};

// The failure's name, for the test's messages.
inline std::string Nome(const GuastoNuova& g)
{
    return std::string(kArchiveSteps[int(g.step)].name) + (g.tagliataRifiutata ? ", cut back refused" : "") +
           kOpensAfterFault[int(g.apertura)].name;
}

// A new card on screen, its "Salva" failing once as `g` tells.
// - When the file can be cut back, the archive keeps every byte and the
//   position stays empty; the next "Salva" stores the card once, at
//   position `nuova`, after the failure and the insertion messages.
// - When cutting the file back is refused too, the whole record stays in
//   the archive after the earlier ones: the warning says the stored card
//   may be damaged and the card takes position `nuova`, even when the
//   archive can no longer be opened; the next "Salva", on a disk that
//   works again, rewrites that record, so the archive holds the card once.
// Returns the archive after the second "Salva".
inline QByteArray NuovaDopoUnGuasto(const Scheda& s, RecordingHost& host, const GuastoNuova& g, int nuova)
{
    const bool tagliataRifiutata = g.tagliataRifiutata;
    const QByteArray prima = s.archivio();
    host.Clear();
    {
        ArchiveFault fault(g.step);
        if (tagliataRifiutata)
            fault.RefuseCutBack();
        fault.OpenAfter(g.apertura);
        utente::Clic(s.salva);
        EXPECT_EQ(fault.Hits(), 1);
        // (After a failed close the file can be cut back only through a
        // new descriptor, which the disk may refuse first.)
        EXPECT_EQ(fault.CutsRefused() + fault.OpensRefused() > 0, tagliataRifiutata);
        EXPECT_EQ(fault.OpensRefused() > 0, g.apertura != OpenAfterFault::Works);
    }
    const QByteArray rimasto = s.archivio();
    if (tagliataRifiutata) {
        EXPECT_EQ(host.Texts(), std::vector<QString>{kSchedaForseDanneggiata});
        EXPECT_EQ(s.posizione->text(), QString::number(nuova));
        EXPECT_EQ(rimasto.left(prima.size()), prima);
        EXPECT_GT(rimasto.size(), prima.size());
    } else {
        EXPECT_EQ(host.Texts(), std::vector<QString>{kArchivioInaccessibile});
        EXPECT_EQ(rimasto, prima);
        EXPECT_TRUE(s.posizione->text().isEmpty());
    }
    if (!host.messages.empty()) {
        EXPECT_EQ(host.messages[0].kind, s.tipoFallimento);
    }

    host.Clear();
    utente::Clic(s.salva);
    if (tagliataRifiutata) {
        EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral(
                                    "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
    } else {
        EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    }
    EXPECT_EQ(s.posizione->text(), QString::number(nuova));
    const QByteArray dopo = s.archivio();
    EXPECT_EQ(dopo.left(prima.size()), prima);
    if (tagliataRifiutata) {
        EXPECT_EQ(dopo, rimasto);
    }
    return dopo;
}

// Stored card 2 (of an archive of three or more), with `testo` typed into
// its note field, saved while the disk refuses every sync: the old bytes
// cannot be confirmed on disk either, so the warning says the stored card
// may be damaged, nothing says it was saved and the position stays. Once
// the disk works, "Salva" stores it whole. Returns the archive after that.
inline QByteArray RiscritturaNonRipristinabile(const Scheda& s, RecordingHost& host, const QString& testo)
{
    utente::Clic(s.primo);
    utente::Clic(s.avanti);
    EXPECT_EQ(s.posizione->text(), QStringLiteral("2"));
    s.note->setFocus();
    utente::Digita(testo);
    host.Clear();
    {
        ArchiveFault fault(ArchiveStep::Sync, true);
        utente::Clic(s.salva);
        EXPECT_GE(fault.Hits(), 1);
    }
    EXPECT_EQ(host.Texts(), std::vector<QString>{kSchedaForseDanneggiata});
    if (!host.messages.empty()) {
        EXPECT_EQ(host.messages[0].kind, s.tipoFallimento);
    }
    EXPECT_EQ(s.posizione->text(), QStringLiteral("2"));

    host.Clear();
    utente::Clic(s.salva);
    EXPECT_EQ(host.Texts(), std::vector<QString>{QStringLiteral(
                                "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
    return s.archivio();
}

}  // namespace salva_guasto
