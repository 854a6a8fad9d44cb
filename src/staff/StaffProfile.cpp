/*
 * Builds the two staff profiles, for employees and for booth-rental contractors, each once on
 * first use, and runs a profile's Save checks. Each profile sets the table, key, find prompts,
 * ordered Save checks, option buttons, key-filtered boxes, the box focused at Add, the delete
 * question, and the record sheet's label-to-box pairs. check reads the boxes only through the
 * given callback. It makes three passes over the same check list: required boxes, blank-only
 * amounts, then whole-number bounds.
 */
#include "staff/StaffProfile.h"

#include "core/ScreenNames.h"
#include "core/TypedEntry.h"
#include "record/RecordSession.h"

namespace braidmere {

namespace {

const QString kMale = QStringLiteral("Male");
const QString kFemale = QStringLiteral("Female");

// Both profiles start with these two buttons. Each writes its word into Gender and empties no
// other column.
QList<StaffOption> genderOptions() {
    return {{QStringLiteral("Option1"), QStringLiteral("Gender"), kMale, {}},
            {QStringLiteral("Option2"), QStringLiteral("Gender"), kFemale, {}}};
}

// What the two screens' delete questions share around their own middle lines.
QString deleteQuestion(const char* who, const char* records, const char* created) {
    // The parts are joined with carriage returns, so the question shows the fixed opening line,
    // the screen's three lines, and the fixed closing line.
    return QStringLiteral("Delete the Current Record? \r") + QLatin1String(who) + u'\r' +
           QLatin1String(records) + u'\r' + QLatin1String(created) +
           QStringLiteral("\rYou cannot undo this delete. Continue?");
}

StaffProfile makeEmployees() {
    // Fields not set here keep their defaults. For example, keyCopy is set for employees but left
    // empty for contractors, meaning no copy is written.
    StaffProfile p{.kind = StaffKind::Employee};
    p.screenName = screens::frmEmployee;
    p.caption = QStringLiteral("Employee Database");
    p.table = QStringLiteral("Employees");
    p.key = QStringLiteral("EmployeeID");
    p.keyCopy = QStringLiteral("EmployeeID1");
    p.idColumn = QStringLiteral("EmployeeID1");
    p.idPrompt = QStringLiteral("Enter an employee's ID #");
    p.idMissing = QStringLiteral("Could not find the Employee by ID#. ");
    p.socialSecurityColumn = QStringLiteral("EmployeeSS");
    p.socialSecurityPrompt = QStringLiteral("Enter a Social Security #");
    p.socialSecurityMissing = QStringLiteral("Could not find this Employee by Social Security#. ");
    // The checks run in this order, and check stops at the first refusal, so Dependents is
    // reported before PayRate and the rest.
    p.checks = {
        {.column = QStringLiteral("Dependents"),
         .message = QStringLiteral(
             " You cannot leave the dependents field blank. You must enter a value of at least 0."),
         .amount = true,
         // Allowances are whole: a fraction or a negative count would withhold what no table means.
         .wholeNumber = QStringLiteral("Dependents"),
         .lowest = 0,
         .highest = 99},
        {.column = QStringLiteral("PayRate"),
         .message =
             QStringLiteral(" You must enter a Pay Rate for this employee. If a flat rate enter Weekly or "
                            "Bi-Weekly amount accordingly."),
         .amount = true},
        {.column = QStringLiteral("TypeRate"),
         .message = QStringLiteral(" You must enter either Hourly or Flat for this employee.")},
        {.column = QStringLiteral("Single"),
         .message = QStringLiteral(" You must enter married or single"),
         .orColumn = QStringLiteral("Married"),
         .trimmed = true},
        {.column = QStringLiteral("EmployeeSS"),
         .message = QStringLiteral(
             "You cannot leave the Social Security field blank. Enter a SS# or a Unique Employee ID.")},
    };
    p.options = genderOptions();
    // Married and Single each empty the other, so only one of them holds its word at a time.
    p.options
        << StaffOption{QStringLiteral("Option3"), QStringLiteral("TypeRate"), QStringLiteral("Hourly"), {}}
        << StaffOption{QStringLiteral("Option4"), QStringLiteral("TypeRate"), QStringLiteral("Flat"), {}}
        << StaffOption{QStringLiteral("Option5"),
                       QStringLiteral("Married"),
                       QStringLiteral("Married"),
                       {QStringLiteral("Single")}}
        << StaffOption{QStringLiteral("Option6"),
                       QStringLiteral("Single"),
                       QStringLiteral("Single"),
                       {QStringLiteral("Married")}};
    p.realColumns = {QStringLiteral("Dependents"), QStringLiteral("PayRate")};
    // A new employee is typed from the name on, down the column: the digits-only Dependents box would
    // refuse the name.
    p.addFocus = QStringLiteral("LastName");
    p.deleteQuestion = deleteQuestion("You will delete the Employee from the Database,",
                                      "All existing payroll records will be deleted",
                                      "schedules created for this employee will no longer exist.");
    p.keepsStaffWithRecords = true;
    // Each pair is {label index, box index} into the screen's arrays. For example, {15, 14} prints
    // label 15's caption beside box 14's text.
    p.sheet = {{0, 20}, {2, 1},  {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {8, 7},
               {9, 8},  {11, 9}, {12, 10}, {13, 11}, {14, 12}, {15, 14}, {20, 18}, {19, 17}};
    p.reportName = screens::DataReport7A;
    return p;
}

StaffProfile makeContractors() {
    StaffProfile p{.kind = StaffKind::Contractor};
    p.screenName = screens::frmBoothRental;
    p.caption = QStringLiteral("Booth Rental");
    p.table = QStringLiteral("BoothRental");
    p.key = QStringLiteral("RowKey");
    p.idColumn = QStringLiteral("Contractor");
    p.idPrompt = QStringLiteral("Enter a Contractors ID #");
    p.idMissing = QStringLiteral("Could not find the Contractor by ID#. ");
    p.socialSecurityColumn = QStringLiteral("SocialSecurityNumber");
    p.socialSecurityPrompt = QStringLiteral("Enter a Social Security #");
    p.socialSecurityMissing = QStringLiteral("Could not find this Contractor by Social Security#. ");
    // No check here sets orColumn or trimmed, so a box holding only blanks passes the first pass.
    // A blank-only RentalRate is then refused by the amount pass.
    p.checks = {
        {.column = QStringLiteral("LastName"),
         .message = QStringLiteral("You cannot leave the LastName blank.")},
        {.column = QStringLiteral("FirstName"),
         .message = QStringLiteral("You cannot leave the FirstName blank.")},
        {.column = QStringLiteral("SocialSecurityNumber"),
         .message = QStringLiteral(
             "You cannot leave the Social Security field blank. Enter a SS# or a Unique Employee ID.")},
        {.column = QStringLiteral("Contractor"),
         .message =
             QStringLiteral("You cannot leave the Contractor ID field blank. Enter a Unique contractor ID.")},
        {.column = QStringLiteral("RentalRate"),
         .message = QStringLiteral("You cannot leave the Payrate field blank. Enter a Unique contractor ID."),
         .amount = true},
    };
    const QString daily = QStringLiteral("Daily");
    const QString weekly = QStringLiteral("Weekly");
    const QString monthly = QStringLiteral("Monthly");
    p.options = genderOptions();
    // Each period button empties the other two, so at most one of Daily, Weekly and Monthly holds
    // its word. The button names stand as given: Option5 is Weekly and Option4 is Monthly.
    p.options << StaffOption{QStringLiteral("Option3"), daily, daily, {monthly, weekly}}
              << StaffOption{QStringLiteral("Option5"), weekly, weekly, {daily, monthly}}
              << StaffOption{QStringLiteral("Option4"), monthly, monthly, {weekly, daily}};
    // The Monthly column holds an amount, so it goes through the same key filter as RentalRate.
    p.realColumns = {monthly, QStringLiteral("RentalRate")};
    // A new contractor is typed from the first box, the contractor's ID, down the column: the amounts-only
    // Monthly box would refuse the letters.
    p.addFocus = QStringLiteral("Contractor");
    p.deleteQuestion = deleteQuestion("You will delete the Contractor from the Database,",
                                      "All existing records will be deleted",
                                      "All information created for this Contractor will no longer exist.");
    // With this false, a contractor is deleted even when it has records.
    p.keepsStaffWithRecords = false;
    // The rent period marks stand where the employee's sheet prints its reports-to and termination lines.
    p.sheet = {{0, 20}, {2, 1}, {3, 2},  {4, 3},   {5, 4},   {6, 5},   {7, 6},
               {8, 7},  {9, 8}, {11, 9}, {12, 10}, {13, 11}, {20, 18}, {19, 17}};
    p.reportName = screens::rptcontractor;
    return p;
}

} // namespace

const StaffProfile& StaffProfile::employees() {
    // Built on first call and then shared. Callers get a reference to this one static profile.
    static const StaffProfile profile = makeEmployees();
    return profile;
}

const StaffProfile& StaffProfile::contractors() {
    static const StaffProfile profile = makeContractors();
    return profile;
}

const StaffProfile& StaffProfile::of(StaffKind kind) {
    // Any kind other than Employee gets the contractors' profile.
    return kind == StaffKind::Employee ? employees() : contractors();
}

Result<void, StaffRefusal>
StaffProfile::check(const std::function<QString(const QString& column)>& boxText) const {
    // With `trimmed`, blanks count as empty. Without it, only a box of zero length does.
    const auto missing = [&boxText](const QString& column, bool trimmed) {
        const QString text = boxText(column);
        return trimmed ? text.trimmed().isEmpty() : text.isEmpty();
    };
    for (const StaffCheck& c : checks) {
        // The orColumn is consulted only when the column itself is missing, so the check fails
        // only if both boxes are missing.
        if (missing(c.column, c.trimmed) && (c.orColumn.isEmpty() || missing(c.orColumn, c.trimmed)))
            return StaffRefusal{c.message, c.column};
    }
    // A blank is no amount: stored, it would leave the box empty after all.
    for (const StaffCheck& c : checks) {
        const QString text = boxText(c.column);
        // Only a box of one or more blanks is refused here. An empty amount box was either caught
        // by the first pass or has no check requiring it.
        if (c.amount && !text.isEmpty() && text.trimmed().isEmpty())
            return StaffRefusal{RecordSession::invalidValueText(text, c.column), c.column};
    }
    for (const StaffCheck& c : checks) {
        if (c.wholeNumber.isEmpty())
            continue;
        // Only checks with a wholeNumber caption are parsed. For Dependents, "3" passes, while
        // "100" and "-1" fall outside 0 to 99 and are refused under that caption.
        if (const Result<qint64> whole =
                TypedWholeNumber(boxText(c.column), c.wholeNumber, c.lowest, c.highest);
            !whole)
            return StaffRefusal{whole.error(), c.column};
    }
    return {};
}

} // namespace braidmere
