/*
 * Implements the test dialog host: each call appends what would have been shown to a public
 * vector, then takes its answer from the front of the matching script queue, falling back to a
 * default when that queue is empty.
 */
#include "recording_host.h"

#include <QDialog>
#include <QPrinter>

RecordingHost::RecordingHost()
{
    // From here until the destructor resets it, platform dialog calls land on this object.
    platform::SetHost(this);
}

RecordingHost::~RecordingHost()
{
    platform::SetHost(nullptr);
}

void RecordingHost::Message(platform::MsgKind kind, const QString& text)
{
    messages.push_back({kind, text});
    if (onMessage)
        onMessage(text);
}

bool RecordingHost::Question(const QString& text)
{
    questions.push_back(text);
    if (answers.empty())
        return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> RecordingHost::InputBox(const QString&, const QString& prompt, const QString&)
{
    // Input-box prompts go into questions too, interleaved with Question texts in call order.
    questions.push_back(prompt);
    if (inputs.empty())
        return std::nullopt;
    std::optional<QString> a;  // cancelled, unless the script gives a text
    // A nullopt entry in the script cancels this box and is consumed just like a text.
    if (inputs.front())
        a = *inputs.front();
    inputs.pop_front();
    return a;
}

int RecordingHost::ShowModal(QDialog& dialog)
{
    modalDialogs.push_back(QString::fromLatin1(dialog.metaObject()->className()));
    if (onModal)
        return onModal(dialog);
    return 0;
}

QString RecordingHost::OpenFileName(QWidget*, const QString&, const QString&)
{
    if (files.empty())
        return QString();
    QString f = files.front();
    files.pop_front();
    return f;
}

bool RecordingHost::PrintDialog(QWidget*, QPrinter& printer)
{
    ++printDialogs;
    if (acceptPrint)
        printer.setCopyCount(printCopies);
    return acceptPrint;
}

void RecordingHost::OpenTarget(const QString& target)
{
    opened.push_back(target);
}

std::vector<QString> RecordingHost::Texts() const
{
    std::vector<QString> r;
    for (const auto& m : messages)
        r.push_back(m.text);
    return r;
}

// Scripts (answers, inputs, files, onModal) are left as they are, so a script can run on across a
// Clear.
void RecordingHost::Clear()
{
    messages.clear();
    questions.clear();
    modalDialogs.clear();
    opened.clear();
    printDialogs = 0;
}
