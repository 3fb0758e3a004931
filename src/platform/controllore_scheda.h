#pragma once
// What the cards over an archive (receipts, customers, warehouse items)
// share in "Salva" and in the four browse buttons: open the archive
// (creating it when missing), read or write one record, close it, and tell
// the user through the dialog host. The card keeps its own input checks and
// its own mapping between controls and record; it hands them over as
// callbacks, together with the archive path and its position label.
//
// The position label holds the 1-based position of the record on screen,
// empty for a card not stored yet: "Salva" rewrites that record, or appends
// a new one when the label is empty; the browse buttons move from it.

#include "common/archivio.h"
#include "common/textutils.h"
#include "platform/dialogs.h"

#include <QString>
#include <functional>
#include <utility>

namespace platform {

// The box in which each operation shows the archive-failure message.
struct TipiFallimento {
    MsgKind salva = MsgKind::Warning;
    MsgKind primo = MsgKind::Warning;
    MsgKind indietro = MsgKind::Warning;
    MsgKind avanti = MsgKind::Warning;
    MsgKind ultimo = MsgKind::Warning;
    MsgKind apri = MsgKind::Warning;  // ApriEChiudi

    // The same box for every operation.
    static TipiFallimento Tutti(MsgKind tipo) { return {tipo, tipo, tipo, tipo, tipo, tipo}; }
};

// The information messages of a card (the three cards use the same texts).
struct TestiScheda {
    QString inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QString modificata =
        QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    QString vuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
};

template <common::SchedaArchivio R>
class ControlloreScheda {
public:
    struct Collegamenti {
        std::function<QString()> percorso;                // the archive, read at every operation
        std::function<QString()> posizione;               // the position label's text
        std::function<void(const QString&)> mostraPosizione;
        std::function<R()> schedaDaControlli;             // the card on screen as a record
        std::function<void(const R&)> controlliDaScheda;  // shows a record
    };

    explicit ControlloreScheda(Collegamenti collegamenti, TipiFallimento tipi = {}, TestiScheda testi = {})
        : tipiFallimento(tipi), testi(std::move(testi)), m_c(std::move(collegamenti))
    {
    }

    TipiFallimento tipiFallimento;
    TestiScheda testi;

    // Stores the card on screen: with a position shown, rewrites that
    // record (a position the archive does not hold, or a label that is no
    // number, is an archive failure and writes nothing); otherwise appends
    // it and shows its new position. Then the matching information message.
    // True when the record was written. A save that fails at any step
    // (write, sync, close) leaves the archive byte for byte as it was (a
    // rewritten record gets its old bytes back, an appended one is cut off)
    // and shows only the archive-failure message; when even that cannot be
    // done the warning says the stored card may be damaged and is to be
    // saved again. The position label keeps its text, except after an
    // append that could not be cut off and left a whole record that the
    // archive counts: that record is the card, so the label shows its
    // position and saving again rewrites it instead of storing it twice.
    bool Salva()
    {
        const QString posizione = common::Trim(m_c.posizione());
        const QString percorso = m_c.percorso();
        int scritta = 0;
        int primaDellAggiunta = -1;  // the records before an append
        try {
            common::Archivio<R> archivio(percorso);
            archivio.Open();
            const R scheda = m_c.schedaDaControlli();
            if (!posizione.isEmpty()) {
                scritta = Numero(posizione);
                archivio.Riscrivi(scritta, scheda);
            } else {
                primaDellAggiunta = archivio.Count();
                scritta = archivio.Aggiungi(scheda);
            }
            archivio.Close();
        } catch (const common::ArchiveRestoreError&) {
            if (primaDellAggiunta >= 0 && ContaSchede(percorso) > primaDellAggiunta)
                m_c.mostraPosizione(QString::number(primaDellAggiunta + 1));
            MessageDlg(tipiFallimento.salva, ArchiveNotRestoredText());
            return false;
        } catch (const common::ArchiveError&) {
            ShowArchiveFailure(tipiFallimento.salva);
            return false;
        }
        m_c.mostraPosizione(QString::number(scritta));
        MessageDlg(MsgKind::Information, posizione.isEmpty() ? testi.inserita : testi.modificata);
        return true;
    }

    // The first record; on an empty archive the empty-archive message and
    // the card stays. True when a record was shown.
    bool Primo()
    {
        return Mostra(tipiFallimento.primo, [](common::Archivio<R>& archivio) {
            return archivio.Count() == 0 ? Scelta{Esito::Vuoto} : Scelta{Esito::Record, 1};
        });
    }

