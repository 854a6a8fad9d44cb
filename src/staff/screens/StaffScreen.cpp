/*
 * Serves both the employee and the contractor record screens: StaffProfile.kind picks which
 * generated form is built, and onForm sends each lookup to whichever form exists. Boxes, memos,
 * labels and option buttons are reached by index or name through the StaffArrays tables, and
 * m_boxOfColumn maps each box's lower-cased "column" property to its index. A RecordFrame over the
 * profile's table does the reading and writing, with the profile's checks run on the typed box
 * texts before every update and store. Option buttons write words into the row and are redrawn
 * from it, and the filing status boxes, options and photo are redrawn on each currentChanged.
 */
#include "staff/screens/StaffScreen.h"

#include "core/AppContext.h"
#include "core/PlainNumber.h"
#include "core/ScreenNames.h"
#include "customers/screens/CustomerPrinting.h"
#include "customers/screens/RecordPhotoView.h"
#include "data/KindProxyModel.h"
#include "platform/screens/FormArray.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "report/screens/ReportWindow.h"
#include "staff/EmployeeRecords.h"
#include "staff/StaffProfile.h"
#include "staff/StaffReports.h"
#include "widgets/screens/KeyPressFilter.h"

#include "ui_ContractorScreenForm.h"
#include "ui_EmployeeScreenForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace braidmere {

