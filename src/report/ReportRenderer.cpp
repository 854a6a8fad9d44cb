#include "report/ReportRenderer.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "report/StreamedRows.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>

namespace braidmere {

namespace {

constexpr qreal kTwipsPerPoint = 20;
constexpr qreal kTwipsPerInch = 1440;

// ---- what a band paints, in twips from its top left corner ----

struct TextOp {
    QRectF rect;
    QString text;
    QFont font;
    QColor color;
    QColor back;
    rpt::Align align = rpt::Align::Left;
    bool border = false;
    bool wrap = false;
    bool pageCodes = false; // "%p" and "%P" are filled in when the page is painted
};

struct LineOp {
    QLineF line;
    QColor color;
    qreal thickness = 15;
    bool dashed = false;
};

struct ShapeOp {
    QRectF rect;
    QColor fill;
    bool border = false;
    QColor borderColor;
    qreal thickness = 15;
    bool dashed = false;
};

struct PictureOp {
    QRectF rect;
    QImage image;
};

using Op = std::variant<TextOp, LineOp, ShapeOp, PictureOp>;

struct Band {
    qreal height = 0;
    std::vector<Op> ops;
};

// ---- text ----

QString mappedFamily(const QString& family) {
    const QString key = family.trimmed().toLower();
    if (key == u"arial" || key == u"helvetica" || key == u"ms sans serif" || key == u"verdana" ||
        key == u"tahoma" || key == u"ms shell dlg" || key == u"ms shell dlg 2" || key.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (key == u"times new roman" || key == u"times")
        return QStringLiteral("Liberation Serif");
    if (key == u"courier new" || key == u"courier")
        return QStringLiteral("Liberation Mono");
    return family;
}

struct TextLines {
    QStringList lines;
    std::vector<qreal> widths;
    qreal ascent = 0;
    qreal height = 0;      // of one line
    qreal lineSpacing = 0; // from one line to the next
};

// The longest start of the text that fits the width: a box shows what fits, and what does not fit is
// not printed at all (not merely hidden, so that a reader of the file does not find it either).
QString fittingStart(const QString& text, const QFontMetricsF& metrics, qreal width) {
    if (metrics.horizontalAdvance(text) <= width + 0.5)
        return text; // the usual case: the box is wide enough
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= width + 0.5)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low);
}

// Breaks a text into the lines a box of that width shows. Line breaks in the text always break; long
// lines wrap at word boundaries only when asked, else they are cut at the box's edge. Layout and
// painting both call this, so they agree.
TextLines breakLines(const QString& text, const QFont& font, qreal width, bool wrap) {
    TextLines result;
    const QFontMetricsF metrics(font);
    result.ascent = metrics.ascent();
    result.height = metrics.height();
    result.lineSpacing = metrics.lineSpacing();
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& paragraph : normal.split(u'\n')) {
        const qreal advance = metrics.horizontalAdvance(paragraph);
        if (wrap && advance <= width + 0.5) {
            result.lines << paragraph;
            result.widths.push_back(advance);
            continue;
        }
        if (!wrap || paragraph.isEmpty()) {
            const QString shown = fittingStart(paragraph, metrics, width);
            result.lines << shown;
            result.widths.push_back(metrics.horizontalAdvance(shown));
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max<qreal>(width, 1));
            result.lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            result.widths.push_back(line.naturalTextWidth());
        }
        layout.endLayout();
    }
    return result;
}

// Whether the text is known to take one line of a box that wide: one line of printable Latin-1 letters
// (which every font holds, so no other font stands in with wider ones) no wider than that many of the
// font's widest letter.
bool fitsOneLine(const QString& text, qreal widest, qreal width) {
    if (widest <= 0 || text.size() * widest > width + 0.5)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x100);
    });
}

// Whether a box of that height shows more than one line of the font.
bool holdsSeveralLines(const QFont& font, qreal height) {
    const QFontMetricsF metrics(font);
    return height >= metrics.height() + metrics.lineSpacing() - 1;
}

qreal linesHeight(const TextLines& lines) {
    if (lines.lines.isEmpty())
        return 0;
    return lines.height + (lines.lines.size() - 1) * lines.lineSpacing;
}

// How many of the lines a box shows: the first always (even in a box too low for it), the others while
// they fit its height.
qsizetype shownLines(const TextLines& lines, const QRectF& rect) {
    qsizetype count = 0;
    for (qreal top = 0; count < lines.lines.size(); top += lines.lineSpacing, ++count) {
        if (count > 0 && top + lines.height > rect.height() + 1e-6)
            break;
    }
    return count;
}

// The page count is a number, or what is known of it while a streamed report is still laid out ("12+").
QString withPageCodes(QString text, int page, const QString& pages) {
    text.replace(QStringLiteral("%p"), QString::number(page));
    text.replace(QStringLiteral("%P"), pages);
    return text;
}

QString withDateCodes(QString text, QDate today) {
    text.replace(QStringLiteral("%d"), dates::toUs(today));
    text.replace(QStringLiteral("%D"), dates::toLong(today));
    return text;
}

// ---- data ----

struct Level {
    const ReportData* data = nullptr;
    qsizetype row = 0;
};
using Context = std::vector<Level>;

// The rows a function adds up: every row of the report, or the rows under one row of a group level.
struct Scope {
    const ReportData* data = nullptr;
    qsizetype row = -1; // -1: all rows of data
    int depth = 0;      // the level data is on
};

