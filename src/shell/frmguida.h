#pragma once
// The help viewer: one topic (a title and a long text) in a modal window,
// with a link that opens the user guide "Guida.pdf" of the program's folder.
//
// Showing a topic: ShowTopic(this, title, paragraphs) creates a fresh viewer
// owned by the calling window, fills it, shows it modally and frees it.

#include "platform/widgets.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;

class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

    QFrame* shpSfondo;
    platform::TImage* imgLogo;
    QLabel* lblTitolo;
    platform::TMemo* txtGuida;
    platform::TImage* imgPDF;
    platform::TImage* lnkWeb;
    platform::TButton* btnChiudi;

    void FormShow();
    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

    // A topic's paragraphs joined by CR LF CR LF: one blank line between two
    // paragraphs, none before the first or after the last.
    static QString JoinParagraphs(const QStringList& paragraphs);
    // The calling pattern every window uses: a fresh viewer owned by `owner`
    // with the title and the joined paragraphs, shown modally, then freed.
    static void ShowTopic(QWidget* owner, const QString& title, const QStringList& paragraphs);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_artDrawn = false;
};

extern TfrmGuida* frmGuida;
