// The window sweep's own checks, each shown a small window made here with one fault planted in it: the
// check meant for the fault reports it, naming the control, and the same window made without the fault
// gives no check anything to report.
#include "app/WindowChecks.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ControlConventions.h"
#include "platform/screens/ScreenLetters.h"
#include "support/TestCase.h"
#include "widgets/screens/TabAcrossRows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <utility>

using namespace braidmere;
using namespace braidmere::test;

class TestWindowChecks : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void eachCheckReportsItsPlantedFault_data();
    void eachCheckReportsItsPlantedFault();
    void lettersTakenByTheMenuAreReported_data();
    void lettersTakenByTheMenuAreReported();
    void lettersOfTheWindowAreReported_data();
    void lettersOfTheWindowAreReported();
    void paneChecksReportTheirPlantedFaults_data();
    void paneChecksReportTheirPlantedFaults();
    void childWindowsWithoutTheirScreenAreReported_data();
    void childWindowsWithoutTheirScreenAreReported();
    void theSweepRunsOnTheScreenItsEntryNames_data();
    void theSweepRunsOnTheScreenItsEntryNames();
    void helperButtonsBetweenBoxesAreReported_data();
    void helperButtonsBetweenBoxesAreReported();
};

namespace {

using Check = std::function<QStringList(const QString&, const QWidget&)>;

// Every check of a shown window, as the sweep runs them.
QStringList allChecks(const QString& name, const QWidget& window) {
    return windowOutsideItsArea(name, window) + controlsOutside(name, window) + cutCaptions(name, window) +
           squashedControls(name, window) + narrowBoxes(name, window) + tabOrderFaults(name, window) +
           opensSmallerThanItNeeds(name, window) + multiLineBoxesKeepingTab(name, window);
}

QLineEdit* namedBox(QWidget& window, const QString& name) {
    auto* box = new QLineEdit(&window);
    box->setObjectName(name);
    return box;
}

// A form of labelled boxes in two columns, three rows each: a1 a2 a3 on the left, b1 b2 b3 on the right,
// made row by row, as a form is laid out. In the layout's grid, or in two columns of their own.
enum class Columns { Grid, Boxes };

void twoColumnForm(QWidget& window, Columns kind, const QStringList& tabOrder) {
    const auto boxAt = [&](int row, int column) {
        return namedBox(window, QStringLiteral("%1%2").arg(QChar(column ? u'b' : u'a')).arg(row + 1));
    };
    if (kind == Columns::Grid) {
        auto* grid = new QGridLayout(&window);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                QLineEdit* box = boxAt(row, column);
                grid->addWidget(new QLabel(box->objectName() + u':', &window), row, column * 2);
                grid->addWidget(box, row, column * 2 + 1);
            }
        }
    } else {
        auto* across = new QHBoxLayout(&window);
        QVBoxLayout* columns[] = {new QVBoxLayout, new QVBoxLayout};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column)
                columns[column]->addWidget(boxAt(row, column));
        }
        across->addLayout(columns[0]);
        across->addLayout(columns[1]);
    }
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        QWidget::setTabOrder(window.findChild<QWidget*>(tabOrder[i]),
                             window.findChild<QWidget*>(tabOrder[i + 1]));
}

QWidget* addBox(QLayout& layout, QWidget& window, const QString& name) {
    QLineEdit* box = namedBox(window, name);
    layout.addWidget(box);
    return box;
}

// A screen of boxes one under another in the scroll area that frames a screen of the work area, filling
// the window.
void scrolledScreen(QWidget& window, int boxes) {
    auto* screen = new QWidget;
    auto* rows = new QVBoxLayout(screen);
    for (int row = 0; row < boxes; ++row)
        addBox(*rows, *screen, QStringLiteral("txtLine%1").arg(row + 1));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScreenScroller(screen));
}

} // namespace

