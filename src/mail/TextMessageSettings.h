#pragma once

#include <QString>

namespace braidmere {

// The text-message screen's mail-server settings as the settings file keeps them. The password is not
// among them: the screen keeps it in the system keychain.
struct TextMessageSettings {
    QString host;
    QString user;
    QString sender;
    // "SMTP Host requires authentication", kept and shown again; the send logs in whatever it says.
    bool authentication = false;

    // What is stored (each empty, the box clear, when nothing is).
    static TextMessageSettings load();
    void save() const;
};

} // namespace braidmere