QVariant lookup(const Context& context, QStringView field) {
    for (auto it = context.rbegin(); it != context.rend(); ++it) {
        const int index = it->data->columnIndex(field);
        if (index >= 0)
            return it->data->row(it->row).value(index);
    }
    return {};
}

// For each level, from the top, a set of its rows that has its columns (all rows of a level share
// them); null below the deepest level the data has.
std::vector<const ReportData*> levelSamples(const ReportData& top, int depths) {
    std::vector<const ReportData*> samples{&top};
    std::vector<const ReportData*> level{&top};
    for (int depth = 1; depth < depths; ++depth) {
        std::vector<const ReportData*> below;
        const ReportData* sample = nullptr;
        for (const ReportData* data : level) {
            if (!data->hasChildLevel())
                continue;
            for (qsizetype r = 0; r < data->rowCount(); ++r) {
                const ReportData& children = data->children(r);
                below.push_back(&children);
                if (!sample && !children.columns().isEmpty())
                    sample = &children;
            }
        }
        samples.push_back(sample);
        level = std::move(below);
    }
    return samples;
}

// A sum that keeps its kind: amounts add as Money, counts as integers, other numbers as doubles. Amounts
// never mix with bare numbers, whose scale is unknown.
class Accumulator {
public:
    void add(const QVariant& value) {
        if (value.isNull())
            return;
        if (value.metaType() == QMetaType::fromType<Money>()) {
            m_money += value.value<Money>();
            m_hasMoney = true;
        } else if (value.metaType() == QMetaType::fromType<Percent>()) {
            m_double += value.value<Percent>().toDouble();
            m_hasDouble = true;
        } else if (value.metaType() == QMetaType::fromType<Quantity>()) {
            m_double += value.value<Quantity>().toDouble();
            m_hasDouble = true;
        } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            m_double += value.toDouble();
            m_hasDouble = true;
        } else if (value.typeId() == QMetaType::QString) {
            // Text that reads as an amount adds exactly; other text adds nothing.
            if (const auto money = Money::parse(value.toString())) {
                m_money += *money;
                m_hasMoney = true;
            }
        } else if (value.typeId() != QMetaType::QDate && value.typeId() != QMetaType::QDateTime) {
            // Zero is zero at any scale: the sum of a batch of rows that hold no amount adds nothing to
            // the amounts of the others.
            const qint64 number = value.toLongLong();
            if (number == 0)
                return;
            m_integer += number;
            m_hasInteger = true;
        }
    }
    // Nothing when amounts were mixed with bare numbers.
    std::optional<QVariant> result() const {
        if (m_hasMoney) {
            if (m_hasInteger || m_hasDouble)
                return std::nullopt;
            return QVariant::fromValue(m_money);
        }
        if (m_hasDouble)
            return QVariant(m_double + double(m_integer));
        return QVariant(m_integer);
    }

private:
    Money m_money;
    qint64 m_integer = 0;
    double m_double = 0;
    bool m_hasMoney = false;
    bool m_hasInteger = false;
    bool m_hasDouble = false;
};

