#include "report/screens/ReportWindow.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "platform/screens/PrintDevices.h"
#include "report/screens/ReportPreview.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>

#include <climits>
#include <memory>

namespace braidmere {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A streamed report is laid out as far as the user looks, a batch of rows at a time: before the window
// opens its first page and the one after, then as pages come into view, always one page ahead, so that
// Next and scrolling find their page ready. Nothing is laid out while the window waits: a report over a
// whole table would keep the program busy for minutes. Last, a print and a PDF lay it out to its end,
// with progress and Cancel.
constexpr qint64 kLayoutBatchRows = 256;
constexpr int kPagesAhead = 1;

// Says why a report could not be shown: as the screen's unexpected error when it gave a title, else in an
// OK box.
void sayReportFailure(const QString& failure, const ReportShowOptions& options) {
    if (options.failureTitle.isEmpty())
        app().prompts().inform(failure);
    else
        app().prompts().unexpectedError(failure, options.failureTitle);
}

// Whether a report without rows is shown; when not, the caller's message is said first if it refuses.
bool showsWhenEmpty(const ReportShowOptions& options) {
    switch (options.whenEmpty) {
    case WhenEmpty::Show:
        return true;
    case WhenEmpty::Refuse:
        app().prompts().message(options.emptyMessage);
        return false;
    case WhenEmpty::Tell:
        return false;
    }
    return false;
}

} // namespace

ReportWindow::ReportWindow(ReportDefinition definition, ReportData rows, QWidget* parent)
    : QDialog(parent)
    , m_definition(std::move(definition))
    , m_data(std::move(rows)) {
    m_renderer = std::make_unique<ReportRenderer>(m_definition, m_data);
    setUp();
}

ReportWindow::ReportWindow(ReportDefinition definition, StreamedRows rows, QWidget* parent)
    : QDialog(parent)
    , m_definition(std::move(definition))
    , m_rows(std::make_unique<StreamedRows>(std::move(rows))) {
    m_renderer = std::make_unique<ReportRenderer>(m_definition, *m_rows);
    // The first page and the one after are laid out before the window shows.
    layOutTo(1 + kPagesAhead);
    setUp();
}

