/*
 * Builds the report layouts for the customer lists: an email list, one card per customer, referral
 * counts, a "heard about us" summary and three yes/no flag lists. Each public function returns a
 * new ReportDefinition whose sections hold labels, fields, shapes, lines and functions placed by
 * rectangle. Two helpers in the anonymous namespace carry the shared parts: pageHeaderWith wraps
 * the common page block in a page header, and flagList builds all three flag lists from caption
 * and field pairs. None of the functions keeps state, so they can be called in any order and as
 * often as needed.
 */
#include "reports/CustomerListLayouts.h"

#include "core/ScreenNames.h"
#include "reports/MenuReportParts.h"

namespace braidmere::customerlayouts {

namespace {

using namespace rpt;
using namespace menureports;

// The page header is 80 taller than the page block it holds, which leaves a gap before the first
// detail line; bold is passed straight to addPageBlock.
ReportSection pageHeaderWith(PageBlock form, bool bold) {
    ReportSection header{.name = QStringLiteral("PageHeader"), .height = kPageBlockHeight + 80};
    addPageBlock(header.items, form, bold);
    return header;
}

// A yes/no column at the end of a list line: its caption and its field.
struct ListFlag {
    // These are literals from the calls at the end of the file: caption becomes a label, and field
    // names the column that is shown with the yes/no format.
    const char* caption;
    const char* field;
};

// "Customer:" with the title, first and last name, then each flag's caption and Yes or No, a flag a line.
ReportDefinition flagList(const QString& name, const char* windowTitle, const char* title,
                          std::initializer_list<ListFlag> flags) {
    // One bold 9.75 Arial look is shared by the customer line and by every flag line.
    const Look bold{.font = arial(9.75, true)};
    // The window title and the printed title are separate arguments because activeList and
    // activeAndSolicit share a window title but print different titles.
    ReportDefinition report{
        .name = name,
        .title = QString::fromLatin1(windowTitle),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 520,
                         .items = {label(title, {0, 0, kPageWidth, 420},
                                         {.font = arial(15.75, true), .color = kSteelBlue})}},
        .pageHeader = pageHeaderWith(PageBlock::A, false),
        .detail = {.name = QStringLiteral("Detail"),
                   .items = {label("Customer:", {0, 0, 1150, 260}, bold),
                             field("ContactTitle", {1200, 0, 700, 260}, bold),
                             field("ContactName", {1950, 0, 1800, 260}, bold),
                             field("CompanyName", {3800, 0, 2500, 260}, bold)}},
    };
    // The first flag sits on the customer's own line at top 0, right of CompanyName, which ends at
    // 3800 + 2500 = 6300. Each further flag goes 280 lower.
    int top = 0;
    for (const ListFlag& flag : flags) {
        report.detail.items.push_back(label(flag.caption, {6500, top, 1000, 260}, bold));
        // This copies the bold look and changes only its format, so the flag's caption label stays
        // unformatted.
        Look value = bold;
        value.format = fmt::yesNo;
        report.detail.items.push_back(field(flag.field, {7550, top, 800, 260}, value));
        top += 280;
    }
    // The detail height is the last flag line's top plus 280 (added in the loop) and 40 more. One
    // flag gives 280 + 40 = 320, and two flags give 560 + 40 = 600.
    report.detail.height = top + 40;
    return report;
}

} // namespace

// Email list: one 280-high line per row with company, contact and email, under a title and a
// second label in the report header.
ReportDefinition email() {
    // This list uses a smaller bold font (8.25) than the other reports in the file, and it is the
    // only one that passes bold = true to the page header.
    const Look bold{.font = arial(8.25, true)};
    return ReportDefinition{
        .name = screens::DTREmail,
        .title = QStringLiteral("E Mail List of All Existing Customers"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 680,
                         .items = {label("Customer Email List", {0, 0, 5000, 300},
                                         {.font = verdana(9.75, true), .color = kBlue}),
                                   label("%D", {0, 340, 5000, 260})}},
        .pageHeader = pageHeaderWith(PageBlock::A, true),
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 280,
                   .items = {field("CompanyName", {0, 0, 2700, 260}, bold),
                             field("ContactName", {2800, 0, 2400, 260}, bold),
                             field("Email", {5300, 0, 4060, 260}, bold)}},
    };
}

