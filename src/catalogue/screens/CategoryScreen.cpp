#include "catalogue/screens/CategoryScreen.h"

#include "catalogue/screens/CategoryViewScreen.h"
#include "core/AppContext.h"
#include "shell/helpers/TextCleaning.h"
#include "shell/record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

const QString kId = QStringLiteral("CategoryID");
const QString kName = QStringLiteral("CategoryName");
const QString kDescription = QStringLiteral("Description");

QLabel* redStar(QWidget* parent, const char* name) {
    auto* star = new QLabel(QStringLiteral("*"), parent);
    star->setObjectName(QLatin1String(name));
    QPalette palette = star->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    star->setPalette(palette);
    return star;
}

} // namespace

CategoryScreen::CategoryScreen(CategoryKind kind, QWidget* parent)
    : QDialog(parent)
    , m_list(CategoryList::of(kind)) {
    setObjectName(m_list.screenName);
    setWindowTitle(QStringLiteral("Categories"));

    RecordChoices choices;
    choices.topmost = true;
    choices.selectTextOnFocus = true;
    choices.updateCaption = QStringLiteral("&Save");
    choices.beforeMove = [this](RecordSession&) { clean(); };
    choices.beforeUpdate = [this](RecordSession&) { return checkBeforeSave(); };
    choices.confirmDelete = true;
    choices.deleteReport = RecordChoices::Report::Fixed;
    choices.deleteFailure = m_list.deleteRefused();
    choices.cancelAfterDeleteFailure = true;
    choices.requeryOnCancel = true;
    choices.refreshReport = RecordChoices::Report::Silent;
    m_frame = new RecordFrame(*this,
                              {.table = m_list.table,
                               .key = kId,
                               .columns = {kId, QStringLiteral("CategoryID1"), kName, kDescription}},
                              std::move(choices));

    const char* captions[] = {"CategoryID:", "CategoryName:", "Description:"};
    const QString columns[] = {kId, kName, kDescription};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        lblLabels[i] = new QLabel(QLatin1String(captions[i]), this);
        lblLabels[i]->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
        txtFields[i] = new QLineEdit(this);
        txtFields[i]->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
        lblLabels[i]->setBuddy(txtFields[i]);
        fields->addWidget(lblLabels[i], i, 0);
        fields->addWidget(txtFields[i], i, 1);
        m_frame->bind(*txtFields[i], columns[i]);
    }
    // The database gives the ID when the category is saved.
    txtFields[0]->setReadOnly(true);
    QPalette grey = txtFields[0]->palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    txtFields[0]->setPalette(grey);
    txtFields[1]->setMaxLength(CategoryList::kNameWidth);
    txtFields[2]->setMaxLength(CategoryList::kDescriptionWidth);

    Picture1 = new QToolButton(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Picture1->setAutoRaise(true);
    connect(Picture1, &QToolButton::clicked, this, &CategoryScreen::showIdNote);
    fields->addWidget(Picture1, 0, 2);
    Label1 = redStar(this, "Label1");
    Label4 = redStar(this, "Label4");
    fields->addWidget(Label1, 1, 2);
    fields->addWidget(Label4, 2, 2);

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    m_frame->bindGrid(*DataGrid1, {kId, kName}, {QStringLiteral("ID"), kName});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(DataGrid1, 1);
    if (kind == CategoryKind::Product) {
        Command3 = new QToolButton(this);
        Command3->setObjectName(QStringLiteral("Command3"));
        Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        lblLabels[3] = new QLabel(QStringLiteral("View all Products in each category"), this);
        lblLabels[3]->setObjectName(QStringLiteral("lblLabels(3)"));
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

void CategoryScreen::clean() {
    // Through the boxes, so the user sees the cleaned text; it is stored with the row.
    RecordSession& session = m_frame->session();
    for (const QString& column : {kName, kDescription})
        session.setText(column, StripIllegalCharacters(session.text(column)));
}

bool CategoryScreen::checkBeforeSave() {
    clean();
    const RecordSession& session = m_frame->session();
    if (const auto message = CheckCategory(session.text(kName), session.text(kDescription))) {
        app().prompts().inform(*message);
        return false;
    }
    return true;
}

void CategoryScreen::showIdNote() {
    app().prompts().inform(m_list.idNote);
}

void CategoryScreen::viewProducts() {
    ShowProductCategories(this);
}

} // namespace braidmere