bool holdsValue(const QVariant& value) {
    return !value.isNull() && !(value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

// ---- laying out ----

// A band as placed: which band of the design, for which rows. It is built again, item by item, when its
// page is painted, so that a laid-out report holds no more than where each band goes.
struct BandRef {
    const ReportSection* section = nullptr;
    Context context;
    Scope scope;
};

// A band, or the part of it that falls on one page.
struct Piece {
    qreal y = 0;        // where it starts on the page body
    qreal sliceTop = 0; // where in the band this part starts
    qreal height = 0;
    bool sliced = false;
    BandRef band;
};

struct Page {
    std::vector<Piece> pieces;
};

// Turns the bands of the design into what they paint for given rows: the values in their formats, sums
// and counts, boxes grown to their text.
class BandBuilder {
public:
    BandBuilder(const ReportDefinition& definition, const ReportData& data, QDate today)
        : m_definition(definition)
        , m_data(data)
        , m_today(today)
        , m_levels(levelSamples(data, int(definition.groups.size()) + 1)) {}

    Band build(const BandRef& band) const { return build(*band.section, band.context, band.scope, false); }
    // The band's height for those rows: its design height, or more when a box grows with its text. Only
    // the growing boxes are worked out.
    qreal height(const ReportSection& section, const Context& context) const;
    // The first value that could not be shown as its box asks; empty while every value could.
    const QString& error() const { return m_error; }
    // A streamed report's whole-report sums and counts, by design item: its rows are not held.
    void setTotals(const QHash<const void*, QVariant>* totals) { m_totals = totals; }
    // A function over the rows in scope (the rows of one batch, for a streamed report's totals).
    QVariant aggregate(const rpt::Function& function, const Scope& scope) const;
    void noteError(const QString& error) const {
        if (m_error.isEmpty())
            m_error = error;
    }

private:
    // The text of a value in a box's format; a refused value prints "#Error" and is remembered.
    QString shown(const Result<QString>& text) const {
        if (text)
            return text.value();
        if (m_error.isEmpty())
            m_error = text.error();
        return QStringLiteral("#Error");
    }
    Band build(const ReportSection& section, const Context& context, const Scope& scope,
               bool growingOnly) const;

    const ReportDefinition& m_definition;
    const ReportData& m_data;
    QDate m_today;
    std::vector<const ReportData*> m_levels; // a sample of each level's rows, for their columns
    struct Style {
        QFont font;
        bool wrap = false;
        qreal widest = 0; // the font's widest letter
        qreal lineHeight = 0;
        qreal lineSpacing = 0;
    };
    mutable QHash<const void*, Style> m_styles;          // by design item
    mutable QHash<const ReportSection*, bool> m_growing; // whether a band has a box that grows
    mutable QString m_error;
    const QHash<const void*, QVariant>* m_totals = nullptr;
};

// Places every band on its page. Only heights are worked out here; a band is built whole only when it
// must be cut over two pages.
class Paginator {
public:
    Paginator(const ReportDefinition& definition, const ReportData& data, const BandBuilder& builder,
              QSizeF body)
        : m_definition(definition)
        , m_data(data)
        , m_builder(builder)
        , m_body(body) {}

    std::vector<Page> run();
    // The same in steps, for rows that come a batch at a time: the first page (its headers seeing the
    // first rows), the rows of each batch, and the report footer with the last page footer.
    void begin(const Context& first);
    void walk(const ReportData& data, int depth, Context& context);
    void end();
    std::vector<Page>& pages() { return m_pages; }
    // The pages whose every band is placed.
    int pagesClosed() const { return std::max(0, int(m_pages.size()) - 1); }

private:
    bool prints(const ReportSection& section) const { return section.visible && section.height > 0; }
    void place(const ReportSection& section, const Context& context, const Scope& scope);
    static qreal safeCut(const Band& band, qreal from, qreal cut);
    void startPage(const Context& context);
    void finishPage();
    qreal footerReserve() const {
        return prints(m_definition.pageFooter) ? m_definition.pageFooter.height : 0;
    }

    const ReportDefinition& m_definition;
    const ReportData& m_data;
    const BandBuilder& m_builder;
    QSizeF m_body;
    std::vector<Page> m_pages;
    qreal m_y = 0;
    bool m_pageHasBody = false;
    bool m_breakPending = false;
    Context m_lastContext;
};

bool isGrowingText(const ReportItem& variant) {
    if (const auto* label = std::get_if<rpt::Label>(&variant))
        return label->grows && label->visible;
    if (const auto* field = std::get_if<rpt::Field>(&variant))
        return field->grows && field->visible;
    return false;
}

qreal BandBuilder::height(const ReportSection& section, const Context& context) const {
    auto growing = m_growing.find(&section);
    if (growing == m_growing.end())
        growing = m_growing.insert(&section,
                                   std::any_of(section.items.begin(), section.items.end(), isGrowingText));
    if (!*growing)
        return section.height;
    return build(section, context, {&m_data, -1, 0}, true).height;
}

Band BandBuilder::build(const ReportSection& section, const Context& context, const Scope& scope,
                        bool growingOnly) const {
    struct Item {
        Op op;
        QRectF rect; // design rectangle
        qreal growth = 0;
        bool grows = false;
        qreal offset = 0;
    };
    std::vector<Item> items;
    const auto textOp = [&](const auto& item, QString text, bool grows, bool pageCodes) {
        const QRectF rect(item.rect.left, item.rect.top, item.rect.width, item.rect.height);
        // Worked out once per item of the design, not once per row.
        auto style = m_styles.find(&item);
        if (style == m_styles.end()) {
            const QFont font = ReportRenderer::printFont(item.font, m_definition.font);
            const QFontMetricsF metrics(font);
            style = m_styles.insert(&item, {font, grows || holdsSeveralLines(font, rect.height()),
                                            metrics.maxWidth(), metrics.height(), metrics.lineSpacing()});
        }
        const QFont& font = style->font;
        TextOp op{rect,       std::move(text), font,        item.color, item.back,
                  item.align, item.border,     style->wrap, pageCodes};
        qreal growth = 0;
        if (grows) {
            // Grows by whole lines until the text fits its width. A short line of Latin-1 letters is
            // known to fit at the font's widest letter, without shaping it: most values of a growing
            // box are short.
            const qreal needed = fitsOneLine(op.text, style->widest, rect.width())
                                     ? style->lineHeight
                                     : linesHeight(breakLines(op.text, font, rect.width(), true));
            const qreal spacing = style->lineSpacing;
            if (needed > rect.height() && spacing > 0)
                growth = std::ceil((needed - rect.height()) / spacing - 1e-9) * spacing;
        }
        items.push_back({std::move(op), rect, growth, grows && growth > 0, 0});
    };

    for (const ReportItem& variant : section.items) {
        if (growingOnly && !isGrowingText(variant))
            continue;
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if (!item.visible)
                    return;
                const QRectF rect(item.rect.left, item.rect.top, item.rect.width, item.rect.height);
                if constexpr (std::is_same_v<T, rpt::Label>) {
                    const bool pageCodes = item.caption.contains(QStringLiteral("%p")) ||
                                           item.caption.contains(QStringLiteral("%P"));
                    textOp(item, withDateCodes(item.caption, m_today), item.grows, pageCodes);
                } else if constexpr (std::is_same_v<T, rpt::Field>) {
                    textOp(item, shown(formatValue(lookup(context, item.field), item.format)), item.grows,
                           false);
                } else if constexpr (std::is_same_v<T, rpt::Function>) {
                    textOp(item, shown(formatValue(aggregate(item, scope), item.format)), false, false);
                } else if constexpr (std::is_same_v<T, rpt::Line>) {
                    const QLineF line(rect.topLeft(), rect.bottomRight());
                    items.push_back({LineOp{line, item.color, qreal(item.thickness), item.dashed}, rect});
                } else if constexpr (std::is_same_v<T, rpt::Shape>) {
                    items.push_back({ShapeOp{rect, item.fill, item.border, item.borderColor,
                                             qreal(item.thickness), item.dashed},
                                     rect});
                } else if constexpr (std::is_same_v<T, rpt::Picture>) {
                    items.push_back({PictureOp{rect, item.image}, rect});
                }
            },
            variant);
    }

    // What stands below a grown box moves down with it; growth below growth adds up.
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return items[a].rect.top() < items[b].rect.top(); });
    qreal extra = 0;
    for (size_t i : order) {
        for (size_t g : order) {
            if (g != i && items[g].grows && items[g].rect.bottom() <= items[i].rect.top() + 1e-6)
                items[i].offset = std::max(items[i].offset, items[g].offset + items[g].growth);
        }
        if (items[i].grows)
            extra = std::max(extra, items[i].offset + items[i].growth);
    }

    Band band;
    band.height = section.height + extra;
    band.ops.reserve(items.size());
    for (Item& item : items) {
        std::visit(
            [&](auto& op) {
                using T = std::decay_t<decltype(op)>;
                if constexpr (std::is_same_v<T, LineOp>) {
                    op.line.translate(0, item.offset);
                } else {
                    op.rect.translate(0, item.offset);
                    if constexpr (std::is_same_v<T, TextOp>)
                        op.rect.setHeight(op.rect.height() + item.growth);
                }
            },
            item.op);
        band.ops.push_back(std::move(item.op));
    }
    return band;
}

