/*
 * Builds the one shared context and puts it back to its starting services. The constructor runs
 * reset(), so a fresh context and a reset one start alike. Each setter takes ownership of its
 * replacement service. A new user goes only through setCurrentUser, which signals only on a real
 * change.
 */
#include "core/AppContext.h"

namespace braidmere {

AppContext::AppContext() {
    reset();
}

AppContext& AppContext::instance() {
    // A function-local static, built once on the first call.
    static AppContext context;
    return context;
}

void AppContext::setPrompts(std::unique_ptr<Prompts> prompts) {
    m_prompts = std::move(prompts);
}

void AppContext::setClock(std::unique_ptr<Clock> clock) {
    m_clock = std::move(clock);
}

void AppContext::setShell(std::unique_ptr<ShellOpen> shell) {
    m_shell = std::move(shell);
}

void AppContext::setCurrentUser(const QString& name, const QString& password) {
    if (name == m_currentUserName && password == m_currentUserPwd)
        return;
    m_currentUserName = name;
    m_currentUserPwd = password;
    Q_EMIT m_currentUserNotifier.changed();
}

void AppContext::showBusySign() const {
    if (m_busySign)
        m_busySign();
}

void AppContext::reset() {
    m_prompts = std::make_unique<HeadlessPrompts>();
    m_clock = std::make_unique<SystemClock>();
    m_settings = std::make_unique<Settings>();
    m_shell = std::make_unique<NoShellOpen>();
    // Runs through setCurrentUser, so a reset that drops a signed-in user emits changed(), while
    // one with no user emits nothing.
    clearCurrentUser();
    m_apptBookChanged = false;
    m_strictChecks = false;
    m_busyWaitMs = kDefaultBusyWaitMs;
    m_busySign = nullptr;
}

} // namespace braidmere
