/*
 * Shows the products or services of a CategoryView in a read-only grid, narrowed by a drop-down of
 * categories. present picks the view for the kind, then LoadCategoryView reads every item and
 * refills the drop-down with "All" followed by each category, carrying its id as item data.
 * categoryChosen reruns the item query for the entry chosen. The free Show functions reuse the
 * instance the registry holds, or make a new one, and any read error is shown as a critical
 * message.
 */
#include "catalogue/screens/CategoryViewScreen.h"

#include "core/AppContext.h"
#include "data/GridModel.h"
#include "platform/screens/ScreenRegistry.h"
#include "widgets/screens/MakeTopmost.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

namespace braidmere {

CategoryViewScreen::CategoryViewScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("View Categories"));
    // The dialog deletes itself when closed, so theView looks it up again by name on each call
    // rather than keeping a pointer.
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Use the Drop down box to locate the category."), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtCat = new QLineEdit(Frame1);
    txtCat->setObjectName(QStringLiteral("txtCat"));
    txtCat->setReadOnly(true);
    cmbCat = new QComboBox(Frame1);
    cmbCat->setObjectName(QStringLiteral("cmbCat"));
    auto* frame = new QHBoxLayout(Frame1);
    frame->addWidget(Label1);
    frame->addWidget(cmbCat, 1);
    frame->addWidget(txtCat, 1);

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Prices show as money, by the columns the items are read from.
    m_Items = new GridModel(this);
    DataGrid1->setModel(m_Items);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(DataGrid1, 1);

    // LoadCategoryView blocks this signal while it refills the drop-down, then calls
    // categoryChosen itself.
    connect(cmbCat, &QComboBox::currentIndexChanged, this, &CategoryViewScreen::categoryChosen);
}

void CategoryViewScreen::ShowProductCategories(QWidget* owner) {
    present(ItemKind::Product, owner);
}

void CategoryViewScreen::ShowServiceCategories(QWidget* owner) {
    present(ItemKind::Service, owner);
}

void CategoryViewScreen::present(ItemKind kind, QWidget* owner) {
    // std::exchange sets m_loaded and returns its old value, so MakeTopmost runs only on the first
    // present.
    if (!std::exchange(m_loaded, true))
        MakeTopmost(*this);
    // Reparents only a view with no parent yet, keeping Qt::Dialog in its flags so it stays a
    // separate window over the owner; later owners are ignored.
    if (owner && !parentWidget())
        setParent(owner, windowFlags() | Qt::Dialog);
    const CategoryView& view = CategoryView::of(kind);
    setWindowTitle(view.caption);
    // A failure shows the read error and returns, and false (no categories) shows a note and
    // returns; only true reaches exec, which opens the dialog.
    const Result<bool> loaded = LoadCategoryView(view);
    if (!loaded) {
        showReadError(loaded.error());
        return;
    }
    if (!loaded.value()) {
        app().prompts().message({.text = QStringLiteral("There are no Categories to View."),
                                 .title = view.caption,
                                 .buttons = PromptButton::Ok,
                                 .icon = PromptIcon::Information});
        return;
    }
    app().prompts().exec(*this);
}

Result<void> CategoryViewScreen::readItems(std::optional<qint64> category) {
    return m_Items->setQuery(m_view->items(category));
}

Result<bool> CategoryViewScreen::LoadCategoryView(const CategoryView& view) {
    m_view = &view;
    // nullopt means no category filter, so every item of the view is read first.
    if (Result<void> read = readItems(std::nullopt); !read)
        return Failure{read.error()};

    const Result<QList<CategoryView::Entry>> categories = view.categories();
    if (!categories)
        return Failure{categories.error()};
    {
        // Without the blocker, clear and addItem would emit currentIndexChanged and run
        // categoryChosen halfway through the refill. The block ends at the closing brace.
        const QSignalBlocker quiet(cmbCat);
        cmbCat->clear();
        cmbCat->addItem(QStringLiteral("All"));
        for (const CategoryView::Entry& entry : categories.value())
            cmbCat->addItem(entry.name, entry.id);
    }
    // A count of 1 means only "All" was added, that is, no categories exist.
    if (cmbCat->count() <= 1)
        return false;
    // After the blocked refill the combo already sits at index 0, so setCurrentIndex(0) emits no
    // change; categoryChosen is called directly to fill txtCat and read the items.
    cmbCat->setCurrentIndex(0);
    categoryChosen(0);
    return true;
}

void CategoryViewScreen::categoryChosen(int index) {
    // Skips changes that come before any view has loaded, and the -1 index the combo reports when
    // it is emptied.
    if (!m_view || index < 0)
        return;
    txtCat->setText(cmbCat->itemText(index).trimmed());
    // "All" reads every item again; a category narrows them to its own.
    const Result<void> read =
        readItems(index == 0 ? std::nullopt : std::optional<qint64>(cmbCat->itemData(index).toLongLong()));
    if (!read)
        showReadError(read.error());
}

void CategoryViewScreen::showReadError(const QString& error) {
    app().prompts().message({.text = QStringLiteral("The category view cannot be read: %1").arg(error),
                             .title = m_view ? m_view->caption : QString(),
                             .icon = PromptIcon::Critical});
}

namespace {

// Reuses the instance the registry knows under kName; otherwise it builds a new one with no
// parent.
CategoryViewScreen* theView() {
    if (auto* view = ScreenRegistry::instance().screenAs<CategoryViewScreen>(CategoryViewScreen::kName))
        return view;
    return new CategoryViewScreen;
}

} // namespace

void ShowProductCategories(QWidget* owner) {
    theView()->ShowProductCategories(owner);
}

void ShowServiceCategories(QWidget* owner) {
    theView()->ShowServiceCategories(owner);
}

} // namespace braidmere
