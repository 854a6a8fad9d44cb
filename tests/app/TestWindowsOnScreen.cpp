// Every window the program registers, every tab page of it, and the dialogs its screens open, as a person
// sees them on a 1024x768 screen with the main window filling it: each window whole in its area (title
// bar included) at the size it opens at and maximised, no caption cut, no control below its least size,
// Tab through the boxes in reading order, Esc closing every dialog and window of its own, a title on each.
// BRAIDMERE_SCREENSHOTS names a folder for a picture of each window and tab page.
#include "app/Program.h"
#include "app/WindowChecks.h"
#include "customers/screens/CustomerScreen.h"
#include "data/Connections.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "shell/screens/MainWindow.h"
#include "support/TestCase.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>

using namespace braidmere;
using namespace braidmere::test;

class TestWindowsOnScreen : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyRegisteredWindowOpensWholeAndReadable();
    void dialogsOfTheScreensOpenWholeAndReadable_data();
    void dialogsOfTheScreensOpenWholeAndReadable();

private:
    // The program on the 1024x768 screen, its main window filling it, with one customer on file and a
    // ticket of theirs with a product and a service line (the customer screens open on a customer; over
    // an empty table they ask for the first one instead).
    std::unique_ptr<MainWindow> startOnScreen();
    // Every check of a shown window and of each tab page in it, then again maximised.
    void check(const QString& name, QWidget& screen);
    void checkAsShown(const QString& name, QWidget& window, bool whole);
    void checkTabPages(const QString& name, QWidget& window);
    // Esc closes a window of its own, as its close box does.
    void checkEscape(const QString& name, QWidget& screen);

    QStringList m_wrong;
    QStringList m_checked;
    QStringList m_tabsChecked;
};

namespace {

// The window a screen shows in: its child window in the work area, else its own.
QWidget& windowOf(QWidget& screen) {
    if (QMdiSubWindow* child = childWindowOf(screen))
        return *child;
    return *screen.window();
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

std::unique_ptr<MainWindow> TestWindowsOnScreen::startOnScreen() {
    // The test program's screen (set by its CTest entry): a small screen of its time.
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1024, 768))
        return nullptr;
    auto window = startProgram();
    if (!window->startUp())
        return nullptr;
    window->showMaximized();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QSqlQuery sql(GetConnection());
    const QStringList rows{
        QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone) "
                       "VALUES ('ADA01', 'Adams', 'Ann', 'Ms.', '555-0101')"),
        QStringLiteral("INSERT INTO Products (ProductName, SalesPrice, WholesalePrice, UnitPrice, "
                       "StartingQuantity, ProductIDScan) VALUES ('Volumizing Shampoo 250 ml', 129900, 64950, "
                       "64950, 12, '0123456789012')"),
        QStringLiteral("INSERT INTO Services (ServiceName, SalesPrice, WholesalePrice, StartingQuantity) "
                       "VALUES ('Colour, cut and style 90 min', 129900, 0, 5)"),
        QStringLiteral(
            "INSERT INTO Orders (TicketID, CustomerID, OrderDate, EmployeeID1) VALUES (1, 'ADA01', "
            "'2026-03-14', 'HOUSE')"),
        QStringLiteral(
            "INSERT INTO OrderDetails (TicketID, ProductID, ProductName, EmployeeID, TicketDate, "
            "Quantity, UnitPrice) VALUES (1, 1, 'Volumizing Shampoo 250 ml', 'HOUSE', '2026-03-14', 1, "
            "129900)"),
        QStringLiteral(
            "INSERT INTO OrderDetails2 (TicketID, ServiceName, EmployeeID, TicketDate, Quantity, "
            "UnitPrice) VALUES (1, 'Colour, cut and style 90 min', 'HOUSE', '2026-03-14', 1, 129900)"),
    };
    for (const QString& row : rows) {
        if (!sql.exec(row)) {
            qWarning() << sql.lastError().text() << row;
            return nullptr;
        }
    }
    m_wrong.clear();
    m_checked.clear();
    m_tabsChecked.clear();
    return window;
}

