/*
 * Reads a resolver file line by line, skipping comment lines, and keeps every nameserver address
 * in order together with the domain, or else the search domain.
 */
#include "mail/SystemDnsSettings.h"

#include <QFile>
#include <QRegularExpression>

namespace braidmere {

SystemDnsSettings ReadSystemDnsSettings(const QString& resolverFile) {
    SystemDnsSettings settings;
    QFile file(resolverFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return settings;
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    QString domain, search;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        // Fields are split on spaces and tabs; a line with fewer than two fields is passed over.
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        if (words[0] == u"nameserver")
            settings.servers << words[1];
        else if (words[0] == u"domain")
            domain = words[1];
        else if (words[0] == u"search")
            search = words[1];
    }
    // A domain line wins over a search line.
    settings.domain = domain.isEmpty() ? search : domain;
    return settings;
}

} // namespace braidmere