void TestWindowChecks::eachCheckReportsItsPlantedFault_data() {
    QTest::addColumn<std::function<void(QWidget&)>>("make");
    QTest::addColumn<Check>("check");
    // The control the fault names; empty: a window made without a fault, for which no check reports any.
    QTest::addColumn<QString>("faulty");

    const QStringList downColumns{"a1", "a2", "a3", "b1", "b2", "b3"};
    const QStringList rowByRow{"a1", "b1", "a2", "b2", "a3", "b3"};

    QTest::newRow("a caption cut") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* label = new QLabel(QStringLiteral("Gift Certificate Amount:"), &w);
        label->setObjectName(QStringLiteral("lblAmount"));
        label->setFixedWidth(label->sizeHint().width() / 2);
        (new QVBoxLayout(&w))->addWidget(label);
    }) << Check(cutCaptions) << QStringLiteral("lblAmount");
    QTest::newRow("a caption whole") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* label = new QLabel(QStringLiteral("Gift Certificate Amount:"), &w);
        (new QVBoxLayout(&w))->addWidget(label);
    }) << Check(cutCaptions) << QString();

    QTest::newRow("a box partly outside its frame") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* frame = new QGroupBox(QStringLiteral("Payment"), &w);
        frame->setFixedSize(200, 80);
        QLineEdit* box = namedBox(*frame, QStringLiteral("txtAmount"));
        box->setGeometry(150, 30, 100, box->sizeHint().height());
        (new QVBoxLayout(&w))->addWidget(frame);
    }) << Check(controlsOutside) << QStringLiteral("txtAmount");
    QTest::newRow("a box inside its frame") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* frame = new QGroupBox(QStringLiteral("Payment"), &w);
        frame->setFixedSize(200, 80);
        QLineEdit* box = namedBox(*frame, QStringLiteral("txtAmount"));
        box->setGeometry(10, 30, 100, box->sizeHint().height());
        (new QVBoxLayout(&w))->addWidget(frame);
    }) << Check(controlsOutside) << QString();

    QTest::newRow("a window past the screen's edge") << std::function<void(QWidget&)>([](QWidget& w) {
        w.setObjectName(QStringLiteral("frmWide"));
        const QRect screen = w.screen()->availableGeometry();
        w.setGeometry(screen.right() - 100, screen.top() + 100, 300, 200);
    }) << Check(windowOutsideItsArea) << QStringLiteral("small window");
    QTest::newRow("a window whole on the screen, its title bar too")
        << std::function<void(QWidget&)>([](QWidget& w) {
               const QRect screen = w.screen()->availableGeometry();
               w.setGeometry(screen.left() + 100, screen.top() + 100, 300, 200);
           })
        << Check(windowOutsideItsArea) << QString();

    QTest::newRow("a box below its least height") << std::function<void(QWidget&)>([](QWidget& w) {
        QLineEdit* box = namedBox(w, QStringLiteral("txtTip"));
        box->setFixedHeight(box->minimumSizeHint().height() / 2);
        (new QVBoxLayout(&w))->addWidget(box);
    }) << Check(squashedControls) << QStringLiteral("txtTip");

    QTest::newRow("a box narrower than its number") << std::function<void(QWidget&)>([](QWidget& w) {
        QLineEdit* box = namedBox(w, QStringLiteral("txtQuantity"));
        box->setText(QStringLiteral("1234567890"));
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("1234")));
        (new QVBoxLayout(&w))->addWidget(box);
    }) << Check(narrowBoxes) << QStringLiteral("txtQuantity");

    QTest::newRow("a column form tabbed across its rows")
        << std::function<void(QWidget&)>([=](QWidget& w) { twoColumnForm(w, Columns::Grid, rowByRow); })
        << Check(tabOrderFaults) << QStringLiteral("leaving a2");
    QTest::newRow("a column form tabbed down each column")
        << std::function<void(QWidget&)>([=](QWidget& w) { twoColumnForm(w, Columns::Grid, downColumns); })
        << Check(tabOrderFaults) << QString();
    QTest::newRow("two columns of their own tabbed across")
        << std::function<void(QWidget&)>([=](QWidget& w) { twoColumnForm(w, Columns::Boxes, rowByRow); })
        << Check(tabOrderFaults) << QStringLiteral("leaving a2");
    QTest::newRow("two columns of their own tabbed down each")
        << std::function<void(QWidget&)>([=](QWidget& w) { twoColumnForm(w, Columns::Boxes, downColumns); })
        << Check(tabOrderFaults) << QString();
    // Into the right column while a box of the left still stands below the one left.
    QTest::newRow("a step up and to the right, a column left unfinished")
        << std::function<void(QWidget&)>([](QWidget& w) {
               twoColumnForm(w, Columns::Grid, {"a1", "a2", "b1", "b2", "b3", "a3"});
           })
        << Check(tabOrderFaults) << QStringLiteral("from a2");
    // One column of rows, each box further left than the one above: a step up and to the right is back.
    QTest::newRow("a step up and to the right within a column")
        << std::function<void(QWidget&)>([](QWidget& w) {
               auto* rows = new QVBoxLayout(&w);
               for (int row = 0; row < 3; ++row) {
                   auto* line = new QHBoxLayout;
                   line->addSpacing(120 * (2 - row));
                   addBox(*line, w, QStringLiteral("r%1").arg(row + 1))->setFixedWidth(100);
                   line->addStretch();
                   rows->addLayout(line);
               }
               QWidget::setTabOrder(w.findChild<QWidget*>("r1"), w.findChild<QWidget*>("r3"));
               QWidget::setTabOrder(w.findChild<QWidget*>("r3"), w.findChild<QWidget*>("r2"));
           })
        << Check(tabOrderFaults) << QStringLiteral("from r3");
    QTest::newRow("a step straight up") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* rows = new QVBoxLayout(&w);
        for (const char* name : {"r1", "r2", "r3"})
            addBox(*rows, w, QLatin1String(name));
        QWidget::setTabOrder(w.findChild<QWidget*>("r2"), w.findChild<QWidget*>("r1"));
        QWidget::setTabOrder(w.findChild<QWidget*>("r1"), w.findChild<QWidget*>("r3"));
    }) << Check(tabOrderFaults) << QStringLiteral("from r2");
    // From and To side by side in a row of their own, a box below From: From goes across to To.
    QTest::newRow("a From -> To pair above another box") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* grid = new QGridLayout(&w);
        auto* range = new QHBoxLayout;
        addBox(*range, w, QStringLiteral("txtFrom"));
        addBox(*range, w, QStringLiteral("txtTo"));
        grid->addWidget(new QLabel(QStringLiteral("Dates:"), &w), 0, 0);
        grid->addLayout(range, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Employee:"), &w), 1, 0);
        grid->addWidget(namedBox(w, QStringLiteral("txtEmployee")), 1, 1);
    }) << Check(tabOrderFaults) << QString();
    // Opened at half the height its screen needs, on a screen with room for all of it: it scrolls.
    QTest::newRow("a screen opened shorter than it needs") << std::function<void(QWidget&)>([](QWidget& w) {
        scrolledScreen(w, 8);
        w.resize(w.sizeHint().width(), w.sizeHint().height() / 2);
    }) << Check(opensSmallerThanItNeeds) << QStringLiteral("shorter than it needs");
    QTest::newRow("a screen opened at the size it needs")
        << std::function<void(QWidget&)>([](QWidget& w) { scrolledScreen(w, 8); })
        << Check(opensSmallerThanItNeeds) << QString();
    // Far taller than the screen: it opens nearly as tall as the screen and scrolls, which is no fault.
    QTest::newRow("a screen taller than its area") << std::function<void(QWidget&)>([](QWidget& w) {
        scrolledScreen(w, 60);
        const QRect screen = w.screen()->availableGeometry();
        const int title = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
        w.setGeometry(screen.left() + 100, screen.top() + 2 * title, w.sizeHint().width(),
                      screen.height() - 4 * title);
    }) << Check(opensSmallerThanItNeeds) << QString();

    // A table of boxes whose rows go across, a day's start and end on each.
    QTest::newRow("a table of boxes tabbed across its rows") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* grid = new QGridLayout(&w);
        for (int row = 0; row < 3; ++row) {
            grid->addWidget(namedBox(w, QStringLiteral("start%1").arg(row)), row, 0);
            grid->addWidget(namedBox(w, QStringLiteral("end%1").arg(row)), row, 1);
        }
        TabAcrossRows(*grid);
    }) << Check(tabOrderFaults) << QString();

    // A memo under a box a person types in: made after the program's conventions (if any) had their say.
    const auto memoForm = [](QWidget& w, bool tabLeaves) {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(namedBox(w, QStringLiteral("txtName")));
        auto* memo = new QPlainTextEdit(&w);
        memo->setObjectName(QStringLiteral("txtMemo"));
        memo->ensurePolished();
        memo->setTabChangesFocus(tabLeaves);
        layout->addWidget(memo);
    };
    QTest::newRow("a memo that keeps Tab")
        << std::function<void(QWidget&)>([=](QWidget& w) { memoForm(w, false); })
        << Check(multiLineBoxesKeepingTab) << QStringLiteral("txtMemo");
    QTest::newRow("a memo that Tab leaves")
        << std::function<void(QWidget&)>([=](QWidget& w) { memoForm(w, true); })
        << Check(multiLineBoxesKeepingTab) << QString();
    QTest::newRow("a document written with tabs") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* document = new QTextEdit(&w);
        document->setObjectName(QStringLiteral("rtfText"));
        KeepTabsInText(*document);
        (new QVBoxLayout(&w))->addWidget(document);
    }) << Check(multiLineBoxesKeepingTab) << QString();
}