void TestWindowsOnScreen::checkAsShown(const QString& name, QWidget& window, bool whole) {
    settle();
    if (whole)
        m_wrong << windowOutsideItsArea(name, window);
    // A screen of the work area may scroll down, but it fits the width of a 1024x768 screen's work area.
    if (auto* child = qobject_cast<QMdiSubWindow*>(&window)) {
        if (auto* scroller = qobject_cast<QScrollArea*>(child->widget());
            scroller && scroller->horizontalScrollBar()->maximum() > 0)
            m_wrong << QStringLiteral("%1 scrolls across: it is %2 px wider than its window")
                           .arg(name)
                           .arg(scroller->horizontalScrollBar()->maximum());
    }
    m_wrong << controlsOutside(name, window) << cutCaptions(name, window) << squashedControls(name, window)
            << narrowBoxes(name, window) << tabOrderFaults(name, window);
    saveScreenshot(name, window);
}

void TestWindowsOnScreen::checkTabPages(const QString& name, QWidget& window) {
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                continue;
            tabs->setCurrentIndex(page);
            const QString tabName = name + u'/' + tabs->tabText(page).remove(u'&');
            checkAsShown(tabName, window, false);
            m_tabsChecked << tabName;
        }
        tabs->setCurrentIndex(shown);
    }
}

void TestWindowsOnScreen::check(const QString& name, QWidget& screen) {
    QWidget& window = windowOf(screen);
    if (titleOf(window).isEmpty())
        m_wrong << QStringLiteral("%1 has no title").arg(name);
    checkAsShown(name, window, true);
    checkTabPages(name, window);
    // Its boxes stay wide enough when it is made as small as its layout lets it be, as a person or a
    // smaller screen may make it.
    if (!qobject_cast<QMdiSubWindow*>(&window)) {
        const QSize opened = window.size();
        window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
        settle();
        m_wrong << narrowBoxes(name + QStringLiteral(" (smallest)"), window);
        window.resize(opened);
    }
    // Maximised, as a person may make any window.
    const Qt::WindowStates states = window.windowState();
    window.showMaximized();
    checkAsShown(name + QStringLiteral(" (maximised)"), window, true);
    window.setWindowState(states);
    settle();
    m_checked << name;
}

void TestWindowsOnScreen::checkEscape(const QString& name, QWidget& screen) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    const auto pressEscape = [&] {
        QWidget* focus = screen.window()->focusWidget();
        QTest::keyClick(focus ? focus : screen.window(), Qt::Key_Escape);
        settle();
    };
    // The calculator's Esc is its Clear key.
    if (name == u"Calculator") {
        pressEscape();
        if (!registry.isOpen(name))
            m_wrong << QStringLiteral("%1: Esc closes it, where it clears the entry").arg(name);
        return;
    }
    // A record screen opened in the middle of an add (over an empty table) keeps what is being typed:
    // Esc does nothing until the add is cancelled.
    if (auto* frame = screen.findChild<RecordFrame*>(); frame && !frame->session().isBrowsing()) {
        pressEscape();
        if (!registry.isOpen(name))
            m_wrong << QStringLiteral("%1: Esc closes it in the middle of an add or edit").arg(name);
        frame->session().cancel();
        settle();
    }
    pressEscape();
    // A Cancel button that Esc presses clicks as a person sees it pressed, a moment later.
    if (!QTest::qWaitFor([&] { return !registry.isOpen(name); }, 500))
        m_wrong << QStringLiteral("%1: Esc leaves it open").arg(name);
}

