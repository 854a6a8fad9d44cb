#pragma once

#include "core/Prompts.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/ReportRenderer.h"

#include <QDialog>

class QLabel;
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
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    ReportWindow(ReportDefinition definition, ReportData rows, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Shows a report modal (through Prompts) or modeless, maximised when its definition says so. False
    // when the data has no rows and the caller chose to refuse or to be told; true otherwise.
    static bool showReport(ReportDefinition definition, ReportData rows,
                           const ReportShowOptions& options = {});
    // The same for the layout and rows a screen's rules made: when either failed, the failure is said (the
    // rows' first) as the options say, nothing is shown, and false is returned.
    static bool showReport(Result<ReportDefinition> definition, Result<ReportData> rows,
                           const ReportShowOptions& options = {});

    int pageCount();
    const ReportDefinition& definition() const { return m_definition; }

    // Sends the report to a target (a printer or a PDF file), laid out in the target's orientation.
    Result<void> printTo(const PrintTarget& target);

private:
    void print();
    void savePdf();
    void goToPage(int page);
    void updatePageLabel();

    ReportDefinition m_definition;
    ReportData m_data;
    ReportRenderer m_renderer;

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
    ReportPreview* preview;
};

} // namespace braidmere
