#pragma once

#include <QString>
#include <QStringList>

// Where the system keeps its name servers and its DNS domain, on its own so that another platform
// replaces this file alone.
namespace braidmere {

struct SystemDnsSettings {
    // In the order the system lists them; the look-up asks the first.
    QStringList servers;
    QString domain;
};

// Reads a resolver file of the form of /etc/resolv.conf: every "nameserver" line, and the "domain" line
// or else the first name of the "search" line (the last such line counts, as for the system's
// resolver). Nothing when the file cannot be read.
SystemDnsSettings ReadSystemDnsSettings(const QString& resolverFile);

} // namespace braidmere