QVariant BandBuilder::aggregate(const rpt::Function& function, const Scope& scope) const {
    if (m_totals && scope.data == &m_data && scope.row < 0)
        return m_totals->value(&function);
    if (!scope.data)
        return function.function == rpt::Aggregate::Sum ? QVariant() : QVariant(qint64(0));
    // The field is summed on the deepest level that has it, no deeper than the detail rows.
    const int detailDepth = int(m_definition.groups.size());
    int target = -1;
    bool rowsMissing = false; // a level without rows, whose columns are not known
    for (int depth = detailDepth; depth >= scope.depth && target < 0; --depth) {
        const ReportData* sample = m_levels[size_t(depth)];
        if (!sample) {
            rowsMissing = true;
            continue;
        }
        if (function.field.isEmpty() || sample->hasColumn(function.field))
            target = depth;
    }
    // Over no rows a sum is 0; a field that no level has sums to nothing, as its box shows nothing.
    if (target < 0)
        return rowsMissing || function.function != rpt::Aggregate::Sum ? QVariant(qint64(0)) : QVariant();

    Accumulator sum;
    qint64 count = 0;
    const std::function<void(const ReportData&, qsizetype, int)> visit = [&](const ReportData& data,
                                                                             qsizetype only, int depth) {
        const qsizetype first = only >= 0 ? only : 0;
        const qsizetype last = only >= 0 ? only + 1 : data.rowCount();
        if (depth < target) {
            for (qsizetype r = first; r < last; ++r)
                visit(data.children(r), -1, depth + 1);
            return;
        }
        const int index = data.columnIndex(function.field);
        for (qsizetype r = first; r < last; ++r) {
            const QVariant value = index >= 0 ? data.row(r).value(index) : QVariant();
            switch (function.function) {
            case rpt::Aggregate::Sum:
                sum.add(value);
                break;
            case rpt::Aggregate::Count:
                ++count;
                break;
            case rpt::Aggregate::CountValues:
                if (holdsValue(value))
                    ++count;
                break;
            }
        }
    };
    visit(*scope.data, scope.row, scope.depth);
    if (function.function != rpt::Aggregate::Sum)
        return QVariant(count);
    if (const auto total = sum.result())
        return *total;
    if (m_error.isEmpty())
        m_error = QStringLiteral("The sum of %1 adds amounts of money to bare numbers.").arg(function.field);
    return QVariant();
}

void Paginator::startPage(const Context& context) {
    m_pages.emplace_back();
    m_y = 0;
    m_pageHasBody = false;
    if (m_pages.size() == 1 && prints(m_definition.reportHeader)) {
        place(m_definition.reportHeader, context, {&m_data, -1, 0});
        if (m_pages.size() > 1)
            return; // the report header took pages of its own; they got their page headers
    }
    if (prints(m_definition.pageHeader)) {
        const qreal height = m_builder.height(m_definition.pageHeader, context);
        m_pages.back().pieces.push_back(
            {m_y, 0, height, false, {&m_definition.pageHeader, context, {&m_data, -1, 0}}});
        m_y += height;
    }
}

void Paginator::finishPage() {
    if (m_pages.empty() || !prints(m_definition.pageFooter))
        return;
    // Page footers keep their design height at the foot of the page.
    const qreal height = m_definition.pageFooter.height;
    m_pages.back().pieces.push_back({m_body.height() - height,
                                     0,
                                     height,
                                     true,
                                     {&m_definition.pageFooter, m_lastContext, {&m_data, -1, 0}}});
}