namespace {

// The column that holds the photo file's path.
const QString kPhoto = QStringLiteral("Photo");
// Each of these two column names is also the exact word its column holds when chosen:
// showFilingStatus compares rows.text(kMarried) with kMarried.
const QString kMarried = QStringLiteral("Married");
const QString kSingle = QStringLiteral("Single");

// The photo panel's viewing area on each screen, in twips.
constexpr int kPhotoWidth = 2655;
// Passed with kPhotoWidth to the photo panel's setArea.
constexpr int kPhotoHeight = 1935;

// The control arrays of each form: the boxes txtFields(n) (a one-line box or a memo), the labels
// lblLabels(n), and the option buttons the profile names.
template <class Form>
struct OptionButton {
    // The name matches StaffOption::button in the profile; member points at the button inside the
    // generated form.
    const char* name;
    QRadioButton* Form::*member;
};
template <class Form>
struct StaffArrays;
template <>
struct StaffArrays<Ui::EmployeeScreenForm> {
    // Indices 14 and 23 are missing here because those fields are memos.
    static constexpr FormElement<Ui::EmployeeScreenForm, RecordTextBox> boxes[] = {
        {0, &Ui::EmployeeScreenForm::txtFields_0_},   {1, &Ui::EmployeeScreenForm::txtFields_1_},
        {2, &Ui::EmployeeScreenForm::txtFields_2_},   {3, &Ui::EmployeeScreenForm::txtFields_3_},
        {4, &Ui::EmployeeScreenForm::txtFields_4_},   {5, &Ui::EmployeeScreenForm::txtFields_5_},
        {6, &Ui::EmployeeScreenForm::txtFields_6_},   {7, &Ui::EmployeeScreenForm::txtFields_7_},
        {8, &Ui::EmployeeScreenForm::txtFields_8_},   {9, &Ui::EmployeeScreenForm::txtFields_9_},
        {10, &Ui::EmployeeScreenForm::txtFields_10_}, {11, &Ui::EmployeeScreenForm::txtFields_11_},
        {12, &Ui::EmployeeScreenForm::txtFields_12_}, {13, &Ui::EmployeeScreenForm::txtFields_13_},
        {15, &Ui::EmployeeScreenForm::txtFields_15_}, {16, &Ui::EmployeeScreenForm::txtFields_16_},
        {17, &Ui::EmployeeScreenForm::txtFields_17_}, {18, &Ui::EmployeeScreenForm::txtFields_18_},
        {19, &Ui::EmployeeScreenForm::txtFields_19_}, {20, &Ui::EmployeeScreenForm::txtFields_20_},
        {21, &Ui::EmployeeScreenForm::txtFields_21_}, {22, &Ui::EmployeeScreenForm::txtFields_22_},
        {24, &Ui::EmployeeScreenForm::txtFields_24_}, {25, &Ui::EmployeeScreenForm::txtFields_25_},
        {26, &Ui::EmployeeScreenForm::txtFields_26_}};
    static constexpr FormElement<Ui::EmployeeScreenForm, QPlainTextEdit> memos[] = {
        {14, &Ui::EmployeeScreenForm::txtFields_14_}, {23, &Ui::EmployeeScreenForm::txtFields_23_}};
    // Label indices are not contiguous (no 1 here); label lookups for a missing index rely on
    // elementAt finding nothing.
    static constexpr FormElement<Ui::EmployeeScreenForm, QLabel> labels[] = {
        {0, &Ui::EmployeeScreenForm::lblLabels_0_},   {2, &Ui::EmployeeScreenForm::lblLabels_2_},
        {3, &Ui::EmployeeScreenForm::lblLabels_3_},   {4, &Ui::EmployeeScreenForm::lblLabels_4_},
        {5, &Ui::EmployeeScreenForm::lblLabels_5_},   {6, &Ui::EmployeeScreenForm::lblLabels_6_},
        {7, &Ui::EmployeeScreenForm::lblLabels_7_},   {8, &Ui::EmployeeScreenForm::lblLabels_8_},
        {9, &Ui::EmployeeScreenForm::lblLabels_9_},   {10, &Ui::EmployeeScreenForm::lblLabels_10_},
        {11, &Ui::EmployeeScreenForm::lblLabels_11_}, {12, &Ui::EmployeeScreenForm::lblLabels_12_},
        {13, &Ui::EmployeeScreenForm::lblLabels_13_}, {14, &Ui::EmployeeScreenForm::lblLabels_14_},
        {15, &Ui::EmployeeScreenForm::lblLabels_15_}, {16, &Ui::EmployeeScreenForm::lblLabels_16_},
        {17, &Ui::EmployeeScreenForm::lblLabels_17_}, {18, &Ui::EmployeeScreenForm::lblLabels_18_},
        {19, &Ui::EmployeeScreenForm::lblLabels_19_}, {20, &Ui::EmployeeScreenForm::lblLabels_20_},
        {21, &Ui::EmployeeScreenForm::lblLabels_21_}, {22, &Ui::EmployeeScreenForm::lblLabels_22_},
        {23, &Ui::EmployeeScreenForm::lblLabels_23_}, {24, &Ui::EmployeeScreenForm::lblLabels_24_}};
    // The employee form has six option buttons and the contractor form five; profile options whose
    // button is absent are skipped.
    static constexpr OptionButton<Ui::EmployeeScreenForm> options[] = {
        {"Option1", &Ui::EmployeeScreenForm::Option1}, {"Option2", &Ui::EmployeeScreenForm::Option2},
        {"Option3", &Ui::EmployeeScreenForm::Option3}, {"Option4", &Ui::EmployeeScreenForm::Option4},
        {"Option5", &Ui::EmployeeScreenForm::Option5}, {"Option6", &Ui::EmployeeScreenForm::Option6}};
};
template <>
struct StaffArrays<Ui::ContractorScreenForm> {
    // Contractor boxes stop at 21 and then jump to 24; 23 is a memo, and 22 has no box.
    static constexpr FormElement<Ui::ContractorScreenForm, RecordTextBox> boxes[] = {
        {0, &Ui::ContractorScreenForm::txtFields_0_},   {1, &Ui::ContractorScreenForm::txtFields_1_},
        {2, &Ui::ContractorScreenForm::txtFields_2_},   {3, &Ui::ContractorScreenForm::txtFields_3_},
        {4, &Ui::ContractorScreenForm::txtFields_4_},   {5, &Ui::ContractorScreenForm::txtFields_5_},
        {6, &Ui::ContractorScreenForm::txtFields_6_},   {7, &Ui::ContractorScreenForm::txtFields_7_},
        {8, &Ui::ContractorScreenForm::txtFields_8_},   {9, &Ui::ContractorScreenForm::txtFields_9_},
        {10, &Ui::ContractorScreenForm::txtFields_10_}, {11, &Ui::ContractorScreenForm::txtFields_11_},
        {12, &Ui::ContractorScreenForm::txtFields_12_}, {13, &Ui::ContractorScreenForm::txtFields_13_},
        {14, &Ui::ContractorScreenForm::txtFields_14_}, {15, &Ui::ContractorScreenForm::txtFields_15_},
        {16, &Ui::ContractorScreenForm::txtFields_16_}, {17, &Ui::ContractorScreenForm::txtFields_17_},
        {18, &Ui::ContractorScreenForm::txtFields_18_}, {19, &Ui::ContractorScreenForm::txtFields_19_},
        {20, &Ui::ContractorScreenForm::txtFields_20_}, {21, &Ui::ContractorScreenForm::txtFields_21_},
        {24, &Ui::ContractorScreenForm::txtFields_24_}};
    static constexpr FormElement<Ui::ContractorScreenForm, QPlainTextEdit> memos[] = {
        {23, &Ui::ContractorScreenForm::txtFields_23_}};
    static constexpr FormElement<Ui::ContractorScreenForm, QLabel> labels[] = {
        {0, &Ui::ContractorScreenForm::lblLabels_0_},   {2, &Ui::ContractorScreenForm::lblLabels_2_},
        {3, &Ui::ContractorScreenForm::lblLabels_3_},   {4, &Ui::ContractorScreenForm::lblLabels_4_},
        {5, &Ui::ContractorScreenForm::lblLabels_5_},   {6, &Ui::ContractorScreenForm::lblLabels_6_},
        {7, &Ui::ContractorScreenForm::lblLabels_7_},   {8, &Ui::ContractorScreenForm::lblLabels_8_},
        {9, &Ui::ContractorScreenForm::lblLabels_9_},   {10, &Ui::ContractorScreenForm::lblLabels_10_},
        {11, &Ui::ContractorScreenForm::lblLabels_11_}, {12, &Ui::ContractorScreenForm::lblLabels_12_},
        {13, &Ui::ContractorScreenForm::lblLabels_13_}, {14, &Ui::ContractorScreenForm::lblLabels_14_},
        {16, &Ui::ContractorScreenForm::lblLabels_16_}, {17, &Ui::ContractorScreenForm::lblLabels_17_},
        {18, &Ui::ContractorScreenForm::lblLabels_18_}, {19, &Ui::ContractorScreenForm::lblLabels_19_},
        {20, &Ui::ContractorScreenForm::lblLabels_20_}, {22, &Ui::ContractorScreenForm::lblLabels_22_},
        {23, &Ui::ContractorScreenForm::lblLabels_23_}};
    static constexpr OptionButton<Ui::ContractorScreenForm> options[] = {
        {"Option1", &Ui::ContractorScreenForm::Option1},
        {"Option2", &Ui::ContractorScreenForm::Option2},
        {"Option3", &Ui::ContractorScreenForm::Option3},
        {"Option4", &Ui::ContractorScreenForm::Option4},
        {"Option5", &Ui::ContractorScreenForm::Option5}};
};

// A one-line box is tried first; when the index is not among them, the memo lookup's result is
// returned, whatever it is.
template <class Form>
QWidget* boxAt(const Form& form, int index) {
    if (QWidget* line = elementAt(form, StaffArrays<Form>::boxes, index))
        return line;
    return elementAt(form, StaffArrays<Form>::memos, index);
}

// Every box's place by its column, lower-case.
template <class Form>
QHash<QString, int> boxesByColumn(const Form& form) {
    // A widget whose "column" property is unset maps its empty key to its index.
    QHash<QString, int> places;
    // QHash::insert replaces, and memos are added after boxes, so for a column named twice the
    // later entry, a memo over a box, wins.
    const auto add = [&places, &form](const auto& array) {
        for (const auto& element : array)
            places.insert((form.*element.member)->property("column").toString().toLower(), element.index);
    };
    add(StaffArrays<Form>::boxes);
    add(StaffArrays<Form>::memos);
    return places;
}

// Compares the exact name against each of the form's buttons, and returns null for an unknown
// name.
template <class Form>
QRadioButton* optionAt(const Form& form, const QString& name) {
    for (const OptionButton<Form>& option : StaffArrays<Form>::options) {
        if (name == QLatin1String(option.name))
            return form.*option.member;
    }
    return nullptr;
}

} // namespace

