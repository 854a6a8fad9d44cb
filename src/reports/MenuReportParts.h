#pragma once

#include "report/ReportDefinition.h"
#include "report/ReportItems.h"

#include <vector>

// What the layouts of the reports menu share: the block of page information at the top of their pages,
// their fonts and colours, and the caption-and-value pairs of their cards.
namespace braidmere::menureports {

// The printable width of a letter page inside one-inch margins, in twips.
constexpr int kPageWidth = 9360;

inline const QColor kBlue(0, 0, 192);
inline const QColor kDarkBlue(0, 0, 64);
inline const QColor kNavy(0, 0, 128);
inline const QColor kSteelBlue(55, 94, 136);
inline const QColor kRed(255, 0, 0);
inline const QColor kLightGrey(224, 224, 224);
inline const QColor kLightBlue(139, 170, 228);

ReportFont arial(double size, bool bold = false, bool italic = false);
ReportFont verdana(double size, bool bold = false, bool italic = false);

// The page information: "Pg#" and the page number over "Total Pgs" and the page count (dark blue, Verdana
// 9.75, bold or regular) with the long date beside them (A), or the short date further right in the report's
// font (B); or "Date:" with the long date over "Page:" with the page number, no count (C).
enum class PageBlock { A, B, C };
constexpr int kPageBlockHeight = 560;
void addPageBlock(std::vector<ReportItem>& items, PageBlock form, bool bold, int top = 0);

// A card line's pair: the caption at `left`, `captionWidth` wide, its value box after it (the box's own
// width kept), both in the card's font.
void addPair(std::vector<ReportItem>& items, const char* caption, rpt::Field value, int left, int top,
             int captionWidth, const ReportFont& font, const QColor& color = Qt::black);

} // namespace braidmere::menureports
