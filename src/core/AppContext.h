#pragma once

#include "core/Clock.h"
#include "core/CurrentUserNotifier.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "core/ShellOpen.h"

#include <QString>

#include <functional>
#include <memory>

namespace braidmere {

// How long a statement waits for another desk's write to finish before it gives up: a busy salon's desks
// queue for the file, and a write that gave up would leave its step to be done again. A sanitized build
// runs many times slower, and so does every desk's write it waits on.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kDefaultBusyWaitMs = 60000;
#else
inline constexpr int kDefaultBusyWaitMs = 30000;
#endif
// How long a wait goes unseen before the program shows that it is waiting.
inline constexpr int kBusySignAfterMs = 500;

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

    // The wait for another desk's write (kDefaultBusyWaitMs unless a test shortens it); read as each
    // connection waits.
    int busyWaitMs() const { return m_busyWaitMs; }
    void setBusyWaitMs(int ms) { m_busyWaitMs = ms; }
    // Shown once a wait for another desk has lasted kBusySignAfterMs: the screens install a busy cursor
    // that goes when the program is idle again. Nothing by default.
    void setBusySign(std::function<void()> sign) { m_busySign = std::move(sign); }
    void showBusySign() const;

    // Checks that tests turn on and a user's run does not pay for: a record screen whose order no index
    // serves refuses to open.
    bool strictChecks() const { return m_strictChecks; }
    void setStrictChecks(bool on) { m_strictChecks = on; }

    // Back to the state of a fresh start: headless prompts, the system clock, no user, flags and checks
    // clear, the full wait for other desks and no busy sign.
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
    int m_busyWaitMs = kDefaultBusyWaitMs;
    std::function<void()> m_busySign;
};

// Short form used across the program.
inline AppContext& app() {
    return AppContext::instance();
}

} // namespace braidmere
