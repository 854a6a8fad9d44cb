#include "report/screens/ReportWindow.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "platform/screens/PrintDevices.h"
#include "report/screens/ReportPreview.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

#include <memory>

namespace braidmere {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

ReportWindow::ReportWindow(ReportDefinition definition, ReportData rows, QWidget* parent)
    : QDialog(parent)
    , m_definition(std::move(definition))
    , m_data(std::move(rows))
    , m_renderer(m_definition, m_data) {
    setObjectName(m_definition.name);
    setWindowTitle(m_definition.title);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    cmdPrint = button(this, "cmdPrint", tr("&Print..."));
    cmdSavePdf = button(this, "cmdSavePdf", tr("Save as P&DF..."));
    cmdFirst = button(this, "cmdFirst", QStringLiteral("|<"));
    cmdPrevious = button(this, "cmdPrevious", QStringLiteral("<"));
    lblPage = new QLabel(this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    cmdNext = button(this, "cmdNext", QStringLiteral(">"));
    cmdLast = button(this, "cmdLast", QStringLiteral(">|"));
    cmdZoomOut = button(this, "cmdZoomOut", QStringLiteral("-"));
    cmdZoomIn = button(this, "cmdZoomIn", QStringLiteral("+"));
    cmdClose = button(this, "cmdClose", tr("&Close"));
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdZoomOut, cmdZoomIn})
        b->setMaximumWidth(40);

    preview = new ReportPreview(m_renderer, this);
    preview->setObjectName(QStringLiteral("preview"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(cmdPrint);
    bar->addWidget(cmdSavePdf);
    bar->addSpacing(16);
    bar->addWidget(cmdFirst);
    bar->addWidget(cmdPrevious);
    bar->addWidget(lblPage);
    bar->addWidget(cmdNext);
    bar->addWidget(cmdLast);
    bar->addSpacing(16);
    bar->addWidget(cmdZoomOut);
    bar->addWidget(cmdZoomIn);
    bar->addStretch();
    bar->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(preview, 1);
    resize(900, 700);

    connect(preview, &ReportPreview::currentPageChanged, this, &ReportWindow::updatePageLabel);
    connect(preview, &ReportPreview::valueRefused, this,
            [this](const QString& error) { app().prompts().inform(error, m_definition.title); });
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::print);
    connect(cmdSavePdf, &QPushButton::clicked, this, &ReportWindow::savePdf);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { goToPage(1); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { goToPage(preview->currentPage() - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { goToPage(preview->currentPage() + 1); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { goToPage(preview->pageCount()); });
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] { preview->zoomIn(); });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] { preview->zoomOut(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    updatePageLabel();
}

ReportWindow::~ReportWindow() = default;

bool ReportWindow::showReport(ReportDefinition definition, ReportData rows,
                              const ReportShowOptions& options) {
    if (rows.isEmpty()) {
        switch (options.whenEmpty) {
        case WhenEmpty::Show:
            break;
        case WhenEmpty::Refuse:
            app().prompts().message(options.emptyMessage);
            return false;
        case WhenEmpty::Tell:
            return false;
        }
    }
    auto window = std::make_unique<ReportWindow>(std::move(definition), std::move(rows), options.owner);
    if (window->definition().maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    if (options.modal) {
        app().prompts().exec(*window);
        return true;
    }
    ReportWindow* shown = window.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->show();
    return true;
}

bool ReportWindow::showReport(Result<ReportDefinition> definition, Result<ReportData> rows,
                              const ReportShowOptions& options) {
    if (!rows || !definition) {
        const QString failure = !rows ? rows.error() : definition.error();
        if (options.failureTitle.isEmpty())
            app().prompts().inform(failure);
        else
            app().prompts().unexpectedError(failure, options.failureTitle);
        return false;
    }
    return showReport(std::move(definition).value(), std::move(rows).value(), options);
}

int ReportWindow::pageCount() {
    return m_renderer.pageCount();
}

void ReportWindow::goToPage(int page) {
    preview->setCurrentPage(page);
    updatePageLabel();
}

void ReportWindow::updatePageLabel() {
    lblPage->setText(tr("Page %1 of %2").arg(preview->currentPage()).arg(preview->pageCount()));
}

Result<void> ReportWindow::printTo(const PrintTarget& target) {
    ReportDefinition definition = m_definition;
    definition.orientation = target.orientation;
    ReportRenderer renderer(definition, m_data);
    const std::unique_ptr<QPrinter> printer = createPrinter(target);
    return renderer.paint(*printer, target.fromPage, target.toPage);
}

void ReportWindow::print() {
    PrintRequest request;
    request.title = m_definition.title;
    request.orientation = m_definition.orientation;
    request.pageCount = m_renderer.pageCount();
    const std::optional<PrintTarget> target = app().prompts().print(request);
    if (!target)
        return;
    if (!printTo(*target))
        app().prompts().message(
            {.text = QStringLiteral("A printing error has occurred. You may not have a Printer installed.")});
}

void ReportWindow::savePdf() {
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.caption = tr("Save as PDF");
    QString name = m_definition.title.isEmpty() ? m_definition.name : m_definition.title;
    // Characters a file name cannot hold on every system.
    for (QChar& c : name) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    }
    name = name.trimmed() + QStringLiteral(".pdf");
    request.directory = ProgramFolder::file(name);
    request.filter = tr("PDF Files (*.pdf)");
    std::optional<QString> path = app().prompts().file(request);
    if (!path || path->isEmpty())
        return;
    if (QFileInfo(*path).suffix().isEmpty())
        *path += QStringLiteral(".pdf");
    if (!writeReportPdf(m_definition, m_data, *path))
        app().prompts().message(
            {.text = tr("The file %1 could not be written.").arg(*path), .icon = PromptIcon::Critical});
}

} // namespace braidmere