void TestWindowChecks::eachCheckReportsItsPlantedFault() {
    QFETCH(std::function<void(QWidget&)>, make);
    QFETCH(Check, check);
    QFETCH(QString, faulty);

    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("small window"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.left() + 100, screen.top() + 100);
    make(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QString name = window->windowTitle();
    if (faulty.isEmpty()) {
        const QStringList faults = allChecks(name, *window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        return;
    }
    const QStringList faults = check(name, *window);
    QVERIFY2(!faults.isEmpty(), "the planted fault is not reported");
    QVERIFY2(faults.first().contains(faulty), qPrintable(faults.join(u'\n')));
}

void TestWindowChecks::lettersTakenByTheMenuAreReported_data() {
    QTest::addColumn<bool>("ownWindow"); // a tool window the main window owns, else a child of its work area
    QTest::addColumn<bool>("screenLetters"); // the main window lets a screen in front keep its letters
    QTest::addColumn<QString>("faulty");
    QTest::newRow("a child window under the menu") << false << false << QStringLiteral("cmdUpdate");
    QTest::newRow("a tool window under the menu") << true << false << QStringLiteral("cmdUpdate");
    QTest::newRow("a child window keeping its letters") << false << true << QString();
    QTest::newRow("a tool window keeping its letters") << true << true << QString();
}

void TestWindowChecks::lettersTakenByTheMenuAreReported() {
    QFETCH(bool, ownWindow);
    QFETCH(bool, screenLetters);
    QFETCH(QString, faulty);

    // A main window whose menu bar has "&Screens", and a screen whose "&Save" shares its letter.
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("main window"));
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.menuBar()->addMenu(QStringLiteral("&Screens"))->addAction(QStringLiteral("&Customers"));
    main.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    if (screenLetters)
        new ScreenLetters(main);
    main.resize(800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    auto* screen = new QWidget;
    screen->setWindowTitle(QStringLiteral("small window"));
    auto* rows = new QVBoxLayout(screen);
    rows->addWidget(namedBox(*screen, QStringLiteral("txtName")));
    int clicks = 0;
    for (const auto& [name, caption] : {std::pair{"cmdUpdate", "&Save"}, std::pair{"cmdFind", "&Find"}}) {
        auto* button = new QPushButton(QLatin1String(caption), screen);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        rows->addWidget(button);
    }
    QWidget* window = screen;
    if (ownWindow)
        screen->setParent(&main, Qt::Tool);
    else
        window = area->addSubWindow(screen);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QStringList faults = lettersTakenByTheMenu(screen->windowTitle(), *window);
    // The check presses the keys with the buttons' signals blocked: nothing a button does runs.
    QCOMPARE(clicks, 0);
    QVERIFY2(!QApplication::activePopupWidget(), "the check leaves a menu open");
    if (faulty.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        return;
    }
    // The menu opens, or (Qt takes turns among the owners of an ambiguous letter) the focus goes to the
    // button unpressed.
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(faulty), qPrintable(faults.first()));
}

namespace {

using LetterCheck = std::function<QStringList(const QString&, QWidget&)>;

// A box that takes Alt and a letter as typing before any shortcut of its window is offered the key.
class BoxTypingAltLetters : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty()) {
                insert(key->text());
                key->accept();
                return true;
            }
        }
        return QLineEdit::event(event);
    }
};

