#pragma once

#include "core/AppContext.h"
#include "support/TestFiles.h"

#include <QList>
#include <QStringList>

namespace braidmere::test {

inline const QString kRestrictedWarning =
    QStringLiteral("You are in a Restricted Area. Contact Administrator");

// Writes a user file whose one user holds exactly these areas, and logs that user in.
inline void logInWith(const QString& userFile, const QList<int>& areas) {
    QStringList fields{QStringLiteral("[USER]"), QStringLiteral("tester"), QStringLiteral("pw")};
    for (int area : areas)
        fields << QString::number(area);
    fields << QStringLiteral("E");
    writeFile(userFile, (fields.join(u':') + QStringLiteral("\r\n")).toUtf8());
    app().setCurrentUser(QStringLiteral("tester"), QStringLiteral("pw"));
}

} // namespace braidmere::test
