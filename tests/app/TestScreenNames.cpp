// The given names of core/ScreenNames.h against what the program registers. Each entry says what stands
// behind its name, and the program holds to it: a screen that drops out of registration fails here, and
// so does a screen that is built while its entry still says it is to come. The names still to come are
// those the header marks so, none of them registered; every name the navigation uses is one of the
// header's, so a misspelt one shows here too.
#include "app/Program.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "shell/screens/MainNavigation.h"
#include "support/TestCase.h"

#include <QSet>

using namespace braidmere;

class TestScreenNames : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void entriesSayWhatIsRegistered();
    void everyRegisteredNameHasItsEntry();
    void navigationNamesAreGivenNames();

private:
    void setUp() override;
    static QSet<QString> headerNames();
};

void TestScreenNames::setUp() {
    ReportLayouts::instance().clear();
    registerScreens(ScreenRegistry::instance());
}

QSet<QString> TestScreenNames::headerNames() {
    QSet<QString> names;
    for (const screens::GivenName& given : screens::allNames())
        names.insert(given.name);
    return names;
}

void TestScreenNames::entriesSayWhatIsRegistered() {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    const ReportLayouts& layouts = ReportLayouts::instance();
    QStringList wrong;
    for (const screens::GivenName& given : screens::allNames()) {
        const bool registered = registry.isRegistered(given.name);
        const bool laidOut = layouts.has(given.name);
        switch (given.kind) {
        case screens::NameKind::Screen:
            if (!registered || laidOut)
                wrong << given.name + QStringLiteral(": SCREEN, but registered as no screen");
            break;
        case screens::NameKind::Layout:
            if (!laidOut || registered)
                wrong << given.name + QStringLiteral(": LAYOUT, but no report layout");
            break;
        case screens::NameKind::Own:
        case screens::NameKind::Later:
            if (registered || laidOut)
                wrong << given.name + QStringLiteral(": %1, but registered")
                                          .arg(given.kind == screens::NameKind::Own ? u"OWN" : u"LATER");
            break;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void TestScreenNames::everyRegisteredNameHasItsEntry() {
    const QSet<QString> given = headerNames();
    QStringList missing;
    for (const QString& name : ScreenRegistry::instance().names() + ReportLayouts::instance().names()) {
        if (!given.contains(name))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"; ")));
}

void TestScreenNames::navigationNamesAreGivenNames() {
    QStringList named = exitUnloadList();
    for (const NavigationEntry& entry : navigationEntries())
        named << entry.screen << entry.closeAndReleaseFirst << entry.closeList << entry.releaseAfterClose;
    named.removeAll(QString());
    named.removeDuplicates();
    const QSet<QString> given = headerNames();
    QStringList unknown;
    for (const QString& name : named) {
        if (!given.contains(name))
            unknown << name;
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u"; ")));
}

BRAIDMERE_TEST(TestScreenNames)
#include "TestScreenNames.moc"
