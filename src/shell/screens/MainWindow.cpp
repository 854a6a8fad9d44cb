#include "shell/screens/MainWindow.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseStartup.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/FitOnScreen.h"
#include "platform/screens/ScreenLetters.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/AnyEmployee.h"
#include "shell/MakerLinks.h"
#include "shell/PhoneFill.h"
#include "shell/ProgramTexts.h"
#include "shell/UpdateLauncher.h"
#include "shell/WhatsNew.h"
#include "shell/WindowPlacement.h"
#include "shell/screens/RepairWindow.h"
#include "shell/screens/TipsWindow.h"
#include "users/Auth.h"
#include "users/SessionFiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QIconEngine>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <optional>

static void initNavigationPictures() {
    Q_INIT_RESOURCE(navigation); // resources in a static library register only when asked
}

namespace braidmere {

namespace {

// A panel or toolbar picture, looked up and read when it is first drawn or measured: reading one checks its
// whole drawing, which the window being built has no use for before it paints. The icon theme's picture
// when the desktop has one, else the program's own, so that a machine without an icon theme still shows
// every panel and toolbar picture.
class EntryIconEngine : public QIconEngine {
public:
    explicit EntryIconEngine(QString name)
        : m_name(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Every entry's picture is among the program's own.
    bool isNull() override { return false; }
    QString iconName() override { return m_name; }
    QString key() const override { return QStringLiteral("EntryIconEngine"); }
    QIconEngine* clone() const override { return new EntryIconEngine(m_name); }

private:
    const QIcon& icon() {
        if (!m_icon)
            m_icon = QIcon::fromTheme(m_name, QIcon(QStringLiteral(":/navigation/%1.svg").arg(m_name)));
        return *m_icon;
    }

    QString m_name;
    std::optional<QIcon> m_icon;
};

QIcon entryIcon(const NavigationEntry& entry) {
    if (entry.icon.isEmpty())
        return {};
    return QIcon(new EntryIconEngine(entry.icon));
}

// Calls `then` once, a turn of the event loop after `widget` first painted, and goes.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* widget, std::function<void()> then)
        : QObject(widget)
        , m_then(std::move(then)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, m_then);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

void reportStartupStep(const QString& step, const QString& error) {
    std::fprintf(stderr, "Braidmere start-up: %s: %s\n", qUtf8Printable(step), qUtf8Printable(error));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this)) {
    setObjectName(screens::MDIForm1);
    initNavigationPictures();
    const QString domain = QUrl(app().settings().value(keys::MakerWebPage)).host();
    setWindowTitle(domain.isEmpty() ? QStringLiteral("Braidmere") : QStringLiteral("Braidmere ") + domain);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    resize(1000, 700);

    buildMenus();
    // A screen's own buttons keep their letters while it is in front; the menu keeps them otherwise.
    new ScreenLetters(*this);
    buildToolbar();
    buildSidePanel();
    refreshEnabled();
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &MainWindow::refreshEnabled);
}

void MainWindow::buildMenus() {
    // Each menu comes onto the menu bar with its first entry, so the bar follows the table's order.
    QHash<NavPlace, QMenu*> menus;
    const auto menuFor = [this, &menus](NavPlace place) -> QMenu* {
        if (QMenu* menu = menus.value(place))
            return menu;
        for (const NavigationMenu& spec : navigationMenus()) {
            if (spec.place == place) {
                QMenu* menu = menuBar()->addMenu(spec.caption);
                menu->setObjectName(spec.control);
                menus.insert(place, menu);
                return menu;
            }
        }
        return nullptr;
    };
    for (const NavigationEntry& entry : navigationEntries()) {
        if (entry.place == NavPlace::SidePanel || entry.place == NavPlace::Toolbar)
            continue;
        QMenu* menu = entry.place == NavPlace::MenuBar ? nullptr : menuFor(entry.place);
        QAction* action = nullptr;
        if (entry.caption == u"-" && menu) {
            action = menu->addSeparator();
        } else if (!menu) {
            action = menuBar()->addAction(entry.caption);
        } else {
            action = menu->addAction(entry.caption);
        }
        action->setObjectName(entry.control);
        if (!entry.shortcut.isEmpty())
            action->setShortcut(QKeySequence(entry.shortcut));
        const QString control = entry.control;
        connect(action, &QAction::triggered, this, [this, control] { activate(control); });
        m_actions.insert(entry.control, action);
    }
    // F10 goes to the menu bar, as Alt alone does, from the main window and the screens in front of it.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QList<QAction*> bar = menuBar()->actions();
        if (!bar.isEmpty())
            menuBar()->setActiveAction(bar.first());
    });
    // Ctrl+F4 closes the child window in front. Qt gives it to a child window only where the desktop's
    // Close keys hold it (not on Linux desktops, which have Ctrl+W alone); one shortcut each, so the key is
    // never claimed twice.
    const QKeySequence closeChild(QKeyCombination(Qt::ControlModifier, Qt::Key_F4));
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeChild)) {
        auto* closeKey = new QShortcut(closeChild, this);
        connect(closeKey, &QShortcut::activated, m_mdiArea, &QMdiArea::closeActiveSubWindow);
    }
    m_windowMenu = menus.value(NavPlace::WindowMenu);
    if (m_windowMenu)
        connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::fillWindowList);
}