// Exactly one of the two form pointers is set by the constructor; the employee form is checked
// first.
template <class Pick>
auto StaffScreen::onForm(Pick pick) const {
    return m_employeeUi ? pick(*m_employeeUi) : pick(*m_contractorUi);
}

StaffScreen::StaffScreen(const StaffProfile& profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile) {
    // After this branch, all lookups go through whichever form was built here.
    if (profile.kind == StaffKind::Employee) {
        m_employeeUi = std::make_unique<Ui::EmployeeScreenForm>();
        m_employeeUi->setupUi(this);
        // Its rows a little closer, so the form fits a small screen's work area with room to spare where a
        // desktop's panel and title bar take from it.
        m_employeeUi->layFields->setVerticalSpacing(4);
    } else {
        m_contractorUi = std::make_unique<Ui::ContractorScreenForm>();
        m_contractorUi->setupUi(this);
    }
    // The screen is registered under the profile's screen name, not a fixed one.
    setObjectName(profile.screenName);

    RecordChoices choices;
    choices.updateCaption = QStringLiteral("&Save");
    choices.selectTextOnFocus = true;
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = profile.deleteQuestion,
                              .title = QStringLiteral("Delete Record"),
                              .buttons = PromptButton::Yes | PromptButton::No,
                              .icon = PromptIcon::Warning};
    // The checks guard every write of what was typed, Save's and the one a move or a close makes.
    choices.beforeUpdate = [this](RecordSession&) { return passesChecks(); };
    choices.beforeStore = [this](RecordSession&) { return passesChecks(); };
    choices.closeWithChanges = RecordChoices::CloseWithChanges::SaveOrAsk;
    // When the profile names a key copy, each insert also runs WriteKeyCopy on the same database
    // with the new key.
    if (!profile.keyCopy.isEmpty())
        choices.alsoOnInsert = [](QSqlDatabase db, const QVariant& key) {
            return EmployeeRecords::WriteKeyCopy(db, key);
        };
    // Delete is checked against the records that refer to the staff member; a refusal is shown as
    // information and the delete is dropped.
    if (profile.keepsStaffWithRecords)
        choices.deleteGuard = [](RecordSession& session) {
            const Result<void> may =
                EmployeeRecords::CheckDelete(session.cursor().database(), session.cursor().currentKey());
            if (!may)
                app().prompts().message({.text = may.error(),
                                         .title = QStringLiteral("Delete Record"),
                                         .icon = PromptIcon::Information});
            return may.ok();
        };
    // The frame's columns are read from the form's bound boxes, and rows are ordered by the
    // profile's key.
    m_frame = new RecordFrame(
        *this,
        {.table = profile.table, .key = profile.key, .columns = formColumns(*this), .order = {{profile.key}}},
        std::move(choices));
    bindForm(*this, *m_frame);

    // Built once here, after the form exists; the form's boxes and their columns never change
    // later.
    m_boxOfColumn = onForm([](const auto& form) { return boxesByColumn(form); });

    // Shown and printed masked; only the number's own box shows it whole.
    m_frame->gridModel()->setColumnFormat(0, fmt::socialSecurity);
    // The viewing area is the same on both forms.
    photo()->setArea(kPhotoWidth, kPhotoHeight);
    // A scrolled photo shows the next record's scrolled the same.
    photo()->setKeepsScroll(true);
    for (const QString& column : profile.realColumns) {
        // A box Save reads as a whole number (the allowances) takes a paste as one; the others as amounts.
        const bool whole =
            std::any_of(profile.checks.cbegin(), profile.checks.cend(),
                        [&](const StaffCheck& c) { return c.column == column && !c.wholeNumber.isEmpty(); });
        // Columns with no box, or whose box is not a RecordTextBox, get no key filter.
        if (auto* text = qobject_cast<RecordTextBox*>(boxOf(column)))
            KeyPressFilter(*text->editor(), QStringLiteral("Real"), whole ? &PlainWholeNumber : &PlainAmount);
    }

    // Each group of option buttons writes one choice, and shows the one the row holds.
    QHash<QString, QButtonGroup*> groups;
    for (const StaffOption& option : profile.options) {
        // Skipped when this form lacks the profile's button, for example a sixth option on the
        // contractor form.
        QRadioButton* button = optionButton(option.button);
        if (!button)
            continue;
        // The group key is the sorted set of columns the option touches: an option writing Married
        // and emptying Single and one writing Single and emptying Married both get
        // "Married,Single", so they share one group.
        QStringList columns = option.emptied;
        columns << option.column;
        columns.sort();
        QButtonGroup*& group = groups[columns.join(u',')];
        if (!group) {
            group = new QButtonGroup(this);
            // m_optionGroups holds each group once, in order of creation; showOptions walks this
            // list.
            m_optionGroups << group;
        }
        group->addButton(button);
        // m_optionColumns may hold a column more than once; it is used only for contains.
        m_optionColumns << columns;
        // Only the button turned on writes; the button turned off by the same click writes
        // nothing.
        connect(button, &QRadioButton::toggled, this, [this, name = option.button](bool chosen) {
            if (chosen)
                chooseOption(name);
        });
    }

    RecordSession& rows = m_frame->session();
    // After the frame has shown the row in the boxes.
    connect(&rows, &RecordSession::currentChanged, this, [this] {
        showFilingStatus();
        showOptions();
        showPhoto();
    });
    // A word typed into an option's box, or written by an option, shows in the options too.
    connect(&rows, &RecordSession::fieldChanged, this, [this](const QString& column) {
        // Column names are compared without case, since profile and session may spell them
        // differently.
        if (m_optionColumns.contains(column, Qt::CaseInsensitive))
            showOptions();
    });
    // Add puts the user in the profile's box (after the frame's focus).
    connect(m_frame->cmdAdd, &QPushButton::clicked, this, [this] {
        // Only while adding, and only when the profile's addFocus column has a box on this form.
        if (QWidget* first = boxOf(m_profile.addFocus); first && session().isAdding())
            first->setFocus(Qt::OtherFocusReason);
    });
    // The buttons both forms have. A find's move stores the row left through the checks; a refusal has
    // been said.
    const auto connectButtons = [this](const auto& form) {
        connect(form.bttnFind, &QToolButton::clicked, this, [this] {
            // The prompt searches the profile's ID column; a move it makes runs the checks like
            // any other move.
            FindRowPrompt(session(), m_profile.idColumn, m_profile.idPrompt, m_profile.idMissing);
        });
        connect(form.Command1, &QToolButton::clicked, this, [this] {
            FindRowPrompt(session(), m_profile.socialSecurityColumn, m_profile.socialSecurityPrompt,
                          m_profile.socialSecurityMissing);
        });
        connect(form.Command3, &QToolButton::clicked, this, &StaffScreen::findPicture);
        connect(form.Command2, &QToolButton::clicked, this, &StaffScreen::deletePicture);
        connect(form.Command4, &QToolButton::clicked, this, &StaffScreen::printRecord);
        connect(form.Command7, &QToolButton::clicked, this, &StaffScreen::showReport);
    };
    // Both forms have these buttons under the same names, so one generic lambda connects either
    // form.
    onForm(connectButtons);
    // The pay-rate note is on the employee form only, and the post-rentals button on the
    // contractor form only.
    if (m_employeeUi)
        connect(m_employeeUi->Picture3, &QToolButton::clicked, this, &StaffScreen::explainPayRate);
    if (m_contractorUi)
        connect(m_contractorUi->Command6, &QPushButton::clicked, this,
                [] { ScreenRegistry::instance().show(screens::frmPostRentals); });
}

