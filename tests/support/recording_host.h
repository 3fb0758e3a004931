#pragma once
// A dialog host for tests: records every message, question, input box,
// modal dialog, file dialog, print dialog and opened target, and answers
// from a script. Installed for the lifetime of the object.

#include "platform/dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class RecordingHost : public platform::DialogHost {
public:
    struct Shown {
        platform::MsgKind kind;
        QString text;
    };

    RecordingHost();
    ~RecordingHost() override;

    void Message(platform::MsgKind kind, const QString& text) override;
    bool Question(const QString& text) override;
    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& value) override;
    int ShowModal(QDialog& dialog) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer) override;
    void OpenTarget(const QString& target) override;

    // What was shown.
    std::vector<Shown> messages;
    std::vector<QString> questions;
    std::vector<QString> modalDialogs;  // class names of dialogs shown modally
    std::vector<QString> opened;        // targets handed to the OS
    int printDialogs = 0;

    // Script: answers to questions (default Yes), input boxes (default
    // cancel), file dialogs (default cancel), print dialog (default accept,
    // `copies` copies), and what to do with a modal dialog (default: close
    // it with result 0 without showing it).
    std::deque<bool> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<QString> files;
    bool acceptPrint = true;
    int printCopies = 1;
    std::function<int(QDialog&)> onModal;
    // Runs while a message is "on screen" (e.g. to take the activation
    // away from the form as a real message box does).
    std::function<void(const QString&)> onMessage;

    // Texts of the messages, in order.
    std::vector<QString> Texts() const;
    QString LastText() const { return messages.empty() ? QString() : messages.back().text; }
    void Clear();
};
