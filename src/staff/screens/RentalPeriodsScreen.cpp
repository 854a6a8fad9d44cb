/*
 * Builds the post-rentals screen: a RecordFrame over the BoothRental contractor rows, with a
 * detail grid of BoothRental1 periods that follows the current contractor through LastName, a
 * drop-down and a find for moving between contractors, and a report over two typed dates. Any step
 * that leaves the current contractor or writes (a move, pick, find, Save, close) first calls the
 * grid's storeNewRow, so a period typed in the grid's last row is stored or the step stops.
 * m_picking is raised only while pick's own move runs, so the currentChanged handler can tell that
 * move from the others. The report's contractor is Text1, which only pick sets.
 */
#include "staff/screens/RentalPeriodsScreen.h"

#include "core/AppContext.h"
#include "data/KindProxyModel.h"
#include "platform/screens/BoxWidth.h"
#include "record/RecordFind.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "report/screens/ReportWindow.h"
#include "staff/RentalPeriods.h"
#include "staff/StaffProfile.h"
#include "staff/StaffReports.h"

#include "ui_RentalPeriodsForm.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

// The contractor column shown by the record bar, and the column that links each contractor to its
// periods in the grid.
const QString kLastName = QStringLiteral("LastName");
const QString kCaption = QStringLiteral("Post Rentals");

} // namespace

RentalPeriodsScreen::RentalPeriodsScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::RentalPeriodsForm>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    // The record bar keeps the contractor rows: Delete asks as the contractor screen does, and a contractor
    // begun here is stored only with a last name.
    choices.confirmDelete = true;
    // The question text comes from the contractor profile, so both screens ask the same thing
    // before deleting a contractor row.
    choices.deleteQuestion = {.text = StaffProfile::contractors().deleteQuestion,
                              .title = QStringLiteral("Delete Record"),
                              .buttons = PromptButton::Yes | PromptButton::No,
                              .icon = PromptIcon::Warning};
    // A store is refused while the last name is empty, with the message of the contractor
    // profile's first check; this relies on that profile having at least one check.
    choices.beforeStore = [](RecordSession& rows) {
        if (!rows.text(kLastName).isEmpty())
            return true;
        app().prompts().inform(StaffProfile::contractors().checks.first().message);
        return false;
    };
    // Only a row being added is held to the last-name rule on update; an update of an existing row
    // always passes this hook.
    choices.beforeUpdate = [](RecordSession& rows) {
        if (!rows.isAdding() || !rows.text(kLastName).isEmpty())
            return true;
        app().prompts().inform(StaffProfile::contractors().checks.first().message);
        return false;
    };
    choices.keyPreview = false;
    choices.closeWithChanges = RecordChoices::CloseWithChanges::SaveOrAsk;
    // A period typed in the grid's last row is stored before the contractor changes or the screen closes.
    choices.moveGuard = [this](RecordSession&) { return m_periods->storeNewRow(); };
    // Asked when the screen closes: the grid's typed period is stored first; if that is refused,
    // the user is asked the close-anyway question, and only Yes discards the typed period and lets
    // the screen close.
    choices.canClose = [this](RecordSession& rows) {
        if (m_periods->storeNewRow())
            return true;
        if (app().prompts().message(rows.choices().closeAnywayQuestion) != PromptButton::Yes)
            return false;
        m_periods->discardNewRow();
        return true;
    };
    // The record bar reads only LastName, keyed by RowKey; the rest of the contractor's data is
    // not on this screen.
    m_frame = new RecordFrame(
        *this,
        {.table = QStringLiteral("BoothRental"), .key = QStringLiteral("RowKey"), .columns = {kLastName}},
        std::move(choices));
    bindForm(*this, *m_frame);

    // The range's dates stay whole however small the window is made.
    for (QLineEdit* date : {ui->Txtfields_48_, ui->Txtfields_49_})
        KeepWideEnoughFor(*date, QStringLiteral("12/31/2026"));

    // One list serves as both the columns read from BoothRental1 and the columns shown; the
    // captions below pair with it by position, so "RentalAmount" at index 2 is shown as "Rental
    // Rate".
    const QStringList columns = {kLastName, QStringLiteral("FirstName"), QStringLiteral("RentalAmount"),
                                 QStringLiteral("RentalDateBegin"), QStringLiteral("RentalDateEnd")};
    // LastName is passed as the link column on both sides, so the grid lists the BoothRental1 rows
    // whose LastName equals the current contractor's.
    m_periods = &m_frame->bindDetail(*ui->grdDataGrid,
                                     {.table = QStringLiteral("BoothRental1"),
                                      .key = QStringLiteral("RowKey"),
                                      .columns = columns,
                                      .order = {{QStringLiteral("RowKey")}}},
                                     kLastName, columns,
                                     {QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                      QStringLiteral("Rental Rate"), QStringLiteral("Rental Date Begin"),
                                      QStringLiteral("Rental Date End")},
                                     kLastName);
    // Column 2 is RentalAmount in the list above; moving that entry needs this index changed too.
    m_periods->model()->setColumnFormat(2, fmt::dollars);
    // Editable cells and an added last row make up the new-row line that storeNewRow and
    // discardNewRow act on.
    m_periods->setEditable(true);
    m_periods->setAddsRows(true);

    // activated fires only on a user's choice, so fillCombo's setCurrentIndex(-1) never triggers a
    // move.
    connect(ui->DataCombo1, &QComboBox::activated, this, &RentalPeriodsScreen::pick);
    connect(ui->Command1, &QPushButton::clicked, this, &RentalPeriodsScreen::find);
    connect(ui->Command2, &QPushButton::clicked, this, &RentalPeriodsScreen::save);
    connect(ui->Command6, &QPushButton::clicked, this, &RentalPeriodsScreen::showReport);
    connect(ui->CmdDeleteTicket, &QToolButton::clicked, this, &RentalPeriodsScreen::deletePeriods);
    connect(ui->Picture3, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = QStringLiteral(
                 "Post your contractors booth rental directly to the grid. Click on the cell with "
                 "the * on the grid to enter a new Booth Rental. Enter information -Click Save. "
                 "If you have made an error, delete row and re-enter or edit cells and click "
                 "Save. ")});
    });
    // Moving the contractor rows leaves the pick list empty; the report keeps the name last picked.
    connect(&m_frame->session(), &RecordSession::currentChanged, this, [this] {
        // During pick's own move the chosen name stays shown; a move from the record bar or from
        // find clears the drop-down, while Text1 keeps the name last picked.
        if (!m_picking)
            ui->DataCombo1->setCurrentIndex(-1);
    });
    // Contractors added or deleted through the record bar appear in the drop-down at once, and the
    // drop-down ends with no choice shown.
    connect(&m_frame->session(), &RecordSession::rowsChanged, this, &RentalPeriodsScreen::fillCombo);
}

