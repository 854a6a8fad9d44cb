/*
 * Reads and writes the four text-message settings through the application's settings under their
 * Sms keys. Authentication is stored as 1 or 0, and any non-zero value reads back as on.
 */
#include "mail/TextMessageSettings.h"

#include "core/AppContext.h"
#include "core/Settings.h"

namespace braidmere {

TextMessageSettings TextMessageSettings::load() {
    const Settings& settings = app().settings();
    return {.host = settings.value(keys::SmsSmtpHost),
            .user = settings.value(keys::SmsUser),
            .sender = settings.value(keys::SmsSender),
            .authentication = settings.value(keys::SmsAuthentication) != 0};
}

void TextMessageSettings::save() const {
    Settings& settings = app().settings();
    settings.setValue(keys::SmsSmtpHost, host);
    settings.setValue(keys::SmsUser, user);
    settings.setValue(keys::SmsSender, sender);
    settings.setValue(keys::SmsAuthentication, authentication ? 1 : 0);
    // Synced at once, so the values are stored when save() returns.
    settings.sync();
}

} // namespace braidmere