StaffScreen::~StaffScreen() = default;

// The index may name a box or a memo; the result is null when it names neither.
QWidget* StaffScreen::box(int index) const {
    return onForm([index](const auto& form) { return boxAt(form, index); });
}

// Looked up in lower case; null when no box has the column, which every caller checks.
QWidget* StaffScreen::boxOf(const QString& column) const {
    const auto place = m_boxOfColumn.constFind(column.toLower());
    return place == m_boxOfColumn.cend() ? nullptr : box(place.value());
}

// May be null; printRecord then prints an empty caption.
QLabel* StaffScreen::label(int index) const {
    return onForm([index](const auto& form) {
        return elementAt(form, StaffArrays<std::decay_t<decltype(form)>>::labels, index);
    });
}

QRadioButton* StaffScreen::optionButton(const QString& name) const {
    return onForm([&name](const auto& form) { return optionAt(form, name); });
}

QTableView* StaffScreen::grid() const {
    return onForm([](const auto& form) { return form.DataGrid1; });
}

RecordPhotoView* StaffScreen::photo() const {
    return onForm([](const auto& form) { return form.fraPhoto; });
}

void StaffScreen::load() {
    m_frame->load();
}

RecordSession& StaffScreen::session() {
    return m_frame->session();
}

// A null widget, or one of another kind, reads as empty text, so checks see a column without a box
// as empty.
QString StaffScreen::boxText(const QWidget* box) {
    if (auto* text = qobject_cast<const RecordTextBox*>(box))
        return text->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return {};
}