// A labelled box and the buttons with the captions given, named by their objectName:caption.
void lettersForm(QWidget& w, QLineEdit* box, const QList<std::pair<QString, QString>>& buttons) {
    auto* rows = new QVBoxLayout(&w);
    box->setParent(&w);
    box->setObjectName(QStringLiteral("txtName"));
    box->setText(QStringLiteral("Adams"));
    auto* label = new QLabel(QStringLiteral("&Name:"), &w);
    label->setBuddy(box);
    rows->addWidget(label);
    rows->addWidget(box);
    for (const auto& [name, caption] : buttons) {
        auto* button = new QPushButton(caption, &w);
        button->setObjectName(name);
        rows->addWidget(button);
    }
}

// A window of two parts side by side, as the day book: a pane of `paneHeight` px of content in a scroll
// area of its own on the left, beside a grid of many rows that scrolls by design.
void paneBesideGrid(QWidget& window, int paneHeight) {
    auto* content = new QWidget;
    content->setMinimumSize(150, paneHeight);
    auto* pane = new QScrollArea(&window);
    pane->setObjectName(QStringLiteral("sidePane"));
    pane->setWidgetResizable(true);
    pane->setWidget(content);
    pane->setFixedWidth(180);
    auto* grid = new QTableWidget(200, 3, &window);
    grid->setObjectName(QStringLiteral("grdBook"));
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(pane);
    layout->addWidget(grid, 1);
}

} // namespace

