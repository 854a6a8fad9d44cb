#pragma once

#include "core/Result.h"

#include <QString>
#include <QUrl>

namespace braidmere::CustomerMail {

// The "mailto:" link that opens a new message to the customer's stored address. An empty address opens a
// message without a recipient; any other address must hold one "@" and no blank, "?", "&" or "#" (which
// would add headers or attachments to the message), else the failure says so.
Result<QUrl> MailtoLink(const QString& address);

} // namespace braidmere::CustomerMail