void ReportWindow::setUp() {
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

    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setVisible(false);
    cmdCancel = button(this, "cmdCancel", tr("Cancel"));
    cmdCancel->setVisible(false);

    preview = new ReportPreview(*m_renderer, this);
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
    bar->addWidget(barProgress);
    bar->addWidget(cmdCancel);
    bar->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(preview, 1);
    resize(900, 700);

    connect(preview, &ReportPreview::currentPageChanged, this, [this](int page) {
        layOutAhead(page);
        updatePageLabel();
    });
    connect(preview, &ReportPreview::valueRefused, this,
            [this](const QString& error) { app().prompts().inform(error, m_definition.title); });
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::print);
    connect(cmdSavePdf, &QPushButton::clicked, this, &ReportWindow::savePdf);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { goToPage(1); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { goToPage(preview->currentPage() - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        layOutAhead(preview->currentPage() + 1);
        goToPage(preview->currentPage() + 1);
    });
    connect(cmdLast, &QPushButton::clicked, this, &ReportWindow::goToLastPage);
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] { preview->zoomIn(); });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] { preview->zoomOut(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCancel, &QPushButton::clicked, this, &ReportWindow::cancel);
    updatePageLabel();
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::closeEvent(QCloseEvent* event) {
    // Closing while a print runs stops the print first; the window closes when it has.
    if (m_busy) {
        m_cancelled = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ReportWindow::reject() {
    if (m_busy) {
        m_cancelled = true;
        return;
    }
    QDialog::reject();
}

bool ReportWindow::showReport(ReportDefinition definition, ReportData rows,
                              const ReportShowOptions& options) {
    if (rows.isEmpty() && !showsWhenEmpty(options))
        return false;
    return showWindow(std::make_unique<ReportWindow>(std::move(definition), std::move(rows), options.owner),
                      options);
}

bool ReportWindow::showWindow(std::unique_ptr<ReportWindow> window, const ReportShowOptions& options) {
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
        sayReportFailure(!rows ? rows.error() : definition.error(), options);
        return false;
    }
    return showReport(std::move(definition).value(), std::move(rows).value(), options);
}

bool ReportWindow::showStreamedReport(Result<ReportDefinition> definition, Result<StreamedRows> rows,
                                      const ReportShowOptions& options) {
    if (!rows || !definition) {
        sayReportFailure(!rows ? rows.error() : definition.error(), options);
        return false;
    }
    auto window =
        std::make_unique<ReportWindow>(std::move(definition).value(), std::move(rows).value(), options.owner);
    if (window->m_layoutFailed) {
        sayReportFailure(window->m_layoutError, options);
        return false;
    }
    if (window->m_renderer->laidOut() && window->m_renderer->rowsLaidOut() == 0 && !showsWhenEmpty(options))
        return false;
    return showWindow(std::move(window), options);
}

int ReportWindow::pageCount() {
    const int pages = m_renderer->pageCount();
    preview->pagesChanged();
    updatePageLabel();
    return pages;
}

int ReportWindow::pagesReady() {
    return m_renderer->pagesReady();
}

bool ReportWindow::laidOut() {
    return m_renderer->laidOut();
}

bool ReportWindow::layOutTo(int pages) {
    while (!m_layoutFailed && !m_renderer->laidOut() && m_renderer->pagesReady() < pages) {
        const Result<bool> more = m_renderer->layOutMore(kLayoutBatchRows);
        if (!more) {
            m_layoutFailed = true;
            m_layoutError = more.error();
            return false;
        }
    }
    return !m_layoutFailed;
}

void ReportWindow::layOutAhead(int page) {
    if (m_busy || m_layoutFailed || m_renderer->laidOut() || m_renderer->pagesReady() >= page + kPagesAhead)
        return; // a print lays out what is left itself
    if (!layOutTo(page + kPagesAhead))
        app().prompts().inform(m_layoutError, m_definition.title);
    preview->pagesChanged();
}

void ReportWindow::goToLastPage() {
    if (!m_renderer->laidOut() && !m_layoutFailed) {
        const Result<void> whole =
            withProgress([this](const PaintProgress&) { return layOutAll(*m_renderer); });
        if (!whole) {
            if (!whole.failure().said)
                app().prompts().inform(whole.error(), m_definition.title);
            return; // cancelled: the pages laid out so far stay
        }
    }
    goToPage(preview->pageCount());
}

void ReportWindow::goToPage(int page) {
    preview->setCurrentPage(page);
    updatePageLabel();
}

void ReportWindow::updatePageLabel() {
    lblPage->setText(tr("Page %1 of %2").arg(preview->currentPage()).arg(m_renderer->pageCountText()));
}

void ReportWindow::cancel() {
    m_cancelled = true;
}

bool ReportWindow::stepProgress(int done, int total) {
    if (total > 0) {
        barProgress->setRange(0, total);
        barProgress->setValue(done);
        barProgress->setFormat(tr("Page %1 of %2").arg(done).arg(total));
    } else {
        barProgress->setRange(0, 0); // the count is not known until the last row is read
        barProgress->setFormat(tr("%1 rows").arg(done));
    }
    Q_EMIT progressed(done, total);
    // Cancel, and the window's repaint, are taken between pages.
    QCoreApplication::processEvents();
    return !m_cancelled;
}

Result<void> ReportWindow::layOutAll(ReportRenderer& renderer) {
    while (!renderer.laidOut()) {
        const Result<bool> more = renderer.layOutMore(ReportRenderer::kStreamBatchRows);
        if (!more)
            return Failure{more.error()};
        if (&renderer == m_renderer.get())
            preview->pagesChanged();
        if (!stepProgress(int(std::min<qint64>(renderer.rowsLaidOut(), INT_MAX)), 0))
            return alreadySaid(tr("The report was cancelled."));
    }
    if (&renderer == m_renderer.get()) {
        preview->pagesChanged();
        updatePageLabel();
    }
    return success();
}

Result<void> ReportWindow::withProgress(const std::function<Result<void>(const PaintProgress&)>& job) {
    if (m_busy)
        return alreadySaid();
    m_busy = true;
    m_cancelled = false;
    const QList<QPushButton*> held{cmdPrint, cmdSavePdf, cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdClose};
    for (QPushButton* b : held)
        b->setEnabled(false);
    barProgress->setRange(0, 0);
    barProgress->setValue(0);
    barProgress->setVisible(true);
    cmdCancel->setVisible(true);
    PaintProgress progress;
    progress.step = [this](int done, int total) { return stepProgress(done, total); };
    const Result<void> done = job(progress);
    barProgress->setVisible(false);
    cmdCancel->setVisible(false);
    for (QPushButton* b : held)
        b->setEnabled(true);
    m_busy = false;
    return done;
}

Result<void> ReportWindow::printTo(const PrintTarget& target) {
    return withProgress([&](PaintProgress progress) -> Result<void> {
        ReportDefinition definition = m_definition;
        definition.orientation = target.orientation;
        // Another orientation is another layout: a streamed report reads its rows again for it.
        std::unique_ptr<ReportRenderer> turned;
        ReportRenderer* renderer = m_renderer.get();
        if (definition.orientation != m_definition.orientation) {
            if (Result<void> whole = layOutAll(*m_renderer); !whole)
                return whole; // its pass holds the rows' read until it ends
            turned = m_rows ? std::make_unique<ReportRenderer>(definition, *m_rows)
                            : std::make_unique<ReportRenderer>(definition, m_data);
            renderer = turned.get();
        }
        if (Result<void> whole = layOutAll(*renderer); !whole)
            return whole;
        if (!target.isPdf()) {
            const std::unique_ptr<QPrinter> printer = createPrinter(target);
            QPrinter* job = printer.get();
            progress.abort = [job] { job->abort(); };
            return renderer->paint(*printer, target.fromPage, target.toPage, progress);
        }
        // A PDF is written beside its file and takes its name only when whole: a cancelled or failed one
        // leaves no part of a file, and an older file of that name as it was.
        const QFileInfo file(target.pdfPath);
        QTemporaryFile part(file.absoluteDir().filePath(QStringLiteral("report-XXXXXX.pdf")));
        if (!part.open())
            return Failure{tr("The file %1 could not be written.").arg(target.pdfPath)};
        part.close();
        PrintTarget partTarget = target;
        partTarget.pdfPath = part.fileName();
        {
            const std::unique_ptr<QPrinter> printer = createPrinter(partTarget);
            if (Result<void> painted = renderer->paint(*printer, target.fromPage, target.toPage, progress);
                !painted)
                return painted;
        }
        QFile::remove(target.pdfPath);
        if (!QFile::rename(partTarget.pdfPath, target.pdfPath))
            return Failure{tr("The file %1 could not be written.").arg(target.pdfPath)};
        return success();
    });
}

void ReportWindow::print() {
    PrintRequest request;
    request.title = m_definition.title;
    request.orientation = m_definition.orientation;
    // A streamed report's count is known once it is laid out; until then no page range is offered.
    request.pageCount = m_renderer->laidOut() ? m_renderer->pageCount() : 0;
    const std::optional<PrintTarget> target = app().prompts().print(request);
    if (!target)
        return;
    const Result<void> printed = printTo(*target);
    if (!printed && printed.failure().said)
        return; // cancelled: a PDF left no file, a print job was withdrawn
    if (!printed)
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
    const Result<void> written = withProgress([&](const PaintProgress& progress) -> Result<void> {
        if (Result<void> whole = layOutAll(*m_renderer); !whole)
            return whole;
        return writeReportPdf(*m_renderer, *path, progress);
    });
    if (!written && !written.failure().said)
        app().prompts().message(
            {.text = tr("The file %1 could not be written.").arg(*path), .icon = PromptIcon::Critical});
}

} // namespace braidmere