void Paginator::place(const ReportSection& section, const Context& context, const Scope& scope) {
    if (!prints(section))
        return;
    const qreal height = m_builder.height(section, context);
    const qreal limit = m_body.height() - footerReserve();
    const auto newPage = [&] {
        finishPage();
        startPage(context);
    };
    if ((m_breakPending || section.newPageBefore) && m_pageHasBody)
        newPage();
    m_breakPending = false;
    // A band that would not fit on a fresh page either starts where it is, rather than after an empty
    // rest of the page.
    const qreal freshRoom = limit - (prints(m_definition.pageHeader) ? m_definition.pageHeader.height : 0);
    if (section.keepTogether && m_pageHasBody && m_y + height > limit + 1e-6 && height <= freshRoom + 1e-6)
        newPage();
    // A band taller than what is left of an empty page goes on in slices, so that nothing is lost.
    const BandRef ref{&section, context, scope};
    std::optional<Band> built; // only when the band is cut: the cut passes between its lines
    qreal sliceTop = 0;
    qreal remaining = height;
    for (;;) {
        qreal room = limit - m_y;
        if (remaining <= room + 1e-6 || (room <= 0 && !m_pageHasBody)) {
            const bool sliced = sliceTop > 0;
            m_pages.back().pieces.push_back({m_y, sliceTop, remaining, sliced, ref});
            m_y += remaining;
            break;
        }
        if (room > 0) {
            if (!built)
                built = m_builder.build(ref);
            const qreal cut = safeCut(*built, sliceTop, sliceTop + room);
            m_pages.back().pieces.push_back({m_y, sliceTop, cut - sliceTop, true, ref});
            remaining -= cut - sliceTop;
            sliceTop = cut;
            m_pageHasBody = true;
        }
        m_lastContext = context;
        newPage();
    }
    m_pageHasBody = true;
    m_lastContext = context;
    if (section.newPageAfter)
        m_breakPending = true;
}

qreal Paginator::safeCut(const Band& band, qreal from, qreal cut) {
    // Every line of text of the band, so that the cut passes between lines rather than through one.
    std::vector<std::pair<qreal, qreal>> lines;
    for (const Op& op : band.ops) {
        if (const auto* text = std::get_if<TextOp>(&op)) {
            const TextLines broken = breakLines(text->text, text->font, text->rect.width(), text->wrap);
            const qsizetype shown = shownLines(broken, text->rect);
            for (qsizetype i = 0; i < shown; ++i) {
                const qreal top = text->rect.top() + i * broken.lineSpacing;
                lines.emplace_back(top, top + broken.height);
            }
        }
    }
    const qreal wanted = cut;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [top, bottom] : lines) {
            if (top < cut - 1e-6 && bottom > cut + 1e-6 && top > from + 1e-6) {
                cut = top;
                moved = true;
            }
        }
    }
    // A single line taller than the room left is cut where the page ends.
    return cut > from + 1e-6 ? cut : wanted;
}

void Paginator::walk(const ReportData& data, int depth, Context& context) {
    const int detailDepth = int(m_definition.groups.size());
    for (qsizetype r = 0; r < data.rowCount(); ++r) {
        context.push_back({&data, r});
        const Scope scope{&data, r, depth};
        if (depth < detailDepth) {
            const ReportGroup& group = m_definition.groups[size_t(depth)];
            place(group.header, context, scope);
            walk(data.children(r), depth + 1, context);
            place(group.footer, context, scope);
        } else {
            place(m_definition.detail, context, scope);
        }
        context.pop_back();
    }
}

void Paginator::begin(const Context& first) {
    m_lastContext = first;
    startPage(first);
}

void Paginator::end() {
    place(m_definition.reportFooter, m_lastContext, {&m_data, -1, 0});
    finishPage();
}

std::vector<Page> Paginator::run() {
    // The report header and the first page header see the first row of each level.
    Context first;
    for (const ReportData* level = &m_data; level && !level->isEmpty();
         level = level->hasChildLevel() ? &level->children(0) : nullptr)
        first.push_back({level, 0});
    begin(first);
    Context context;
    walk(m_data, 0, context);
    end();
    return std::move(m_pages);
}

// ---- painting ----

QPen linePen(const QColor& color, qreal thickness, bool dashed) {
    QPen pen(color, std::max<qreal>(thickness, 1));
    pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Paints a text box. A band cut over two pages paints on each page only the lines that start in its
// part (from..to, in the band), so that each line prints once.
void paintText(QPainter& painter, const TextOp& op, int page, const QString& pages, qreal from, qreal to) {
    if (op.back.isValid())
        painter.fillRect(op.rect, op.back);
    const QString text = op.pageCodes ? withPageCodes(op.text, page, pages) : op.text;
    if (!text.isEmpty()) {
        const TextLines lines = breakLines(text, op.font, op.rect.width(), op.wrap);
        const qsizetype shown = shownLines(lines, op.rect);
        painter.save();
        painter.setFont(op.font);
        painter.setPen(op.color);
        for (qsizetype i = 0; i < shown; ++i) {
            const qreal top = op.rect.top() + i * lines.lineSpacing;
            if (top < from - 1e-6 || top >= to - 1e-6)
                continue;
            qreal x = op.rect.left();
            if (op.align == rpt::Align::Right)
                x = op.rect.right() - lines.widths[size_t(i)];
            else if (op.align == rpt::Align::Center)
                x = op.rect.left() + (op.rect.width() - lines.widths[size_t(i)]) / 2;
            painter.drawText(QPointF(x, top + lines.ascent), lines.lines[i]);
        }
        painter.restore();
    }
    if (op.border) {
        painter.setPen(linePen(op.color, 15, false));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(op.rect);
    }
}

void paintOp(QPainter& painter, const Op& op, int page, const QString& pages, qreal from, qreal to) {
    std::visit(
        [&](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, TextOp>) {
                paintText(painter, item, page, pages, from, to);
            } else if constexpr (std::is_same_v<T, LineOp>) {
                painter.setPen(linePen(item.color, item.thickness, item.dashed));
                painter.drawLine(item.line);
            } else if constexpr (std::is_same_v<T, ShapeOp>) {
                if (item.fill.isValid())
                    painter.fillRect(item.rect, item.fill);
                if (item.border) {
                    painter.setPen(linePen(item.borderColor, item.thickness, item.dashed));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(item.rect);
                }
            } else if constexpr (std::is_same_v<T, PictureOp>) {
                if (!item.image.isNull())
                    painter.drawImage(item.rect, item.image);
            }
        },
        op);
}

} // namespace

