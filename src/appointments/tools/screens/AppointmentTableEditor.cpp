/*
 * Manager's dialog for editing tbl_Appointments directly in a grid. A RecordFrame loads and saves
 * the rows and supplies the button strip and status box. The RequiredCells delegate checks each
 * edit before it reaches the model, and keeps the hidden StartMinutes column in step with
 * StartTime. On load, lengths of 24 become 720 before the rows are read.
 */
#include "appointments/tools/screens/AppointmentTableEditor.h"

#include "appointments/tools/DaysOff.h"
#include "core/AppContext.h"
#include "core/TimeOfDay.h"
#include "core/TypedValues.h"
#include "data/KindProxyModel.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QMetaProperty>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

const QString kStartTime = QStringLiteral("StartTime");
const QString kStartMinutes = QStringLiteral("StartMinutes");
// The shown columns come first and StartMinutes is appended after them. Its column index is
// therefore kShown.size() (9), which the delegate and load() both rely on.
const QStringList kShown = {QStringLiteral("Customer"),
                            QStringLiteral("Date"),
                            QStringLiteral("Employee"),
                            QStringLiteral("Length"),
                            kStartTime,
                            QStringLiteral("Task"),
                            QStringLiteral("Complete"),
                            QStringLiteral("FreeText"),
                            QStringLiteral("Index")};

const QString kRequired = QStringLiteral(
    "You have edited and now moved off a required field. You cannot leave this cell empty!Please Enter the "
    "correct information or your appointment book will no longer function correctly!");

// Every shown cell is required: an edit that leaves one empty is refused and the stored value stays. A
// start time also sets the minutes the book paints it by (none when the label cannot be read).
class RequiredCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The checks run in order: empty text, then text the column's kind cannot store, then the
    // write. Each refusal returns before the model is touched, so the cell keeps its stored value.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QByteArray property = editor->metaObject()->userProperty().name();
        const QVariant typed = editor->property(property.constData());
        // Only text values are tested for emptiness. An editor whose user property is not a string
        // skips this check.
        if (typed.typeId() == QMetaType::QString && typed.toString().trimmed().isEmpty()) {
            app().prompts().message({.text = kRequired, .title = QStringLiteral("Braidmere")});
            return;
        }
        // Text the column cannot hold (a date that is no date) is refused as a record's box refuses it,
        // rather than dropped unsaid.
        if (const auto* kinds = qobject_cast<const KindProxyModel*>(model);
            kinds && !values::storedFromText(kinds->columnKind(index.column()), typed)) {
            app().prompts().message(
                {.text = RecordSession::invalidValueText(
                     typed.toString(), model->headerData(index.column(), Qt::Horizontal).toString()),
                 .title = QStringLiteral("Braidmere")});
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
        // StartMinutes is updated only after the StartTime text has been written, and only when
        // that write was not refused above.
        if (model->headerData(index.column(), Qt::Horizontal).toString() == kStartTime) {
            const std::optional<int> minutes = timeofday::parseMinutes(typed.toString());
            // The sibling at column kShown.size() is StartMinutes. A time that cannot be parsed
            // writes a null value, which clears the minutes rather than leaving old ones behind.
            model->setData(index.siblingAtColumn(kShown.size()), minutes ? QVariant(*minutes) : QVariant());
        }
    }
};

} // namespace

AppointmentTableEditor::AppointmentTableEditor(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Management Edit Appointments"));

    RecordChoices choices;
    choices.offersAdd = false;
    choices.beepAtEnds = true;
    choices.deleteReport = RecordChoices::Report::Fixed;
    choices.deleteFailure = QStringLiteral("Nothing to delete. Please go to the grid and add first.");
    choices.refreshReport = RecordChoices::Report::Silent;
    choices.loadReport = RecordChoices::Report::Silent;
    // Rows can only be edited and deleted here, since adding is switched off. Load and refresh run
    // silently, and a delete with nothing selected reports the fixed text set above.
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("tbl_Appointments"),
                               .key = QStringLiteral("Index"),
                               .columns = kShown + QStringList{kStartMinutes},
                               .order = {{QStringLiteral("Date")}}},
                              std::move(choices));

    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    // The delegate is parented to the grid, so it is destroyed together with the grid.
    grdDataGrid->setItemDelegate(new RequiredCells(grdDataGrid));
    // StartMinutes is bound too, so that the delegate's write to it reaches the stored row.
    m_frame->bindEditableGrid(*grdDataGrid, kShown + QStringList{kStartMinutes});

    Picture3 = named<QToolButton>(m_frame->picButtons, QStringLiteral("Picture3"));
    Picture3->setText(QStringLiteral("?"));
    connect(Picture3, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text =
                 QStringLiteral("You can change a date, or employee or customer name.Changes will appear in "
                                "the correct cell on the grid. You should NEVER change the index numbers. "
                                "You can change the lengths, but should use caution when doing so, as you "
                                "might overwrite other appointments. Refresh Appt Screen after "
                                "Editing.Caution when editing cells.\n"
                                "If you leave required cells blank or do not enter correctly, your "
                                "appointment book will malfunction."),
             .title = QStringLiteral("Editing the appointment book through manager screen"),
             .icon = PromptIcon::Warning});
    });
    // The help button goes first in the strip only when the strip's layout is a box layout. With
    // any other layout it stays a child of picButtons without being placed in it.
    if (auto* strip = qobject_cast<QBoxLayout*>(m_frame->picButtons->layout()))
        strip->insertWidget(0, Picture3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
}

// The day-off update runs before the frame loads, so the grid shows 720 in place of 24.
void AppointmentTableEditor::load() {
    // A failure here leaves the lengths as they were; the rows still open.
    (void)MarkLength24AsDayOff();
    m_frame->load();
    // StartMinutes is hidden once the frame has loaded. Users edit StartTime, and the delegate
    // sets the minutes from it.
    grdDataGrid->setColumnHidden(kShown.size(), true);
}

} // namespace braidmere
