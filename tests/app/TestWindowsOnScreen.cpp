// Every window the program registers, every tab page of it, and the dialogs its screens open, as a person
// sees them on a small desk's screen (1024x768, or 1024x704 where a desktop's panel and title bar take 64
// px; the CTest entry names which) with the main window filling it: each window whole in its area (title
// bar included) at the size it opens at and maximised, no caption cut, no control below its least size,
// Tab down each column of boxes before the next, Esc closing every dialog and window of its own, a title on
// each.
// BRAIDMERE_SCREENSHOTS names a folder for a picture of each window and tab page.
#include "app/Program.h"
#include "app/WindowChecks.h"
#include "appointments/screens/DayBookScreen.h"
#include "books/screens/PostTransactionDialog.h"
#include "catalogue/ItemKind.h"
#include "catalogue/screens/ProductEntryScreen.h"
#include "catalogue/screens/ServiceEntryScreen.h"
#include "core/AppContext.h"
#include "customers/screens/CustomerScreen.h"
#include "data/Connections.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/FitOnScreen.h"
#include "platform/screens/QtPrompts.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/screens/ReportWindow.h"
#include "shell/screens/MainWindow.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "tickets/screens/OrderLinesDialog.h"
#include "users/screens/PasswordDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace braidmere;
using namespace braidmere::test;

class TestWindowsOnScreen : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyRegisteredWindowOpensWholeAndReadable();
    void dialogsOfTheScreensOpenWholeAndReadable_data();
    void dialogsOfTheScreensOpenWholeAndReadable();
    void inputPromptsOpenOverTheirWindow();
    void theWeekBookOpensShowingItsWeek();
    void theDayBookFillsItsAreaWithItsSidePaneWhole();

private:
    // The program on the desk's screen, its main window filling it, with one customer on file and a
    // ticket of theirs with three product and three service lines (the customer screens open on a customer;
    // over an empty table they ask for the first one instead).
    std::unique_ptr<MainWindow> startOnScreen();
    // Every check of a shown window and of each tab page in it, then again maximised.
    void check(const QString& name, QWidget& screen);
    void checkAsShown(const QString& name, QWidget& window, bool whole);
    void checkTabPages(const QString& name, QWidget& window, const QString& state = {});
    // What a person presses on it, as it opens and, for a record screen, after Add and after Edit: the Alt
    // letters of its enabled buttons press them rather than the main menu, each letter is one button's on
    // every tab page, and Alt with a letter that nothing has types nothing in its first box; after Add,
    // Tab goes from box to box past no helper button.
    // A dialog the test shows from within a click on its screen does not take the keyboard on the offscreen
    // platform, so the main menu's letters are not pressed on it (`menuLetters` false).
    void checkKeys(const QString& name, QWidget& screen, bool menuLetters = true);
    // Esc closes a window of its own, as its close box does.
    void checkEscape(const QString& name, QWidget& screen);
    // The panes of its screen, and the panels a screen shows on a button of its own, at the size it opens
    // at or maximised (`state`).
    void checkPanes(const QString& name, QWidget& screen, const QString& state = {});

    QStringList m_wrong;
    QStringList m_scrolling; // screens that scroll down where no sale is rung up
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

// Each tab page of the window other than the one it shows, shown in turn and named as a person sees it
// (`name`, "/" and the tab's caption, then `state`); each tab widget shows its own page again after.
void eachOtherTabPage(QWidget& window, const QString& name, const QString& state,
                      const std::function<void(const QString&)>& checks) {
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                continue;
            tabs->setCurrentIndex(page);
            settle();
            checks(name + u'/' + tabs->tabText(page).remove(u'&') + state);
        }
        tabs->setCurrentIndex(shown);
        settle();
    }
}

} // namespace