// The bands of one page, built for painting, in the order of its pieces.
struct ReportRenderer::PageBands {
    std::vector<Piece> pieces;
    std::vector<Band> bands;
};

namespace {

// A band placed on a page of a streamed report: where it goes and which row it shows (counted from the
// page's first row) in a few bytes, so that the layout of millions of rows stays small.
struct StreamPiece {
    float y = 0;
    float sliceTop = 0;
    float height = 0;
    qint32 row = -1; // none
    quint8 section = 0;
    bool sliced = false;
};

// A page of a streamed report: the order key of the first row its bands show, and how many rows from it.
struct StreamPage {
    QVariantList firstKey;
    qint64 firstRow = -1;
    qint32 rows = 0;
    std::vector<StreamPiece> pieces;
};

// The sections a streamed report has, by their place in this list.
std::array<const ReportSection*, 5> streamSections(const ReportDefinition& d) {
    return {&d.reportHeader, &d.pageHeader, &d.detail, &d.pageFooter, &d.reportFooter};
}

constexpr int kStreamDetail = 2;

} // namespace

// The first pass of a streamed report, as far as it has come: two batches of rows (the one placed last,
// and the one before, whose last row the page footer that follows may still show), the pages placed so
// far, and the whole-report sums as they add up.
struct ReportRenderer::Stream {
    std::unique_ptr<Paginator> paginator;
    std::array<ReportData, 2> batches;
    std::array<qint64, 2> batchStart = {0, 0};
    std::array<QList<QVariantList>, 2> batchKeys;
    int current = 0;
    qint64 rowsRead = 0;
    bool started = false;
    bool done = false;
    std::vector<StreamPage> pages;
    size_t openPage = 0;                         // the first page that may still get bands
    std::vector<const rpt::Function*> functions; // over the whole report
    std::vector<Accumulator> sums;
    std::vector<bool> summed;
    QHash<const void*, QVariant> totals;
};

struct ReportRenderer::Layout {
    QPageLayout page;
    QSizeF body; // twips
    std::unique_ptr<BandBuilder> builder;
    std::vector<Page> pages;
    std::unique_ptr<Stream> stream;
    // The last pages built, most recent first: a preview paints the same few pages over and over.
    std::deque<std::pair<int, std::shared_ptr<const PageBands>>> built;
};

ReportRenderer::ReportRenderer(const ReportDefinition& definition, const ReportData& data)
    : m_definition(definition)
    , m_data(&data) {}

ReportRenderer::ReportRenderer(const ReportDefinition& definition, StreamedRows& rows)
    : m_definition(definition)
    , m_rows(&rows)
    , m_columns(std::make_unique<ReportData>(rows.columns())) {
    m_data = m_columns.get();
}

ReportRenderer::~ReportRenderer() = default;

void ReportRenderer::setToday(QDate today) {
    m_today = today;
    m_layout.reset();
}

