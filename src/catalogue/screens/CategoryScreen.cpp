/*
 * Builds the category record screen for one ItemKind: a RecordFrame over that kind's category
 * table, three text boxes bound to the ID, name and description, a grid of ID and name, and the
 * frame's buttons and status box. Saving passes through checkBeforeSave, which hands the session's
 * name and description to CheckCategory and stops the save with its message. Only the product kind
 * adds a button that opens the shared category view.
 */
#include "catalogue/screens/CategoryScreen.h"

#include "catalogue/screens/CategoryViewScreen.h"
#include "core/AppContext.h"
#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

const QString kCategoryKey = QStringLiteral("CategoryID");
const QString kCategoryName = QStringLiteral("CategoryName");
const QString kDescription = QStringLiteral("Description");

// Makes a named label that shows an asterisk in red by setting the WindowText colour of its
// palette; it is placed beside the name and description rows.
QLabel* redStar(QWidget* parent, const char* name) {
    QLabel* star = namedLabel(parent, QLatin1String(name), QStringLiteral("*"));
    QPalette palette = star->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    star->setPalette(palette);
    return star;
}

} // namespace

CategoryScreen::CategoryScreen(ItemKind kind, QWidget* parent)
    : QDialog(parent)
    , m_list(CategoryList::of(kind)) {
    setObjectName(m_list.screenName);
    setWindowTitle(QStringLiteral("Categories"));

    // beforeUpdate hands the save decision to checkBeforeSave, and a false return stops the save;
    // the text shown when a delete is refused comes from this kind's CategoryList.
    RecordChoices choices;
    choices.topmost = true;
    choices.selectTextOnFocus = true;
    choices.updateCaption = QStringLiteral("&Save");
    choices.beforeUpdate = [this](RecordSession&) { return checkBeforeSave(); };
    choices.confirmDelete = true;
    choices.deleteReport = RecordChoices::Report::Fixed;
    choices.deleteFailure = m_list.deleteRefused();
    choices.cancelAfterDeleteFailure = true;
    choices.requeryOnCancel = true;
    choices.refreshReport = RecordChoices::Report::Silent;
    // The frame reads four columns, but only three are bound to boxes below.
    m_frame = new RecordFrame(
        *this,
        {.table = m_list.table,
         .key = kCategoryKey,
         .columns = {kCategoryKey, QStringLiteral("CategoryID1"), kCategoryName, kDescription}},
        std::move(choices));

    const char* captions[] = {"CategoryID:", "CategoryName:", "Description:"};
    const QString columns[] = {kCategoryKey, kCategoryName, kDescription};
    auto* fields = new QGridLayout;
    // Each row pairs a caption with its box in grid columns 0 and 1 and binds the box to
    // columns[i], so captions[i] and columns[i] must stay in the same order.
    for (int i = 0; i < 3; ++i) {
        txtFields[i] = named<QLineEdit>(this, arrayName("txtFields", i));
        lblLabels[i] = namedLabel(this, arrayName("lblLabels", i), QLatin1String(captions[i]), txtFields[i]);
        fields->addWidget(lblLabels[i], i, 0);
        fields->addWidget(txtFields[i], i, 1);
        m_frame->bind(*txtFields[i], columns[i]);
    }
    // The database gives the ID when the category is saved.
    txtFields[0]->setReadOnly(true);
    // The grey base colour shows the ID box as read-only.
    QPalette grey = txtFields[0]->palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    txtFields[0]->setPalette(grey);

    Picture1 = named<QToolButton>(this, QStringLiteral("Picture1"));
    Picture1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Picture1->setAutoRaise(true);
    connect(Picture1, &QToolButton::clicked, this, &CategoryScreen::showIdNote);
    // The information button sits in row 0, column 2, beside the ID box, and its click shows the
    // kind's idNote.
    fields->addWidget(Picture1, 0, 2);
    Label1 = redStar(this, "Label1");
    Label4 = redStar(this, "Label4");
    fields->addWidget(Label1, 1, 2);
    fields->addWidget(Label4, 2, 2);

    DataGrid1 = named<QTableView>(this, QStringLiteral("DataGrid1"));
    // The grid shows only the key and the name, with "ID" as the header of the key column.
    m_frame->bindGrid(*DataGrid1, {kCategoryKey, kCategoryName}, {QStringLiteral("ID"), kCategoryName});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(DataGrid1, 1);
    // Only the product kind creates Command3 and lblLabels[3]. For services, lblLabels[3] is set
    // to null and Command3 keeps its null default, so any code that uses either must check it
    // first.
    if (kind == ItemKind::Product) {
        Command3 = named<QToolButton>(this, QStringLiteral("Command3"));
        Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        lblLabels[3] = namedLabel(this, arrayName("lblLabels", 3),
                                  QStringLiteral("View all Products in each category"), Command3);
        connect(Command3, &QToolButton::clicked, this, &CategoryScreen::viewProducts);
        auto* view = new QHBoxLayout;
        view->addWidget(Command3);
        view->addWidget(lblLabels[3]);
        view->addStretch();
        layout->addLayout(view);
    } else {
        lblLabels[3] = nullptr;
    }
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
}

void CategoryScreen::load() {
    m_frame->load();
}

// Returns false after showing CheckCategory's error, which beforeUpdate turns into a refused save.
bool CategoryScreen::checkBeforeSave() {
    // Names are stored as typed ("O'Neil Hair Care", "Cuts & Styles"): every value is bound, so no
    // punctuation needs removing.
    const RecordSession& session = m_frame->session();
    if (const Result<void> checked = CheckCategory(session.text(kCategoryName), session.text(kDescription));
        !checked) {
        app().prompts().inform(checked.error());
        return false;
    }
    return true;
}

void CategoryScreen::showIdNote() {
    app().prompts().inform(m_list.idNote);
}

// Passes this screen as the owner, so a view that has no parent yet is parented here and opens
// modally over this screen.
void CategoryScreen::viewProducts() {
    ShowProductCategories(this);
}

} // namespace braidmere