std::unique_ptr<MainWindow> TestWindowsOnScreen::startOnScreen() {
    // The test program's screen (set by its CTest entry): one of the small desks a person uses, not the
    // offscreen platform's default.
    const QString otherScreen = screenOtherThanTheEntrys(QGuiApplication::primaryScreen()->geometry().size());
    if (!otherScreen.isEmpty()) {
        qWarning().noquote() << otherScreen;
        return nullptr;
    }
    auto window = startProgram();
    if (!window->startUp())
        return nullptr;
    window->showMaximized();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QSqlQuery sql(GetConnection());
    QStringList rows{
        QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone) "
                       "VALUES ('ADA01', 'Adams', 'Ann', 'Ms.', '555-0101')"),
        QStringLiteral("INSERT INTO Products (ProductName, SalesPrice, WholesalePrice, UnitPrice, "
                       "StartingQuantity, ProductIDScan) VALUES ('Volumizing Shampoo 250 ml', 129900, 64950, "
                       "64950, 12, '0123456789012')"),
        QStringLiteral("INSERT INTO Services (ServiceName, SalesPrice, WholesalePrice, StartingQuantity) "
                       "VALUES ('Colour, cut and style 90 min', 129900, 0, 5)"),
        QStringLiteral("INSERT INTO Employees (EmployeeID1, LastName, FirstName) VALUES ('HOUSE', 'House', "
                       "'Salon')"),
        QStringLiteral(
            "INSERT INTO Orders (TicketID, CustomerID, OrderDate, EmployeeID1) VALUES (1, 'ADA01', "
            "'2026-03-14', 'HOUSE')"),
    };
    // Three lines of each kind, as a busy ticket has: the checkout tab shows them without scrolling.
    for (int line = 0; line < 3; ++line) {
        rows << QStringLiteral(
                    "INSERT INTO OrderDetails (TicketID, ProductID, ProductName, EmployeeID, TicketDate, "
                    "Quantity, UnitPrice) VALUES (1, 1, 'Volumizing Shampoo 250 ml', 'HOUSE', '2026-03-14', "
                    "1, 129900)")
             << QStringLiteral(
                    "INSERT INTO OrderDetails2 (TicketID, ServiceName, EmployeeID, TicketDate, Quantity, "
                    "UnitPrice) VALUES (1, 'Colour, cut and style 90 min', 'HOUSE', '2026-03-14', 1, "
                    "129900)");
    }
    for (const QString& row : rows) {
        if (!sql.exec(row)) {
            qWarning() << sql.lastError().text() << row;
            return nullptr;
        }
    }
    m_wrong.clear();
    m_scrolling.clear();
    m_checked.clear();
    m_tabsChecked.clear();
    return window;
}

void TestWindowsOnScreen::checkAsShown(const QString& name, QWidget& window, bool whole) {
    settle();
    if (whole)
        m_wrong << windowOutsideItsArea(name, window);
    // A screen of the work area fits the width of the desk's work area.
    m_wrong << scrollsAcross(name, window);
    // A sale never needs the scroll bar: the customer screens fit whole on every tab. Any other screen
    // that still scrolls is named.
    const QStringList scrolls = scrollsDown(name, window);
    const auto* child = qobject_cast<QMdiSubWindow*>(&window);
    if (child && qobject_cast<CustomerScreen*>(screenOf(*child))) {
        m_wrong << scrolls;
    } else {
        for (const QString& line : scrolls) {
            if (!m_scrolling.contains(line))
                m_scrolling << line;
        }
    }
    m_wrong << controlsOutside(name, window) << cutCaptions(name, window) << squashedControls(name, window)
            << narrowBoxes(name, window) << tabOrderFaults(name, window);
    m_wrong << multiLineBoxesKeepingTab(name, window);
    m_wrong << helperButtonsBetweenBoxes(name, window);
    saveScreenshot(name, window);
}

void TestWindowsOnScreen::checkTabPages(const QString& name, QWidget& window, const QString& state) {
    eachOtherTabPage(window, name, state, [&](const QString& tabName) {
        checkAsShown(tabName, window, false);
        m_tabsChecked << tabName;
    });
}

