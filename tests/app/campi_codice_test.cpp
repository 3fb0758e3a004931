// Every field that holds a code of fixed length (fiscal code, VAT number,
// IBAN, card number, postcode, date, province, sex) shows the whole of the
// widest code it can hold, in the font the window gives it, and no widened
// field runs into its neighbours.

#include "customers/frmanagrafica.h"
#include "platform/comboedit.h"
#include "receipts/frmricevute.h"
#include "recording_host.h"
#include "test_folder.h"
#include "validators/frmcarta.h"
#include "validators/frmcodfisc.h"
#include "validators/frmiban.h"
#include "validators/frmpartitaiva.h"
#include "vista_campo.h"
#include "warehouse/frmmagazzino.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vista::Intero;
using vista::Mostra;

enum class Codice { Fiscale, PartitaIva, Iban, Carta, Cap, Data, Provincia, Sesso };

const char* NomeCodice(Codice c)
{
    switch (c) {
    case Codice::Fiscale: return "codice fiscale";
    case Codice::PartitaIva: return "partita IVA";
    case Codice::Iban: return "IBAN";
    case Codice::Carta: return "carta di credito";
    case Codice::Cap: return "CAP";
    case Codice::Data: return "data";
    case Codice::Provincia: return "provincia";
    case Codice::Sesso: return "sesso";
    }
    return "";
}

// The characters each position of a code allows.
QStringList Posizioni(Codice c)
{
    const QString lettere = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString cifre = QStringLiteral("0123456789");
    // a fiscal code's digits may be replaced by these letters (homonyms)
    const QString cifreCf = cifre + QStringLiteral("LMNPQRSTUV");
    const QString mesi = QStringLiteral("ABCDEHLMPRST");
    auto ripeti = [](const QString& insieme, int volte) { return QStringList(qsizetype(volte), insieme); };
    switch (c) {
    case Codice::Fiscale:
        // surname and name, year, month, day, place, check letter
        return ripeti(lettere, 6) + ripeti(cifreCf, 2) + QStringList{mesi} + ripeti(cifreCf, 2) +
               QStringList{lettere} + ripeti(cifreCf, 3) + QStringList{lettere};
    case Codice::PartitaIva:
        return ripeti(cifre, 11);
    case Codice::Iban:
        // IT (or SM, same layout), check digits, CIN, ABI, CAB, account
        return QStringList{QStringLiteral("IS"), QStringLiteral("TM")} + ripeti(cifre, 2) +
               QStringList{lettere} + ripeti(cifre, 10) + ripeti(lettere + cifre, 12);
    case Codice::Carta:
        return ripeti(cifre, 19);  // the longest card numbers
    case Codice::Cap:
        return ripeti(cifre, 5);
    case Codice::Data:
        return QStringList{QStringLiteral("0123"), cifre, QStringLiteral("/"), QStringLiteral("01"), cifre,
                           QStringLiteral("/")} +
               ripeti(cifre, 4);
    case Codice::Provincia:
        return {};  // the list's codes, below
    case Codice::Sesso:
        return {QStringLiteral("MF")};
    }
    return {};
}

// The widest code of its kind in `font`: at each position the widest
// character that position allows; for the province the widest of the
// list's codes.
QString CodicePiuLargo(Codice c, const QFont& font)
{
    const QFontMetricsF fm(font);
    if (c == Codice::Provincia) {
        QString piuLargo;
        for (const QString& p : platform::CodiciProvincia())
            if (fm.horizontalAdvance(p) > fm.horizontalAdvance(piuLargo))
                piuLargo = p;
        return piuLargo;
    }
    QString codice;
    for (const QString& insieme : Posizioni(c)) {
        QChar migliore = insieme[0];
        for (QChar ch : insieme)
            if (fm.horizontalAdvance(ch) > fm.horizontalAdvance(migliore))
                migliore = ch;
        codice += migliore;
    }
    return codice;
}

struct Finestre {
    TfrmAnagrafica anagrafica;
    TfrmRicevute ricevute;
    TfrmMagazzino magazzino;
    TfrmPartitaIva partitaIva;
    TfrmCodFisc codFisc;
    TfrmCarta carta;
    TfrmIban iban;
};

struct Campo {
    const char* nome;
    Codice codice;
    std::function<QLineEdit*(Finestre&)> edit;
};

