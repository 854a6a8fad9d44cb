#include "staff/screens/StaffScreen.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "customers/screens/CustomerPrinting.h"
#include "customers/screens/RecordPhotoView.h"
#include "data/KindProxyModel.h"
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

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

const QString kPhoto = QStringLiteral("Photo");
const QString kMarried = QStringLiteral("Married");
const QString kSingle = QStringLiteral("Single");

// The photo panel's viewing area on each screen, in twips.
constexpr int kPhotoWidth = 2655;
constexpr int kPhotoHeight = 1935;

// The place in its array of a control named as an array element ("txtFields(19)" is 19); -1 otherwise.
int placeIn(const QObject& control, const QString& array) {
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = element.match(control.objectName());
    return match.hasMatch() && match.captured(1) == array ? match.captured(2).toInt() : -1;
}

} // namespace

StaffScreen::StaffScreen(const StaffProfile& profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile) {
    if (profile.kind == StaffKind::Employee)
        Ui::EmployeeScreenForm().setupUi(this);
    else
        Ui::ContractorScreenForm().setupUi(this);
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
    if (!profile.keyCopy.isEmpty())
        choices.alsoOnInsert = [](QSqlDatabase db, const QVariant& key) {
            return EmployeeRecords::WriteKeyCopy(db, key);
        };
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
    m_frame = new RecordFrame(
        *this,
        {.table = profile.table, .key = profile.key, .columns = formColumns(*this), .order = {{profile.key}}},
        std::move(choices));
    bindForm(*this, *m_frame);

    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (const int index = placeIn(*control, QStringLiteral("txtFields")); index >= 0) {
            m_boxes.insert(index, control);
            m_byColumn.insert(control->property("column").toString().toLower(), control);
        } else if (const int label = placeIn(*control, QStringLiteral("lblLabels")); label >= 0) {
            m_labels.insert(label, static_cast<QLabel*>(control));
        }
    }
    DataGrid1 = findChild<QTableView*>(QStringLiteral("DataGrid1"));
    photo = findChild<RecordPhotoView*>(QStringLiteral("fraPhoto"));
    bttnFind = findChild<QToolButton*>(QStringLiteral("bttnFind"));
    Command1 = findChild<QToolButton*>(QStringLiteral("Command1"));
    Command2 = findChild<QToolButton*>(QStringLiteral("Command2"));
    Command3 = findChild<QToolButton*>(QStringLiteral("Command3"));
    Command4 = findChild<QToolButton*>(QStringLiteral("Command4"));
    Command7 = findChild<QToolButton*>(QStringLiteral("Command7"));
    Picture3 = findChild<QToolButton*>(QStringLiteral("Picture3"));
    Command6 = findChild<QPushButton*>(QStringLiteral("Command6"));

    // Shown and printed masked; only the number's own box shows it whole.
    m_frame->gridModel()->setColumnFormat(0, fmt::socialSecurity);
    photo->setArea(kPhotoWidth, kPhotoHeight);
    // A scrolled photo shows the next record's scrolled the same.
    photo->setKeepsScroll(true);
    for (const QString& column : profile.realColumns) {
        if (auto* text = qobject_cast<RecordTextBox*>(boxOf(column)))
            KeyPressFilter(*text->editor(), QStringLiteral("Real"));
    }

    // Each group of option buttons writes one choice; the buttons show the last one made, not the row's.
    QHash<QString, QButtonGroup*> groups;
    for (const StaffOption& option : profile.options) {
        auto* button = findChild<QRadioButton*>(option.button);
        if (!button)
            continue;
        QStringList columns = option.emptied;
        columns << option.column;
        columns.sort();
        QButtonGroup*& group = groups[columns.join(u',')];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(button);
        connect(button, &QRadioButton::toggled, this, [this, name = option.button](bool chosen) {
            if (chosen)
                chooseOption(name);
        });
    }

    RecordSession& rows = m_frame->session();
    // After the frame has shown the row in the boxes.
    connect(&rows, &RecordSession::currentChanged, this, [this] {
        showFilingStatus();
        showPhoto();
    });
    // Add puts the user in the first box of the profile's own (after the frame's focus).
    connect(m_frame->cmdAdd, &QPushButton::clicked, this, [this] {
        if (QWidget* first = boxOf(m_profile.realColumns.value(0)); first && session().isAdding())
            first->setFocus(Qt::OtherFocusReason);
    });
    connect(bttnFind, &QToolButton::clicked, this,
            [this] { find(m_profile.idColumn, m_profile.idPrompt, m_profile.idMissing); });
    connect(Command1, &QToolButton::clicked, this, [this] {
        find(m_profile.socialSecurityColumn, m_profile.socialSecurityPrompt, m_profile.socialSecurityMissing);
    });
    connect(Command3, &QToolButton::clicked, this, &StaffScreen::findPicture);
    connect(Command2, &QToolButton::clicked, this, &StaffScreen::deletePicture);
    connect(Command4, &QToolButton::clicked, this, &StaffScreen::printRecord);
    connect(Command7, &QToolButton::clicked, this, &StaffScreen::showReport);
    if (Picture3)
        connect(Picture3, &QToolButton::clicked, this, &StaffScreen::explainPayRate);
    if (Command6)
        connect(Command6, &QPushButton::clicked, this,
                [] { ScreenRegistry::instance().show(screens::frmPostRentals); });
}