void TestWindowsOnScreen::check(const QString& name, QWidget& screen) {
    QWidget& window = windowOf(screen);
    if (titleOf(window).isEmpty())
        m_wrong << QStringLiteral("%1 has no title").arg(name);
    checkAsShown(name, window, true);
    // At the size it opens at: where its area has room, it opens at the size its screen needs.
    m_wrong << opensSmallerThanItNeeds(name, window);
    checkTabPages(name, window);
    checkPanes(name, screen);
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
    checkTabPages(name, window, QStringLiteral(" (maximised)"));
    checkPanes(name, screen, QStringLiteral(" (maximised)"));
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
    QVERIFY2(window,
             "the program starts on a 1024x768 or 1024x704 screen (QT_QPA_PLATFORM of its CTest entry)");
    ScreenRegistry& registry = ScreenRegistry::instance();
    for (const QString& name : registry.names()) {
        if (registry.mode(name) == ScreenMode::Modal) {
            prompts().answerDialog([&](QDialog& dialog) {
                dialog.show();
                if (QTest::qWaitForWindowExposed(&dialog)) {
                    check(name, dialog);
                    checkKeys(name, dialog);
                }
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
            checkKeys(name, *screen);
            if (registry.mode(name) == ScreenMode::Window) {
                // Owned by the main window, so that it opens and stays above it.
                if (!screen->window()->windowHandle() || !screen->window()->windowHandle()->transientParent())
                    m_wrong
                        << QStringLiteral("%1 has no owner: it may open behind the main window").arg(name);
                checkEscape(name, *screen);
            }
            registry.close(name);
            // Closed, it takes its child window with it.
            m_wrong << childWindowsWithoutTheirScreen(name + QStringLiteral(" (closed)"), *window);
        }
        prompts().clearShown();
    }
    // The main window itself, with no screen open in it.
    m_wrong << cutCaptions(QStringLiteral("MDIForm1"), *window)
            << squashedControls(QStringLiteral("MDIForm1"), *window)
            << controlsOutside(QStringLiteral("MDIForm1"), *window);
    saveScreenshot(QStringLiteral("MDIForm1"), *window);
    QCOMPARE(m_checked, registry.names());
    const QString formulas = QStringLiteral("Customers/Formulas");
    for (const QString& customers : {QStringLiteral("Customers"), QStringLiteral("FRMPOS")})
        QVERIFY2(std::any_of(m_tabsChecked.cbegin(), m_tabsChecked.cend(),
                             [&](const QString& tab) {
                                 return tab.startsWith(customers + u'/') && !tab.startsWith(formulas);
                             }),
                 qPrintable(customers + QStringLiteral(": its tab pages were not reached")));
    // The customer screen's formula panel, opened on its button, as it opens and maximised.
    for (const QString& panel : {formulas, formulas + QStringLiteral(" (maximised)")})
        QVERIFY2(m_tabsChecked.contains(panel), qPrintable(panel + QStringLiteral(" was not reached")));
    qInfo().noquote() << QStringLiteral("%1 windows and %2 tab pages checked")
                             .arg(m_checked.size())
                             .arg(m_tabsChecked.size());
    for (const QString& line : std::as_const(m_scrolling))
        qInfo().noquote() << line;
    for (const QString& line : std::as_const(m_wrong))
        qWarning().noquote() << line;
    QVERIFY2(m_wrong.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(m_wrong.size())));
    QVERIFY(window->close());
}

void TestWindowsOnScreen::dialogsOfTheScreensOpenWholeAndReadable_data() {
    QTest::addColumn<QString>("screen"); // the screen that opens the dialog
    QTest::addColumn<QString>("dialog");
    // Every dialog a screen makes and shows itself (the registered ones are the other test's).
    QTest::newRow("Add Products") << QStringLiteral("Customers") << QStringLiteral("frmAddProducts");
    QTest::newRow("Add Services") << QStringLiteral("Customers") << QStringLiteral("frmAddServices");
    QTest::newRow("Add Ticket") << QStringLiteral("Customers") << QStringLiteral("Orders");
    QTest::newRow("Add Ticket at the point of sale")
        << QStringLiteral("FRMPOS") << QStringLiteral("Orders25");
    QTest::newRow("the ticket's products")
        << QStringLiteral("Customers") << QStringLiteral("frmOrderProducts");
    QTest::newRow("the ticket's services")
        << QStringLiteral("Customers") << QStringLiteral("frmOrderServices");
    QTest::newRow("Post Transaction")
        << QStringLiteral("Frmpayables") << QStringLiteral("frmPostTransaction");
    QTest::newRow("Set Password") << QStringLiteral("Frmmanagementadd") << QStringLiteral("FrmPassword");
    QTest::newRow("product entry") << QStringLiteral("frmSuppliers") << QStringLiteral("Products");
    QTest::newRow("service entry") << QStringLiteral("Form13") << QStringLiteral("Form12");
    QTest::newRow("a report's window") << QStringLiteral("Form4") << QStringLiteral("DataReport8");
}

void TestWindowsOnScreen::dialogsOfTheScreensOpenWholeAndReadable() {
    QFETCH(QString, screen);
    QFETCH(QString, dialog);
    auto window = startOnScreen();
    QVERIFY2(window,
             "the program starts on a 1024x768 or 1024x704 screen (QT_QPA_PLATFORM of its CTest entry)");
    QWidget* opener = ScreenRegistry::instance().show(screen);
    QVERIFY(opener);
    if (auto* customers = qobject_cast<CustomerScreen*>(opener))
        customers->showTicket(1);
    prompts().answerDialog([&](QDialog& opened) {
        // Placed as the program's prompts place a dialog they run (the test's prompts run none).
        if (!opened.parentWidget())
            m_wrong << QStringLiteral("%1 has no owner: it may open behind the main window").arg(dialog);
        FitOnScreen(opened);
        opened.show();
        if (QTest::qWaitForWindowExposed(&opened)) {
            check(opened.objectName(), opened);
            checkKeys(opened.objectName(), opened, false);
        }
        QTest::keyClick(&opened, Qt::Key_Escape);
        if (opened.isVisible())
            m_wrong << QStringLiteral("%1: Esc leaves it open").arg(dialog);
        return opened.result();
    });
    const auto click = [&](const char* button) {
        auto* pressed = opener->findChild<QPushButton*>(QLatin1String(button));
        QVERIFY2(pressed, button);
        pressed->click();
    };
    if (dialog == u"frmAddProducts") {
        click("cmdAddProducts");
    } else if (dialog == u"frmAddServices") {
        click("cmdAddServices");
    } else if (dialog.startsWith(u"Orders")) {
        click("cmdAddTicket");
    } else if (dialog == u"frmOrderProducts" || dialog == u"frmOrderServices") {
        OrderLinesDialog::showFor(dialog == u"frmOrderProducts" ? ItemKind::Product : ItemKind::Service, 1,
                                  opener);
    } else if (dialog == u"frmPostTransaction") {
        (void)ShowPostPayables(QStringLiteral("Invoice 1042, Salon Supply Co."), QStringLiteral("1042"),
                               Money::fromCents(1234567), QDate(2026, 3, 14));
    } else if (dialog == u"FrmPassword") {
        (void)PasswordDialog::ShowModal(opener);
    } else if (dialog == u"Products") {
        ProductEntryScreen entry(QStringLiteral("SAL01"), QStringLiteral("Salon Supply Co."), opener);
        entry.load();
        app().prompts().exec(entry);
    } else if (dialog == u"DataReport8") {
        (void)ReportWindow::showReport(ReportDefinition{.name = QStringLiteral("DataReport8"),
                                                        .title = QStringLiteral("Reorder Levels")},
                                       ReportData{}, {.modal = true, .owner = opener});
    } else if (dialog == u"Form12") {
        ServiceEntryScreen entry(QStringLiteral("Cuts & Styles"), opener);
        entry.load();
        app().prompts().exec(entry);
    }
    QVERIFY2(m_checked == QStringList{dialog}, qPrintable(prompts().messages().join(u'|')));
    for (const QString& line : std::as_const(m_wrong))
        qWarning().noquote() << line;
    QVERIFY2(m_wrong.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(m_wrong.size())));
    prompts().clearShown();
    QVERIFY(window->close());
}

