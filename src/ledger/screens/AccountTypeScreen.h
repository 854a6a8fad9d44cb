#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

#include <memory>

class QComboBox;

namespace Ui {
class AccountTypeScreen;
} // namespace Ui

namespace braidmere {

class RecordFrame;
class RecordSession;

// The account types `AccountType`: the ledger's chart of accounts, one record at a time, by name. Any
// change of a field (typed, or "Credit" or "Debit" chosen in Combo1) puts the screen into edit mode.
// Saving a type rewrites its name, number and side in every ledger row that carries its key, in the same
// transaction; its name is stored as typed.
class AccountTypeScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::AccountType;

    explicit AccountTypeScreen(QWidget* parent = nullptr);
    ~AccountTypeScreen() override;

    void load() override;
    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();

    // Combo1: "Credit" or "Debit" for the type's side.
    QComboBox* sideList() const;

private:
    bool passesChecks();

    std::unique_ptr<Ui::AccountTypeScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
