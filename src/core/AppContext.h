#pragma once

#include "core/Clock.h"
#include "core/CurrentUserNotifier.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "core/ShellOpen.h"

#include <QString>

#include <memory>

namespace braidmere {

// What the whole program shares: prompts, clock, settings, shell open, the current user and the flags
// that several screens raise and read. One instance for the run; tests reset it between cases.
class AppContext {
public:
    // The names of the two shared database connections.
    static inline const QString kMainConnection = QStringLiteral("MainConnection");
    static inline const QString kJetConnection = QStringLiteral("JetConnection");

    static AppContext& instance();

    Prompts& prompts() const { return *m_prompts; }
    void setPrompts(std::unique_ptr<Prompts> prompts);

    const Clock& clock() const { return *m_clock; }
    void setClock(std::unique_ptr<Clock> clock);

    Settings& settings() const { return *m_settings; }

    ShellOpen& shell() const { return *m_shell; }
    void setShell(std::unique_ptr<ShellOpen> shell);

    // The logged-in user: empty until a login window sets them, so every guarded action is refused.
    const QString& currentUserName() const { return m_currentUserName; }
    const QString& currentUserPwd() const { return m_currentUserPwd; }
    // Emits the notifier's changed() when the name or the password is not the one before.
    void setCurrentUser(const QString& name, const QString& password);
    void clearCurrentUser() { setCurrentUser({}, {}); }
    CurrentUserNotifier& currentUserNotifier() { return m_currentUserNotifier; }

    // Tells the day book to refill from the database when it is next activated.
    bool apptBookChanged() const { return m_apptBookChanged; }
    void setApptBookChanged(bool changed) { m_apptBookChanged = changed; }

    // Checks that tests turn on and a user's run does not pay for: a record screen whose order no index
    // serves refuses to open.
    bool strictChecks() const { return m_strictChecks; }
    void setStrictChecks(bool on) { m_strictChecks = on; }

    // Back to the state of a fresh start: headless prompts, the system clock, no user, flags and checks
    // clear.
    void reset();

private:
    AppContext();

    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<ShellOpen> m_shell;
    QString m_currentUserName;
    QString m_currentUserPwd;
    CurrentUserNotifier m_currentUserNotifier;
    bool m_apptBookChanged = false;
    bool m_strictChecks = false;
};

// Short form used across the program.
inline AppContext& app() {
    return AppContext::instance();
}

} // namespace braidmere