void TestWindowsOnScreen::everyRegisteredWindowOpensWholeAndReadable() {
    auto window = startOnScreen();
    QVERIFY2(window, "the program starts on a 1024x768 screen (QT_QPA_PLATFORM of the app test)");
    ScreenRegistry& registry = ScreenRegistry::instance();
    for (const QString& name : registry.names()) {
        if (registry.mode(name) == ScreenMode::Modal) {
            prompts().answerDialog([&](QDialog& dialog) {
                dialog.show();
                if (QTest::qWaitForWindowExposed(&dialog))
                    check(name, dialog);
                if (!dialog.parentWidget())
                    m_wrong
                        << QStringLiteral("%1 has no owner: it may open behind the main window").arg(name);
                QTest::keyClick(&dialog, Qt::Key_Escape);
                if (dialog.isVisible())
                    m_wrong << QStringLiteral("%1: Esc leaves it open").arg(name);
                return dialog.result();
            });
            registry.show(name);
        } else {
            QWidget* screen = registry.show(name);
            QVERIFY2(screen, qPrintable(name));
            QVERIFY2(QTest::qWaitForWindowExposed(screen->window()), qPrintable(name));
            if (auto* customers = qobject_cast<CustomerScreen*>(screen)) {
                // On a ticket with lines, so its checkout tab shows the lines and the tender.
                customers->showTicket(1);
                QVERIFY2(customers->currentTicketId().toLongLong() == 1, qPrintable(name));
            }
            check(name, *screen);
            if (registry.mode(name) == ScreenMode::Window)
                checkEscape(name, *screen);
            registry.close(name);
        }
        prompts().clearShown();
    }
    QCOMPARE(m_checked, registry.names());
    for (const QString& customers : {QStringLiteral("Customers"), QStringLiteral("FRMPOS")})
        QVERIFY2(std::any_of(m_tabsChecked.cbegin(), m_tabsChecked.cend(),
                             [&](const QString& tab) { return tab.startsWith(customers + u'/'); }),
                 qPrintable(customers + QStringLiteral(": its tab pages were not reached")));
    qInfo().noquote() << QStringLiteral("%1 windows and %2 tab pages checked")
                             .arg(m_checked.size())
                             .arg(m_tabsChecked.size());
    for (const QString& line : std::as_const(m_wrong))
        qWarning().noquote() << line;
    QVERIFY2(m_wrong.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(m_wrong.size())));
    QVERIFY(window->close());
}

void TestWindowsOnScreen::dialogsOfTheScreensOpenWholeAndReadable_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Add Products") << QStringLiteral("Customers") << QStringLiteral("cmdAddProducts")
                                  << QStringLiteral("frmAddProducts");
    QTest::newRow("Add Services") << QStringLiteral("Customers") << QStringLiteral("cmdAddServices")
                                  << QStringLiteral("frmAddServices");
}

void TestWindowsOnScreen::dialogsOfTheScreensOpenWholeAndReadable() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    auto window = startOnScreen();
    QVERIFY2(window, "the program starts on a 1024x768 screen (QT_QPA_PLATFORM of the app test)");
    QWidget* shown = ScreenRegistry::instance().show(screen);
    QVERIFY(shown);
    if (auto* customers = qobject_cast<CustomerScreen*>(shown))
        customers->showTicket(1);
    auto* open = shown->findChild<QPushButton*>(button);
    QVERIFY(open);
    prompts().answerDialog([&](QDialog& opened) {
        opened.show();
        if (QTest::qWaitForWindowExposed(&opened))
            check(opened.objectName(), opened);
        if (!opened.parentWidget())
            m_wrong << QStringLiteral("%1 has no owner: it may open behind the main window").arg(dialog);
        QTest::keyClick(&opened, Qt::Key_Escape);
        if (opened.isVisible())
            m_wrong << QStringLiteral("%1: Esc leaves it open").arg(dialog);
        return opened.result();
    });
    open->click();
    QCOMPARE(m_checked, QStringList{dialog});
    for (const QString& line : std::as_const(m_wrong))
        qWarning().noquote() << line;
    QVERIFY2(m_wrong.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(m_wrong.size())));
    QVERIFY(window->close());
}

BRAIDMERE_TEST(TestWindowsOnScreen)
#include "TestWindowsOnScreen.moc"
