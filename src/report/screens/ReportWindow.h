#pragma once

#include "core/Prompts.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/ReportRenderer.h"
#include "report/StreamedRows.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace braidmere {

class ReportPreview;

// What a report shows when its data has no rows.
enum class WhenEmpty {
    Show,   // the report, with its headers and footers
    Refuse, // the caller's message instead of the report
    Tell,   // nothing: the caller learns it from the result and decides
};

struct ReportShowOptions {
    bool modal = true;
    WhenEmpty whenEmpty = WhenEmpty::Show;
    MessageRequest emptyMessage = {}; // shown when whenEmpty is Refuse
    QWidget* owner = nullptr;
    // A report whose rows or layout could not be made: the failure as an unexpected error with this title
    // ("An unexpected error has occured: ..."); with none, its text alone in an OK box.
    QString failureTitle = {};
};

// The report window: a preview of the report's pages (painted as they come into view), zoom, printing
// to a print target chosen through Prompts, and saving as a PDF file. Its objectName is the report's given
// name and its caption the report's title.
//
// A report over a whole table comes as StreamedRows: the window opens on its first page and lays the rest
// out as the user pages or scrolls to it, a batch of rows at a time, one page ahead ("Page 1 of 6+" until
// the count is known); nothing is laid out while it waits. Last, a print or a PDF lays out what is left
// with a progress bar and Cancel, then a print or PDF paints page by page: a cancelled PDF leaves no file,
// a cancelled print job is withdrawn.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    ReportWindow(ReportDefinition definition, ReportData rows, QWidget* parent = nullptr);
    ReportWindow(ReportDefinition definition, StreamedRows rows, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Shows a report modal (through Prompts) or modeless, maximised when its definition says so. False
    // when the data has no rows and the caller chose to refuse or to be told; true otherwise.
    static bool showReport(ReportDefinition definition, ReportData rows,
                           const ReportShowOptions& options = {});
    // The same for the layout and rows a screen's rules made: when either failed, the failure is said (the
    // rows' first) as the options say, nothing is shown, and false is returned.
    static bool showReport(Result<ReportDefinition> definition, Result<ReportData> rows,
                           const ReportShowOptions& options = {});
    // The same for a report over a whole table, its rows read as it is laid out. Whether it has rows is
    // known from its first batch.
    static bool showStreamedReport(Result<ReportDefinition> definition, Result<StreamedRows> rows,
                                   const ReportShowOptions& options = {});

    // The number of pages (a streamed report is laid out to its end first).
    int pageCount();
    // The pages ready to show, and whether the report is laid out to its end.
    int pagesReady();
    bool laidOut();
    const ReportDefinition& definition() const { return m_definition; }

    // Sends the report to a target (a printer or a PDF file), laid out in the target's orientation, with
    // progress and Cancel. A cancel is a failure already said (Failure::said).
    Result<void> printTo(const PrintTarget& target);
    // Stops the print or PDF under way, as the Cancel button does.
    void cancel();

Q_SIGNALS:
    // A print or PDF under way: the pages painted of the pages in all; while a streamed report is still
    // laid out first, total is 0 and done the rows read.
    void progressed(int done, int total);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    static bool showWindow(std::unique_ptr<ReportWindow> window, const ReportShowOptions& options);
    void setUp();
    void print();
    void savePdf();
    void goToPage(int page);
    void updatePageLabel();
    // A streamed report laid out until that many pages are ready, or to its end; false on a read failure
    // (kept in m_layoutError).
    bool layOutTo(int pages);
    // The pages up to one past this page laid out, as the user comes to them; a failure is told.
    void layOutAhead(int page);
    // Last: the report laid out to its end, with progress and Cancel, and its last page shown.
    void goToLastPage();
    // The renderer laid out to its end, with progress; false when cancelled or failed (said).
    Result<void> layOutAll(ReportRenderer& renderer);
    // Runs a print or a PDF with the progress bar shown and the other buttons held.
    Result<void> withProgress(const std::function<Result<void>(const PaintProgress&)>& job);
    bool stepProgress(int done, int total);

    ReportDefinition m_definition;
    ReportData m_data;
    std::unique_ptr<StreamedRows> m_rows;
    std::unique_ptr<ReportRenderer> m_renderer;
    bool m_layoutFailed = false;
    QString m_layoutError;
    bool m_busy = false;
    bool m_cancelled = false;

    QPushButton* cmdPrint;
    QPushButton* cmdSavePdf;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QLabel* lblPage;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QPushButton* cmdZoomOut;
    QPushButton* cmdZoomIn;
    QPushButton* cmdClose;
    QProgressBar* barProgress;
    QPushButton* cmdCancel;
    ReportPreview* preview;
};

} // namespace braidmere
