#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

namespace braidmere {

// Replaces a file's contents all at once: the old file stays whole until the new one is complete, and
// a short write (a full disk) leaves the old file as it was. The failure names the file.
Result<void> WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace braidmere
