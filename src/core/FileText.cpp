#include "core/FileText.h"

#include <QSaveFile>

namespace braidmere {

Result<void> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const auto failed = [&] {
        return Failure{QStringLiteral("The file could not be written: %1").arg(path)};
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    // QSaveFile would commit whatever part of the bytes it got.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return failed();
    }
    if (!file.commit())
        return failed();
    return success();
}

} // namespace braidmere