void MainWindow::fillWindowList() {
    qDeleteAll(m_windowList);
    m_windowList.clear();
    int number = 0;
    for (QMdiSubWindow* frame : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        const QWidget* screen = shownScreenOf(*frame);
        if (!screen)
            continue;
        ++number;
        QAction* action =
            m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number).arg(screen->windowTitle()));
        action->setCheckable(true);
        action->setChecked(frame == m_mdiArea->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, guarded = QPointer<QMdiSubWindow>(frame)] {
            if (guarded)
                m_mdiArea->setActiveSubWindow(guarded);
        });
        m_windowList << action;
    }
}

void MainWindow::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    for (const NavigationEntry& entry : navigationEntries()) {
        if (entry.place == NavPlace::Toolbar)
            addEntryControl(entry, m_toolbar);
    }
}

void MainWindow::buildSidePanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Picture1"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    for (const NavigationEntry& entry : navigationEntries()) {
        if (entry.place == NavPlace::SidePanel && !entry.caption.isEmpty())
            addEntryControl(entry, panel);
    }
    layout->addStretch();
    m_panelDock = new QDockWidget(this);
    m_panelDock->setObjectName(QStringLiteral("sidePanelDock"));
    m_panelDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_panelDock->setTitleBarWidget(new QWidget(m_panelDock));
    // The panel scrolls rather than forcing the window taller than its stored placement.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("sidePanelScroller"));
    scroller->setWidget(panel);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFrameShape(QFrame::NoFrame);
    m_panelDock->setWidget(scroller);
    addDockWidget(Qt::LeftDockWidgetArea, m_panelDock);
}

void MainWindow::addEntryControl(const NavigationEntry& entry, QWidget* container) {
    QAbstractButton* button = nullptr;
    if (entry.control.startsWith(u"Picture")) {
        // The panel's pictures: an image with its label under it.
        auto* tool = new QToolButton;
        tool->setText(entry.caption);
        tool->setIcon(entryIcon(entry));
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setIconSize(QSize(32, 32));
        tool->setAutoRaise(true);
        tool->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button = tool;
    } else if (entry.place == NavPlace::Toolbar) {
        auto* tool = new QToolButton;
        tool->setIcon(entryIcon(entry));
        tool->setText(entry.caption.isEmpty() ? entry.tooltip.trimmed() : entry.caption);
        tool->setToolButtonStyle(tool->icon().isNull() || !entry.caption.isEmpty()
                                     ? Qt::ToolButtonTextBesideIcon
                                     : Qt::ToolButtonIconOnly);
        button = tool;
    } else {
        button = new QPushButton(entry.caption);
    }
    button->setObjectName(entry.control);
    if (!entry.tooltip.isEmpty())
        button->setToolTip(entry.tooltip);
    const QString control = entry.control;
    connect(button, &QAbstractButton::clicked, this, [this, control] { activate(control); });
    if (auto* toolbar = qobject_cast<QToolBar*>(container))
        toolbar->addWidget(button);
    else
        container->layout()->addWidget(button);
    m_buttons.insert(entry.control, button);
}

