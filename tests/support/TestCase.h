#pragma once

#include "core/Clock.h"
#include "support/RecordingShellOpen.h"
#include "support/ScriptedPrompts.h"
#include "support/TestRegistry.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace braidmere::test {

// The base of every test class. Before each case: a fresh temporary program folder ($BRAIDMERE_HOME)
// and settings path, the en_US locale, scripted prompts, a test clock standing at kTestNow, a recording
// shell, and the strict checks (a record screen whose order no index serves refuses to open). After each
// case: every screen released, every database connection closed and removed, and the case fails if a prompt
// came unanswered or a queued answer was not used. Derived classes put their own per-case work in setUp() and
// tearDown(), not in init()/cleanup().
class TestCase : public QObject {
    Q_OBJECT
public:
    static inline const QDateTime kTestNow{QDate(2026, 3, 14), QTime(10, 30)};

protected:
    virtual void setUp() {}
    virtual void tearDown() {}

    ScriptedPrompts& prompts() const { return *m_prompts; }
    ManualClock& clock() const { return *m_clock; }
    RecordingShellOpen& shell() const { return *m_shell; }
    // The temporary program folder of this case.
    QString home() const;
    QString homeFile(const QString& name) const;

private Q_SLOTS:
    void init();
    void cleanup();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedPrompts* m_prompts = nullptr;
    ManualClock* m_clock = nullptr;
    RecordingShellOpen* m_shell = nullptr;
};

} // namespace braidmere::test
