// The card controller behind "Salva" and the four browse buttons, driven
// through its callbacks as a card would: what it writes, what it shows,
// the position it leaves, and the message (and box) it gives.

#include "platform/controllore_scheda.h"
#include "messaggi_attesi.h"
#include "recording_host.h"
#include "write_failures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

// A record of one text field of 7 characters.
struct Scheda {
    static constexpr int kDimensione = 8;
    QString testo;
    QByteArray Encode() const
    {
        QByteArray r(kDimensione, '\0');
        common::WriteField(r, {0, 7}, testo);
        return r;
    }
    static Scheda Decode(const QByteArray& b) { return Scheda{common::ReadField(b, {0, 7})}; }
};

const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
class ControlloreSchedaTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RecordingHost host;
    // the card: its edit, its position label, how many times a record was shown
    QString campo;
    QString posizione;
    int mostrate = 0;
    ControlloreScheda<Scheda> card{{[this] { return dir.filePath(QStringLiteral("Prova.pro")); },
                                    [this] { return posizione; },
                                    [this](const QString& p) { posizione = p; },
                                    [this] { return Scheda{campo}; },
                                    [this](const Scheda& s) {
                                        campo = s.testo;
                                        ++mostrate;
                                    }}};

    QString Path() const { return dir.filePath(QStringLiteral("Prova.pro")); }
    QByteArray Bytes() const
    {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Archivio(std::initializer_list<const char*> testi) const
    {
        QByteArray b;
        for (const char* t : testi)
            b += Scheda{QString::fromLatin1(t)}.Encode();
        QFile f(Path());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(b);
    }
};

}  // namespace

