#pragma once
// The one way the program replaces a whole file (settings, password store,
// logo, exports, PDFs): the new content goes into a temporary file in the
// same folder, which is written, flushed and synced to disk, and only then
// renamed over the old file. Every step is checked; when one fails the
// temporary file is removed and the old file stays exactly as it was, so a
// full disk or a refused write never leaves a short or empty file behind.

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Replaces the file at `path` with `bytes` (creating it when missing); a
// symbolic link is followed and the file it points to is replaced. Returns
// false when any step fails, with the old file untouched and no temporary
// file left. An existing file keeps its permissions.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The steps of WriteFileAtomically, in the order they run.
enum class AtomicWriteStep { Open, Write, Flush, Sync, Close, Rename };

// For tests: `fault` is asked before each step and, when it answers true,
// that step fails as the system would make it fail (a failing write stops
// halfway through the bytes). An empty function restores normal writing.
void SetAtomicWriteFault(std::function<bool(AtomicWriteStep)> fault);

}  // namespace platform
