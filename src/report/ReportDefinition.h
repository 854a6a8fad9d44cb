#pragma once

#include "core/PrintTarget.h"
#include "core/Result.h"
#include "core/ValueFormat.h"

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringView>

#include <variant>
#include <vector>

// A data report is written as one aggregate, filled by name:
//
//   using namespace braidmere::rpt;
//   ReportDefinition{
//       .name = "DataReport7A",
//       .title = "Employee Report",
//       .reportHeader = {.height = 585, .items = {
//           Shape{.rect = {288, 0, 5910, 435}, .fill = QColor(139, 170, 228)},
//           Label{.name = "Label18", .caption = "Employee Database Report", .rect = {2160, 144, 3165, 240},
//                 .font = {.size = 9.75, .bold = true}},
//       }},
//       .detail = {.height = 300, .items = {Field{.field = "LastName", .rect = {1440, 0, 4320, 240}}}},
//   };
//
// Positions and sizes are in twips (1440 to the inch) from the top left corner of the band, inside the
// page margins.
namespace braidmere {

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A font as the layouts name it. An empty family or a size of 0 takes the report's font; Arial, Times
// New Roman, Courier New, Verdana and MS Sans Serif print in the metric-compatible Liberation fonts.
struct ReportFont {
    QString family = {};
    double size = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The items a band holds. They live in their own namespace so that their short names stay free for
// the rest of the program; a definition file says `using namespace braidmere::rpt;`.
namespace rpt {

enum class Align { Left, Center, Right };

// Fixed text. "%p" prints the page number, "%P" the number of pages, "%d" today's date in the short form
// and "%D" in the long form.
struct Label {
    QString name = {};
    QString caption = {};
    TwipRect rect = {};
    ReportFont font = {};
    QColor color = Qt::black;
    QColor back = {}; // invalid: transparent
    Align align = Align::Left;
    bool border = false;
    bool grows = false; // wraps onto further lines and makes its band taller
    bool visible = true;
};

// The value of one field of the current row, looked up by name (case does not matter). A field the data
// does not have prints nothing.
struct Field {
    QString name = {};
    QString field = {};
    TwipRect rect = {};
    ValueFormat format = {};
    ReportFont font = {};
    QColor color = Qt::black;
    QColor back = {};
    Align align = Align::Left;
    bool border = false;
    bool grows = false;
    bool visible = true;
};

enum class Aggregate {
    Sum,         // the sum of the field (exact on money)
    Count,       // the number of rows (of the field's level; of the detail level without a field)
    CountValues, // the number of rows in which the field holds a value
};

// A sum or count over the rows of the band's scope: a group's rows in its header or footer, every row
// of the report elsewhere.
struct Function {
    QString name = {};
    QString field = {};
    Aggregate function = Aggregate::Sum;
    TwipRect rect = {};
    ValueFormat format = {};
    ReportFont font = {};
    QColor color = Qt::black;
    QColor back = {};
    Align align = Align::Left;
    bool border = false;
    bool visible = true;
};

// A line from the top left to the bottom right corner of its rectangle: a height of 0 is a rule.
struct Line {
    QString name = {};
    TwipRect rect = {};
    QColor color = Qt::black;
    int thickness = 15; // twips
    bool dashed = false;
    bool visible = true;
};

// A rectangle: filled (a band behind a card line) or only bordered (a frame around a card).
struct Shape {
    QString name = {};
    TwipRect rect = {};
    QColor fill = {}; // invalid: not filled
    bool border = false;
    QColor borderColor = Qt::black;
    int thickness = 15;
    bool dashed = false;
    bool visible = true;
};

// A picture stretched over its rectangle.
struct Picture {
    QString name = {};
    TwipRect rect = {};
    QImage image = {};
    bool visible = true;
};

} // namespace rpt

using ReportItem = std::variant<rpt::Label, rpt::Field, rpt::Function, rpt::Line, rpt::Shape, rpt::Picture>;

// A band. A height of 0, or a band made invisible, prints nothing.
struct ReportSection {
    QString name = {};
    int height = 0; // twips
    std::vector<ReportItem> items = {};
    bool visible = true;
    bool keepTogether = true; // start a new page rather than split the band, when it fits on one
    bool newPageBefore = false;
    bool newPageAfter = false;
};

// A group level: its header and footer print around the child rows of each row of its level.
struct ReportGroup {
    ReportSection header = {};
    ReportSection footer = {};
};

struct ReportMargins {
    int left = 1440;
    int top = 1440;
    int right = 1440;
    int bottom = 1440;
};

struct ReportDefinition {
    QString name = {};  // the given name: the window's objectName
    QString title = {}; // the window's caption
    bool maximized = false;
    QPageSize::PageSizeId paper = QPageSize::Letter;
    PageOrientation orientation = PageOrientation::Portrait;
    ReportMargins margins = {};
    ReportFont font = {.family = QStringLiteral("Arial"), .size = 8.25};

    ReportSection reportHeader = {};
    ReportSection pageHeader = {};
    std::vector<ReportGroup> groups = {}; // outermost first; one per level above the detail rows
    ReportSection detail = {};
    ReportSection pageFooter = {};
    ReportSection reportFooter = {};

    // Run-time changes, by the given names of items and bands. Each fails, naming the report and the
    // name, when no item (or band) of the kind has that name, so a caller's typo reaches the user.
    Result<void> setCaption(QStringView itemName, const QString& caption);
    Result<void> setDataField(QStringView itemName, const QString& field);
    Result<void> setItemVisible(QStringView itemName, bool visible);
    Result<void> setPicture(QStringView itemName, const QImage& image);
    ReportSection* section(QStringView sectionName);
    Result<void> setSectionVisible(QStringView sectionName, bool visible);

    // Every band in print order, for walking the design.
    std::vector<ReportSection*> sections();
};

} // namespace braidmere