bool MainWindow::entryAvailable(const NavigationEntry& entry) const {
    switch (entry.action) {
    case NavAction::ShowScreen:
    case NavAction::UserLogin:
    case NavAction::Repair:
    case NavAction::Payroll:
    case NavAction::NewDocument:
    case NavAction::OpenDocument:
        // No screen that is not built is offered.
        return ScreenRegistry::instance().isRegistered(entry.screen);
    case NavAction::Nothing:
        return !entry.caption.isEmpty() && entry.caption != u"-";
    default:
        return true;
    }
}

void MainWindow::setEntriesEnabled(const QStringList& controls, bool enabled) {
    // The toolbar's picture array holds five of its buttons; locking a holder locks its button.
    static const QHash<QString, QString> holders = {
        {QStringLiteral("Picture18(0)"), QStringLiteral("Command19")},
        {QStringLiteral("Picture18(1)"), QStringLiteral("Command9")},
        {QStringLiteral("Picture18(2)"), QStringLiteral("Command14")},
        {QStringLiteral("Picture18(3)"), QStringLiteral("Command7")},
        {QStringLiteral("Picture18(4)"), QStringLiteral("Command5")},
    };
    for (const QString& control : controls) {
        const QString name = holders.value(control, control);
        if (enabled)
            m_locked.remove(name);
        else
            m_locked.insert(name);
    }
    refreshEnabled();
}

void MainWindow::refreshEnabled() {
    for (const NavigationEntry& entry : navigationEntries()) {
        const bool available = entryAvailable(entry) && !m_locked.contains(entry.control);
        if (QAction* action = m_actions.value(entry.control); action && !action->isSeparator())
            action->setEnabled(available);
        if (QAbstractButton* button = m_buttons.value(entry.control))
            button->setEnabled(available);
    }
}

bool MainWindow::isEntryEnabled(const QString& control) const {
    if (QAction* action = m_actions.value(control))
        return action->isEnabled();
    if (QAbstractButton* button = m_buttons.value(control))
        return button->isEnabled();
    return false;
}

QWidget* MainWindow::sidePanel() const {
    return findChild<QWidget*>(QStringLiteral("Picture1"));
}

bool MainWindow::isSidePanelShown() const {
    return !m_panelDock->isHidden();
}

bool MainWindow::startUp() {
    if (auto started = StartDatabase(); !started) {
        app().prompts().fixedError(started.error());
        return false;
    }
    refreshEnabled();
    app().setApptBookChanged(true);
    const std::optional<MainWindowOpening> stored = WindowPlacement::load();
    // The screen it was left on, while that screen is still there.
    const QScreen* leftOn = stored ? QGuiApplication::screenAt(stored->normal.center()) : nullptr;
    if (!leftOn)
        leftOn = QGuiApplication::primaryScreen();
    const QRect available = leftOn ? leftOn->availableGeometry() : QRect(QPoint(), MainWindowOpening::kLeast);
    const MainWindowOpening opening = MainWindowOpening::on(available, WindowFrame(*this), stored);
    move(opening.normal.topLeft());
    resize(opening.normal.size());
    if (opening.maximised)
        showMaximized();
    else
        show();
    // The window a person waits for comes first; the rest follows its first paint.
    new AfterFirstPaint(m_mdiArea->viewport(), [this] { settle(); });
    return true;
}

