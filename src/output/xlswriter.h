#pragma once
// The spreadsheet writer lives in the shell, below the three folders whose
// exports use it; the receipts export keeps reaching it under these names.

#include "shell/xlswriter.h"

namespace output {
using shell::BuildXls;
using shell::EsportaXls;
using shell::WriteXls;
using shell::XlsColumn;
}  // namespace output
