#pragma once
// The province combo edit now lives in platform/ (the customer card uses it
// too); the receipt form keeps its names.

#include "platform/comboedit.h"

namespace receipts {

using platform::CodiciProvincia;
using platform::TComboEdit;

}  // namespace receipts