void MainWindow::settle() {
    ProgramFolder::removeStaleSaves();
    RemoveStaleBackup();
    ProgramTexts::install(); // before the tips, which read theirs from the folder
    if (auto filled = FillBlankPhones(); !filled)
        reportStartupStep(QStringLiteral("phone fill"), filled.error());
    m_settled = true;
    ScreenRegistry::instance().show(TipsWindow::kStartUpName);
}

void MainWindow::activate(const QString& control) {
    const NavigationEntry* entry = findNavigationEntry(control);
    if (!entry || !isEntryEnabled(control))
        return;
    run(*entry);
}

void MainWindow::run(const NavigationEntry& entry) {
    if (entry.area && !Auth::RequireAccess(*entry.area))
        return;
    switch (entry.action) {
    case NavAction::ShowScreen:
        showScreenEntry(entry);
        break;
    case NavAction::UserLogin:
        if (Result<void> removed = SessionFiles::removeSession(); !removed)
            app().prompts().message({.text = removed.error(), .icon = PromptIcon::Warning});
        ScreenRegistry::instance().show(entry.screen);
        break;
    case NavAction::HidePanel:
        m_panelDock->hide();
        break;
    case NavAction::ShowPanel:
        m_panelDock->show();
        break;
    case NavAction::CloseForms:
        closeChildWindows();
        break;
    case NavAction::ExitProgram:
        close();
        break;
    case NavAction::ExitUnloadingWindows:
        exitUnloadingWindows();
        break;
    case NavAction::ExitClosingConnections:
        exitClosingConnections();
        break;
    case NavAction::Repair:
        repairEntry(entry);
        break;
    case NavAction::Payroll:
        payrollEntry(entry);
        break;
    case NavAction::WebSite:
        MakerLinks::openWebPage(app().settings().value(keys::MakerWebPage));
        break;
    case NavAction::SendEmail:
        MakerLinks::openMail(app().settings().value(keys::MakerSupportAddress));
        break;
    case NavAction::Nothing:
        break;
    case NavAction::NewDocument:
        m_documents.newDocument();
        break;
    case NavAction::OpenDocument:
        m_documents.open();
        break;
    case NavAction::SaveDocument:
        m_documents.save(QStringLiteral("Save"));
        break;
    case NavAction::SaveDocumentAs:
        m_documents.save(QStringLiteral("Save As"));
        break;
    case NavAction::PrintDocument:
        m_documents.print(entry.place == NavPlace::Toolbar);
        break;
    case NavAction::PrintSetup:
        m_documents.printSetup();
        break;
    case NavAction::CopyText:
        m_documents.copy();
        break;
    case NavAction::CutText:
        m_documents.cut();
        break;
    case NavAction::PasteText:
        m_documents.paste();
        break;
    case NavAction::CloseChild:
        closeActiveChild();
        break;
    case NavAction::Cascade:
    case NavAction::TileHorizontal:
    case NavAction::TileVertical:
        arrange(entry.action);
        break;
    case NavAction::UpdateProgram:
        updateEntry();
        break;
    case NavAction::WhatsNew:
        app().prompts().message(
            {.text = WhatsNew::text(), .title = WhatsNew::title(), .icon = PromptIcon::Warning});
        break;
    }
}

void MainWindow::closeActiveChild() {
    // Its child window goes with it.
    if (QWidget* screen = activeChild())
        screen->close();
}

