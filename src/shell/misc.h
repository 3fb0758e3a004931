#pragma once
// The one way the program hands something to the outside world: a web
// address, a "mailto:" link, a document or a folder goes to the operating
// system's "open" command as a single argument, never through a shell.

#include <QString>

class TMisc {
public:
    // Opens `text` with the application the user associated with it; the
    // result is ignored. Callers may enclose paths and links in double
    // quotes: the enclosing pair is removed, nothing inside is interpreted.
    static void Open(const QString& text);

    // The argument Open hands to the operating system: the text without its
    // enclosing double quotes; web addresses ("http://", "https://") and
    // "mailto:" links percent-encoded as URLs, local paths unchanged. The
    // empty text for nothing to open.
    static QString Target(const QString& text);
};