TEST_F(ControlloreSchedaTest, SalvaAppendsANewCardThenRewritesIt)
{
    Archivio({"uno", "due"});
    campo = QStringLiteral("tre");
    EXPECT_TRUE(card.Salva());
    EXPECT_EQ(posizione, QStringLiteral("3"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(host.messages[0].text, kInserita);
    const QByteArray aggiunta = Bytes();
    ASSERT_EQ(aggiunta.size(), 24);
    EXPECT_EQ(aggiunta.mid(16), Scheda{QStringLiteral("tre")}.Encode());

    campo = QStringLiteral("TRE");
    posizione = QStringLiteral(" 3 ");
    EXPECT_TRUE(card.Salva());
    EXPECT_EQ(posizione, QStringLiteral("3"));
    EXPECT_EQ(host.LastText(), kModificata);
    EXPECT_EQ(Bytes().left(16), aggiunta.left(16));
    EXPECT_EQ(Bytes().mid(16), Scheda{QStringLiteral("TRE")}.Encode());
    EXPECT_EQ(mostrate, 0);  // saving never reloads the card
}

TEST_F(ControlloreSchedaTest, SalvaAtAPositionTheArchiveDoesNotHoldWritesNothing)
{
    Archivio({"uno", "due"});
    const QByteArray prima = Bytes();
    campo = QStringLiteral("x");
    // 3 is just past the end: it must not become an append
    for (const char* p : {"3", "9", "0", "-1", "due"}) {
        host.Clear();
        posizione = QString::fromLatin1(p);
        EXPECT_FALSE(card.Salva()) << p;
        ASSERT_EQ(host.messages.size(), 1u) << p;
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_EQ(posizione, QString::fromLatin1(p));
        EXPECT_EQ(Bytes(), prima) << p;
    }
}

TEST_F(ControlloreSchedaTest, BrowsingAnEmptyArchiveCreatesItAndSaysSo)
{
    struct Caso {
        bool (ControlloreScheda<Scheda>::*operazione)();
        const char* prima;
        const char* dopo;  // the position label afterwards
        bool messaggio;
    };
    const Caso casi[] = {
        {&ControlloreScheda<Scheda>::Primo, "", "", true},
        {&ControlloreScheda<Scheda>::Indietro, "", "", true},
        {&ControlloreScheda<Scheda>::Indietro, "1", "1", false},  // on the first card: nothing at all
        {&ControlloreScheda<Scheda>::Avanti, "", "", true},
        {&ControlloreScheda<Scheda>::Avanti, "4", "", true},  // the position is emptied
        {&ControlloreScheda<Scheda>::Ultimo, "", "", true},
        {&ControlloreScheda<Scheda>::Ultimo, "2", "2", true},
    };
    for (const Caso& c : casi) {
        QFile::remove(Path());
        host.Clear();
        posizione = QString::fromLatin1(c.prima);
        EXPECT_FALSE((card.*c.operazione)());
        EXPECT_TRUE(QFile::exists(Path()));
        EXPECT_EQ(posizione, QString::fromLatin1(c.dopo)) << c.prima;
        if (c.messaggio) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].kind, MsgKind::Information);
            EXPECT_EQ(host.messages[0].text, kVuoto);
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
    EXPECT_EQ(mostrate, 0);
}

TEST_F(ControlloreSchedaTest, BrowsingMovesFromTheShownPositionAndStopsAtTheEnds)
{
    Archivio({"uno", "due", "tre"});
    struct Caso {
        bool (ControlloreScheda<Scheda>::*operazione)();
        const char* prima;
        const char* dopo;
        const char* mostrata;  // nullptr: the card is left as it was
    };
    const Caso casi[] = {
        {&ControlloreScheda<Scheda>::Avanti, "", "1", "uno"},
        {&ControlloreScheda<Scheda>::Avanti, "1", "2", "due"},
        {&ControlloreScheda<Scheda>::Avanti, "3", "3", nullptr},
        {&ControlloreScheda<Scheda>::Avanti, "7", "7", nullptr},  // beyond the end: nothing either
        {&ControlloreScheda<Scheda>::Indietro, "", "1", "uno"},
        {&ControlloreScheda<Scheda>::Indietro, "3", "2", "due"},
        {&ControlloreScheda<Scheda>::Indietro, " 1", " 1", nullptr},
        {&ControlloreScheda<Scheda>::Primo, "3", "1", "uno"},
        {&ControlloreScheda<Scheda>::Ultimo, "", "3", "tre"},
        {&ControlloreScheda<Scheda>::Ultimo, "1", "3", "tre"},
    };
    for (const Caso& c : casi) {
        campo = QStringLiteral("a mano");
        posizione = QString::fromLatin1(c.prima);
        EXPECT_EQ((card.*c.operazione)(), c.mostrata != nullptr) << c.prima;
        EXPECT_EQ(posizione, QString::fromLatin1(c.dopo)) << c.prima;
        EXPECT_EQ(campo, c.mostrata ? QString::fromLatin1(c.mostrata) : QStringLiteral("a mano")) << c.prima;
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ControlloreSchedaTest, ArchiveFailuresUseTheBoxSetForEachOperation)
{
    // a card that wants a different box for every operation
    card.tipiFallimento = {.salva = MsgKind::Plain,
                           .primo = MsgKind::Warning,
                           .indietro = MsgKind::Error,
                           .avanti = MsgKind::Information,
                           .ultimo = MsgKind::Error,
                           .apri = MsgKind::Plain};
    QDir(dir.path()).mkdir(QStringLiteral("Prova.pro"));  // a folder, not a file
    const std::pair<bool (ControlloreScheda<Scheda>::*)(), MsgKind> casi[] = {
        {&ControlloreScheda<Scheda>::Salva, MsgKind::Plain},
        {&ControlloreScheda<Scheda>::Primo, MsgKind::Warning},
        {&ControlloreScheda<Scheda>::Indietro, MsgKind::Error},
        {&ControlloreScheda<Scheda>::Avanti, MsgKind::Information},
        {&ControlloreScheda<Scheda>::Ultimo, MsgKind::Error},
        {&ControlloreScheda<Scheda>::ApriEChiudi, MsgKind::Plain},
    };
    for (const auto& [operazione, tipo] : casi) {
        host.Clear();
        posizione = QStringLiteral("2");
        EXPECT_FALSE((card.*operazione)());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, tipo);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_EQ(posizione, QStringLiteral("2"));
    }
    EXPECT_EQ(mostrate, 0);

    const TipiFallimento errori = TipiFallimento::Tutti(MsgKind::Error);
    for (MsgKind k : {errori.salva, errori.primo, errori.indietro, errori.avanti, errori.ultimo, errori.apri})
        EXPECT_EQ(k, MsgKind::Error);
}

TEST_F(ControlloreSchedaTest, AShownPositionBeyondTheEndIsAnArchiveFailureWhenRead)
{
    // the file was shortened outside the program while card 5 was shown
    Archivio({"uno", "due"});
    for (const char* p : {"5", "abc"}) {
        host.Clear();
        campo = QStringLiteral("a mano");
        posizione = QString::fromLatin1(p);
        EXPECT_FALSE(card.Indietro());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, kArchivioInaccessibile);
        EXPECT_EQ(posizione, QString::fromLatin1(p));
        EXPECT_EQ(campo, QStringLiteral("a mano"));
    }
}