QFont ReportRenderer::printFont(const ReportFont& font, const ReportFont& reportFont) {
    const QString family = !font.family.isEmpty() ? font.family : reportFont.family;
    const double size = font.size > 0 ? font.size : (reportFont.size > 0 ? reportFont.size : 8.25);
    QFont result(mappedFamily(family));
    // Sized in twips, the unit the whole layout works in; the painter scales twips to the device.
    result.setPixelSize(std::max(1, int(std::lround(size * kTwipsPerPoint))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::PreferOutline);
    return result;
}

QPageLayout ReportRenderer::pageLayout() const {
    const ReportMargins& m = m_definition.margins;
    return QPageLayout(QPageSize(m_definition.paper),
                       m_definition.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait,
                       QMarginsF(m.left, m.top, m.right, m.bottom) / kTwipsPerPoint, QPageLayout::Point);
}

ReportRenderer::Layout& ReportRenderer::layout() {
    if (!m_layout) {
        m_layout = std::make_unique<Layout>();
        m_layout->page = pageLayout();
        m_layout->body = m_layout->page.paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
        const QDate today = m_today.isValid() ? m_today : app().clock().today();
        m_layout->builder = std::make_unique<BandBuilder>(m_definition, *m_data, today);
        if (!m_rows) {
            m_layout->pages = Paginator(m_definition, *m_data, *m_layout->builder, m_layout->body).run();
        } else {
            auto stream = std::make_unique<Stream>();
            stream->paginator =
                std::make_unique<Paginator>(m_definition, *m_data, *m_layout->builder, m_layout->body);
            for (const ReportSection* section : streamSections(m_definition)) {
                if (section == &m_definition.detail)
                    continue;
                for (const ReportItem& item : section->items) {
                    if (const auto* function = std::get_if<rpt::Function>(&item))
                        stream->functions.push_back(function);
                }
            }
            stream->sums.resize(stream->functions.size());
            stream->summed.resize(stream->functions.size());
            m_layout->builder->setTotals(&stream->totals);
            m_layout->stream = std::move(stream);
        }
    }
    return *m_layout;
}

bool ReportRenderer::isStreamed() const {
    return m_rows != nullptr;
}

bool ReportRenderer::laidOut() {
    Layout& l = layout();
    return !l.stream || l.stream->done;
}

qint64 ReportRenderer::rowsLaidOut() {
    Layout& l = layout();
    return l.stream ? l.stream->rowsRead : m_data->rowCount();
}

Result<bool> ReportRenderer::layOutMore(qint64 rows) {
    Layout& l = layout();
    if (!l.stream || l.stream->done)
        return true;
    Stream& st = *l.stream;
    if (!st.started) {
        if (!m_definition.groups.empty())
            return Failure{
                QStringLiteral("The report %1 has groups: its rows cannot be read as it is laid out.")
                    .arg(m_definition.name)};
        if (Result<void> restarted = m_rows->restart(); !restarted)
            return Failure{restarted.error()};
    }
    const int slot = st.started ? 1 - st.current : 0;
    ReportData& batch = st.batches[size_t(slot)];
    batch = ReportData(m_data->columns());
    st.batchKeys[size_t(slot)].clear();
    const Result<bool> more = m_rows->next(std::max<qint64>(rows, 1), batch, st.batchKeys[size_t(slot)]);
    if (!more)
        return Failure{more.error()};
    st.batchStart[size_t(slot)] = st.rowsRead;
    st.rowsRead += batch.rowCount();
    st.current = slot;

    for (size_t i = 0; i < st.functions.size(); ++i) {
        const QVariant part = l.builder->aggregate(*st.functions[i], {&batch, -1, 0});
        if (!part.isNull()) {
            st.sums[i].add(part);
            st.summed[i] = true;
        }
    }
    if (!st.started) {
        // The report header and the first page header see the first row.
        Context first;
        if (!batch.isEmpty())
            first.push_back({&batch, 0});
        st.paginator->begin(first);
        st.started = true;
    }
    Context context;
    st.paginator->walk(batch, 0, context);
    if (!more.value()) {
        for (size_t i = 0; i < st.functions.size(); ++i) {
            QVariant total;
            if (st.summed[i]) {
                if (const auto sum = st.sums[i].result())
                    total = *sum;
                else
                    l.builder->noteError(
                        QStringLiteral("The sum of %1 adds amounts of money to bare numbers.")
                            .arg(st.functions[i]->field));
            }
            st.totals.insert(st.functions[i], total);
        }
        st.paginator->end();
        st.done = true;
        l.built.clear(); // pages shown before held no totals
    }
    keepPlaced();
    return st.done;
}

// Moves the bands placed since the last batch into the small form, and lets go of the rows they referred to.
void ReportRenderer::keepPlaced() {
    Stream& st = *m_layout->stream;
    const auto sections = streamSections(m_definition);
    std::vector<Page>& placed = st.paginator->pages();
    if (st.pages.size() < placed.size())
        st.pages.resize(placed.size());
    for (size_t p = st.openPage; p < placed.size(); ++p) {
        StreamPage& page = st.pages[p];
        for (const Piece& piece : placed[p].pieces) {
            StreamPiece kept{float(piece.y), float(piece.sliceTop), float(piece.height), -1, 0, piece.sliced};
            kept.section =
                quint8(std::find(sections.begin(), sections.end(), piece.band.section) - sections.begin());
            if (!piece.band.context.empty()) {
                const Level& level = piece.band.context.front();
                const size_t slot = level.data == &st.batches[0] ? 0 : 1;
                const qint64 ordinal = st.batchStart[slot] + level.row;
                if (page.firstRow < 0) {
                    page.firstRow = ordinal;
                    page.firstKey = st.batchKeys[slot].value(level.row);
                }
                // Bands are placed in the rows' order, so no band refers to a row before its page's first.
                kept.row = qint32(std::max<qint64>(ordinal - page.firstRow, 0));
                page.rows = std::max(page.rows, kept.row + 1);
            }
            page.pieces.push_back(kept);
        }
        placed[p].pieces = {};
    }
    st.openPage = placed.empty() ? 0 : placed.size() - 1;
}

int ReportRenderer::pageCount() {
    Layout& l = layout();
    if (!l.stream)
        return int(l.pages.size());
    while (!l.stream->done) {
        const Result<bool> more = layOutMore(kStreamBatchRows);
        if (!more) {
            l.builder->noteError(more.error());
            break;
        }
    }
    return int(l.stream->pages.size());
}

int ReportRenderer::pagesReady() {
    Layout& l = layout();
    if (!l.stream)
        return int(l.pages.size());
    if (l.stream->done)
        return int(l.stream->pages.size());
    return l.stream->started ? l.stream->paginator->pagesClosed() : 0;
}

QString ReportRenderer::pageCountText() {
    const int ready = pagesReady();
    return laidOut() ? QString::number(ready) : QString::number(ready) + u'+';
}

QSizeF ReportRenderer::bodySize() {
    return layout().body;
}

QString ReportRenderer::error() const {
    return m_layout ? m_layout->builder->error() : QString();
}

namespace {

constexpr size_t kBuiltPagesKept = 8;

} // namespace

std::shared_ptr<const ReportRenderer::PageBands> ReportRenderer::pageBands(int page) {
    Layout& l = layout();
    auto& built = l.built;
    for (auto it = built.begin(); it != built.end(); ++it) {
        if (it->first == page) {
            auto found = *it;
            built.erase(it);
            built.push_front(found);
            return found.second;
        }
    }
    auto bands = std::make_shared<PageBands>();
    // A streamed page's rows, read again from its first row's key; its bands are built while they stand.
    std::optional<ReportData> rows;
    if (!l.stream) {
        bands->pieces = l.pages[size_t(page - 1)].pieces;
    } else {
        const StreamPage& kept = l.stream->pages[size_t(page - 1)];
        rows.emplace(m_data->columns());
        if (kept.rows > 0) {
            Result<ReportData> read = m_rows->rowsFrom(kept.firstKey, kept.rows);
            if (!read)
                l.builder->noteError(read.error());
            else
                rows = std::move(read).value();
        }
        if (rows->rowCount() < kept.rows)
            l.builder->noteError(
                QStringLiteral("The rows of page %1 changed while the report was open.").arg(page));
        const auto sections = streamSections(m_definition);
        for (const StreamPiece& piece : kept.pieces) {
            Piece full{piece.y,
                       piece.sliceTop,
                       piece.height,
                       piece.sliced,
                       {sections[piece.section], {}, {m_data, -1, 0}}};
            if (piece.row >= 0 && piece.row < rows->rowCount()) {
                full.band.context.push_back({&*rows, piece.row});
                if (piece.section == kStreamDetail)
                    full.band.scope = {&*rows, piece.row, 0};
            }
            bands->pieces.push_back(std::move(full));
        }
    }
    for (const Piece& piece : bands->pieces)
        bands->bands.push_back(l.builder->build(piece.band));
    built.emplace_front(page, bands);
    if (built.size() > kBuiltPagesKept)
        built.pop_back();
    return bands;
}

void ReportRenderer::paintPage(QPainter& painter, int page) {
    const int ready = pagesReady();
    if (page < 1 || page > ready)
        return;
    const QString pages = pageCountText();
    const std::shared_ptr<const PageBands> bands = pageBands(page);
    const std::vector<Piece>& pieces = bands->pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        painter.save();
        qreal from = -1e9;
        qreal to = 1e9;
        if (piece.sliced) {
            painter.setClipRect(QRectF(-1e6, piece.y, 2e6, piece.height), Qt::IntersectClip);
            from = piece.sliceTop;
            to = piece.sliceTop + piece.height;
        }
        painter.translate(0, piece.y - piece.sliceTop);
        for (const Op& op : bands->bands[i].ops)
            paintOp(painter, op, page, pages, from, to);
        painter.restore();
    }
}

