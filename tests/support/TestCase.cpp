/*
 * init() and cleanup() are QtTest's per-case slots, and they bracket the derived class's setUp()
 * and tearDown(). init builds the temporary folder, points the settings and locale at test values,
 * and installs fresh test services into the AppContext singleton, keeping raw pointers to them.
 * cleanup undoes this in reverse order and fails the case last.
 */
#include "support/TestCase.h"

#include "core/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QSqlDatabase>
#include <QWidget>

#if __has_include("platform/screens/ScreenRegistry.h")
#include "platform/screens/ScreenRegistry.h"
#define BRAIDMERE_HAS_REGISTRY 1
#endif

namespace braidmere::test {

QString TestCase::home() const {
    return m_dir->path() + QStringLiteral("/home");
}

QString TestCase::homeFile(const QString& name) const {
    return QDir(home()).filePath(name);
}

void TestCase::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir().mkpath(home());
    qputenv("BRAIDMERE_HOME", home().toUtf8());
    const QString settings = m_dir->path() + QStringLiteral("/settings");
    // Both formats are redirected, so no settings from the machine's real user profile are read or
    // written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    AppContext& context = AppContext::instance();
    // The context is reset before the test services are installed, so nothing from an earlier case
    // survives; the context owns the services, and the members only borrow them.
    context.reset();
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    context.setPrompts(std::move(prompts));
    auto clock = std::make_unique<ManualClock>(kTestNow);
    m_clock = clock.get();
    context.setClock(std::move(clock));
    auto shell = std::make_unique<RecordingShellOpen>();
    m_shell = shell.get();
    context.setShell(std::move(shell));
    context.setStrictChecks(true);

    setUp();
}

void TestCase::cleanup() {
    tearDown();
    // Problems are read before the reset below destroys the ScriptedPrompts they live in.
    const QStringList problems = m_prompts ? m_prompts->problems() : QStringList();

#ifdef BRAIDMERE_HAS_REGISTRY
    ScreenRegistry::instance().clear();
#endif
    for (QWidget* w : QApplication::topLevelWidgets())
        w->deleteLater();
    // deleteLater alone would leave the widgets alive into the next case; delivering the deferred
    // deletes now destroys them here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const QString& name : QSqlDatabase::connectionNames()) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    AppContext::instance().reset();
    m_prompts = nullptr;
    m_clock = nullptr;
    m_shell = nullptr;
    qunsetenv("BRAIDMERE_HOME");
    m_dir.reset();

    // The failure is raised only after all teardown has run, so a failing case still leaves a
    // clean state for the next one.
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(QStringLiteral("; "))));
}

} // namespace braidmere::test
