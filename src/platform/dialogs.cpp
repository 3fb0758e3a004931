/*
 * Sends every user-facing wait and every hand-off to the operating system through one DialogHost.
 * A file-local Qt host is the default, and Host() returns it until SetHost installs another, so
 * callers using the shorthands never know which host answers. The Qt host parents its boxes on the
 * active window. MakeInputBox and TitleBarWidth size the input box so its caption fits the title
 * bar. The failure texts live here, so every window shows the same wording.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

QWidget* ActiveParent()
{
    // Null when none of the program's windows is active; the box then opens without a parent.
    return QApplication::activeWindow();
}

class QtDialogHost final : public DialogHost {
public:
    void Message(MsgKind kind, const QString& text) override
    {
        QMessageBox box(ActiveParent());
        box.setText(text);
        box.setWindowTitle(QStringLiteral(" Talvero"));
        switch (kind) {
        case MsgKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgKind::Plain:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        // Only the plain kind has a single OK. The other kinds add Cancel, but the exec result is
        // discarded, so either button just closes the box.
        box.setStandardButtons(kind == MsgKind::Plain ? QMessageBox::Ok
                                                      : QMessageBox::Ok | QMessageBox::Cancel);
        box.exec();
    }

    bool Question(const QString& text) override
    {
        QMessageBox box(ActiveParent());
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral(" Talvero"));
        box.setText(text);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result other than an explicit No counts as yes.
        return box.exec() != QMessageBox::No;
    }

    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& value) override
    {
        const std::unique_ptr<QInputDialog> box = MakeInputBox(ActiveParent(), caption, prompt, value);
        // Only an accepted box yields a value; accepting an empty edit gives an empty string, not
        // nullopt.
        if (box->exec() != QDialog::Accepted)
            return std::nullopt;
        return box->textValue();
    }

    int ShowModal(QDialog& dialog) override
    {
        return dialog.exec();
    }

    QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }

    bool PrintDialog(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dlg(&printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }

    void OpenTarget(const QString& target) override
    {
        // QDesktopServices starts the desktop's opener with the target as a
        // single argument; no shell sees it.
        const QUrl url = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"))
                             ? QUrl(target, QUrl::StrictMode)
                             : QUrl::fromLocalFile(target);
        // A target containing a scheme separator, or starting with the mail scheme, is parsed
        // strictly as a URL; anything else, such as a plain path, becomes a file URL. A URL that
        // fails to parse is dropped without any message.
        if (url.isValid())
            QDesktopServices::openUrl(url);
    }
};

QtDialogHost g_qtHost;
DialogHost* g_host = nullptr;

// Room the title bar takes besides the caption: the window's icon, three
// buttons (minimise, maximise, close) and the margins around them.
constexpr int kTitleIcon = 24;
constexpr int kTitleButton = 32;
constexpr int kTitleMargins = 24;

}  // namespace

int TitleBarWidth(const QString& caption)
{
    // Window managers draw titles bold, mostly at 10 or 11 points; the
    // platform's title font may be smaller than what they use.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // A size of zero or less means a pixel-sized font, which is left as it is; a point size below
    // 11 is raised to 11.
    if (font.pointSizeF() > 0 && font.pointSizeF() < 11)
        font.setPointSizeF(11);
    const int text = int(std::ceil(QFontMetricsF(font).horizontalAdvance(caption)));
    // For example, a caption 200.3 pixels wide rounds up to 201; adding 24 for the icon, 3 × 32
    // for the buttons and 24 for the margins gives 345.
    return text + kTitleIcon + 3 * kTitleButton + kTitleMargins;
}

std::unique_ptr<QInputDialog> MakeInputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                           const QString& value)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(caption);
    box->setLabelText(prompt);
    box->setInputMode(QInputDialog::TextInput);
    box->setTextEchoMode(QLineEdit::Normal);
    box->setTextValue(value);
    int width = TitleBarWidth(caption);
    // Without a parent the primary screen is used. The width is capped at the screen's available
    // width, and stays uncapped when no screen is found.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    // The box takes the size its layout asks for, whatever minimum is set
    // on the box itself: the edit, which spans the box, asks for the width.
    if (QLineEdit* edit = box->findChild<QLineEdit*>()) {
        const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
        // The edit's width plus the layout's side margins equals the computed width.
        edit->setMinimumWidth(width - margins.left() - margins.right());
    }
    return box;
}

DialogHost& Host()
{
    // Falls back to the Qt host whenever none is installed, so SetHost(nullptr) restores it.
    return g_host ? *g_host : g_qtHost;
}

void SetHost(DialogHost* host)
{
    g_host = host;
}

QString ArchiveFailureText()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString ArchiveNotRestoredText()
{
    return QStringLiteral("Attenzione: non è stato possibile salvare la scheda né riportare l'archivio allo stato "
                          "precedente: la scheda memorizzata in archivio potrebbe essere danneggiata.\n\r\n\r"
                          "Quando sarà di nuovo possibile scrivere nella cartella di installazione del programma, "
                          "salvare ancora la scheda per memorizzarla per intero.");
}

QString ExportFailureText()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

void ShowArchiveFailure(MsgKind kind)
{
    MessageDlg(kind, ArchiveFailureText());
}

}  // namespace platform
