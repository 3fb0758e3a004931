#pragma once
// The design the three receipt output dialogs share (print, preview,
// PDF): a title, instruction lines on a white panel, the buttons "Annulla"
// and the action, the hidden logo pictures and the two-copy receipt report.
// The show handler loads "Logo.bmp" (or the built-in euro picture); the
// action fills the report from the receipt form and sends it to its output.

#include "output/ricevuta_report.h"
#include "platform/report.h"
#include "platform/report_logo.h"
#include "platform/widgets.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <memory>
#include <vector>

class TDialogoRicevuta : public QDialog {
    Q_OBJECT
public:
    QLabel* lblTitolo;
    platform::TButton* btnAnnulla;
    platform::TButton* btnStampa;
    platform::TPicture* imgLogo;  // hidden: the logo handed to the report
    platform::TPicture* imgTemp;  // hidden: the built-in euro picture
    QFrame* shpSfondo;
    QFrame* shpSepara;
    std::unique_ptr<platform::Report> repDuplice;

    // Loads the logo: "Logo.bmp" from the program's folder, or the
    // built-in picture when it is missing or unreadable.
    void FormShow();
    void btnAnnullaClick();
    virtual void btnStampaClick() = 0;

    // Fills `repDuplice` from the receipt form and the logo, and prepares it.
    void RiempiEPrepara();

protected:
    TDialogoRicevuta(QWidget* parent, const QString& caption, const QString& titolo, int dimensioneTitolo,
                     const QStringList& istruzioni, const QString& azione, bool numeroColorato);
    // The instruction labels, top to bottom.
    std::vector<QLabel*> m_istruzioni;

    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
