// Every window the program registers opens whole: a window of its own or a dialog inside the screen's
// available area with its title bar, a child window inside the main window's work area.
#include "app/Program.h"
#include "data/Connections.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"
#include "support/TestCase.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSqlQuery>

using namespace braidmere;

namespace {

QString describe(const QString& name, const QRect& placed, const QRect& area) {
    return QStringLiteral("%1 at %2,%3 %4x%5 is not inside %6,%7 %8x%9")
        .arg(name)
        .arg(placed.x())
        .arg(placed.y())
        .arg(placed.width())
        .arg(placed.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// Empty when the shown window lies whole where it should.
QString checkPlace(const QString& name, QWidget& screen) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(screen.parentWidget())) {
        const QRect area = child->mdiArea()->viewport()->rect();
        return area.contains(child->geometry()) ? QString() : describe(name, child->geometry(), area);
    }
    // The frame is what the platform draws around the window, title bar included where it has one.
    const QRect area = screen.screen()->availableGeometry();
    const QRect frame = screen.frameGeometry();
    return area.contains(frame) ? QString() : describe(name, frame, area);
}

} // namespace

class TestWindowsOnScreen : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyRegisteredWindowOpensWhole();
};

void TestWindowsOnScreen::everyRegisteredWindowOpensWhole() {
    auto window = startProgram();
    QVERIFY(window->startUp());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The customer screens open on a customer; over an empty table they ask for the first one instead.
    QVERIFY(
        QSqlQuery(GetConnection())
            .exec(QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, "
                                 "Phone) VALUES ('ADA01', 'Adams', 'Ann', 'Ms.', '555-0101')")));
    ScreenRegistry& registry = ScreenRegistry::instance();
    QStringList outside;
    QStringList checked;
    for (const QString& name : registry.names()) {
        if (registry.mode(name) == ScreenMode::Modal) {
            prompts().answerDialog([&](QDialog& dialog) {
                dialog.show();
                if (QTest::qWaitForWindowExposed(&dialog)) {
                    if (const QString wrong = checkPlace(name, dialog); !wrong.isEmpty())
                        outside << wrong;
                    checked << name;
                }
                return int(QDialog::Rejected);
            });
            registry.show(name);
        } else {
            QWidget* screen = registry.show(name);
            QVERIFY2(screen, qPrintable(name));
            QVERIFY2(QTest::qWaitForWindowExposed(screen->window()), qPrintable(name));
            if (const QString wrong = checkPlace(name, *screen); !wrong.isEmpty())
                outside << wrong;
            checked << name;
            registry.close(name);
        }
        prompts().clearShown();
    }
    QCOMPARE(checked, registry.names());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
    QVERIFY(window->close());
}

BRAIDMERE_TEST(TestWindowsOnScreen)
#include "TestWindowsOnScreen.moc"