TEST_F(ControlloreSchedaTest, ApriEChiudiCreatesTheArchiveAndKeepsAnExistingOne)
{
    EXPECT_TRUE(card.ApriEChiudi());
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(Bytes().size(), 0);
    Archivio({"uno"});
    EXPECT_TRUE(card.ApriEChiudi());
    EXPECT_EQ(Bytes(), Scheda{QStringLiteral("uno")}.Encode());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ControlloreSchedaTest, TheMessagesAreTheCardsOwn)
{
    card.testi.inserita = QStringLiteral("inserita");
    card.testi.modificata = QStringLiteral("modificata");
    card.testi.vuoto = QStringLiteral("vuoto");
    card.Primo();
    card.Salva();
    card.Salva();
    EXPECT_EQ(host.Texts(), (std::vector<QString>{QStringLiteral("vuoto"), QStringLiteral("inserita"),
                                                  QStringLiteral("modificata")}));
}

// "Salva" over a stored card whose write fails at any step, once or for
// good: the stored record stays byte for byte as it was and the user sees
// the archive-failure message; when even its old bytes cannot go back, the
// warning that the stored card may be damaged and is to be saved again.
// Never a success, and the card keeps its position and its text.
TEST_F(ControlloreSchedaTest, SalvaOverAStoredCardFailingAtAnyStepKeepsTheOldRecord)
{
    Archivio({"uno", "due", "tre"});
    const QByteArray prima = Bytes();
    for (bool always : {false, true}) {
        for (const auto& [step, name] : kArchiveSteps) {
            const std::string what = std::string(name) + (always ? ", always" : ", once");
            // the old bytes cannot go back after a write cut short for good,
            // nor be synced when no sync ever works
            const bool nonRipristinata = always && (step == ArchiveStep::WriteShort || step == ArchiveStep::Sync);
            host.Clear();
            campo = QStringLiteral("nuovo");
            posizione = QStringLiteral("2");
            {
                ArchiveFault fault(step, always, 3);
                EXPECT_FALSE(card.Salva()) << what;
                EXPECT_GE(fault.Hits(), 1) << what;
            }
            ASSERT_EQ(host.messages.size(), 1u) << what;
            EXPECT_EQ(host.messages[0].kind, MsgKind::Warning) << what;
            EXPECT_EQ(host.messages[0].text, nonRipristinata ? kSchedaForseDanneggiata : kArchivioInaccessibile) << what;
            EXPECT_EQ(posizione, QStringLiteral("2")) << what;
            EXPECT_EQ(campo, QStringLiteral("nuovo")) << what;
            EXPECT_EQ(mostrate, 0) << what;
            // only a write cut short for good leaves a mix behind
            if (always && step == ArchiveStep::WriteShort)
                EXPECT_EQ(Bytes().mid(8, 3), Scheda{QStringLiteral("nuovo")}.Encode().left(3)) << what;
            else
                EXPECT_EQ(Bytes(), prima) << what;
            Archivio({"uno", "due", "tre"});
        }
    }
    // with the disk working again, the same save goes through
    host.Clear();
    EXPECT_TRUE(card.Salva());
    EXPECT_EQ(host.Texts(), std::vector<QString>{kModificata});
    EXPECT_EQ(Bytes().mid(8, 8), Scheda{QStringLiteral("nuovo")}.Encode());
}

// "Salva" of a new card failing once at any step stores nothing: the
// archive is byte for byte as before, the position label stays empty, and
// the next "Salva" stores the card once, at the next position.
TEST_F(ControlloreSchedaTest, SalvaOfANewCardFailingAtAnyStepStoresNothing)
{
    for (const auto& [step, name] : kArchiveSteps) {
        Archivio({"uno", "due"});
        const QByteArray prima = Bytes();
        host.Clear();
        campo = QStringLiteral("tre");
        posizione.clear();
        {
            ArchiveFault fault(step, false, 3);
            EXPECT_FALSE(card.Salva()) << name;
            EXPECT_EQ(fault.Hits(), 1) << name;
        }
        EXPECT_EQ(Bytes(), prima) << name;
        EXPECT_TRUE(posizione.isEmpty()) << name;
        EXPECT_TRUE(card.Salva()) << name;
        EXPECT_EQ(posizione, QStringLiteral("3")) << name;
        EXPECT_EQ(host.Texts(), (std::vector<QString>{kArchivioInaccessibile, kInserita})) << name;
        EXPECT_EQ(host.messages[0].kind, MsgKind::Warning) << name;
        EXPECT_EQ(Bytes(), prima + Scheda{QStringLiteral("tre")}.Encode()) << name;
    }
}

