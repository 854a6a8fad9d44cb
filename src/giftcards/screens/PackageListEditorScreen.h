#pragma once

#include "giftcards/PackageLists.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace braidmere {

// The package type and package name editors ("Add Package Types" frmRenewalAdd, "Add Package Names"
// frmRenewalAdd2): the list by name in a grid, and Add, Edit and Delete of the entry clicked, through input
// boxes. Names are stored as typed; entries are addressed by their ID. "&Close" hides the dialog.
class PackageListEditorScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    explicit PackageListEditorScreen(PackageListKind kind, QWidget* parent = nullptr);

    void load() override;
    const PackageList& list() const { return m_list; }

    static QString helpText(const PackageList& list);

private:
    void loadList();
    // The clicked entry; none before a click, or when the list is empty.
    std::optional<PackageListEntry> selected() const;
    void addEntry();
    void editEntry();
    void deleteEntry();

    const PackageList& m_list;
    QStandardItemModel* m_rows;

    QTableView* MSHFlexGrid1;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;
    QToolButton* Picture3;
};

} // namespace braidmere
