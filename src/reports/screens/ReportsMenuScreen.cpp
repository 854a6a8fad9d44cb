/*
 * Builds the reports board in code from reportsmenu::entries(). Every entry gets a flat,
 * underlined button, which is either hidden or placed in one of four captioned lists inside
 * light-blue rounded rectangles. A click goes through run, which checks availability and then does
 * one of two things: it shows a registered screen, applies the entry's control steps and closes
 * the windows the entry names, or it makes the entry's report layout, runs its query and shows the
 * result in a ReportWindow. Buttons are enabled by the same availability test at construction, at
 * each load and whenever the registry gains a screen. Every failure goes to fail, which titles the
 * prompt with the entry's caption.
 */
#include "reports/screens/ReportsMenuScreen.h"

#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "report/screens/ReportWindow.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace braidmere {

namespace {

using reportsmenu::Column;
using reportsmenu::Entry;
using reportsmenu::Place;

const QColor kBoard(192, 192, 192);
const QColor kRectangle(139, 170, 228);
// Between the rectangles of a list: close, so that the board fits a small screen's work area.
constexpr int kEntrySpacing = 4;

// Makes the bold 9.75-point caption that heads one of the four lists, under the given object name.
QLabel* heading(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    label->setFont(font);
    return label;
}

// A small icon beside a heading, as the board carries them.
QLabel* picture(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(parent->style()->standardIcon(icon).pixmap(24, 24));
    return label;
}

QPushButton* entryButton(QWidget* parent, const Entry& entry) {
    auto* button = new QPushButton(entry.caption, parent);
    button->setObjectName(entry.label);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setBold(true);
    font.setUnderline(true);
    button->setFont(font);
    // The disabled rule keeps a disabled caption in a readable grey.
    button->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; border: none; background: transparent; "
                       "padding: 1px 4px; } QPushButton:disabled { color: #5a5a5a; }"));
    return button;
}

// Every rectangle gets the same object name, so the #menuRectangle selector styles the frame alone
// and not the buttons inside it.
QFrame* rectangle(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("menuRectangle"));
    frame->setStyleSheet(QStringLiteral("#menuRectangle { background-color: %1; border-radius: 8px; }")
                             .arg(kRectangle.name()));
    return frame;
}

// Closes a screen, or a report window open on its own, by its given name; nothing when it is not open.
void closeNamed(const QString& name) {
    // A registered name is closed through the registry. Any other name is matched against the
    // visible top-level windows, and every match is closed.
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (registry.isRegistered(name)) {
        registry.close(name);
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            window->close();
    }
}

} // namespace

ReportsMenuScreen::ReportsMenuScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Reports"));
    setAutoFillBackground(true);
    QPalette board = palette();
    board.setColor(QPalette::Window, kBoard);
    setPalette(board);

    // The board's four lists of entries in two columns, each of about the same height, so that the board
    // fits a small screen's work area without scrolling: the employees' and the salon's longer list on the
    // left, the salon's other list and the customers' on the right.
    const auto section = [this](const char* name, const char* text, const char* iconName,
                                QStyle::StandardPixmap icon) {
        auto* list = new QVBoxLayout;
        list->setSpacing(kEntrySpacing);
        auto* row = new QHBoxLayout;
        row->addWidget(picture(this, iconName, icon));
        row->addWidget(heading(this, name, text), 1);
        list->addLayout(row);
        return list;
    };
    QVBoxLayout* employees = section("Label30", "EMPLOYEES", "Picture1", QStyle::SP_FileDialogContentsView);
    QVBoxLayout* salonMiddle = section("Label39", "SALON", "Picture2", QStyle::SP_FileDialogDetailedView);
    QVBoxLayout* customers = section("Label42", "CUSTOMERS", "Picture3", QStyle::SP_FileDialogInfoView);
    QVBoxLayout* salonLeft = section("Label41", "SALON", "Picture4", QStyle::SP_DriveHDIcon);

    QFrame* current = nullptr;
    for (const Entry& entry : reportsmenu::entries()) {
        // A button is made and connected for every entry, hidden ones included, so m_entries holds
        // every label that refreshEnabled later looks up. The lambda holds the entry by reference,
        // so the list that reportsmenu::entries() returns must outlive the menu.
        QPushButton* button = entryButton(this, entry);
        m_entries.insert(entry.label, button);
        connect(button, &QPushButton::clicked, this, [this, &entry] { run(entry); });
        if (entry.column == Column::Hidden) {
            button->hide();
            continue;
        }
        // Any column other than the three named here goes to the customers list.
        QVBoxLayout* column = entry.column == Column::Employees     ? employees
                              : entry.column == Column::SalonLeft   ? salonLeft
                              : entry.column == Column::SalonMiddle ? salonMiddle
                                                                    : customers;
        // An Own entry, or the first entry shown, opens a new rectangle in its column. Any other
        // entry joins the last rectangle made. Hidden entries skip this step and leave that
        // rectangle current.
        if (entry.place == Place::Own || !current) {
            current = rectangle(this);
            current->setLayout(new QVBoxLayout);
            current->layout()->setContentsMargins(4, 1, 4, 1);
            current->layout()->setSpacing(0);
            column->addWidget(current);
        }
        // Example: an Own entry A followed by a Beside entry B gives one rectangle holding the row
        // A, B and a stretch. This relies on the rectangle's last item being a single caption.
        if (entry.place == Place::Beside) {
            // The first caption of the rectangle moves into a row with this one.
            auto* shared = static_cast<QVBoxLayout*>(current->layout());
            // The taken item is only a wrapper: its widget moves into the row before the wrapper
            // is deleted.
            QLayoutItem* first = shared->takeAt(shared->count() - 1);
            auto* row = new QHBoxLayout;
            row->setSpacing(0);
            row->addWidget(first->widget());
            delete first;
            row->addWidget(button);
            row->addStretch(1);
            shared->addLayout(row);
        } else {
            current->layout()->addWidget(button);
        }
    }
    auto* layout = new QHBoxLayout(this);
    // Two columns of equal width: the employees list above salonMiddle on the left, and salonLeft
    // above customers on the right. The trailing stretch keeps the lists at the top.
    for (const auto& [upper, lower] : {std::pair{employees, salonMiddle}, std::pair{salonLeft, customers}}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->addLayout(upper);
        column->addSpacing(8);
        column->addLayout(lower);
        column->addStretch(1);
        layout->addLayout(column, 1);
    }

    // Both sit outside the window, as the board was drawn: the window's own close box closes the menu.
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    resize(792, 573);
    // The enabled state is set once here, then refreshed for each screen registered later.
    refreshEnabled();
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &ReportsMenuScreen::refreshEnabled);
}