void TestWindowsOnScreen::inputPromptsOpenOverTheirWindow() {
    // The find and date prompts are the program's input boxes: each opens over the window in use, or
    // over the main window when none is, whole and readable, and Esc cancels it.
    auto window = startOnScreen();
    QVERIFY2(window,
             "the program starts on a 1024x768 or 1024x704 screen (QT_QPA_PLATFORM of its CTest entry)");
    QVERIFY(ScreenRegistry::instance().show(QStringLiteral("BusinessLedger")));
    QtPrompts shown;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        if (!QTest::qWaitForWindowExposed(box))
            return;
        check(QStringLiteral("input box"), *box);
        if (box->parentWidget() != window.get())
            m_wrong << QStringLiteral("the input box does not open over the main window");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const std::optional<QString> typed =
        shown.input({.prompt = QStringLiteral("Enter the Account Type to find (part of it will do):")});
    QVERIFY(seen);
    QCOMPARE(typed, std::nullopt);
    for (const QString& line : std::as_const(m_wrong))
        qWarning().noquote() << line;
    QVERIFY2(m_wrong.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(m_wrong.size())));
    QVERIFY(window->close());
}

void TestWindowsOnScreen::theWeekBookOpensShowingItsWeek() {
    auto window = startOnScreen();
    QVERIFY2(window,
             "the program starts on a 1024x768 or 1024x704 screen (QT_QPA_PLATFORM of its CTest entry)");
    // Its first opening, with no size of its own kept yet.
    QWidget* week = ScreenRegistry::instance().show(QStringLiteral("frmweekly"));
    QVERIFY(week);
    QVERIFY(QTest::qWaitForWindowExposed(week));
    settle();
    auto* grid = week->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->columnCount(), 7);
    // Every day whole, none behind the scroll bar or past the window's edge.
    QVERIFY2(grid->horizontalHeader()->length() <= grid->viewport()->width(),
             qPrintable(QStringLiteral("the days take %1 px, the grid shows %2")
                            .arg(grid->horizontalHeader()->length())
                            .arg(grid->viewport()->width())));
    const QStringList outside = windowOutsideItsArea(QStringLiteral("frmweekly"), *week);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    QVERIFY(window->close());
}

