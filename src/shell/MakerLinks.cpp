/*
 * Builds desktop links from configured addresses and hands them to the shell. A blank address gets
 * an informing message instead.
 */
#include "shell/MakerLinks.h"

#include "core/AppContext.h"

#include <QUrlQuery>

namespace braidmere {

QUrl MakerLinks::supportMail(const QString& address) {
    QUrl url(QStringLiteral("mailto:") + address.trimmed());
    QUrlQuery query;
    // QUrlQuery encodes the body text, its spaces and colon included, into the body field.
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("To Technical Support:"));
    url.setQuery(query);
    return url;
}

void MakerLinks::openWebPage(const QString& address) {
    if (address.trimmed().isEmpty()) {
        app().prompts().inform(QStringLiteral("No web page address is configured."));
        return;
    }
    // fromUserInput adds a scheme to an address typed as a bare host name.
    app().shell().open(QUrl::fromUserInput(address.trimmed()));
}

void MakerLinks::openMail(const QString& address) {
    if (address.trimmed().isEmpty()) {
        app().prompts().inform(QStringLiteral("No mail address is configured."));
        return;
    }
    app().shell().open(supportMail(address));
}

} // namespace braidmere