StaffScreen::~StaffScreen() = default;

void StaffScreen::load() {
    m_frame->load();
}

RecordSession& StaffScreen::session() {
    return m_frame->session();
}

QString StaffScreen::boxText(const QWidget* box) {
    if (auto* text = qobject_cast<const RecordTextBox*>(box))
        return text->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return {};
}

bool StaffScreen::passesChecks() {
    const Result<void> checked =
        m_profile.check([this](const QString& column) { return boxText(boxOf(column)); });
    if (!checked)
        app().prompts().inform(checked.error());
    return checked.ok();
}

void StaffScreen::find(const QString& column, const QString& prompt, const QString& missing) {
    // The row left is stored through the checks by the move; a refusal has been said.
    FindRowPrompt(session(), column, prompt, missing);
}

void StaffScreen::chooseOption(const QString& button) {
    for (const StaffOption& option : m_profile.options) {
        if (option.button != button)
            continue;
        RecordSession& rows = session();
        rows.setText(option.column, option.word);
        for (const QString& emptied : option.emptied)
            rows.setText(emptied, QString());
    }
    if (m_profile.kind != StaffKind::Employee)
        return;
    showFilingStatus();
}

void StaffScreen::showFilingStatus() {
    QWidget* married = boxOf(kMarried);
    QWidget* single = boxOf(kSingle);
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

bool StaffScreen::hasRow() {
    return session().isAdding() || session().cursor().hasCurrent();
}

void StaffScreen::showPhoto() {
    photo->showFile(hasRow() ? session().value(kPhoto).toString() : QString());
}

void StaffScreen::findPicture() {
    const std::optional<RecordPhotoView::Chosen> chosen = RecordPhotoView::choose();
    if (!chosen)
        return;
    photo->setPicture(chosen->picture);
    // The path is typed like any other change, and stored with the row.
    if (hasRow())
        session().setText(kPhoto, chosen->path);
}

void StaffScreen::deletePicture() {
    photo->setPicture({});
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
    const std::optional<PrintTarget> target = app().prompts().print(request);
    if (!target)
        return;
    QList<CustomerPrinting::FieldLine> lines;
    for (const StaffSheetLine& line : m_profile.sheet) {
        const QLabel* caption = label(line.label);
        // A box of several lines prints on its one line.
        QString value = boxText(box(line.box));
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        lines.append({caption ? caption->text() : QString(), value});
    }
    if (const Result<void> printed = CustomerPrinting::PrintRecordSheet(photo->picture(), lines, *target);
        !printed)
        app().prompts().inform(printed.error());
}

void StaffScreen::showReport() {
    const bool employees = m_profile.kind == StaffKind::Employee;
    Result<ReportData> rows = employees ? StaffReports::employeeRows() : StaffReports::contractorRows();
    if (!rows) {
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