void TestWindowChecks::lettersOfTheWindowAreReported_data() {
    QTest::addColumn<std::function<void(QWidget&)>>("make");
    QTest::addColumn<LetterCheck>("check");
    QTest::addColumn<QString>("faulty"); // empty: the window has nothing to report
    using Buttons = QList<std::pair<QString, QString>>;
    const Buttons saveAndClose{{"cmdUpdate", "&Save"}, {"cmdClose", "&Close"}};
    QTest::newRow("a box that types an Alt letter") << std::function<void(QWidget&)>([=](QWidget& w) {
        lettersForm(w, new BoxTypingAltLetters, saveAndClose);
    }) << LetterCheck(altLetterTypesInABox) << QStringLiteral("txtName");
    // Q is a button's: the check presses a letter nothing has.
    QTest::newRow("a box that types an Alt letter, Q a button's")
        << std::function<void(QWidget&)>([=](QWidget& w) {
               lettersForm(w, new BoxTypingAltLetters, Buttons{{"cmdQuit", "&Quit"}});
           })
        << LetterCheck(altLetterTypesInABox) << QStringLiteral("Alt+J");
    QTest::newRow("a box, as the program makes one")
        << std::function<void(QWidget&)>([=](QWidget& w) { lettersForm(w, new QLineEdit, saveAndClose); })
        << LetterCheck(altLetterTypesInABox) << QString();
    QTest::newRow("two buttons sharing a letter") << std::function<void(QWidget&)>([=](QWidget& w) {
        lettersForm(w, new QLineEdit, Buttons{{"cmdCancel", "&Cancel"}, {"cmdClose", "&Close"}});
    }) << LetterCheck(buttonsSharingALetter) << QStringLiteral("cmdCancel \"Cancel\" and cmdClose \"Close\"");
    QTest::newRow("each button its own letter") << std::function<void(QWidget&)>([=](QWidget& w) {
        lettersForm(w, new QLineEdit, Buttons{{"cmdCancel", "&Cancel"}, {"cmdClose", "C&lose"}});
    }) << LetterCheck(buttonsSharingALetter) << QString();
    // A button that is off does not take its letter.
    QTest::newRow("a shared letter, one of the buttons off")
        << std::function<void(QWidget&)>([=](QWidget& w) {
               lettersForm(w, new QLineEdit, Buttons{{"cmdCancel", "&Cancel"}, {"cmdClose", "&Close"}});
               w.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->setEnabled(false);
           })
        << LetterCheck(buttonsSharingALetter) << QString();
}

