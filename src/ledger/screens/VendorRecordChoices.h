#pragma once

#include "record/RecordChoices.h"

#include <QString>

namespace braidmere {

// The record choices the two vendor screens (the payables and the vendor address book) share: "&Save" on
// the Update button, a box's text selected as it takes the focus, and Delete only after OK to the
// screen's question (Cancel its default), a failure reported by nothing more. Each screen adds its own.
RecordChoices VendorRecordChoices(const QString& deleteQuestion);

} // namespace braidmere
