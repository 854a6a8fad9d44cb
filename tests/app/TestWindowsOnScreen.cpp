// Every window the program registers opens whole and readable on a 1024x768 screen with the main window
// filling it: a window of the main window inside the main window's client area (below its menus and
// toolbar), a window without one inside the screen's available area, a child window inside the main
// window's work area, each with its title bar; no visible label's text is wider (or, wrapped, taller) than
// the label, and no box is narrower than its text or than the values it is made for.
#include "app/Program.h"
#include "data/Connections.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"
#include "support/TestCase.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace braidmere;

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The main window's client area on the screen: what lies below its menus and toolbars and beside its
// status bar, the side panel and the work area.
QRect clientArea(const QMainWindow& main) {
    QRect area(main.centralWidget()->mapToGlobal(QPoint(0, 0)), main.centralWidget()->size());
    for (const QDockWidget* dock : main.findChildren<QDockWidget*>()) {
        if (dock->isVisible())
            area |= QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size());
    }
    return area;
}

const QMainWindow* mainWindowOf(const QWidget& window) {
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget()) {
        if (const auto* main = qobject_cast<const QMainWindow*>(w->window()))
            return main;
    }
    return nullptr;
}

// Empty when the shown window lies whole where it should, title bar included.
QString checkPlace(const QString& name, QWidget& screen) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(screen.parentWidget())) {
        const QRect area = child->mdiArea()->viewport()->rect();
        return area.contains(child->geometry()) ? QString()
                                                : QStringLiteral("%1 at %2 is not inside the work area %3")
                                                      .arg(name, rectText(child->geometry()), rectText(area));
    }
    QWidget& window = *screen.window();
    QRect outer = window.frameGeometry();
    // A platform that draws no frame: the title bar a window manager would add stands above the window.
    if (outer == window.geometry())
        outer.setTop(outer.top() - window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    const QMainWindow* main = mainWindowOf(window);
    const QRect area = main && main->isVisible() ? clientArea(*main) : window.screen()->availableGeometry();
    if (area.contains(outer))
        return {};
    return QStringLiteral("%1 at %2 (title bar included) is not inside %3 %4")
        .arg(name, rectText(outer),
             main ? QStringLiteral("the main window's client area") : QStringLiteral("the screen"),
             rectText(area));
}

bool shown(const QWidget* widget, const QWidget& window) {
    return widget->isVisibleTo(&window) && widget->width() > 0 && widget->height() > 0;
}

// A label's text that does not fit it, plain or wrapped.
QStringList clippedLabels(const QString& name, const QWidget& window) {
    QStringList clipped;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!shown(label, window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        const QSize wanted = label->wordWrap() ? QSize(room.width(), label->heightForWidth(label->width()) -
                                                                         (label->height() - room.height()))
                                               : label->sizeHint() - (label->size() - room.size());
        if (wanted.width() > room.width() || wanted.height() > room.height())
            clipped << QStringLiteral("%1: label %2 \"%3\" wants %4x%5, has %6x%7")
                           .arg(name, label->objectName(), label->text().left(40))
                           .arg(wanted.width())
                           .arg(wanted.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    return clipped;
}

// A one-line box narrower than its own text, or, where it takes typing, than the values it is made for:
// as many digits as it takes, up to a money amount such as "$1,234.50".
QStringList narrowBoxes(const QString& name, const QWidget& window) {
    QStringList narrow;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!shown(box, window) || qobject_cast<const QComboBox*>(box->parentWidget()) ||
            qobject_cast<const QAbstractSpinBox*>(box->parentWidget()))
            continue;
        const QFontMetrics metrics = box->fontMetrics();
        const QString made = box->isReadOnly() ? QString() : QString(std::min(box->maxLength(), 9), u'0');
        const int wanted = std::max(metrics.horizontalAdvance(made), metrics.horizontalAdvance(box->text()));
        QStyleOptionFrame option;
        option.initFrom(box);
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const int room =
            box->width() - 2 * frame - box->textMargins().left() - box->textMargins().right() - 4;
        if (wanted > room)
            narrow << QStringLiteral("%1: box %2 \"%3\" wants %4 px of text, has %5")
                          .arg(name, box->objectName(), box->text().left(20))
                          .arg(wanted)
                          .arg(room);
    }
    return narrow;
}

} // namespace

class TestWindowsOnScreen : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyRegisteredWindowOpensWholeAndReadable();
    void lineDialogsOpenWholeAndReadable_data();
    void lineDialogsOpenWholeAndReadable();

