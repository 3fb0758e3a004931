#include "warehouse/pannellocriteri.h"

#include <QLabel>
#include <QPushButton>

using namespace platform;

namespace warehouse {

namespace {

int Indice(int campo)
{
    for (int i = 0; i < kNumCriteri; ++i)
        if (kCampiCriteri[i] == campo)
            return i;
    return 0;
}

}  // namespace

CriteriRicerca PannelloCriteri::Criteri() const
{
    CriteriRicerca c;
    for (int i = 0; i < kNumCriteri; ++i)
        c[i] = txt[i]->text();
    return c;
}

TEdit* PannelloCriteri::Edit(int campo) const
{
    return txt[Indice(campo)];
}

THighlight* PannelloCriteri::Eff(int campo) const
{
    return eff[Indice(campo)];
}

PannelloCriteri CostruisciPannelloCriteri(QWidget* finestra, QSize dim)
{
    PannelloCriteri p;
    p.panAvvio = new QWidget(finestra);
    p.panAvvio->setObjectName(QStringLiteral("panAvvio"));
    p.panAvvio->setGeometry(0, 0, dim.width(), dim.height());

    auto istruzione = [&](const QString& testo, int y) {
        auto* l = new QLabel(testo, p.panAvvio);
        l->setGeometry(40, y, dim.width() - 80, 22);
        return l;
    };
    p.lblRigo04 = istruzione(QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                            "nelle schede da trovare e premere il pulsante Cerca."),
                             20);
    p.lblRigo05 = istruzione(QStringLiteral("Lasciare in bianco tutti gli altri campi."), 44);
    p.lblRigo06 = istruzione(
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."), 68);

    static const char16_t* const etichette[kNumCriteri] = {
        u"Codice articolo:", u"Tipologia:", u"Marca:",
        u"Modello:",         u"Descrizione:", u"Accessori:",
        u"Fornitore:",       u"Estremi documento di acquisto:", u"Collocazione in magazzino:",
        u"Note:"};
    for (int i = 0; i < kNumCriteri; ++i) {
        const int y = 112 + i * 40;
        auto* eff = new THighlight(p.panAvvio);
        auto* edit = new TEdit(p.panAvvio);
        edit->setGeometry(300, y, dim.width() - 400, 28);
        auto* lbl = MakeLabel(p.panAvvio, QString::fromUtf16(etichette[i]), edit);
        lbl->setGeometry(40, y, 250, 28);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        eff->Around(edit);
        BindHighlight(edit, eff);
        p.txt[i] = edit;
        p.eff[i] = eff;
    }
    for (int i = 0; i < kNumCriteri; ++i) {
        TEdit* prossimo = p.txt[(i + 1) % kNumCriteri];
        p.txt[i]->OnKeyDown = [prossimo](int& key, QChar&) {
            if (key == vkReturn)
                prossimo->setFocus();
        };
        if (i + 1 < kNumCriteri)
            QWidget::setTabOrder(p.txt[i], prossimo);
    }

    const int yBasso = 112 + kNumCriteri * 40 + 20;
    p.lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), p.panAvvio);
    p.lblAttendere->setGeometry(60, yBasso, 420, 34);
    SetTextColor(p.lblAttendere, QColor(0, 139, 139));
    QFont fa = p.lblAttendere->font();
    fa.setBold(true);
    p.lblAttendere->setFont(fa);
    p.lblAttendere->hide();

    p.btnAnnulla = new TButton(QStringLiteral("Chiudi"), p.panAvvio);
    p.btnAnnulla->setGeometry(dim.width() - 380, yBasso, 130, 36);
    p.btnCerca = new TButton(QStringLiteral("Cerca"), p.panAvvio);
    p.btnCerca->setGeometry(dim.width() - 230, yBasso, 130, 36);
    QWidget::setTabOrder(p.txt.back(), p.btnAnnulla);
    QWidget::setTabOrder(p.btnAnnulla, p.btnCerca);

    p.lblConta = new QLabel(p.panAvvio);
    p.lblConta->hide();
    p.lblMemory = new QLabel(p.panAvvio);
    p.lblMemory->hide();
    return p;
}

}  // namespace warehouse
