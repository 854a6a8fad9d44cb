/*
 * Builds the "mailto:" link for a customer's address. A non-empty address is refused when it lacks
 * exactly one "@" or holds a blank, a control character, "?", "&" or "#".
 */
#include "customers/CustomerMail.h"

#include <algorithm>

namespace braidmere::CustomerMail {

Result<QUrl> MailtoLink(const QString& address) {
    const bool unsafe = std::any_of(address.cbegin(), address.cend(), [](QChar c) {
        return c.isSpace() || c == u'?' || c == u'&' || c == u'#' || c.category() == QChar::Other_Control;
    });
    // An empty address passes both checks. "a@b@c" fails the count of "@", and "a b@c" fails the
    // character scan.
    if (!address.isEmpty() && (address.count(u'@') != 1 || unsafe))
        return Failure{QStringLiteral("The e-mail address \"%1\" cannot be used: an address holds one \"@\" "
                                      "and no blanks, \"?\", \"&\" or \"#\".")
                           .arg(address)};
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(address);
    return link;
}

} // namespace braidmere::CustomerMail