void TestWindowsOnScreen::checkPanes(const QString& name, QWidget& screen, const QString& state) {
    QWidget& window = windowOf(screen);
    settle();
    m_wrong << (window.isMaximized() ? panesScrollingMaximised(name + state, window)
                                     : opensSmallerWhileAPaneScrolls(name + state, window));
    // The customer screen's formulas open on a button of their own, over its boxes.
    auto* customers = qobject_cast<CustomerScreen*>(&screen);
    if (!customers || !customers->fraCustomerEx0 || !customers->cmdCustomerEx[0])
        return;
    customers->cmdCustomerEx[0]->click();
    const QString panelName = name + QStringLiteral("/Formulas") + state;
    if (!customers->fraCustomerEx0->isVisible())
        m_wrong << QStringLiteral("%1: its button does not show it").arg(panelName);
    checkAsShown(panelName, window, false);
    m_tabsChecked << panelName;
    customers->fraCustomerEx0->hide();
    settle();
}

void TestWindowsOnScreen::theDayBookFillsItsAreaWithItsSidePaneWhole() {
    // The book a salon keeps open all day, opened from the side panel as a person opens it.
    auto window = startOnScreen();
    QVERIFY2(window, "the program starts on the screen its CTest entry names");
    // A receptionist who may use the appointment book.
    writeFile(homeFile(QStringLiteral("data.ini")), QByteArrayLiteral("[USER]:desk:pw:19:E\r\n"));
    app().setCurrentUser(QStringLiteral("desk"), QStringLiteral("pw"));
    auto* entry = window->findChild<QAbstractButton*>(QStringLiteral("Picture16"));
    QVERIFY(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    QVERIFY2(ScreenRegistry::instance().isOpen(DayBookScreen::kName),
             qPrintable(prompts().messages().join(u'|')));
    auto* book = qobject_cast<DayBookScreen*>(ScreenRegistry::instance().screen(DayBookScreen::kName));
    QVERIFY(book);
    QVERIFY(QTest::qWaitForWindowExposed(book->window()));
    settle();
    QMdiSubWindow* frame = childWindowOf(*book);
    QVERIFY(frame);
    // Filling the work area: as large as it lets the window be, or maximised.
    const QSize area = frame->mdiArea()->viewport()->size();
    QVERIFY2(frame->isMaximized() || frame->size() == area,
             qPrintable(QStringLiteral("it opens %1x%2 in a work area of %3x%4")
                            .arg(frame->width())
                            .arg(frame->height())
                            .arg(area.width())
                            .arg(area.height())));
    // The memo panel shows as the book opens, the legend in its place once the memo is put away.
    const QStringList memo{"Command13", "CmdExport",         "Command7",   "Command5",
                           "txtnotes",  "TxtAppointmentFor", "DataCombo3", "Command8"};
    const QStringList legend{"Command13", "CmdExport", "Command7", "Command5", "Label5", "Label3", "Label1"};
    const auto paneWhole = [&](const QString& state, const QStringList& controls) {
        settle();
        saveScreenshot(QStringLiteral("frmAppointments side pane ") + state, *frame);
        auto* pane = book->findChild<QScrollArea*>(QStringLiteral("sidePane"));
        QVERIFY(pane);
        QVERIFY2(pane->verticalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1: the side pane is %2 px short")
                                .arg(state)
                                .arg(pane->verticalScrollBar()->maximum())));
        // Everything on it shows whole, the memo panel's buttons and the employee list included.
        for (const QString& control : controls) {
            auto* shown = book->findChild<QWidget*>(control);
            QVERIFY2(shown && shown->isVisible(), qPrintable(state + u' ' + control));
            const QRect place(shown->mapTo(pane->viewport(), QPoint(0, 0)), shown->size());
            QVERIFY2(pane->viewport()->rect().contains(place), qPrintable(state + u' ' + control));
            if (shown != book->txtnotes)
                QVERIFY2(shown->height() >= shown->minimumSizeHint().height(),
                         qPrintable(state + u' ' + control));
        }
        // The client's notes show three lines at least.
        if (book->txtnotes->isVisible())
            QVERIFY2(book->txtnotes->viewport()->height() >= 3 * book->txtnotes->fontMetrics().lineSpacing(),
                     qPrintable(state));
    };
    paneWhole(QStringLiteral("as it opens"), memo);
    book->Command9->click();
    paneWhole(QStringLiteral("as it opens, its legend shown"), legend);
    frame->showMaximized();
    paneWhole(QStringLiteral("maximised, its legend shown"), legend);
    book->Command7->click();
    paneWhole(QStringLiteral("maximised"), memo);
    QVERIFY(window->close());
}