void TestWindowChecks::lettersOfTheWindowAreReported() {
    QFETCH(std::function<void(QWidget&)>, make);
    QFETCH(LetterCheck, check);
    QFETCH(QString, faulty);
    // As the program's start-up has it.
    FollowControlConventions(*qApp);
    QWidget window;
    window.setWindowTitle(QStringLiteral("small window"));
    make(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int clicks = 0;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

    const QStringList faults = check(window.windowTitle(), window);
    QCOMPARE(clicks, 0);
    // The box is left as it stood.
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QStringLiteral("Adams"));
    if (faulty.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        return;
    }
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(faulty), qPrintable(faults.first()));
}

void TestWindowChecks::paneChecksReportTheirPlantedFaults_data() {
    QTest::addColumn<std::function<void(QWidget&)>>("make");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<Check>("check");
    // What the fault names; empty: a window with no fault, for which no check reports any.
    QTest::addColumn<QString>("faulty");

    // Taller than any screen: maximised, the pane still scrolls.
    QTest::newRow("a pane that scrolls maximised")
        << std::function<void(QWidget&)>([](QWidget& w) { paneBesideGrid(w, 3000); }) << true
        << Check(panesScrollingMaximised) << QStringLiteral("sidePane scrolls down");
    QTest::newRow("a pane whole maximised")
        << std::function<void(QWidget&)>([](QWidget& w) { paneBesideGrid(w, 300); }) << true
        << Check(panesScrollingMaximised) << QString();
    // Opened smaller than the screen, the pane scrolls where a larger window would show more of it.
    QTest::newRow("a window opened short while its pane scrolls")
        << std::function<void(QWidget&)>([](QWidget& w) {
               paneBesideGrid(w, 400);
               w.resize(500, 250);
           })
        << false << Check(opensSmallerWhileAPaneScrolls) << QStringLiteral("sidePane scrolls down");
    QTest::newRow("a window opened small, its pane whole") << std::function<void(QWidget&)>([](QWidget& w) {
        paneBesideGrid(w, 150);
        w.resize(500, 250);
    }) << false << Check(opensSmallerWhileAPaneScrolls) << QString();
}