void ReportsMenuScreen::load() {
    refreshEnabled();
}

QString ReportsMenuScreen::notAvailableText() {
    return QStringLiteral("Not available yet: this report is still being built.");
}

// An OpenScreen entry needs a registered screen; every other action needs a report layout under
// the entry's target.
bool ReportsMenuScreen::isAvailable(const Entry& entry) {
    if (entry.action == reportsmenu::Action::OpenScreen)
        return ScreenRegistry::instance().isRegistered(entry.target);
    return ReportLayouts::instance().has(entry.target);
}

void ReportsMenuScreen::refreshEnabled() {
    for (const Entry& entry : reportsmenu::entries()) {
        QPushButton* button = m_entries.value(entry.label);
        const bool available = isAvailable(entry);
        button->setEnabled(available);
        // An available entry's tooltip is cleared, so it shows nothing.
        button->setToolTip(available ? QString() : notAvailableText());
    }
}

void ReportsMenuScreen::run(const Entry& entry) {
    // Checked again here because run is public and can be called for an entry whose button is
    // disabled.
    if (!isAvailable(entry)) {
        fail(entry, notAvailableText());
        return;
    }
    if (entry.action == reportsmenu::Action::OpenScreen)
        openScreen(entry);
    else
        showReport(entry);
}

void ReportsMenuScreen::openScreen(const Entry& entry) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The screen is fetched before it is shown, so that the steps below can reach its controls.
    QWidget* screen = registry.screen(entry.target);
    if (!screen) {
        fail(entry, QStringLiteral("The screen %1 could not be made.").arg(entry.target));
        return;
    }
    // Applies one phase's steps in order. On the first missing control it reports and returns
    // false, and the steps before that one stay applied.
    const auto applySteps = [&](bool afterShow) {
        for (const reportsmenu::ScreenStep& step : entry.steps) {
            if (step.afterShow != afterShow)
                continue;
            auto* control = screen->findChild<QWidget*>(step.control);
            if (!control) {
                fail(entry,
                     QStringLiteral("The screen %1 has no control %2.").arg(entry.target, step.control));
                return false;
            }
            control->setVisible(step.visible);
        }
        return true;
    };
    // The before-show steps run first, so a missing control stops the screen from being shown at
    // all. The after-show steps run only once show has succeeded.
    if (!applySteps(false))
        return;
    // A screen that decides at its load not to appear has said why itself.
    if (!registry.show(entry.target))
        return;
    if (!applySteps(true))
        return;
    // The named windows close only after every step has succeeded.
    for (const QString& name : entry.closeAfter)
        closeNamed(name);
}

void ReportsMenuScreen::showReport(const Entry& entry) {
    std::optional<ReportDefinition> layout = ReportLayouts::instance().make(entry.target);
    // A layout that cannot be made is reported in the same words as an unavailable entry.
    if (!layout) {
        fail(entry, notAvailableText());
        return;
    }
    if (entry.streamed()) {
        // Every customer or every ticket: the first page shows while the rest is laid out.
        ReportWindow::showStreamedReport(std::move(*layout), reportsmenu::streamQuery(entry),
                                         {.modal = true, .failureTitle = entry.caption.trimmed()});
        return;
    }
    Result<ReportData> rows = reportsmenu::runQuery(entry);
    if (!rows) {
        fail(entry, rows.error());
        return;
    }
    // Count reports open modeless and refuse to show when there are no rows, saying so in an
    // information box. Every other non-streamed report opens modal.
    if (entry.action == reportsmenu::Action::CountReport) {
        ReportWindow::showReport(std::move(*layout), std::move(rows).value(),
                                 {.modal = false,
                                  .whenEmpty = WhenEmpty::Refuse,
                                  .emptyMessage = {.text = reportsmenu::noRowsText(),
                                                   .title = reportsmenu::noRowsTitle(),
                                                   .buttons = PromptButton::Ok,
                                                   .icon = PromptIcon::Information}});
        return;
    }
    ReportWindow::showReport(std::move(*layout), std::move(rows).value(), {.modal = true});
}

void ReportsMenuScreen::fail(const Entry& entry, const QString& error) {
    // The caption is trimmed before it becomes the box's title.
    app().prompts().unexpectedError(error, entry.caption.trimmed());
}

} // namespace braidmere
