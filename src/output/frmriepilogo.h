#pragma once
// What the three period summaries share: the list panel with the period
// label, the receipts of the period as receipt lines in file order, the
// four totals, the count sentence in the info strip, find-next, the printed
// summary (lines, a hyphen line and the totals) and the help topic. The
// monthly and quarterly windows add a period panel shown first
// (TfrmRiepPeriodo); the yearly window builds its summary as it is created.

#include "output/riepiloghi.h"
#include "platform/elenco_finestra.h"

#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;

class TfrmRiepilogo : public TfrmElenco {
    Q_OBJECT
public:
    // --- list panel (besides the shared components) ---
    QLabel* lblTipologia;
    QLabel* titTipologia;  // the period label
    platform::TImage* imgGuida;
    platform::TButton* btnEsci;
    QFrame* shpInfo;
    QLabel* panInfo;  // the count sentence
    QLabel* lblCorrispettivi;
    QLabel* lblTotImponibile;  // total of the takings
    QLabel* lblAcconti;
    QLabel* lblTotImposta;     // total of the deposits
    QLabel* lblBollo;
    QLabel* lblTotEsente;      // total of the stamp duty
    QLabel* lblSaldato;
    QLabel* lblTotale;         // total of the amounts due

    void imgGuidaClick();
    void btnEsciClick();

    // Builds the summary of the chosen period of `anno` from the open
    // year's archive: the period label, the lines, the totals and the count
    // sentence. False when the archive could not be read: the message is
    // shown, and neither lines nor totals are left on the window.
    bool CostruisciRiepilogo(const QString& scelta, const QString& anno);

    // The help topic of the summaries.
    static QString TitoloGuida();
    static QStringList ParagrafiGuida();

protected:
    TfrmRiepilogo(QWidget* owner, QString& ultimaChiave, output::TipoRiepilogo tipo, const QString& caption,
                  const QString& tipologia);
    QString TitoloStampa() const override;
    QStringList RigheStampa() const override;

    output::TipoRiepilogo m_tipo;
};

// The monthly and quarterly summaries: a period panel first (the year, the
// list of months or quarters, Visualizza), then the list panel.
class TfrmRiepPeriodo : public TfrmRiepilogo {
    Q_OBJECT
public:
    QWidget* panSelezione;
    QLabel* lblAnno;  // the year, set by the opener
    QLabel* lblApri;
    QComboBox* cboSelezione;
    platform::TButton* btnVisualizza;
    platform::TImage* icoEsci;
    platform::TImage* icoGuida;

    void FormCreate();
    void FormShow();
    void btnVisualizzaClick();
    void icoEsciClick();

protected:
    TfrmRiepPeriodo(QWidget* owner, QString& ultimaChiave, output::TipoRiepilogo tipo, const QString& caption,
                    const QString& tipologia, const QString& prompt);
    void showEvent(QShowEvent* e) override;
};