// One card per customer: a bordered frame around nine lines of caption and field pairs, a grey
// band behind the first line, and a dashed rule under the frame.
ReportDefinition customerCards() {
    const ReportFont font = arial(9.75, true);
    constexpr int kLine = 290;
    constexpr int kLeft = 120, kLeftCaption = 1500, kRight = 4700, kRightCaption = 1700;
    std::vector<ReportItem> card{
        Shape{.name = QStringLiteral("Frame"), .rect = {0, 0, kPageWidth, 9 * kLine + 120}, .border = true},
        Shape{.name = QStringLiteral("Band"), .rect = {15, 15, kPageWidth - 30, kLine}, .fill = kLightGrey},
    };
    // Only the field's width is set here; its left and top go to addPair separately, with the
    // caption width, the shared font and a colour that defaults to black.
    const auto pair = [&](int line, int left, int captionWidth, const char* caption, const char* column,
                          int width, const QColor& color = Qt::black) {
        addPair(card, caption, field(column, {0, 0, width, 0}), left, 60 + line * kLine, captionWidth, font,
                color);
    };
    pair(0, kLeft, kLeftCaption, "CustomerID:", "CustomerID", 3000, kDarkBlue);
    pair(0, kRight, kRightCaption, "Customer:", "CompanyName", 2800);
    pair(1, kLeft, kLeftCaption, "Contact:", "ContactName", 3000);
    pair(1, kRight, kRightCaption, "ContactTitle:", "ContactTitle", 2800);
    pair(2, kLeft, kLeftCaption, "Address:", "Address", 3000);
    pair(2, kRight, 700, "City:", "City", 1700);
    pair(2, 7300, 700, "State:", "Region", 1300);
    pair(3, kLeft, kLeftCaption, "PostalCode:", "PostalCode", 3000);
    pair(4, kLeft, kLeftCaption, "Phone:", "Phone", 3000);
    pair(4, kRight, kRightCaption, "Cell:", "Fax", 2800);
    pair(5, kLeft, kLeftCaption, "Email:", "Email", 7500);
    pair(6, kLeft, kLeftCaption, "Birthday:", "BirthdayReminder", 3000);
    pair(7, kLeft, kLeftCaption, "CreditCard#", "CreditCardNumber", 3000);
    pair(7, kRight, kRightCaption, "CardHolder", "CardHoldersName", 2800);
    pair(8, kLeft, kLeftCaption, "CC ExpDate:", "CreditCardExpDate", 3000);
    pair(8, kRight, 2100, "CreditCard Type:", "TypePayments", 2400);
    // The rule is 120 below the frame (2850 against 2730). The detail height of 2970 leaves
    // another 120 before the next card.
    card.push_back(
        Line{.name = QStringLiteral("Rule"), .rect = {0, 9 * kLine + 240, kPageWidth, 0}, .dashed = true});
    return ReportDefinition{
        .name = screens::DataReportCustomers,
        .title = QStringLiteral("Customers Database"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 400,
                         .items = {label("Customer Database", {0, 0, kPageWidth, 300},
                                         {.font = arial(9.75, true), .align = Align::Center})}},
        .pageHeader = pageHeaderWith(PageBlock::A, false),
        .detail = {.name = QStringLiteral("Detail"), .height = 9 * kLine + 360, .items = std::move(card)},
    };
}

// Referral counts: each row prints a "Referral Count" caption, then mode and cnt on the line
// below, with a rule at 620. The report footer places a Function named TotalCount over cnt beside
// its caption.
ReportDefinition referralCounts() {
    return ReportDefinition{
        .name = screens::DataReportCustomers5,
        .title = QStringLiteral("Referral Report Count"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 440,
                         .items = {label("Customer Referral Report", {0, 0, 6000, 340},
                                         {.font = arial(12, true)})}},
        .pageHeader = pageHeaderWith(PageBlock::A, false),
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 660,
                   .items = {label("Referral Count", {0, 0, 3000, 260}, {.font = arial(9.75, true)}),
                             field("mode", {0, 300, 2950, 260},
                                   {.font = arial(9.75, true, true), .color = kNavy}),
                             field("cnt", {3000, 300, 1500, 260}, {.font = arial(9)}),
                             Line{.name = QStringLiteral("Rule"), .rect = {0, 620, kPageWidth, 0}}}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"),
                         .height = 440,
                         .items = {label("Count of All Referrals", {0, 60, 2950, 340},
                                         {.font = arial(12, true)}),
                                   Function{.name = QStringLiteral("TotalCount"),
                                            .field = QStringLiteral("cnt"),
                                            .rect = {3000, 60, 1500, 340},
                                            .font = arial(12, true)}}},
    };
}

