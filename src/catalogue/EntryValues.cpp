/*
 * Turns the texts typed into entry boxes into the stored values of their columns, and checks
 * bounded boxes against the schema. Every reader goes through `stored`, which leaves the parsing
 * to values::storedFromText and turns a blank or unreadable text into a message naming the box.
 * `outOfBounds` reads rates through percentOrZero before asking schema::refusal.
 */
#include "catalogue/EntryValues.h"

#include "core/TypedValues.h"
#include "data/Schema.h"

namespace braidmere::entry {

namespace {

Result<QVariant> stored(ColumnKind kind, const QString& text, const QString& box) {
    // A required box that is empty or blank has no number to store.
    if (!text.trimmed().isEmpty()) {
        if (std::optional<QVariant> value = values::storedFromText(kind, text))
            return *value;
    }
    // For example, box "Units in Stock" with text "abc" gives: Units in Stock: "abc" is not a
    // number.
    return Failure{QStringLiteral("%1: \"%2\" is not a number.").arg(box, text)};
}

} // namespace

Result<QVariant> number(const QString& text, const QString& box) {
    return stored(ColumnKind::Number, text, box);
}

Result<QVariant> money(const QString& text, const QString& box) {
    return stored(ColumnKind::Money, text, box);
}

Result<QVariant> percentOrZero(const QString& text, const QString& box) {
    // Only the truly empty text becomes "0". A box holding spaces still fails in stored.
    return stored(ColumnKind::Percent, text.isEmpty() ? QStringLiteral("0") : text, box);
}

std::optional<QString> outOfBounds(QStringView table, std::initializer_list<Bounded> boxes) {
    for (const Bounded& b : boxes) {
        // A non-rate box, such as a name checked against its width, goes to the schema as its raw
        // text.
        const Result<QVariant> value =
            b.rate ? percentOrZero(b.text, b.box) : Result<QVariant>(QVariant(b.text));
        // A rate that does not read is skipped here, so only readable values reach
        // schema::refusal.
        if (!value)
            continue;
        if (const QString refused =
                schema::refusal(table, QString::fromLatin1(b.column), value.value(), b.box);
            !refused.isEmpty())
            return refused;
    }
    return std::nullopt;
}

} // namespace braidmere::entry
