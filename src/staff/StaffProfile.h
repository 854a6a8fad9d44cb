#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace braidmere {

// The salon's two staff record tables: its employees (`Employees`) and the contractors who rent a booth
// (`BoothRental`). One screen class keeps both; what differs between them is one of these two profiles.
enum class StaffKind { Employee, Contractor };

// A Save check: fails when the box of `column` is empty (and, with `orColumn`, that one too), blanks
// counted as empty only when `trimmed`. An amount box passes with a blank in it, and is then refused as
// holding no amount. A box with a `wholeNumber` caption must then hold a whole number from `lowest` to
// `highest`, and is refused naming that caption.
struct StaffCheck {
    QString column;
    QString message;
    QString orColumn;
    bool trimmed = false;
    bool amount = false;
    QString wholeNumber;
    qint64 lowest = 0;
    qint64 highest = 0;
};

// A Save check's refusal: its message, and the column of the box it names, where the user goes on.
struct StaffRefusal {
    QString message;
    QString column;
};

// An option button: the word it writes into its column and the columns it empties.
struct StaffOption {
    QString button;
    QString column;
    QString word;
    QStringList emptied;
};

// One line of the printed record sheet: a label's caption and a box's text, by their places in the
// screen's label and box arrays.
struct StaffSheetLine {
    int label;
    int box;
};

struct StaffProfile {
    StaffKind kind;
    QString screenName; // the given name, the registry's key
    QString caption;    // the window title
    QString table;
    // The rows are kept and shown in this key's order: the employee's number, the contractor's hidden key.
    QString key;
    // The text copy of the key the finds by ID search (EmployeeID1), written with every new row; empty: none.
    QString keyCopy;

    // The finds: by ID, and by Social Security number.
    QString idColumn;
    QString idPrompt;
    QString idMissing;
    QString socialSecurityColumn;
    QString socialSecurityPrompt;
    QString socialSecurityMissing;

    QList<StaffCheck> checks;
    QList<StaffOption> options;
    // Boxes whose keys go through the "Real" key filter, by column.
    QStringList realColumns;
    // The box that takes the focus at Add, by column.
    QString addFocus;
    QString deleteQuestion;
    // An employee with paychecks or schedule periods is kept (see EmployeeRecords).
    bool keepsStaffWithRecords;

    QList<StaffSheetLine> sheet;
    QString reportName;

    static const StaffProfile& employees();
    static const StaffProfile& contractors();
    static const StaffProfile& of(StaffKind kind);

    // Save's checks in their order, on the boxes' texts as they stand: fails with the message of the first
    // that fails; then an amount box holding only blanks is refused as no amount, named, and a whole-number
    // box holding anything else or a number out of its bounds. The refusal names the box's column.
    Result<void, StaffRefusal> check(const std::function<QString(const QString& column)>& boxText) const;
};

} // namespace braidmere