RentalPeriodsScreen::~RentalPeriodsScreen() = default;

// The frame is loaded before the drop-down is filled, and the load may itself fire rowsChanged.
void RentalPeriodsScreen::load() {
    m_frame->load();
    fillCombo();
}

// Each item shows the last name and carries the row key that pick passes to moveTo; when the read
// fails, the old items stay and the user is told.
void RentalPeriodsScreen::fillCombo() {
    const Result<QList<RentalPeriods::Contractor>> contractors = RentalPeriods::Contractors();
    if (!contractors) {
        app().prompts().inform(contractors.error());
        return;
    }
    ui->DataCombo1->clear();
    for (const RentalPeriods::Contractor& contractor : contractors.value())
        ui->DataCombo1->addItem(contractor.lastName, contractor.key);
    ui->DataCombo1->setCurrentIndex(-1);
}

// An index of -1 (no choice) does nothing.
void RentalPeriodsScreen::pick(int index) {
    if (index < 0)
        return;
    m_picking = true;
    // When the grid's new row is refused, the move is skipped and the result is marked as already
    // said, so the check below adds no second message.
    const Result<void> moved = m_periods->storeNewRow()
                                   ? m_frame->session().moveTo(ui->DataCombo1->itemData(index))
                                   : Result<void>(alreadySaid());
    // Lowered before any message, so a later move caused by the user while a prompt is open does
    // not count as a pick.
    m_picking = false;
    if (!moved && !moved.failure().said)
        app().prompts().inform(moved.error());
    // The report's contractor, whatever the move did.
    ui->Text1->setText(ui->DataCombo1->itemText(index).trimmed());
}

