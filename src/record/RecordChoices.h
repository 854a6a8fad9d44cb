#pragma once

#include "core/Prompts.h"
#include "core/Result.h"
#include "data/ColumnKinds.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace braidmere {

class RecordSession;

// A record screen's choices where record screens differ. Every default is the plain record screen's:
// no confirmation before Delete, the database's message on a failure, "&Update", both strips shown, keys
// previewed. A hook that returns false has shown its own message and stops the operation.
struct RecordChoices {
    // How a failing operation reports: the database's message in an OK box, the screen's own sentence in
    // an OK box, or nothing.
    enum class Report { Description, Fixed, Silent };

    // Load: the screen goes above the program's other windows first; a source that cannot be read is
    // reported with the database's message, the screen's own sentence, or not at all.
    bool topmost = false;
    Report loadReport = Report::Description;
    QString loadFailure;

    // Status label after every move; empty: "Record: " and the position (0 when there is no row).
    std::function<QString(const RecordSession&, qint64 position)> movedStatus;

    // Add: whether the screen offers its button (the grid variant can take new rows typed in the grid
    // alone), a guard run first, and further steps after the new row has begun.
    bool offersAdd = true;
    std::function<bool(RecordSession&)> beforeAdd;
    std::function<void(RecordSession&)> afterAdd;

    // Edit: whether Edit switches the buttons to edit mode, and whether any change of a field of the row
    // shown (typed, picked, or set by the screen) runs Edit first.
    bool editSwitchesMode = true;
    bool changeStartsEdit = false;

    // Delete: a question first (only `deleteAnswer` deletes), the report of a failure, whether Cancel runs
    // after a failure, and further steps after a delete that succeeded.
    bool confirmDelete = false;
    MessageRequest deleteQuestion{.text = QStringLiteral("Delete the Current Record"),
                                  .title = QStringLiteral("Delete Record"),
                                  .buttons = PromptButton::Yes | PromptButton::No,
                                  .icon = PromptIcon::Question};
    PromptButton deleteAnswer = PromptButton::Yes;
    Report deleteReport = Report::Description;
    QString deleteFailure;
    bool cancelAfterDeleteFailure = false;
    // A check after the question (a row that other rows still name may stay); false keeps the row, and the
    // check has said why.
    std::function<bool(RecordSession&)> deleteGuard;
    // Further writes of a delete (other rows that name the deleted one), in the transaction that deletes
    // it: a failure keeps the row.
    std::function<Result<void>(QSqlDatabase db, const QVariant& key)> alsoOnDelete;
    std::function<void(RecordSession&)> afterDelete;
    // After a delete the row before the deleted one is current (the new first row when the first went);
    // otherwise the row after it (the last row when the last went).
    bool deleteMovesBack = false;

    // Refresh: the report of a failure, and whether it ends on the last row instead of the first.
    Report refreshReport = Report::Description;
    bool lastAfterRefresh = false;

    // Update: the checks and cleaning before the write, further writes after it, the report of a failed
    // write and the button's caption.
    std::function<bool(RecordSession&)> beforeUpdate;
    std::function<void(RecordSession&)> afterUpdate;
    // Further writes of a new row, in the transaction that inserts it (the key's text copy the finds
    // search): a failure takes the new row back.
    std::function<Result<void>(QSqlDatabase db, const QVariant& key)> alsoOnInsert;
    // Further writes of a stored change to a row (the rows that copy its values), in the transaction that
    // writes it: a failure writes nothing.
    std::function<Result<void>(QSqlDatabase db, const QVariant& key)> alsoOnUpdate;
    Report updateReport = Report::Description;
    QString updateFailure;
    // The fixed sentence's box: its title (empty: the application's) and icon.
    QString updateFailureTitle;
    PromptIcon updateFailureIcon = PromptIcon::None;
    QString updateCaption = QStringLiteral("&Update");

    // Cancel: the rows are read again before the return to the kept row.
    bool requeryOnCancel = false;

    // First, Previous, Next, Last: a step run before each (cleaning the boxes), and a beep when Next or
    // Previous finds no further row.
    std::function<void(RecordSession&)> beforeMove;
    // A check after that step; false keeps the row (the check has said why).
    std::function<bool(RecordSession&)> moveGuard;
    bool beepAtEnds = false;

    // Before what was typed is written (Update, and storing a browsed row's changes when a move, a pick,
    // Add, Refresh or closing leaves it): the screen's last checks and changes to the values. False keeps
    // what was typed and stops the operation; the hook has said why.
    std::function<bool(RecordSession&)> beforeStore;

    // The strips on screen, the keys seen in every control (or only those that reach the screen), and the
    // whole text of a field box selected when it gets the focus.
    bool showButtons = true;
    bool showStatus = true;
    bool keyPreview = true;
    bool selectTextOnFocus = false;

    // Closing with changes not yet stored: ask Save, Discard or Cancel (Cancel keeps the screen open with
    // what was typed), store them, drop them, or store them and, when they cannot be stored (it has been
    // said why), ask whether to close without them. Then the screen may still refuse to close; it has said
    // why.
    enum class CloseWithChanges { Ask, Save, Discard, SaveOrAsk };
    CloseWithChanges closeWithChanges = CloseWithChanges::Ask;
    MessageRequest closeQuestion{.text = QStringLiteral("Do you want to save the changes to this record?"),
                                 .buttons = PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                                 .icon = PromptIcon::Question};
    MessageRequest closeAnywayQuestion{
        .text = QStringLiteral("The changes to this record could not be saved. Close without them?"),
        .buttons = PromptButton::Yes | PromptButton::No,
        .icon = PromptIcon::Warning,
        .defaultButton = PromptButton::No};
    std::function<bool(RecordSession&)> canClose;

    // The number of the table's rows when it is kept beside them (see RecordCursor::setKnownCount).
    std::function<std::optional<qint64>()> knownCount;

    // A column's kind where it is not the table's (by column name, any case).
    QHash<QString, ColumnKind> kinds;
};

} // namespace braidmere
