/*
 * Dialog that shows every appointment in a read-only grid and exports them all to a CSV file. A
 * RecordFrame with its buttons hidden supplies the rows and the status box. The rows appear only
 * when load() is called. "Export to CSV" asks for a file and hands the path to ExportAppointments,
 * which writes the whole table whatever the grid shows.
 */
#include "appointments/tools/screens/AppointmentExportScreen.h"

#include "appointments/tools/AppointmentExport.h"
#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

AppointmentExportScreen::AppointmentExportScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Export Appointments to CSV or Comma Separated Values File"));

    RecordChoices choices;
    choices.showButtons = false;
    // The frame reads tbl_Appointments keyed by Index, ordered by Date, and fetches only the five
    // columns the grid shows.
    m_frame = new RecordFrame(
        *this,
        {.table = QStringLiteral("tbl_Appointments"),
         .key = QStringLiteral("Index"),
         .columns = {QStringLiteral("Customer"), QStringLiteral("Task"), QStringLiteral("StartTime"),
                     QStringLiteral("Date"), QStringLiteral("Length")},
         .order = {{QStringLiteral("Date")}}},
        std::move(choices));
    dgexport = named<QTableView>(this, QStringLiteral("dgexport"));
    // The first list gives the columns and the second gives their headings, matched by position.
    // This is how Task appears as "Service".
    m_frame->bindGrid(*dgexport,
                      {QStringLiteral("Customer"), QStringLiteral("Task"), QStringLiteral("StartTime"),
                       QStringLiteral("Date"), QStringLiteral("Length")},
                      {QStringLiteral("Customer"), QStringLiteral("Service"), QStringLiteral("StartTime"),
                       QStringLiteral("Date"), QStringLiteral("Length")});

    cmdExport = namedButton(this, QStringLiteral("cmdExport"), QStringLiteral("Export to CSV"));
    Picture2 = named<QToolButton>(this, QStringLiteral("Picture2"));
    Picture2->setText(QStringLiteral("?"));
    Picture2->setToolTip(QStringLiteral("Click ? for quick tip."));
    connect(cmdExport, &QPushButton::clicked, this, &AppointmentExportScreen::exportAll);
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral(
            "This will export your appointments list as a comma delimited text file. If your handheld device "
            "allows you to import CSV files, then you should be able to import this file."));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdExport);
    buttons->addWidget(Picture2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dgexport, 1);
    layout->addWidget(m_frame->picStatBox);
    layout->addLayout(buttons);
}

// The constructor only sets up the frame; nothing is read until the host calls load.
void AppointmentExportScreen::load() {
    m_frame->load();
}

void AppointmentExportScreen::exportAll() {
    // The file dialog opens in the "Appointments Database" folder under the program folder. When
    // the dialog is cancelled it returns nothing, and the export is skipped.
    const std::optional<QString> path = app().prompts().saveOver(
        {.caption = QStringLiteral("Export to CSV"),
         .directory = QDir(ProgramFolder::path()).filePath(QStringLiteral("Appointments Database")),
         .filter = QStringLiteral("Excel Import File (*.csv)")});
    if (!path)
        return;
    // A successful export shows no message. Only a failure's text is shown to the user.
    if (Result<qint64> written = ExportAppointments(*path); !written)
        app().prompts().inform(written.error());
}

} // namespace braidmere