    // The record before the one shown, the first from a new card; nothing
    // at all (no message) on the first record; on an empty archive the
    // empty-archive message.
    bool Indietro()
    {
        const QString posizione = common::Trim(m_c.posizione());
        return Mostra(tipiFallimento.indietro, [&](common::Archivio<R>& archivio) {
            if (posizione == QStringLiteral("1"))
                return Scelta{Esito::Niente};
            if (archivio.Count() == 0)
                return Scelta{Esito::Vuoto};
            return Scelta{Esito::Record, posizione.isEmpty() ? 1 : Numero(posizione) - 1};
        });
    }

    // The record after the one shown, the first from a new card; nothing on
    // the last record (or beyond it); on an empty archive the position is
    // emptied and the empty-archive message shown.
    bool Avanti()
    {
        const QString posizione = common::Trim(m_c.posizione());
        return Mostra(tipiFallimento.avanti, [&](common::Archivio<R>& archivio) {
            const int p = posizione.isEmpty() ? 0 : Numero(posizione);
            const int c = archivio.Count();
            if (c == 0)
                return Scelta{Esito::VuotoSenzaPosizione};
            return p >= c ? Scelta{Esito::Niente} : Scelta{Esito::Record, p + 1};
        });
    }

    // The last record; on an empty archive the empty-archive message.
    bool Ultimo()
    {
        return Mostra(tipiFallimento.ultimo, [](common::Archivio<R>& archivio) {
            const int c = archivio.Count();
            return c == 0 ? Scelta{Esito::Vuoto} : Scelta{Esito::Record, c};
        });
    }

    // Opens the archive, creating it empty when missing, and closes it
    // again. False (after the archive-failure message) when that fails.
    bool ApriEChiudi()
    {
        try {
            common::Archivio<R> archivio(m_c.percorso());
            archivio.Open();
            archivio.Close();
        } catch (const common::ArchiveError&) {
            ShowArchiveFailure(tipiFallimento.apri);
            return false;
        }
        return true;
    }

private:
    // What a browse button does once it has looked at the archive.
    enum class Esito {
        Record,               // shows the record at `posizione`
        Niente,               // changes nothing and says nothing
        Vuoto,                // the empty-archive message
        VuotoSenzaPosizione,  // empties the position, then the empty-archive message
    };
    struct Scelta {
        Esito esito;
        int posizione = 0;
    };

    // A position label's number; anything else is a failure of the archive
    // (the label only ever holds what this card wrote there).
    static int Numero(const QString& testo)
    {
        bool ok = false;
        const int n = testo.toInt(&ok);
        if (!ok)
            throw common::ArchiveError("position is not a number");
        return n;
    }

    // The whole records the archive holds now, -1 when it cannot be asked.
    // Read off the file's size: the failure that left a record behind may
    // have left the disk read-only or the program without a descriptor.
    static int ContaSchede(const QString& percorso)
    {
        try {
            return common::CountRecords(percorso, R::kDimensione);
        } catch (const common::ArchiveError&) {
            return -1;
        }
    }

    // Opens the archive, lets `scegli` decide, reads the chosen record and
    // closes the archive; the card changes only after all of that
    // succeeded. A chosen position the archive does not hold (0, negative,
    // past the end) fails in the read.
    template <class Scegli>
    bool Mostra(MsgKind tipoFallimento, Scegli scegli)
    {
        Scelta scelta{Esito::Niente};
        R scheda{};
        try {
            common::Archivio<R> archivio(m_c.percorso());
            archivio.Open();
            scelta = scegli(archivio);
            if (scelta.esito == Esito::Record)
                scheda = archivio.Leggi(scelta.posizione);
            archivio.Close();
        } catch (const common::ArchiveError&) {
            ShowArchiveFailure(tipoFallimento);
            return false;
        }
        switch (scelta.esito) {
        case Esito::Niente:
            return false;
        case Esito::VuotoSenzaPosizione:
            m_c.mostraPosizione(QString());
            [[fallthrough]];
        case Esito::Vuoto:
            MessageDlg(MsgKind::Information, testi.vuoto);
            return false;
        case Esito::Record:
            break;
        }
        m_c.controlliDaScheda(scheda);
        m_c.mostraPosizione(QString::number(scelta.posizione));
        return true;
    }

    Collegamenti m_c;
};

}  // namespace platform
