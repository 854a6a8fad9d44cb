#pragma once

#include "report/ReportDefinition.h"

// The items every report places most, made in one line each: a value box bound to the field of its own name,
// the same formatted as money, a fixed caption and a bold heading. What differs from the plain item is given
// by name:
//
//   field("OrderDate", {1400, 0, 1500, 240}, {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}),
//   money("PaymentPkgAmt", {3400, 0, 2400, 240}, {.align = Align::Center}),
//   heading("Ticket #", {0, 710, 1300, 240}),
namespace braidmere::rpt {

// How an item looks where it differs from the plain one.
struct Look {
    QString name = {}; // the item's own name; a field's is its field's, a caption's none
    ValueFormat format = {};
    ReportFont font = {};
    QColor color = Qt::black;
    Align align = Align::Left;
    bool border = false;
    bool grows = false;
    bool visible = true;
};

// A value box showing the field of that name.
Field field(const char* name, TwipRect rect, Look look = {});
// A value box showing the field as money ("$1,234.50", the "$"#,##0.00 format).
Field money(const char* name, TwipRect rect, Look look = {});
// A fixed caption.
Label label(const char* caption, TwipRect rect, Look look = {});
Label label(const QString& caption, TwipRect rect, Look look = {});
// A bold caption: a column's heading.
Label heading(const char* caption, TwipRect rect, Look look = {});
Label heading(const QString& caption, TwipRect rect, Look look = {});

} // namespace braidmere::rpt