// "Heard about us" summary: a navy title, its own navy heading rows instead of pageHeaderWith, one
// line per mode with its count, and a grand total in the footer.
ReportDefinition heardAboutUs() {
    // The count column runs from 7360 to 9360. The "Count" heading, each row's cnt and the
    // GrandTotal function all use it right-aligned, so the numbers line up under the heading.
    constexpr int kCountLeft = 7360, kCountWidth = 2000;
    const Look heading{.font = arial(9.75, true, true), .color = kNavy};
    // The report header gets no height here; it is set below, once its page block has been placed.
    ReportDefinition report{
        .name = screens::rptheardabotus,
        .title = QStringLiteral("\"Heard About Us\" - Summary Report"),
        .maximized = true,
        .reportHeader =
            {.name = QStringLiteral("ReportHeader"),
             .items = {Line{.name = QStringLiteral("TopRule"), .rect = {0, 0, kPageWidth, 0}},
                       label("How You Heard About Us Summary", {0, 100, kPageWidth, 340},
                             {.font = arial(12, true, true), .color = kNavy, .align = Align::Center})}},
        .pageHeader =
            {.name = QStringLiteral("PageHeader"),
             .height = 420,
             .items = {Line{.name = QStringLiteral("HeadingsTop"),
                            .rect = {0, 20, kPageWidth, 0},
                            .color = kNavy},
                       label("How did you hear about us?", {0, 80, 5000, 260}, heading),
                       label("Count", {kCountLeft, 80, kCountWidth, 260},
                             {.font = arial(9.75, true, true), .color = kNavy, .align = Align::Right}),
                       Line{.name = QStringLiteral("HeadingsBottom"),
                            .rect = {0, 380, kPageWidth, 0},
                            .color = kNavy}}},
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 280,
                   .items = {field("mode", {0, 0, 6000, 260},
                                   {.font = arial(9, false, true), .color = kNavy}),
                             field("cnt", {kCountLeft, 0, kCountWidth, 260},
                                   {.font = arial(9), .align = Align::Right})}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"),
                         .height = 400,
                         .items = {Line{.name = QStringLiteral("TotalRule"), .rect = {0, 20, kPageWidth, 0}},
                                   label("Grand Total :", {4800, 80, 2400, 260},
                                         {.font = arial(9.75, true), .align = Align::Right}),
                                   Function{.name = QStringLiteral("GrandTotal"),
                                            .field = QStringLiteral("cnt"),
                                            .rect = {kCountLeft, 80, kCountWidth, 260},
                                            .align = Align::Right}}},
    };
    // The page information once, under the title on the first page.
    addPageBlock(report.reportHeader.items, PageBlock::A, false, 520);
    // The page block starts at 520, so the header's height is the block's top plus its height plus
    // a margin of 60.
    report.reportHeader.height = 520 + kPageBlockHeight + 60;
    return report;
}

// Solicit list: one flag on the customer's line, so each detail is 320 high.
ReportDefinition solicitList() {
    return flagList(screens::ActRptSolicit, "Solicit Report", "Solicit Report", {{"Solicit:", "Solicit"}});
}

// Active goes on the customer's line and Solicit 280 below it, which makes each detail 600 high.
ReportDefinition activeAndSolicit() {
    return flagList(screens::ActiveRPT, "Active Report", "Active & Solicit Report",
                    {{"Active:", "Active"}, {"Solicit:", "Solicit"}});
}

// Same window title as activeAndSolicit but a different printed title, with only the Active flag.
ReportDefinition activeList() {
    return flagList(screens::ActiveRPTOnly, "Active Report", "Active Report", {{"Active:", "Active"}});
}

} // namespace braidmere::customerlayouts
