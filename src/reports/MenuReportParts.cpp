/*
 * Holds helpers shared by the menu report layouts: Arial and Verdana font builders,
 * addPageBlock(), which appends the page information labels in one of three forms, and addPair(),
 * which appends a caption and places its value field after it. Both adders append to the caller's
 * item vector and never clear it.
 */
#include "reports/MenuReportParts.h"

namespace braidmere::menureports {

using namespace rpt;

ReportFont arial(double size, bool bold, bool italic) {
    return {.family = QStringLiteral("Arial"), .size = size, .bold = bold, .italic = italic};
}

ReportFont verdana(double size, bool bold, bool italic) {
    return {.family = QStringLiteral("Verdana"), .size = size, .bold = bold, .italic = italic};
}

// The block has two rows, at `top` and 280 below it, each 260 high, so it spans 540 of
// kPageBlockHeight. `bold` matters only in forms A and B.
void addPageBlock(std::vector<ReportItem>& items, PageBlock form, bool bold, int top) {
    constexpr int kLine = 260;
    const int second = top + 280;
    if (form == PageBlock::C) {
        const Look caption{.font = arial(9.75, false, true)};
        const Look value{.font = arial(8.25, false, true)};
        items.push_back(label("Date:", {0, top, 700, kLine}, caption));
        items.push_back(label("%D", {720, top, 4000, kLine}, value));
        items.push_back(label("Page:", {0, second, 700, kLine}, caption));
        items.push_back(label("%p", {720, second, 1000, kLine}, value));
        return;
    }
    const Look page{.font = verdana(9.75, bold), .color = kDarkBlue};
    items.push_back(label("Pg#", {0, top, 1300, kLine}, page));
    items.push_back(label("%p", {1320, top, 900, kLine}, page));
    items.push_back(label("Total Pgs", {0, second, 1300, kLine}, page));
    items.push_back(label("%P", {1320, second, 900, kLine}, page));
    // Form A puts the long date at 2400. Form B ends its short date at 6800 + 2560 = 9360, which
    // is kPageWidth, right-aligned.
    if (form == PageBlock::A)
        items.push_back(label("%D", {2400, top, 4400, kLine}, {.font = verdana(9.75, bold)}));
    else
        items.push_back(label("%d", {6800, top, 2560, kLine}, {.align = Align::Right}));
}

// The value keeps its width, but its left, top, height, font and colour are overwritten. With left
// 0 and captionWidth 1200, the value starts at 1260.
void addPair(std::vector<ReportItem>& items, const char* caption, Field value, int left, int top,
             int captionWidth, const ReportFont& font, const QColor& color) {
    items.push_back(label(caption, {left, top, captionWidth, 260}, {.font = font, .color = color}));
    value.rect.left = left + captionWidth + 60;
    value.rect.top = top;
    value.rect.height = 260;
    value.font = font;
    value.color = color;
    items.push_back(std::move(value));
}

} // namespace braidmere::menureports