// Checks what is typed in the boxes, not the row's stored values, through the reader given to
// m_profile.check.
bool StaffScreen::passesChecks() {
    const Result<void, StaffRefusal> checked =
        m_profile.check([this](const QString& column) { return boxText(boxOf(column)); });
    if (checked)
        return true;
    // The refusal message comes first; focus moves only to a box that exists and is enabled.
    app().prompts().inform(checked.error());
    // On to the box the message names, whichever control was pressed or chosen last.
    if (QWidget* named = boxOf(checked.failure().column); named && named->isEnabled())
        named->setFocus(Qt::OtherFocusReason);
    return false;
}

// Every profile option with this button name applies: its word goes into its column and each
// emptied column is set to empty text.
void StaffScreen::chooseOption(const QString& button) {
    for (const StaffOption& option : m_profile.options) {
        if (option.button != button)
            continue;
        RecordSession& rows = session();
        rows.setText(option.column, option.word);
        for (const QString& emptied : option.emptied)
            rows.setText(emptied, QString());
    }
    // Contractors have no filing status boxes to redraw.
    if (m_profile.kind != StaffKind::Employee)
        return;
    showFilingStatus();
}

void StaffScreen::showFilingStatus() {
    QWidget* married = boxOf(kMarried);
    QWidget* single = boxOf(kSingle);
    // Both boxes are needed; a form missing either is left alone.
    if (!married || !single)
        return;
    RecordSession& rows = session();
    // Exact words only; a row that holds neither leaves the boxes as they stand.
    if (rows.text(kMarried) == kMarried) {
        if (!rows.text(kSingle).isEmpty())
            rows.setText(kSingle, QString());
        single->hide();
        married->show();
    }
    if (rows.text(kSingle) == kSingle) {
        if (!rows.text(kMarried).isEmpty())
            rows.setText(kMarried, QString());
        single->show();
        married->hide();
    }
}

