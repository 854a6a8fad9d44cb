#pragma once

namespace braidmere {

// What the salon sells: a product (kept in stock) or a service. A catalogue item, its category list and
// a ticket line are each of one kind.
enum class ItemKind { Product, Service };

} // namespace braidmere