void MainWindow::arrange(NavAction how) {
    if (how == NavAction::Cascade) {
        m_mdiArea->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* frame : m_mdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (shownScreenOf(*frame) && !frame->isMinimized())
            windows << frame;
    }
    if (windows.isEmpty())
        return;
    // Horizontal tiles are bands one above the other; vertical tiles stand side by side.
    const QRect area = m_mdiArea->viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* frame = windows.at(i);
        if (frame->isMaximized())
            frame->showNormal();
        if (how == NavAction::TileHorizontal) {
            const int top = area.height() * i / count;
            frame->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            frame->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

void MainWindow::updateEntry() {
    Prompts& prompts = app().prompts();
    if (prompts.message({.text = UpdateLauncher::questionText(),
                         .title = UpdateLauncher::questionTitle(),
                         .buttons = PromptButton::Yes | PromptButton::No,
                         .icon = PromptIcon::Information}) != PromptButton::Yes)
        return;
    // A missing updater is reported and the program goes on.
    if (!UpdateLauncher::isPresent()) {
        prompts.message({.text = UpdateLauncher::missingText(),
                         .title = UpdateLauncher::missingTitle(),
                         .icon = PromptIcon::Critical});
        return;
    }
    // Every window closes before the updater starts; a document whose saving is cancelled keeps the
    // program open and the updater unstarted.
    if (!ScreenRegistry::instance().closeEverything() || !closeChildWindows())
        return;
    if (auto started = UpdateLauncher::start(); !started) {
        prompts.message(
            {.text = started.error(), .title = UpdateLauncher::missingTitle(), .icon = PromptIcon::Critical});
        return;
    }
    QCoreApplication::processEvents();
    close();
}

void MainWindow::showScreenEntry(const NavigationEntry& entry) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (!entry.closeAndReleaseFirst.isEmpty()) {
        if (!registry.close(entry.closeAndReleaseFirst))
            return; // the other screen kept its unsaved work open
        registry.release(entry.closeAndReleaseFirst);
    }
    registry.show(entry.screen);
    for (const QString& name : entry.closeList) {
        if (!registry.close(name))
            return; // a screen that refuses to close stops the list
        if (name == entry.releaseAfterClose)
            registry.release(name);
    }
}

void MainWindow::exitUnloadingWindows() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (!registry.closeEverything() || !registry.closeAll(exitUnloadList()))
        return;
    close();
}

void MainWindow::exitClosingConnections() {
    if (!closeChildWindows())
        return;
    CloseConnections();
    close();
}

bool MainWindow::closeChildWindows() {
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        // Each child window goes with its screen.
        if (QWidget* screen = shownScreenOf(**it); screen && !screen->close())
            return false;
    }
    return true;
}

void MainWindow::repairEntry(const NavigationEntry& entry) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The supplier and services screens are closed first; any other open window stops the repair.
    if (!registry.closeAll(entry.closeList))
        return;
    if (activeChild()) {
        app().prompts().message(
            {.text = QStringLiteral("Please close all open windows before opening Repair Tool"),
             .icon = PromptIcon::Information});
        return;
    }
    if (registry.showModal(entry.screen) == RepairWindow::ConnectionsLost) {
        // The repair window could not reopen the database and has said so: the program cannot go on.
        close();
        QCoreApplication::exit(1);
    }
}

void MainWindow::payrollEntry(const NavigationEntry& entry) {
    if (!AnyEmployee()) {
        app().prompts().inform(
            QStringLiteral(" You have no employees in the database, enter one first then open payroll."));
        return;
    }
    ScreenRegistry::instance().show(entry.screen);
}

QMdiSubWindow* MainWindow::addChild(QWidget* screen) {
    return m_mdiArea->addSubWindow(screen);
}

QWidget* MainWindow::activeChild() const {
    // The active child is the one with the focus; with none focused, the newest open child.
    if (QMdiSubWindow* active = m_mdiArea->activeSubWindow()) {
        if (QWidget* screen = shownScreenOf(*active))
            return screen;
    }
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (QWidget* screen = shownScreenOf(**it))
            return screen;
    }
    return nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every window goes with the main window; one that keeps unsaved work stops the exit.
    if (!ScreenRegistry::instance().closeEverything() || !closeChildWindows()) {
        event->ignore();
        return;
    }
    if (!isMinimized()) {
        QRect normal(pos(), size());
        if (isMaximized()) {
            // Where it goes back to, kept as a normal window's place is: by its frame's top left.
            normal = normalGeometry();
            normal.translate(pos() - geometry().topLeft());
        }
        WindowPlacement::store({normal, isMaximized()});
    }
    event->accept();
}

} // namespace braidmere