// Cancelling the prompt returns before anything is stored; an accepted answer first stores the
// grid's typed period, and a refusal stops the find.
void RentalPeriodsScreen::find() {
    const std::optional<QString> typed =
        app().prompts().input({.prompt = QStringLiteral("Enter Contractor Name"),
                               .title = QStringLiteral("Find Contractor By LastName")});
    if (!typed)
        return;
    RecordSession& rows = m_frame->session();
    if (!m_periods->storeNewRow())
        return;
    // An empty name is in every name: the first contractor.
    Result<std::optional<QVariant>> found =
        typed->isEmpty() ? Result<std::optional<QVariant>>(std::optional<QVariant>())
                         : FirstRowContaining(rows.cursor().database(), rows.source(), kLastName, *typed);
    // A failed lookup is reported and nothing moves; the empty-name case never reaches the lookup.
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    // An empty answer moves to the first contractor row, reporting only failures not already said.
    if (typed->isEmpty()) {
        if (const Result<void> first = rows.first(); !first && !first.failure().said)
            app().prompts().inform(first.error());
        return;
    }
    // With no match the current contractor stays, and the message repeats the typed text under the
    // screen's caption.
    if (!found.value()) {
        app().prompts().message({.text = QStringLiteral("No results found for \"%1\".").arg(*typed),
                                 .title = kCaption,
                                 .icon = PromptIcon::Information});
        return;
    }
    if (const Result<void> moved = rows.moveTo(*found.value()); !moved && !moved.failure().said)
        app().prompts().inform(moved.error());
}

// Save stores the grid's typed period first, then writes the contractor row: an update while the
// session is adding or editing, otherwise a store. Both results are dropped here; any refusal
// message comes from the beforeUpdate and beforeStore hooks.
void RentalPeriodsScreen::save() {
    if (!m_periods->storeNewRow())
        return;
    RecordSession& rows = m_frame->session();
    if (!rows.isBrowsing())
        (void)rows.update();
    else
        (void)rows.store();
}

// The question comes before the selection is read, so it is asked even when nothing is
// highlighted.
void RentalPeriodsScreen::deletePeriods() {
    if (app().prompts().message(
            {.text = QStringLiteral("You will be deleting the Rental Period, continue?.\n"),
             .title = QStringLiteral("Delete item"),
             .buttons = PromptButton::Yes | PromptButton::No,
             .icon = PromptIcon::Question}) != PromptButton::Yes)
        return;
    // One key for each highlighted grid row; rows with no valid key are skipped.
    QVariantList keys;
    if (QItemSelectionModel* selection = ui->grdDataGrid->selectionModel()) {
        const QModelIndexList rows = selection->selectedRows();
        for (const QModelIndex& row : rows) {
            if (const QVariant key = m_periods->rows()->keyAt(row.row()); key.isValid())
                keys << key;
        }
    }
    // With no usable key the user is told how to select, and nothing is deleted.
    if (keys.isEmpty()) {
        app().prompts().inform(QStringLiteral("Highlight row then click X button to delete."));
        return;
    }
    app().prompts().inform(QStringLiteral("Selection will be deleted from grid."));
    // Every selected key is deleted in one call; the grid is reloaded only when that call
    // succeeds, so after a failure it still shows the rows.
    if (const Result<void> deleted = RentalPeriods::Delete(keys); !deleted) {
        app().prompts().inform(deleted.error());
        return;
    }
    m_periods->reload();
}

// ReadRange parses both date boxes into a range, and any parse error is shown as is. The
// contractor is whatever Text1 holds, which stays empty until a name is picked from the drop-down.
void RentalPeriodsScreen::showReport() {
    const Result<RentalPeriods::Range> range =
        RentalPeriods::ReadRange(ui->Txtfields_48_->text(), ui->Txtfields_49_->text());
    if (!range) {
        app().prompts().inform(range.error());
        return;
    }
    Result<ReportData> rows =
        StaffReports::rentalRows(ui->Text1->text(), range.value().from, range.value().to);
    if (!rows) {
        app().prompts().inform(rows.error());
        return;
    }
    ReportWindow::showReport(StaffReports::rentalsLayout(), std::move(rows).value(),
                             {.modal = true, .owner = this});
}

} // namespace braidmere
