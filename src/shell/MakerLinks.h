#pragma once

#include <QString>
#include <QUrl>

namespace braidmere {

// The maker's web page and mail addresses that the toolbar, tips and help entries open through the
// desktop. The addresses are settings; an empty one is reported instead of opened.
class MakerLinks {
public:
    // "mailto:<address>?body=To Technical Support:"
    static QUrl supportMail(const QString& address);
    // Opens a web page; says so when no address is configured.
    static void openWebPage(const QString& address);
    // Starts a message to the address; says so when no address is configured.
    static void openMail(const QString& address);
};

} // namespace braidmere
