/*
 * A record screen over the cash drawer table. A RecordFrame is keyed by RowKey over the three
 * columns, and the line edits and the grid are bound to those columns. fillPettyCash runs before
 * each move and each update, so a blank petty cash is written as 0.00. load() first fills the
 * stored days that have no petty cash, then loads the frame.
 */
#include "checkout/screens/CashDrawerScreen.h"

#include "checkout/CashDrawerDays.h"
#include "core/AppContext.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

const QString kCash = QStringLiteral("CashDrawer");
const QString kPetty = QStringLiteral("PettyCash");
const QString kDate = QStringLiteral("CashDrawerDate");

} // namespace

CashDrawerScreen::CashDrawerScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Cash in Drawer"));
    setAttribute(Qt::WA_DeleteOnClose);

    RecordChoices choices;
    // Both hooks fill a blank petty cash; the update hook returns true, so the update always goes
    // on.
    choices.beforeMove = [this](RecordSession&) { fillPettyCash(); };
    choices.beforeUpdate = [this](RecordSession&) {
        fillPettyCash();
        return true;
    };
    choices.updateReport = RecordChoices::Report::Fixed;
    choices.updateFailure = QStringLiteral("You must have something to add before you can update.");
    choices.refreshReport = RecordChoices::Report::Silent;
    choices.beepAtEnds = true;
    // While adding or editing, the status shows the mode; otherwise it shows the position, for
    // example Record: 3.
    choices.movedStatus = [](const RecordSession& session, qint64 position) {
        if (session.isAdding())
            return QStringLiteral("Add record");
        if (session.isEditing())
            return QStringLiteral("Edit record");
        return QStringLiteral("Record: %1").arg(position);
    };
    m_frame = new RecordFrame(*this,
                              {.table = kName,
                               .key = QStringLiteral("RowKey"),
                               .columns = {kCash, kPetty, kDate},
                               .order = {{kDate, true}}},
                              std::move(choices));

    // The captions and the columns pair by index, so the edits run cash, date, petty, unlike the
    // grid's order of cash, petty, date.
    const char* captions[] = {"Starting Cash:", "Date Open:", "Petty Cash:"};
    const QString columns[] = {kCash, kDate, kPetty};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        lblLabels[size_t(i)] = new QLabel(QLatin1String(captions[i]), this);
        lblLabels[size_t(i)]->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
        Txtfields[size_t(i)] = new QLineEdit(this);
        Txtfields[size_t(i)]->setObjectName(QStringLiteral("Txtfields(%1)").arg(i));
        lblLabels[size_t(i)]->setBuddy(Txtfields[size_t(i)]);
        fields->addWidget(lblLabels[size_t(i)], i, 0);
        fields->addWidget(Txtfields[size_t(i)], i, 1);
        m_frame->bind(*Txtfields[size_t(i)], columns[i]);
    }
    Picture8 = new QToolButton(this);
    Picture8->setObjectName(QStringLiteral("Picture8"));
    Picture8->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Picture8->setAutoRaise(true);
    connect(Picture8, &QToolButton::clicked, this, &CashDrawerScreen::showHelp);
    fields->addWidget(Picture8, 0, 2);

    grdDataGrid = new QTableView(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    // The grid's three captions pair in order with its three columns.
    m_frame->bindGrid(
        *grdDataGrid, {kCash, kPetty, kDate},
        {QStringLiteral("Cash In Drawer"), QStringLiteral("PettyCash"), QStringLiteral("Date Open:")});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grdDataGrid, 1);
    // The frame's buttons and its status box go below the grid.
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
}

void CashDrawerScreen::load() {
    // Days stored without petty cash show and sum as 0.00.
    if (const Result<int> filled = FillEmptyPettyCash(); !filled)
        app().prompts().inform(filled.error());
    m_frame->load();
}

void CashDrawerScreen::fillPettyCash() {
    RecordSession& session = m_frame->session();
    // Only a blank or all-space petty cash is replaced, and only while adding, editing or on a
    // current row; with an empty table and no current row, nothing is set.
    if (session.text(kPetty).trimmed().isEmpty() &&
        (session.isAdding() || session.isEditing() || session.cursor().hasCurrent()))
        session.setText(kPetty, QStringLiteral("0.00"));
}

void CashDrawerScreen::showHelp() {
    app().prompts().message(
        {.text = QStringLiteral(
             "Enter the cash you are putting into your cash drawer for today and enter todays date.\n"
             "If you do not enter the amount and date, it will not compute against \n"
             "the tickets and you will only see zero's on the report, but no data. \n"
             "\n"
             "For Petty Cash enter zero at the beginning of the day. \n"
             "If you do take money for Petty cash then\n"
             "enter the amount to the Petty Cash field . \n"
             "Click edit, enter the amount and then update.\n"),
         .title = QStringLiteral("Cash Drawer"),
         .icon = PromptIcon::Information});
}

} // namespace braidmere
