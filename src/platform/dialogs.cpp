#include "platform/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace platform {
namespace {

QWidget* ActiveParent()
{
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
        return box.exec() != QMessageBox::No;
    }

    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& value) override
    {
        bool ok = false;
        const QString r = QInputDialog::getText(ActiveParent(), caption, prompt, QLineEdit::Normal,
                                                value, &ok);
        if (!ok)
            return std::nullopt;
        return r;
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
        if (url.isValid())
            QDesktopServices::openUrl(url);
    }
};

QtDialogHost g_qtHost;
DialogHost* g_host = nullptr;

}  // namespace

DialogHost& Host()
{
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