// A save that cannot bring the archive back, over a stored card or for a
// new one, warns in the card's own box for a failed "Salva" that the stored
// card may be damaged, and says no success. A stored card keeps its
// position. A new card whose whole record stayed in the archive takes its
// position, so that saving again once the disk works rewrites it: the
// archive then holds it once. A new card of which only part stayed is not
// counted: the label stays empty and saving again appends over that part.
TEST_F(ControlloreSchedaTest, ASaveThatCannotBringTheArchiveBackWarnsAndSavingAgainStoresTheCardOnce)
{
    card.tipiFallimento.salva = MsgKind::Error;
    const QByteArray due = Scheda{QStringLiteral("uno")}.Encode() + Scheda{QStringLiteral("due")}.Encode();
    const QByteArray nuova = Scheda{QStringLiteral("nuovo")}.Encode();
    struct Caso {
        const char* nome;
        const char* posizione;
        ArchiveStep step;
        bool always;
        bool refuseCutBack;
        OpenAfterFault apertura;    // opening the archive once the step failed
        const char* posizioneDopo;  // the label after the failed save
        QByteArray archivioDopo;    // the archive after the failed save
        bool inseritaDopo;          // saving again appends (else it rewrites)
    };
    const Caso casi[] = {
        {"old bytes never synced", "2", ArchiveStep::Sync, true, false, OpenAfterFault::Works, "2", due, false},
        {"sync fails, cut back refused", "", ArchiveStep::Sync, false, true, OpenAfterFault::Works, "3", due + nuova,
         false},
        {"close fails, cut back refused", "", ArchiveStep::Close, false, true, OpenAfterFault::Works, "3",
         due + nuova, false},
        {"write stops short for good, cut back refused", "", ArchiveStep::WriteShort, true, true,
         OpenAfterFault::Works, "", due + nuova.left(3), true},
        // The failure left the disk read-only, or the program without a
        // descriptor: the record left behind is counted all the same.
        {"sync fails, cut back refused, then read-only", "", ArchiveStep::Sync, false, true,
         OpenAfterFault::ReadOnly, "3", due + nuova, false},
        {"close fails, cut back refused, then read-only", "", ArchiveStep::Close, false, true,
         OpenAfterFault::ReadOnly, "3", due + nuova, false},
        {"sync fails, cut back refused, then no descriptor", "", ArchiveStep::Sync, false, true,
         OpenAfterFault::NoDescriptor, "3", due + nuova, false},
        {"close fails, cut back refused, then no descriptor", "", ArchiveStep::Close, false, true,
         OpenAfterFault::NoDescriptor, "3", due + nuova, false},
        {"write stops short for good, cut back refused, then read-only", "", ArchiveStep::WriteShort, true, true,
         OpenAfterFault::ReadOnly, "", due + nuova.left(3), true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Archivio({"uno", "due"});
        host.Clear();
        campo = QStringLiteral("nuovo");
        posizione = QString::fromLatin1(c.posizione);
        {
            ArchiveFault fault(c.step, c.always, 3);
            if (c.refuseCutBack)
                fault.RefuseCutBack();
            fault.OpenAfter(c.apertura);
            EXPECT_FALSE(card.Salva());
            EXPECT_GE(fault.Hits(), 1);
            EXPECT_EQ(fault.OpensRefused() > 0, c.apertura != OpenAfterFault::Works);
        }
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MsgKind::Error);
        EXPECT_EQ(host.messages[0].text, kSchedaForseDanneggiata);
        EXPECT_EQ(posizione, QString::fromLatin1(c.posizioneDopo));
        EXPECT_EQ(Bytes(), c.archivioDopo);

        host.Clear();
        EXPECT_TRUE(card.Salva());
        EXPECT_EQ(host.Texts(), std::vector<QString>{c.inseritaDopo ? kInserita : kModificata});
        const QByteArray attese = *c.posizione ? Scheda{QStringLiteral("uno")}.Encode() + nuova : due + nuova;
        EXPECT_EQ(Bytes(), attese);
        EXPECT_EQ(posizione, QString::fromLatin1(*c.posizione ? c.posizione : "3"));
    }
}
