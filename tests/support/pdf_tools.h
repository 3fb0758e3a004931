#pragma once
// Reading back the PDF files a test makes: poppler's command-line tools
// (pdftotext, pdfinfo, pdffonts) and a dialog host whose print dialog sends
// the printout to a PDF file instead of a printer.

#include "recording_host.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Runs a poppler tool and returns its standard output.
inline QString Poppler(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool HavePoppler()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

// The text of a PDF file; with `layout` the columns keep their places.
inline QString PdfText(const QString& path, bool layout = false)
{
    QStringList args{path, QStringLiteral("-")};
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    return Poppler(QStringLiteral("pdftotext"), args);
}

// A host whose print dialog sends the printer's output to `file`.
class PrintToFileHost : public RecordingHost {
public:
    QString file;
    bool PrintDialog(QWidget* parent, QPrinter& printer) override
    {
        const bool ok = RecordingHost::PrintDialog(parent, printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return ok;
    }
};
