/*
 * Shows every customer's mailing-label row in a grid and writes the same list to a CSV file chosen
 * in a save dialog. The constructor builds the grid's columns from MailingLabels::columns, load
 * fills the rows from MailingLabels::rows, and the export button passes the chosen path to
 * MailingLabels::exportTo. A failure in either step is shown as a prompt.
 */
#include "mail/screens/LabelExportScreen.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "data/GridModel.h"
#include "mail/MailingLabels.h"
#include "platform/screens/NamedControls.h"

#include "ui_LabelExportScreen.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace braidmere {

LabelExportScreen::LabelExportScreen(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::LabelExportScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);

    m_rows = new GridModel(this);
    QList<GridModel::Column> columns;
    // Column headers are the names MailingLabels gives, and the last column stretches to fill the
    // grid's width.
    for (const QString& name : MailingLabels::columns())
        columns << GridModel::Column{.name = name};
    m_rows->setColumns(columns);
    ui->dgexport->setModel(m_rows);
    ui->dgexport->horizontalHeader()->setStretchLastSection(true);

    connect(ui->cmdExport, &QPushButton::clicked, this, &LabelExportScreen::exportLabels);
    connect(ui->Picture2, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral(
            "This will export your customer list as a comma delimited text file. Use Word's Mailing Label "
            "Wizard to create labels (it will import the full database) or use Avery's Mail label wizard."));
    });
}

LabelExportScreen::~LabelExportScreen() = default;

QTableView* LabelExportScreen::labelGrid() const {
    return ui->dgexport;
}

void LabelExportScreen::load() {
    // On success the first cell becomes current; an empty result leaves no current cell.
    if (Result<void> read = m_rows->setQuery(MailingLabels::rows()); !read)
        app().prompts().inform(read.error());
    else if (m_rows->rowCount() > 0)
        ui->dgexport->setCurrentIndex(m_rows->index(0, 0));
}

void LabelExportScreen::exportLabels() {
    const std::optional<QString> path = app().prompts().saveOver(
        {.caption = QStringLiteral("Export to CSV"),
         .directory = QDir(ProgramFolder::path()).filePath(QStringLiteral("Customers Database")),
         .filter = QStringLiteral("Excel Import File (*.csv)")});
    // A cancelled dialog writes nothing; a successful export shows nothing, and only a failure's
    // error text is shown.
    if (!path)
        return;
    if (Result<qint64> written = MailingLabels::exportTo(*path); !written)
        app().prompts().inform(written.error());
}

} // namespace braidmere