// For each group, the button the row holds is worked out and then shown, without writing anything
// back.
void StaffScreen::showOptions() {
    RecordSession& rows = session();
    for (QButtonGroup* group : std::as_const(m_optionGroups)) {
        // The first of the group's options whose column holds its word exactly, as the filing status
        // boxes above and the payroll read the same word ("married" pays no federal table, so it shows
        // no choice); none on a new row, or on a row that holds none of the words.
        QAbstractButton* held = nullptr;
        for (const StaffOption& option : m_profile.options) {
            QRadioButton* button = optionButton(option.button);
            if (button && button->group() == group && rows.text(option.column) == option.word) {
                held = button;
                break;
            }
        }
        // Nothing changes when the group already shows the right button, which avoids needless
        // repaints.
        if (group->checkedButton() == held)
            continue;
        // Shown, not chosen: nothing is written. An exclusive group shows no choice only while it is not
        // exclusive.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons()) {
            // Blocking toggled keeps chooseOption from writing what is only being shown.
            const QSignalBlocker shownOnly(button);
            button->setChecked(button == held);
        }
        group->setExclusive(true);
    }
}

// True while a new row is being added or the cursor stands on a row; false on an empty table.
bool StaffScreen::hasRow() {
    return session().isAdding() || session().cursor().hasCurrent();
}