#define CAMPO(FINESTRA, EDIT, CODICE) \
    Campo{#FINESTRA "." #EDIT, Codice::CODICE, [](Finestre& f) -> QLineEdit* { return f.FINESTRA.EDIT; }}

const std::vector<Campo>& CampiCodice()
{
    static const std::vector<Campo> campi = {
        // customer card
        CAMPO(anagrafica, txtCodFisc, Fiscale),
        CAMPO(anagrafica, txtSesso, Sesso),
        CAMPO(anagrafica, txtDataNasc, Data),
        CAMPO(anagrafica, txtProvNasc, Provincia),
        CAMPO(anagrafica, txtIva, PartitaIva),
        CAMPO(anagrafica, txtCap, Cap),
        CAMPO(anagrafica, txtProvRes, Provincia),
        CAMPO(anagrafica, txtIban, Iban),
        CAMPO(anagrafica, txtCarta, Carta),
        CAMPO(anagrafica, txtScadeCarta, Data),
        CAMPO(anagrafica, txtDataRil, Data),
        CAMPO(anagrafica, txtDataSca, Data),
        CAMPO(anagrafica, txtDecorrenza, Data),
        CAMPO(anagrafica, txtScadenza, Data),
        // receipt form
        CAMPO(ricevute, txtCapDitta, Cap),
        CAMPO(ricevute, txtProvDitta, Provincia),
        CAMPO(ricevute, txtIvaDitta, PartitaIva),
        CAMPO(ricevute, txtCodFiscDitta, Fiscale),
        CAMPO(ricevute, txtCapCliente, Cap),
        CAMPO(ricevute, txtProvCliente, Provincia),
        CAMPO(ricevute, txtIvaCliente, PartitaIva),
        CAMPO(ricevute, txtCodFiscCliente, Fiscale),
        CAMPO(ricevute, txtData, Data),
        // item card
        CAMPO(magazzino, txtData, Data),
        // check dialogs
        CAMPO(partitaIva, txtPartitaIva, PartitaIva),
        CAMPO(codFisc, txtCodFisc, Fiscale),
        CAMPO(carta, txtNumero, Carta),
        CAMPO(iban, txtIban, Iban),
    };
    return campi;
}

#undef CAMPO

class CampiCodiceTest : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingHost host;
    std::unique_ptr<Finestre> f = std::make_unique<Finestre>();
};

TEST_F(CampiCodiceTest, EveryCodeFieldShowsTheWidestCodeWhole)
{
    for (const Campo& c : CampiCodice()) {
        QLineEdit* e = c.edit(*f);
        ASSERT_NE(e, nullptr) << c.nome;
        QWidget* finestra = e->window();
        finestra->show();
        QApplication::setActiveWindow(finestra);
        e->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(e->hasFocus()) << c.nome;
        const QString codice = CodicePiuLargo(c.codice, e->font());
        EXPECT_TRUE(Intero(e, codice))
            << c.nome << " (" << NomeCodice(c.codice) << ") does not show \"" << codice.toStdString()
            << "\" whole: the text is " << QFontMetricsF(e->font()).horizontalAdvance(codice)
            << " pixels wide in " << QFontInfo(e->font()).family().toStdString() << ", the edit "
            << e->width() << " wide";
        finestra->hide();
    }
}

// The test itself must see a field too narrow for its code.
TEST_F(CampiCodiceTest, ANarrowEditScrollsTheCode)
{
    QLineEdit* e = f->anagrafica.txtCodFisc;
    f->anagrafica.show();
    QApplication::setActiveWindow(&f->anagrafica);
    e->setFocus(Qt::OtherFocusReason);
    const QString codice = CodicePiuLargo(Codice::Fiscale, e->font());
    const int larghezza = int(QFontMetricsF(e->font()).horizontalAdvance(codice));
    e->resize(larghezza - 10, e->height());
    EXPECT_GT(Mostra(e, codice).scorrimento, 0);
    EXPECT_FALSE(Intero(e, codice));
    // so narrow that there is no room at all
    e->resize(12, e->height());
    EXPECT_FALSE(Intero(e, codice));
    e->resize(larghezza + 20, e->height());
    EXPECT_TRUE(Intero(e, codice));
}

// A field widened for its code stays inside its panel and clear of every
// other edit, button and caption beside it.
TEST_F(CampiCodiceTest, CodeFieldsDoNotOverlapTheirNeighbours)
{
    for (const Campo& c : CampiCodice()) {
        QLineEdit* e = c.edit(*f);
        QWidget* pannello = e->parentWidget();
        EXPECT_TRUE(pannello->rect().contains(e->geometry())) << c.nome;
        for (QWidget* altro : pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (altro == e || altro->isHidden())
                continue;
            const bool controllo = qobject_cast<QLineEdit*>(altro) || qobject_cast<QAbstractButton*>(altro) ||
                                   qobject_cast<QLabel*>(altro);
            if (!controllo)
                continue;
            if (auto* l = qobject_cast<QLabel*>(altro); l && l->buddy() == e)
                continue;
            EXPECT_FALSE(altro->geometry().intersects(e->geometry()))
                << c.nome << " overlaps " << altro->objectName().toStdString() << " "
                << altro->metaObject()->className();
        }
    }
}

}  // namespace
