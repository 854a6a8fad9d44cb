#pragma once

#include "core/PrintTarget.h"

#include <memory>

class QPrinter;

namespace braidmere {

// A printer set up for one job: the named (or default) printer, or a PDF file.
std::unique_ptr<QPrinter> createPrinter(const PrintTarget& target);
// The target a printer set up in the print dialog stands for.
PrintTarget targetOf(const QPrinter& printer);

} // namespace braidmere