void StaffScreen::showPhoto() {
    // Without a row the panel is cleared with an empty path.
    photo()->showFile(hasRow() ? session().value(kPhoto).toString() : QString());
}

void StaffScreen::findPicture() {
    const std::optional<RecordPhotoView::Chosen> chosen = RecordPhotoView::choose();
    if (!chosen)
        return;
    // The picture is shown even without a row, but its path is written only when there is one.
    photo()->setPicture(chosen->picture);
    // The path is typed like any other change, and stored with the row.
    if (hasRow())
        session().setText(kPhoto, chosen->path);
}

void StaffScreen::deletePicture() {
    // The panel is cleared first, whether or not a row exists.
    photo()->setPicture({});
    if (!hasRow())
        return;
    // The file itself stays; the row no longer names it, stored at once through Save's checks (refused,
    // the emptied path stays typed, unstored).
    session().setText(kPhoto, QString());
    (void)session().store();
}

void StaffScreen::printRecord() {
    PrintRequest request;
    request.title = QStringLiteral("Print");
    // A cancelled print dialog prints nothing.
    const std::optional<PrintTarget> target = app().prompts().print(request);
    if (!target)
        return;
    QList<CustomerPrinting::FieldLine> lines;
    // Each sheet line pairs a label index with a box index from the profile.
    for (const StaffSheetLine& line : m_profile.sheet) {
        const QLabel* caption = label(line.label);
        // A box of several lines prints on its one line.
        QString value = boxText(box(line.box));
        // "\r\n" is replaced first so it becomes one space, not two: "a\r\nb" prints as "a b".
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        lines.append({caption ? caption->text() : QString(), value});
    }
    // The sheet carries the panel's current picture, not the file the row names.
    if (const Result<void> printed = CustomerPrinting::PrintRecordSheet(photo()->picture(), lines, *target);
        !printed)
        app().prompts().inform(printed.error());
}

void StaffScreen::showReport() {
    const bool employees = m_profile.kind == StaffKind::Employee;
    // The report follows the profile's kind, as the layout below does.
    Result<ReportData> rows = employees ? StaffReports::employeeRows() : StaffReports::contractorRows();
    if (!rows) {
        // A read failure goes through unexpectedError with this window's title, unlike the inform
        // calls used elsewhere.
        app().prompts().unexpectedError(rows.error(), windowTitle());
        return;
    }
    ReportWindow::showReport(employees ? StaffReports::employeesLayout() : StaffReports::contractorsLayout(),
                             std::move(rows).value(), {.modal = true, .owner = this});
}

void StaffScreen::explainPayRate() {
    app().prompts().inform(QStringLiteral("If the employee is commission based \r"
                                          "Enter the amounts for Pay Rate based on the current minimum wage "
                                          "for one week.\r"
                                          "Choose FLAT RATE NOT HOURLY..You will compute the commissions on "
                                          "the payroll screen."));
}

} // namespace braidmere