void TestWindowChecks::paneChecksReportTheirPlantedFaults() {
    QFETCH(std::function<void(QWidget&)>, make);
    QFETCH(bool, maximised);
    QFETCH(Check, check);
    QFETCH(QString, faulty);

    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("window with a pane"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.left() + 100, screen.top() + 100);
    make(*window);
    if (maximised)
        window->showMaximized();
    else
        window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    QCOMPARE(window->isMaximized(), maximised);
    // The grid beside the pane scrolls in either case, and is no pane.
    QVERIFY(window->findChild<QTableWidget*>()->verticalScrollBar()->maximum() > 0);

    const QString name = window->windowTitle();
    if (faulty.isEmpty()) {
        const QStringList faults = allChecks(name, *window) + panesScrollingMaximised(name, *window) +
                                   opensSmallerWhileAPaneScrolls(name, *window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        return;
    }
    const QStringList faults = check(name, *window);
    QVERIFY2(!faults.isEmpty(), "the planted fault is not reported");
    QVERIFY2(faults.first().contains(faulty), qPrintable(faults.join(u'\n')));
}

void TestWindowChecks::childWindowsWithoutTheirScreenAreReported_data() {
    QTest::addColumn<bool>("scroller"); // the screen stands in the program's scroll area in its child window
    QTest::addColumn<std::function<void(QWidget&)>>("leave"); // what the screen does once shown
    // What the fault says; empty: none.
    QTest::addColumn<QString>("faulty");
    const std::function<void(QWidget&)> hides = [](QWidget& screen) { screen.hide(); };
    const std::function<void(QWidget&)> isDeleted = [](QWidget& screen) { delete &screen; };
    const std::function<void(QWidget&)> stays = [](QWidget&) {};
    // Framed bare, a screen that closes leaves its child window shown and empty.
    QTest::newRow("a screen hidden, its child window shown") << false << hides << QStringLiteral("(hidden)");
    QTest::newRow("a screen deleted, its child window shown")
        << false << isDeleted << QStringLiteral("(gone)");
    QTest::newRow("a screen shown in its child window") << false << stays << QString();
    // In the program's scroll area, its child window goes with it.
    QTest::newRow("a screen hidden in its scroll area") << true << hides << QString();
    QTest::newRow("a screen deleted in its scroll area") << true << isDeleted << QString();
}

void TestWindowChecks::childWindowsWithoutTheirScreenAreReported() {
    QFETCH(bool, scroller);
    QFETCH(std::function<void(QWidget&)>, leave);
    QFETCH(QString, faulty);

    QMainWindow main;
    main.setWindowTitle(QStringLiteral("main window"));
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(800, 600);
    auto* screen = new QWidget;
    screen->setWindowTitle(QStringLiteral("small window"));
    (new QVBoxLayout(screen))->addWidget(namedBox(*screen, QStringLiteral("txtName")));
    area->addSubWindow(scroller ? new ScreenScroller(screen) : screen);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY2(childWindowsWithoutTheirScreen(main.windowTitle(), main).isEmpty(), "shown with its screen");

    leave(*screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const QStringList faults = childWindowsWithoutTheirScreen(main.windowTitle(), main);
    if (faulty.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        return;
    }
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(QStringLiteral("\"small window\"")) && faults.first().contains(faulty),
             qPrintable(faults.first()));
}

void TestWindowChecks::theSweepRunsOnTheScreenItsEntryNames_data() {
    QTest::addColumn<QByteArray>("named");    // BRAIDMERE_TEST_SCREEN, empty when unset
    QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("fault"); // empty: the screen is the entry's
    const QByteArray file704("offscreen:configfile=/src/tests/app/screen-1024x704.json");
    QTest::newRow("the 704 entry on a 704 screen")
        << QByteArray("1024x704") << file704 << QSize(1024, 704) << QString();
    QTest::newRow("the 704 entry on a 768 screen")
        << QByteArray("1024x704") << file704 << QSize(1024, 768) << QStringLiteral("runs it on 1024x704");
    QTest::newRow("the 768 entry on a 704 screen")
        << QByteArray("1024x768") << QByteArray("offscreen") << QSize(1024, 704)
        << QStringLiteral("runs it on 1024x768");
    QTest::newRow("named by its screen file alone")
        << QByteArray() << file704 << QSize(1024, 704) << QString();
    QTest::newRow("its screen file on another screen")
        << QByteArray() << file704 << QSize(1024, 768) << QStringLiteral("runs it on 1024x704");
    QTest::newRow("no screen named") << QByteArray() << QByteArray("offscreen") << QSize(1024, 768)
                                     << QStringLiteral("names no screen");
}

void TestWindowChecks::theSweepRunsOnTheScreenItsEntryNames() {
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, platform);
    QFETCH(QSize, screen);
    QFETCH(QString, fault);
    // This program's own entry sets both: they are put back whatever the case finds.
    const QByteArray ownNamed = qgetenv("BRAIDMERE_TEST_SCREEN");
    const bool hadNamed = qEnvironmentVariableIsSet("BRAIDMERE_TEST_SCREEN");
    const QByteArray ownPlatform = qgetenv("QT_QPA_PLATFORM");
    const auto restore = qScopeGuard([&] {
        if (hadNamed)
            qputenv("BRAIDMERE_TEST_SCREEN", ownNamed);
        else
            qunsetenv("BRAIDMERE_TEST_SCREEN");
        qputenv("QT_QPA_PLATFORM", ownPlatform);
    });
    if (named.isEmpty())
        qunsetenv("BRAIDMERE_TEST_SCREEN");
    else
        qputenv("BRAIDMERE_TEST_SCREEN", named);
    qputenv("QT_QPA_PLATFORM", platform);

    const QString found = screenOtherThanTheEntrys(screen);
    if (fault.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(fault), qPrintable(found));
}

