#pragma once
// Everything that waits for the user or hands something to the operating
// system goes through the DialogHost: message boxes, input box, modal show
// of a dialog, file-open and print dialogs, and the OS "open" command.
// The running program uses the Qt host; tests install a host that records
// what was shown and answers from a script, so every handler runs headless.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QInputDialog;
class QPrinter;
class QWidget;

namespace platform {

enum class MsgKind {
    Warning,      // warning box with OK and Cancel (answer ignored)
    Information,  // information box with OK and Cancel (answer ignored)
    Error,        // error box with OK and Cancel (answer ignored)
    Plain,        // plain box with one OK button
};

class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void Message(MsgKind kind, const QString& text) = 0;
    // Yes/No question; true unless the answer is No.
    virtual bool Question(const QString& text) = 0;
    // Input box; nothing when cancelled.
    virtual std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                            const QString& value) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int ShowModal(QDialog& dialog) = 0;
    // File-open dialog; the empty text when cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // Print dialog over `printer` (printer choice, copies); false when cancelled.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // Hands one target (a local path or a URL) to the OS "open" command,
    // as one argument, never through a shell. The result is ignored.
    virtual void OpenTarget(const QString& target) = 0;
};

// The input box the Qt host shows: `caption` in the title bar, `prompt`
// above an edit preset with `value`, and OK and Cancel. The window manager
// draws the title bar and cuts a caption too long for it, so the box is
// made wide enough for the whole caption (TitleBarWidth).
std::unique_ptr<QInputDialog> MakeInputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                           const QString& value);
// The width a window needs for its title bar to show `caption` whole: the
// caption in bold type of at least 11 points (as window managers draw
// titles) and room for the bar's icon and its three buttons.
int TitleBarWidth(const QString& caption);

// The host in use (the Qt host unless a test installed its own).
DialogHost& Host();
// Installs a host (nullptr goes back to the Qt host); the caller keeps ownership.
void SetHost(DialogHost* host);

// Shorthands used by the forms.
inline void MessageDlg(MsgKind kind, const QString& text) { Host().Message(kind, text); }
inline void ShowMessage(const QString& text) { Host().Message(MsgKind::Plain, text); }
inline bool Question(const QString& text) { return Host().Question(text); }
inline int ShowModal(QDialog& dialog) { return Host().ShowModal(dialog); }

// The archive-failure and export-failure messages every window uses.
QString ArchiveFailureText();
QString ExportFailureText();
void ShowArchiveFailure(MsgKind kind = MsgKind::Warning);
// The warning of a card's "Salva" when the card could not be written and
// the archive could not be brought back as it was either
// (common::ArchiveRestoreError): the stored card may be damaged.
QString ArchiveNotRestoredText();

}  // namespace platform