void TestWindowsOnScreen::checkKeys(const QString& name, QWidget& screen, bool menuLetters) {
    QWidget& window = windowOf(screen);
    // The window's shown page, then each of its other tab pages.
    const auto eachPage = [&](const QString& state, const std::function<void(const QString&)>& checks) {
        checks(name + state);
        eachOtherTabPage(window, name, state, checks);
    };
    if (menuLetters)
        m_wrong << lettersTakenByTheMenu(name, window);
    eachPage({}, [&](const QString& page) { m_wrong << buttonsSharingALetter(page, window); });
    m_wrong << altLetterTypesInABox(name, window);
    auto* frame = screen.findChild<RecordFrame*>();
    if (!frame)
        return;
    // The customer screens begin a new customer with a button of their own.
    auto* customers = qobject_cast<CustomerScreen*>(&screen);
    for (QPushButton* begin : {customers ? customers->cmdAddCustomer : frame->cmdAdd, frame->cmdEdit}) {
        if (!frame->session().isBrowsing() || !begin->isVisible() || !begin->isEnabled())
            continue;
        begin->click();
        settle();
        if (frame->session().isBrowsing())
            continue;
        const bool adding = begin != frame->cmdEdit;
        const QString state = adding ? QStringLiteral(" (after Add)") : QStringLiteral(" (after Edit)");
        if (menuLetters)
            m_wrong << lettersTakenByTheMenu(name + state, window);
        eachPage(state, [&](const QString& page) {
            m_wrong << buttonsSharingALetter(page, window);
            if (adding)
                m_wrong << helperButtonsBetweenBoxes(page, window);
        });
        if (adding)
            m_wrong << altLetterTypesInABox(name + state, window);
        frame->session().cancel();
        settle();
    }
}

BRAIDMERE_TEST(TestWindowsOnScreen)
#include "TestWindowsOnScreen.moc"