void TestWindowChecks::helperButtonsBetweenBoxesAreReported_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("helperLast"); // the button comes after the boxes in the Tab order
    QTest::addColumn<QString>("faulty");
    QTest::newRow("a random-ID \"R\" between two boxes")
        << QStringLiteral("R") << false << QStringLiteral("cmdBeside");
    QTest::newRow("a \"...\" between two boxes")
        << QStringLiteral("...") << false << QStringLiteral("cmdBeside");
    QTest::newRow("a clear \"\u00D7\" between two boxes")
        << QStringLiteral("\u00D7") << false << QStringLiteral("cmdBeside");
    QTest::newRow("a \"?\" between two boxes") << QStringLiteral("?") << false << QStringLiteral("cmdBeside");
    QTest::newRow("an \"R\" after the boxes") << QStringLiteral("R") << true << QString();
    QTest::newRow("a \"...\" after the boxes") << QStringLiteral("...") << true << QString();
    // A button that does the form's work is no helper: it may stand where the form puts it.
    QTest::newRow("a \"&Find\" between two boxes") << QStringLiteral("&Find") << false << QString();
}

void TestWindowChecks::helperButtonsBetweenBoxesAreReported() {
    QFETCH(QString, caption);
    QFETCH(bool, helperLast);
    QFETCH(QString, faulty);

    // The customer's ID with its button beside it, and the name below: made in that order, as Tab goes.
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("small window"));
    auto* rows = new QGridLayout(window.get());
    QWidget* id = namedBox(*window, QStringLiteral("txtCustomerID"));
    auto* beside = new QPushButton(caption, window.get());
    beside->setObjectName(QStringLiteral("cmdBeside"));
    QWidget* name = namedBox(*window, QStringLiteral("txtName"));
    rows->addWidget(new QLabel(QStringLiteral("Customer ID:"), window.get()), 0, 0);
    rows->addWidget(id, 0, 1);
    rows->addWidget(beside, 0, 2);
    rows->addWidget(new QLabel(QStringLiteral("Name:"), window.get()), 1, 0);
    rows->addWidget(name, 1, 1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.left() + 100, screen.top() + 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Ordered once shown: the program's conventions (installed by an earlier case) would mend the fault.
    if (helperLast) {
        QWidget::setTabOrder(id, name);
        QWidget::setTabOrder(name, beside);
    } else {
        QWidget::setTabOrder(id, beside);
        QWidget::setTabOrder(beside, name);
    }

    const QStringList faults = helperButtonsBetweenBoxes(window->windowTitle(), *window);
    if (faulty.isEmpty()) {
        const QStringList all = faults + tabOrderFaults(window->windowTitle(), *window);
        QVERIFY2(all.isEmpty(), qPrintable(all.join(u'\n')));
        return;
    }
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(faulty) && faults.first().contains(QStringLiteral("txtCustomerID")) &&
                 faults.first().contains(QStringLiteral("txtName")),
             qPrintable(faults.first()));
}

BRAIDMERE_TEST(TestWindowChecks)
#include "TestWindowChecks.moc"
