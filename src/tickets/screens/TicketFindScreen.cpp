/*
 * Steps through the Orders table by TicketID in a record frame and shows the current ticket's
 * customer in a grid below. Three read-only grey boxes are bound to the frame's columns, and each
 * change of the frame's current record reruns the customer query through showCustomer. The
 * constructor does not load the frame: load must be called to read the records and show the first
 * customer. find asks for a number, looks it up and moves the frame to that ticket.
 */
#include "tickets/screens/TicketFindScreen.h"

#include "core/AppContext.h"
#include "data/GridModel.h"
#include "record/screens/RecordFrame.h"
#include "tickets/TicketSearch.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

TicketFindScreen::TicketFindScreen(QWidget* parent)
    : QWidget(parent)
    , m_customer(new GridModel(this)) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Find by Ticket ID #"));
    setAttribute(Qt::WA_DeleteOnClose);

    RecordChoices choices;
    choices.showButtons = false;
    choices.beepAtEnds = true;
    // Only CustomerID, EmployeeID1 and the key TicketID are bound to boxes below; EmployeeID and
    // TicketID1 are read but not shown.
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("Orders"),
                               .key = QStringLiteral("TicketID"),
                               .columns = {QStringLiteral("CustomerID"), QStringLiteral("EmployeeID"),
                                           QStringLiteral("EmployeeID1"), QStringLiteral("TicketID1")}},
                              std::move(choices));

    const auto box = [this](const char* name, const QString& column) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        QPalette grey = edit->palette();
        grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        edit->setPalette(grey);
        m_frame->bind(*edit, column);
        return edit;
    };
    txtFields0 = box("txtFields(0)", QStringLiteral("CustomerID"));
    // The box captioned EmployeeID shows the EmployeeID1 column.
    txtFields1 = box("txtFields(1)", QStringLiteral("EmployeeID1"));
    txtFields3 = box("txtFields(3)", QStringLiteral("TicketID"));

    Command1 = new QPushButton(QStringLiteral("Find"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &TicketFindScreen::find);
    Picture2 = new QToolButton(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setToolTip(QStringLiteral("Click ? for quick tip."));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture2->setAutoRaise(true);
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral("Use this screen to look up a ticket #. Go back to customers "
                                              "screen and find the customer associated with "
                                              "this ticket  #. Click the Yellow find button. This will send "
                                              "the arrow or pointer directly to this ticket. "));
    });

    grdDataGrid = new QTableView(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setModel(m_customer);
    connect(&m_frame->session(), &RecordSession::currentChanged, this, &TicketFindScreen::showCustomer);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("CustomerID:"), txtFields0);
    fields->addRow(QStringLiteral("EmployeeID:"), txtFields1);
    fields->addRow(QStringLiteral("TicketID:"), txtFields3);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Command1);
    commands->addWidget(Picture2);
    commands->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(commands);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(m_frame->picStatBox);
}

void TicketFindScreen::load() {
    // The frame is read first so that showCustomer finds a current record's CustomerID.
    m_frame->load();
    showCustomer();
}

void TicketFindScreen::showCustomer() {
    // A failed query empties the grid without a message, so the previous customer's row is not
    // left showing.
    if (!m_customer->setQuery(
            TicketCustomer(m_frame->session().cursor().value(QStringLiteral("CustomerID")))))
        m_customer->clear();
}

void TicketFindScreen::find() {
    const std::optional<QString> answer =
        app().prompts().input({.prompt = QStringLiteral("Enter Ticket ID #")});
    // Cancelling or entering nothing does nothing.
    if (!answer || answer->isEmpty())
        return;
    // A failed lookup shows its error, while a number not on file shows the message with the typed
    // text appended.
    const Result<std::optional<qint64>> found = FindTicketByNumber(*answer);
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value()) {
        app().prompts().inform(QStringLiteral("Could not find the TicketID# Try again. ") + *answer);
        return;
    }
    if (!m_frame->session().moveTo(*found.value()))
        return; // a record being edited stays, or the ticket went meanwhile
    // The customer grid is refreshed here for the ticket that is now current.
    showCustomer();
}

} // namespace braidmere
