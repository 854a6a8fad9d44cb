/*
 * A dialog that edits one package list, chosen by kind through PackageList::of; its caption, help
 * lines and failure messages all come from that list. loadList reads the whole list into a
 * two-column model with the ID hidden and the name shown. Add, Edit and Delete each work through
 * the list's data functions. After a change, or after a cancelled add or rename, the grid is read
 * again from the list rather than patched. The entry acted on is recovered from the grid's current
 * index, with its ID kept as item data.
 */
#include "giftcards/screens/PackageListEditorScreen.h"

#include "core/AppContext.h"
#include "platform/screens/NamedControls.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

PackageListEditorScreen::PackageListEditorScreen(PackageListKind kind, QWidget* parent)
    : QDialog(parent)
    , m_list(PackageList::of(kind))
    , m_rows(new QStandardItemModel(0, 2, this)) {
    setObjectName(m_list.screenName);
    setWindowTitle(m_list.caption);
    m_rows->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("PackageName")});

    MSHFlexGrid1 = named<QTableView>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setModel(m_rows);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->verticalHeader()->hide();
    // Column 0 holds the ID, which selected() still reads but the user never sees; the name column
    // stretches to fill the width.
    MSHFlexGrid1->setColumnHidden(0, true);
    MSHFlexGrid1->horizontalHeader()->setStretchLastSection(true);

    cmdAdd = namedButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdEdit = namedButton(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdDelete = namedButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClose = namedButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Edit and Delete wait for the first click on the list.
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    Picture3 = named<QToolButton>(this, QStringLiteral("Picture3"));
    Picture3->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture3->setAutoRaise(true);

    // Any click enables both buttons, and nothing here disables them again. editEntry and
    // deleteEntry therefore still check selected() and report the list's failure text when it is
    // empty.
    connect(MSHFlexGrid1, &QTableView::clicked, this, [this] {
        cmdEdit->setEnabled(true);
        cmdDelete->setEnabled(true);
    });
    connect(cmdAdd, &QPushButton::clicked, this, &PackageListEditorScreen::addEntry);
    connect(cmdEdit, &QPushButton::clicked, this, &PackageListEditorScreen::editEntry);
    connect(cmdDelete, &QPushButton::clicked, this, &PackageListEditorScreen::deleteEntry);
    // Close only accepts the dialog; it writes nothing.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(Picture3, &QToolButton::clicked, this, [this] {
        app().prompts().message(
            {.text = helpText(m_list), .title = m_list.helpTitle, .icon = PromptIcon::Question});
    });

    auto* buttons = new QHBoxLayout;
    // The casts give the initializer list one element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdEdit),
                       static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdClose)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(Picture3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSHFlexGrid1, 1);
    layout->addLayout(buttons);
    resize(360, 320);
}

// Four lines joined with CRLF: two fixed ones around the list's own second and third lines.
QString PackageListEditorScreen::helpText(const PackageList& list) {
    return QStringList{QStringLiteral("To add an New Package, click the ADD button."), list.helpSecondLine,
                       list.helpThirdLine, QStringLiteral("then click the EDIT or DELETE button.")}
        .join(QStringLiteral("\r\n"));
}

void PackageListEditorScreen::load() {
    loadList();
}

void PackageListEditorScreen::loadList() {
    // The model is cleared before the result is checked, so a failed read leaves an empty grid and
    // shows the error.
    const Result<std::vector<PackageListEntry>> entries = PackageListEntries(m_list);
    m_rows->removeRows(0, m_rows->rowCount());
    if (!entries) {
        app().prompts().inform(entries.error());
        return;
    }
    for (const PackageListEntry& entry : entries.value()) {
        // The ID is shown as text and also stored as a number under UserRole, which selected()
        // reads back with toLongLong.
        auto* id = new QStandardItem(QString::number(entry.id));
        id->setData(entry.id, Qt::UserRole);
        m_rows->appendRow({id, new QStandardItem(entry.name)});
    }
}

std::optional<PackageListEntry> PackageListEditorScreen::selected() const {
    const QModelIndex current = MSHFlexGrid1->currentIndex();
    // There is no current index before the first click or after the model is cleared, so this
    // returns none.
    if (!current.isValid())
        return std::nullopt;
    // Column 0 gives the ID and column 1 the name, whichever cell of the row was clicked.
    return PackageListEntry{m_rows->item(current.row(), 0)->data(Qt::UserRole).toLongLong(),
                            m_rows->item(current.row(), 1)->text()};
}

void PackageListEditorScreen::addEntry() {
    // A cancelled box (nullopt) adds nothing. A typed name, even an empty one, is passed on as is.
    const std::optional<QString> name =
        app().prompts().input({.prompt = QStringLiteral("Enter the name of the Renewal Package to add."),
                               .title = QStringLiteral("Add New Renewal Package.")});
    if (name) {
        if (const Result<qint64> added = AddPackageListEntry(m_list, *name); !added)
            app().prompts().inform(QStringLiteral("The package could not be added. ") + added.error());
    }
    // The list is read again on every path, including after a cancel or a failed add.
    loadList();
}

void PackageListEditorScreen::editEntry() {
    const std::optional<PackageListEntry> entry = selected();
    if (!entry) {
        app().prompts().inform(m_list.editFailure);
        return;
    }
    const std::optional<QString> name = app().prompts().input(
        {.prompt = QStringLiteral("Enter the New name for the '") + entry->name + QStringLiteral("'."),
         .title = QStringLiteral("Edit Package.")});
    if (name) {
        // The rename fails on an error, and also when the result is zero.
        const Result<int> renamed = RenamePackageListEntry(m_list, entry->id, *name);
        if (!renamed || renamed.value() == 0) {
            app().prompts().inform(m_list.editFailure);
            return;
        }
    }
    // A cancelled input skips the rename but still reloads; a failed rename returns before
    // reloading.
    loadList();
}

void PackageListEditorScreen::deleteEntry() {
    const std::optional<PackageListEntry> entry = selected();
    if (!entry) {
        app().prompts().inform(m_list.deleteFailure);
        return;
    }
    // No is the default button, so pressing Enter at once keeps the entry.
    const PromptButton answer =
        app().prompts().message({.text = QStringLiteral("Are you sure you want to remove '") + entry->name +
                                         QStringLiteral("' from the Renewal List."),
                                 .title = QStringLiteral("Confirm Delete?"),
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Question,
                                 .defaultButton = PromptButton::No});
    // Any answer other than Yes, including closing the box, leaves the list untouched.
    if (answer != PromptButton::Yes)
        return;
    const Result<int> removed = RemovePackageListEntry(m_list, entry->id);
    // As with rename, a zero result counts as failure, and the grid is not reloaded.
    if (!removed || removed.value() == 0) {
        app().prompts().inform(m_list.deleteFailure);
        return;
    }
    loadList();
}

} // namespace braidmere
