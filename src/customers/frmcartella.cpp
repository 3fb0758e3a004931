/*
 * Builds the fixed-size folder dialog and opens the folder of one customer card. The caller writes
 * the card's position into the hidden lblMemory. btnApriCartellaClick turns that position into a
 * path with CartellaCliente, creates the folder when it is missing, passes the quoted path to
 * TMisc::Open and closes with accept. A position that is not all digits does nothing and leaves
 * the dialog open. A folder that cannot be made shows MsgCartellaNonCreata and also leaves the
 * dialog open, while Chiudi closes it with reject.
 */
#include "customers/frmcartella.h"

#include "common/textutils.h"
#include "platform/dialogs.h"
#include "platform/icone.h"
#include "platform/paths.h"
#include "shell/misc.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace platform;

TfrmCartella* frmCartella = nullptr;

namespace customers {

// The position is trimmed first, so " 12 " gives Cliente_12. A blank position, or one with any
// non-digit character such as "1a" or "..", yields nothing, so no separator or dot can reach the
// folder name.
std::optional<QString> CartellaCliente(const QString& posizione)
{
    const QString p = common::Trim(posizione);
    if (p.isEmpty())
        return std::nullopt;
    for (QChar c : p)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return ProgramFolder() + QStringLiteral("Cliente_") + p;
}

QString MsgCartellaNonCreata()
{
    return QStringLiteral(
        "Attenzione: il sistema non permette di creare la cartella abbinata alla scheda corrente.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

}  // namespace customers

TfrmCartella::TfrmCartella(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCartella"));
    setWindowTitle(QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
    // fixed size, no window buttons
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The width is shared by the title bar, the centred rows and the button positions; for
    // example, the folder button starts at 320 - 80 = 240, which centres its 160-pixel width.
    constexpr int w = 640;

    lblTitolo = new QLabel(QStringLiteral("Gestione cartella abbinata alla scheda corrente"), this);
    lblTitolo->setGeometry(0, 0, w, 40);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setAutoFillBackground(true);
    {
        QFont f = lblTitolo->font();
        f.setBold(true);
        f.setPointSize(13);
        lblTitolo->setFont(f);
        QPalette p = lblTitolo->palette();
        p.setColor(QPalette::Window, QColor(0, 40, 110));
        p.setColor(QPalette::WindowText, Qt::white);
        lblTitolo->setPalette(p);
    }
    // Each text row is the dialog's width less 20 pixels on each side (600 wide, starting at x
    // 20), centred, so every line of the explanation lines up.
    auto riga = [this](const QString& testo, int y) {
        auto* l = new QLabel(testo, this);
        l->setGeometry(20, y, w - 40, 20);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        return l;
    };
    lblRigo01 = riga(QStringLiteral("E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi file"), 54);
    lblRigo02 = riga(QStringLiteral("riferito al cliente."), 74);
    lblRigo03 = riga(QStringLiteral("Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda."), 94);
    icoCartella = new TImage(this);
    icoCartella->setPixmap(IconaStandard(QStyle::SP_DirIcon).pixmap(64, 64));
    icoCartella->setAlignment(Qt::AlignCenter);
    icoCartella->setGeometry(w / 2 - 40, 122, 80, 70);
    icoCartella->setAccessibleName(QStringLiteral("Cartella"));
    btnApriCartella = new TButton(QStringLiteral("Apri cartella"), this);
    btnApriCartella->setObjectName(QStringLiteral("btnApriCartella"));
    btnApriCartella->setGeometry(w / 2 - 80, 200, 160, 34);
    lblRigo04 = riga(QStringLiteral("La cartella è posizionata nella stessa directory in cui è installato il software."), 250);
    lblRigo05 = riga(QStringLiteral("Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la cartella di"), 270);
    lblRigo06 = riga(QStringLiteral("installazione e incollarla su un hard disk esterno o su una chiavetta USB."), 290);
    btnChiudi = new TButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Chiudi is right-aligned with a 20-pixel margin: 640 - 20 - 140 = 480.
    btnChiudi->setGeometry(w - 20 - 140, 326, 140, 34);
    // A height of 374 leaves 14 pixels below Chiudi, which ends at 326 + 34 = 360.
    setFixedSize(w, 374);

    // The label is never shown; it only carries the position set by the caller and read by the
    // folder button.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    btnApriCartella->OnClick = [this] { btnApriCartellaClick(); };
    btnChiudi->OnClick = [this] { btnChiudiClick(); };
    setTabOrder(btnApriCartella, btnChiudi);
}

void TfrmCartella::btnApriCartellaClick()
{
    // The position is read at click time, so the caller must set lblMemory before the dialog is
    // shown.
    const std::optional<QString> cartella = customers::CartellaCliente(lblMemory->text());
    if (!cartella)
        return;  // no card position: no folder of its own
    // mkpath leaves an existing folder as it is and fails when a file is in
    // the way or the program's folder cannot be written.
    if (!QDir().mkpath(*cartella) || !QFileInfo(*cartella).isDir()) {
        MessageDlg(MsgKind::Warning, customers::MsgCartellaNonCreata());
        return;
    }
    TMisc::Open(QStringLiteral("\"") + *cartella + QStringLiteral("\""));
    // The dialog closes only after the folder has been handed over; every failing path has already
    // returned and keeps the dialog open.
    accept();
}

void TfrmCartella::btnChiudiClick()
{
    reject();
}
