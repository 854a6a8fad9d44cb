/*
 * Edits the appointment book's staff list, the FirstName and LastName rows of tbl_Personnel in
 * last-name order, through a RecordFrame with its own buttons and status bar. The frame calls
 * namesFilled before saving and before moving off a record, so a row with invalid names can be
 * neither saved nor left. Add From Database opens an employee browser and starts a new row. The
 * browser's Enter then calls takeNames, which writes the chosen names into that row.
 */
#include "appointments/tools/screens/StaffListScreen.h"

#include "appointments/tools/BookStaff.h"
#include "appointments/tools/screens/EmployeeBrowserScreen.h"
#include "core/AppContext.h"
#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

namespace {

// These column names are shared by the frame definition, the bindings and the session reads, so
// all three use the same strings.
const QString kFirst = QStringLiteral("FirstName");
const QString kLast = QStringLiteral("LastName");

} // namespace

StaffListScreen::StaffListScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Add Employees to Appointment Book"));

    RecordChoices choices;
    // Returning false from either hook stops the save or the move; namesFilled has already told
    // the user why.
    choices.beforeUpdate = [this](RecordSession&) { return namesFilled(); };
    choices.moveGuard = [this](RecordSession&) { return namesFilled(); };
    choices.beepAtEnds = true;
    choices.confirmDelete = true;
    choices.deleteQuestion = {
        .text = QStringLiteral("Are you sure you want to delete this employee from the appointment book. "
                               "Their records will still be in the database and you can re-enter them and "
                               "all their appointments will appear again."),
        .title = QStringLiteral("Delete Employee"),
        .buttons = PromptButton::Yes | PromptButton::No,
        .icon = PromptIcon::Question};
    choices.refreshReport = RecordChoices::Report::Silent;
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("tbl_Personnel"),
                               .key = QStringLiteral("Index"),
                               .columns = {kFirst, kLast},
                               .order = {{kLast}}},
                              std::move(choices));

    // Captions and columns are matched by index: txtFields[0] is FirstName and txtFields[1] is
    // LastName.
    const char* captions[] = {"FirstName:", "LastName:"};
    const QString columns[] = {kFirst, kLast};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        txtFields[i] = named<QLineEdit>(this, arrayName("txtFields", i));
        lblLabels[i] = namedLabel(this, arrayName("lblLabels", i), QLatin1String(captions[i]), txtFields[i]);
        // The red star beside each box marks that name as required.
        QLabel* star = namedLabel(this, arrayName("Label1", i), QStringLiteral("*"));
        star->setStyleSheet(QStringLiteral("color: red"));
        fields->addWidget(lblLabels[i], i, 0);
        fields->addWidget(txtFields[i], i, 1);
        fields->addWidget(star, i, 2);
        m_frame->bind(*txtFields[i], columns[i]);
    }
    Label3 = namedLabel(this, QStringLiteral("Label3"),
                        QStringLiteral("! After adding or deleting an employee, click refresh button on the "
                                       "Appointment Screen to update the screen with the newly added or "
                                       "deleted employee."));
    Label3->setWordWrap(true);
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Add From Database"));
    connect(Command1, &QPushButton::clicked, this, &StaffListScreen::addFromDatabase);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Label3);
    layout->addWidget(Command1, 0, Qt::AlignLeft);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
}

void StaffListScreen::load() {
    m_frame->load();
}

bool StaffListScreen::namesFilled() {
    const RecordSession& session = m_frame->session();
    // The check and its message both come from CheckBookStaffNames; this method only shows the
    // message and blocks.
    if (Result<void> checked = CheckBookStaffNames(session.text(kFirst), session.text(kLast)); !checked) {
        app().prompts().inform(checked.error());
        return false;
    }
    return true;
}

void StaffListScreen::addFromDatabase() {
    // The browser is built and loaded once, on first use, and then reused.
    if (!m_browser) {
        m_browser = new EmployeeBrowserScreen(*this);
        m_browser->load();
    }
    m_browser->show();
    m_browser->raise();
    // A new row is started only while browsing, so a row already being added or edited is not
    // left; the browser is shown first, so it stays available even if add() is refused.
    if (m_frame->session().isBrowsing())
        m_frame->add();
}

void StaffListScreen::takeNames(const QString& firstName, const QString& lastName) {
    RecordSession& session = m_frame->session();
    // A row is started if none is being added. If add() is refused, for example by namesFilled on
    // the current record, the names are dropped.
    if (!session.isAdding() && !m_frame->add())
        return;
    session.setText(kLast, lastName);
    session.setText(kFirst, firstName);
}

} // namespace braidmere
