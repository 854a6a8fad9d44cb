#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

namespace braidmere {

// Replaces a file's contents all at once: the old file stays whole until the new one is complete, and
// a short write (a full disk) leaves the old file as it was. The failure names the file. The file is
// readable and writable by its owner only: the user file and the session files hold passwords.
Result<void> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Makes a file readable and writable by its owner only (0600), a folder usable by its owner only (0700).
bool MakeOwnerOnly(const QString& path);

} // namespace braidmere