Result<void> ReportRenderer::paint(QPagedPaintDevice& device, int fromPage, int toPage,
                                   const PaintProgress& progress) {
    const int pages = pageCount();
    if (isStreamed() && !error().isEmpty())
        return Failure{error()}; // the rows could not be read to the end
    const int first = std::clamp(fromPage > 0 ? fromPage : 1, 1, pages);
    const int last = std::clamp(toPage > 0 ? toPage : pages, first, pages);
    // Every value of the pages is checked before any is painted, so that a printer gets a whole job
    // or none. Only the pages' heights were worked out before. A streamed report's pages are checked as
    // each is built (reading them all twice would double a long print); one that fails stops the job.
    if (!isStreamed()) {
        for (int number = first; number <= last && error().isEmpty(); ++number)
            pageBands(number);
        if (!error().isEmpty())
            return Failure{error()};
    }

    if (!device.setPageLayout(m_layout->page)) {
        // A device that refuses the margins still gets the paper and the orientation.
        device.setPageSize(m_layout->page.pageSize());
        device.setPageOrientation(m_layout->page.orientation());
    }
    QPainter painter;
    if (!painter.begin(&device))
        return Failure{QStringLiteral("The report could not be printed.")};
    const auto stop = [&](Failure failure) -> Result<void> {
        if (progress.abort)
            progress.abort();
        painter.end();
        return failure;
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scaleX = device.logicalDpiX() / kTwipsPerInch;
    const qreal scaleY = device.logicalDpiY() / kTwipsPerInch;
    for (int number = first; number <= last; ++number) {
        if (isStreamed()) {
            pageBands(number);
            if (!error().isEmpty())
                return stop(Failure{error()});
        }
        if (number > first && !device.newPage()) {
            painter.end();
            return Failure{QStringLiteral("The report could not be printed.")};
        }
        painter.save();
        painter.scale(scaleX, scaleY);
        paintPage(painter, number);
        painter.restore();
        if (progress.step && !progress.step(number - first + 1, last - first + 1))
            return stop(alreadySaid(QStringLiteral("The report was cancelled.")));
    }
    if (!painter.end())
        return Failure{QStringLiteral("The report could not be printed.")};
    return success();
}

Result<void> writeReportPdf(ReportRenderer& renderer, const QString& path, const PaintProgress& progress) {
    // Written beside the file and put in its place only when whole: a report that fails or is cancelled
    // leaves no file, and keeps an older file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{QStringLiteral("The file %1 could not be written.").arg(path)};
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Braidmere"));
        writer.setTitle(renderer.definition().title);
        writer.setResolution(1200);
        if (auto painted = renderer.paint(writer, 0, 0, progress); !painted) {
            file.cancelWriting();
            return painted;
        }
    }
    if (!file.commit())
        return Failure{QStringLiteral("The file %1 could not be written.").arg(path)};
    return success();
}

Result<void> writeReportPdf(const ReportDefinition& definition, const ReportData& data, const QString& path) {
    ReportRenderer renderer(definition, data);
    return writeReportPdf(renderer, path);
}

Result<void> writeReportPdf(const ReportDefinition& definition, StreamedRows& rows, const QString& path) {
    ReportRenderer renderer(definition, rows);
    return writeReportPdf(renderer, path);
}

} // namespace braidmere
