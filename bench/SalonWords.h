#pragma once

#include <vector>

namespace braidmere::bench {

// The words a generated salon is made of: names, places, the catalogue's categories and items, the
// book's notes. Fictional brands; a few names with apostrophes, as real customer lists have.
namespace SalonWords {

struct City {
    const char* name;
    const char* region;
    const char* postalCode;
};

struct ServiceKind {
    const char* category;
    std::vector<const char*> names;
    int lowPrice; // whole dollars
    int highPrice;
    int minutes;  // typical length
    bool taxed;   // tanning is taxed; other services are not
    bool backBar; // colour and texture services carry a back-bar charge
};

struct ProductKind {
    const char* category;
    std::vector<const char*> items;
    int lowPrice;
    int highPrice;
};

const std::vector<const char*>& lastNames();
const std::vector<const char*>& firstNames();
const std::vector<const char*>& streets();
const std::vector<City>& cities();
const std::vector<const char*>& months();
const std::vector<const char*>& heardAboutUs();
const std::vector<const char*>& brands();
const std::vector<const char*>& sizes();
const std::vector<ProductKind>& productKinds();
const std::vector<ServiceKind>& serviceKinds();
const std::vector<const char*>& serviceVariants();
const std::vector<const char*>& vendors();
const std::vector<const char*>& titles();
const std::vector<const char*>& bookNotes();
const std::vector<const char*>& formulaNotes();
const std::vector<const char*>& packageTypes();
const std::vector<const char*>& packageNames();

} // namespace SalonWords

} // namespace braidmere::bench
