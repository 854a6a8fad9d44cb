/*
 * Builds the Field and Label items a layout places most, from a rectangle and a Look. field names
 * the item after its field unless the Look gives a name. money and heading change the Look before
 * passing it on, and the const char* overloads read UTF-8.
 */
#include "report/ReportItems.h"

namespace braidmere::rpt {

namespace {

// What a value box and a caption both take from their look.
template <class Item>
Item styled(Item item, const Look& look) {
    // The format is not copied here because Label has none; field sets it itself.
    item.font = look.font;
    item.color = look.color;
    item.align = look.align;
    item.border = look.border;
    item.grows = look.grows;
    item.visible = look.visible;
    return item;
}

} // namespace

Field field(const char* name, TwipRect rect, Look look) {
    const QString field = QString::fromUtf8(name);
    return styled(Field{.name = look.name.isEmpty() ? field : look.name,
                        .field = field,
                        .rect = rect,
                        .format = look.format},
                  look);
}

Field money(const char* name, TwipRect rect, Look look) {
    look.format = fmt::dollars;
    return field(name, rect, std::move(look));
}

Label label(const QString& caption, TwipRect rect, Look look) {
    return styled(Label{.name = look.name, .caption = caption, .rect = rect}, look);
}

Label label(const char* caption, TwipRect rect, Look look) {
    return label(QString::fromUtf8(caption), rect, std::move(look));
}

Label heading(const QString& caption, TwipRect rect, Look look) {
    // Only bold is forced; the family, size and other flags given in the Look stay.
    look.font.bold = true;
    return label(caption, rect, std::move(look));
}

Label heading(const char* caption, TwipRect rect, Look look) {
    return heading(QString::fromUtf8(caption), rect, std::move(look));
}

} // namespace braidmere::rpt