private:
    // The program on the 1024x768 screen, its main window filling it, with one customer on file (the
    // customer screens open on a customer; over an empty table they ask for the first one instead).
    std::unique_ptr<MainWindow> startOnScreen();
    void check(const QString& name, QWidget& screen);

    QStringList m_wrong;
    QStringList m_checked;
};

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
    QSqlQuery(GetConnection())
        .exec(QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, "
                             "Phone) VALUES ('ADA01', 'Adams', 'Ann', 'Ms.', '555-0101')"));
    m_wrong.clear();
    m_checked.clear();
    return window;
}

void TestWindowsOnScreen::check(const QString& name, QWidget& screen) {
    if (const QString outside = checkPlace(name, screen); !outside.isEmpty())
        m_wrong << outside;
    QWidget& window = *screen.window();
    m_wrong << clippedLabels(name, window) << narrowBoxes(name, window);
    // Its boxes stay wide enough when it is made as small as its layout lets it be, as a person or a
    // smaller screen may make it.
    const QSize opened = window.size();
    window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
    QCoreApplication::sendPostedEvents();
    m_wrong << narrowBoxes(name + QStringLiteral(" (smallest)"), window);
    window.resize(opened);
    m_checked << name;
}

void TestWindowsOnScreen::everyRegisteredWindowOpensWholeAndReadable() {
    auto window = startOnScreen();
    QVERIFY2(window, "the program starts on a 1024x768 screen (QT_QPA_PLATFORM of the app test)");
    ScreenRegistry& registry = ScreenRegistry::instance();
    QStringList& wrong = m_wrong;
    QStringList& checked = m_checked;
    const auto check = [this](const QString& name, QWidget& screen) { this->check(name, screen); };
    for (const QString& name : registry.names()) {
        if (registry.mode(name) == ScreenMode::Modal) {
            prompts().answerDialog([&](QDialog& dialog) {
                dialog.show();
                if (QTest::qWaitForWindowExposed(&dialog))
                    check(name, dialog);
                return int(QDialog::Rejected);
            });
            registry.show(name);
        } else {
            QWidget* screen = registry.show(name);
            QVERIFY2(screen, qPrintable(name));
            QVERIFY2(QTest::qWaitForWindowExposed(screen->window()), qPrintable(name));
            check(name, *screen);
            registry.close(name);
        }
        prompts().clearShown();
    }
    QCOMPARE(checked, registry.names());
    for (const QString& line : std::as_const(wrong))
        qWarning().noquote() << line;
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    QVERIFY(window->close());
}

void TestWindowsOnScreen::lineDialogsOpenWholeAndReadable_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Add Products") << QStringLiteral("cmdAddProducts") << QStringLiteral("frmAddProducts");
    QTest::newRow("Add Services") << QStringLiteral("cmdAddServices") << QStringLiteral("frmAddServices");
}

void TestWindowsOnScreen::lineDialogsOpenWholeAndReadable() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    auto window = startOnScreen();
    QVERIFY2(window, "the program starts on a 1024x768 screen (QT_QPA_PLATFORM of the app test)");
    // An item whose name ends in its size, on a ticket of the customer's.
    QSqlQuery sql(GetConnection());
    QVERIFY(sql.exec(
        QStringLiteral("INSERT INTO Products (ProductName, SalesPrice, WholesalePrice, UnitPrice, "
                       "StartingQuantity, ProductIDScan) VALUES ('Volumizing Shampoo 250 ml', 129900, "
                       "64950, 64950, 12, '0123456789012')")));
    QVERIFY(
        sql.exec(QStringLiteral("INSERT INTO Services (ServiceName, SalesPrice, WholesalePrice, "
                                "StartingQuantity) VALUES ('Colour, cut and style 90 min', 129900, 0, 5)")));
    QVERIFY(
        sql.exec(QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, EmployeeID1) VALUES ('ADA01', "
                                "'2026-03-14', 'HOUSE')")));
    QWidget* customers = ScreenRegistry::instance().show(QStringLiteral("Customers"));
    QVERIFY(customers);
    auto* open = customers->findChild<QPushButton*>(button);
    QVERIFY(open);
    prompts().answerDialog([&](QDialog& shown) {
        shown.show();
        if (QTest::qWaitForWindowExposed(&shown))
            check(shown.objectName(), shown);
        return int(QDialog::Rejected);
    });
    open->click();
    QCOMPARE(m_checked, QStringList{dialog});
    for (const QString& line : std::as_const(m_wrong))
        qWarning().noquote() << line;
    QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n"))));
    QVERIFY(window->close());
}

BRAIDMERE_TEST(TestWindowsOnScreen)
#include "TestWindowsOnScreen.moc"
