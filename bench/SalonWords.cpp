/*
 * Holds the fixed word lists the salon generator draws from: names, streets and cities, products
 * and services with their numbers, vendors, job titles and free-text notes. Each list is a
 * function-local static built once on first call, which the language makes thread-safe. It is
 * returned by reference, so every caller shares one copy for the program's life. Entries are
 * string literals, so the const char* pointers never dangle; SalonNames converts them with
 * QString::fromUtf8. Order within a list is part of the output: a seeded draw picks by index, so
 * reordering or inserting an entry changes what the same seed makes.
 */
#include "SalonWords.h"

namespace braidmere::bench::SalonWords {

const std::vector<const char*>& lastNames() {
    // Ordered commonest first, because SalonNames draws from it by rank with weight 1,000,000 /
    // position. Smith, at position 1, weighs 1,000,000 and Johnson 500,000. The names with an
    // apostrophe, a space or a period sit at the end, so they turn up rarely but still turn up.
    static const std::vector<const char*> names{
        "Smith",      "Johnson",  "Williams", "Brown",      "Jones",    "Garcia",    "Miller",    "Davis",
        "Rodriguez",  "Martinez", "Anderson", "Taylor",     "Thomas",   "Hernandez", "Moore",     "Martin",
        "Jackson",    "Thompson", "White",    "Lopez",      "Lee",      "Gonzalez",  "Harris",    "Clark",
        "Lewis",      "Robinson", "Walker",   "Perez",      "Hall",     "Young",     "Allen",     "Sanchez",
        "Wright",     "King",     "Scott",    "Green",      "Baker",    "Adams",     "Nelson",    "Hill",
        "Ramirez",    "Campbell", "Mitchell", "Roberts",    "Carter",   "Phillips",  "Evans",     "Turner",
        "Torres",     "Parker",   "Collins",  "Edwards",    "Stewart",  "Flores",    "Morris",    "Nguyen",
        "Murphy",     "Rivera",   "Cook",     "Rogers",     "Morgan",   "Peterson",  "Cooper",    "Reed",
        "Bailey",     "Bell",     "Gomez",    "Kelly",      "Howard",   "Ward",      "Cox",       "Diaz",
        "Richardson", "Wood",     "Watson",   "Brooks",     "Bennett",  "Gray",      "James",     "Reyes",
        "Cruz",       "Hughes",   "Price",    "Myers",      "Long",     "Foster",    "Sanders",   "Ross",
        "Morales",    "Powell",   "Sullivan", "Russell",    "Ortiz",    "Jenkins",   "Gutierrez", "Perry",
        "Butler",     "Barnes",   "Fisher",   "Henderson",  "Coleman",  "Simmons",   "Patterson", "Jordan",
        "Reynolds",   "Hamilton", "Graham",   "Kim",        "Gonzales", "Alexander", "Ramos",     "Wallace",
        "Griffin",    "West",     "Cole",     "Hayes",      "Chavez",   "Gibson",    "Bryant",    "Ellis",
        "Stevens",    "Murray",   "Ford",     "Marshall",   "Owens",    "McDonald",  "Harrison",  "Ruiz",
        "Kennedy",    "Wells",    "Alvarez",  "Woods",      "Mendoza",  "Castillo",  "Olson",     "Webb",
        "Washington", "Tucker",   "Freeman",  "Burns",      "Henry",    "Vasquez",   "Snyder",    "Simpson",
        "O'Neil",     "O'Brien",  "D'Angelo", "McAllister", "Van Dyke", "St. Clair", "Dubois",    "Kowalski"};
    return names;
}

const std::vector<const char*>& firstNames() {
    // Also drawn by rank, so the first entries appear far more often than the later ones; the
    // third weighs one third of the first. James is in both this list and the last names, so one
    // customer can carry it twice.
    static const std::vector<const char*> names{
        "Mary",        "Patricia", "Jennifer",  "Linda",      "Elizabeth", "Barbara",   "Susan",
        "Jessica",     "Sarah",    "Karen",     "Lisa",       "Nancy",     "Betty",     "Sandra",
        "Margaret",    "Ashley",   "Kimberly",  "Emily",      "Donna",     "Michelle",  "Carol",
        "Amanda",      "Melissa",  "Deborah",   "Stephanie",  "Rebecca",   "Sharon",    "Laura",
        "Cynthia",     "Amy",      "Kathleen",  "Angela",     "Shirley",   "Brenda",    "Emma",
        "Anna",        "Pamela",   "Nicole",    "Samantha",   "Katherine", "Christine", "Debra",
        "Rachel",      "Carolyn",  "Janet",     "Maria",      "Olivia",    "Heather",   "Helen",
        "Catherine",   "Diane",    "Julie",     "Victoria",   "Joyce",     "Lauren",    "Kelly",
        "Christina",   "Ruth",     "Joan",      "Virginia",   "Judith",    "Evelyn",    "Hannah",
        "Andrea",      "Megan",    "Cheryl",    "Jacqueline", "Madison",   "Teresa",    "Abigail",
        "Sophia",      "Martha",   "Sara",      "Gloria",     "Janice",    "Kathryn",   "Ann",
        "Isabella",    "Judy",     "Charlotte", "Julia",      "Grace",     "Amber",     "Alice",
        "Jean",        "Denise",   "Frances",   "Danielle",   "Marilyn",   "Natalie",   "Beverly",
        "Diana",       "Brittany", "Theresa",   "Kayla",      "Alexis",    "James",     "Robert",
        "John",        "Michael",  "David",     "William",    "Richard",   "Joseph",    "Thomas",
        "Christopher", "Charles",  "Daniel",    "Matthew",    "Anthony",   "Mark",      "Steven",
        "Paul",        "Andrew",   "Joshua",    "Kevin",      "Brian",     "George",    "Timothy",
        "Jose",        "Renee",    "Zoe",       "Chloe",      "Mia",       "Ava",       "Lily",
        "Nora",        "Ella"};
    return names;
}

const std::vector<const char*>& streets() {
    // Street names with their suffix already abbreviated as an address line shows it; no house
    // numbers are held here.
    static const std::vector<const char*> names{
        "Main St",       "Camelback Rd",  "Indian School Rd", "Scottsdale Rd", "Shea Blvd",
        "Mill Ave",      "University Dr", "Baseline Rd",      "Southern Ave",  "Broadway Rd",
        "Apache Blvd",   "McDowell Rd",   "Thomas Rd",        "Osborn Rd",     "Chaparral Rd",
        "Hayden Rd",     "Pima Rd",       "Via Linda",        "Cactus Rd",     "Bell Rd",
        "Elm St",        "Oak St",        "Pine Ave",         "Cedar Ln",      "Maple Dr",
        "Palo Verde Dr", "Mesquite Ln",   "Ocotillo Rd",      "Saguaro Blvd",  "Desert Willow Way",
        "Sunset Blvd",   "Sunrise Dr",    "Canyon View Dr",   "Quail Run",     "Roadrunner Rd"};
    return names;
}

const std::vector<City>& cities() {
    // Each City holds a city, a state or province code and a postal code, all as text. One city
    // repeats with different postal codes, and the last three entries are outside Arizona.
    // Calgary's code mixes letters and digits around a space, so a postal code is not always five
    // digits.
    static const std::vector<City> list{
        {"Scottsdale", "AZ", "85251"},     {"Scottsdale", "AZ", "85257"}, {"Scottsdale", "AZ", "85260"},
        {"Phoenix", "AZ", "85004"},        {"Phoenix", "AZ", "85018"},    {"Phoenix", "AZ", "85028"},
        {"Tempe", "AZ", "85281"},          {"Tempe", "AZ", "85283"},      {"Mesa", "AZ", "85201"},
        {"Mesa", "AZ", "85205"},           {"Chandler", "AZ", "85224"},   {"Gilbert", "AZ", "85233"},
        {"Fountain Hills", "AZ", "85268"}, {"Cave Creek", "AZ", "85331"}, {"Paradise Valley", "AZ", "85253"},
        {"Glendale", "AZ", "85301"},       {"Peoria", "AZ", "85345"},     {"Apache Junction", "AZ", "85120"},
        {"Minneapolis", "MN", "55401"},    {"Chicago", "IL", "60614"},    {"Calgary", "AB", "T2P 1J9"}};
    return list;
}

const std::vector<const char*>& months() {
    // Index 0 is January, so a month number from QDate needs one subtracted before it indexes this
    // list.
    static const std::vector<const char*> names{"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
    return names;
}

const std::vector<const char*>& heardAboutUs() {
    // Referral answers kept as plain text; several hold a space, and none carries a code.
    static const std::vector<const char*> names{"Friend",   "Walk-in",      "Newspaper", "Website",
                                                "Facebook", "Yellow Pages", "Radio",     "Flyer"};
    return names;
}

const std::vector<const char*>& brands() {
    // Brands stand apart from productKinds, so nothing in these lists ties a brand to a category.
    static const std::vector<const char*> names{"Luma",  "Silkroot", "Northwind Pro", "Crescent",
                                                "Verde", "Halcyon",  "Bramble",       "Kestrel"};
    return names;
}

const std::vector<const char*>& sizes() {
    // Container sizes as display text, from 2 oz to 33.8 oz; only the last is not a whole number
    // of ounces.
    static const std::vector<const char*> names{"2 oz", "8 oz", "10 oz", "16 oz", "33.8 oz"};
    return names;
}

const std::vector<ProductKind>& productKinds() {
    // Each ProductKind holds a category, its product names and two numbers. In every entry here
    // the first number is below the second, with the widest spread under Tools (8 to 165).
    static const std::vector<ProductKind> kinds{
        {"Shampoo",
         {"Moisture Shampoo", "Volume Shampoo", "Clarifying Shampoo", "Color Safe Shampoo"},
         9,
         38},
        {"Conditioner", {"Moisture Conditioner", "Detangling Conditioner", "Leave-In Conditioner"}, 9, 40},
        {"Styling", {"Texture Spray", "Firm Hold Gel", "Styling Mousse", "Pomade", "Hair Spray"}, 11, 32},
        {"Color Care", {"Color Gloss", "Purple Shampoo", "Color Seal Mask"}, 14, 42},
        {"Treatments", {"Repair Mask", "Scalp Serum", "Bond Builder", "Argan Oil"}, 18, 58},
        {"Tools", {"Round Brush", "Paddle Brush", "Wide Tooth Comb", "Flat Iron", "Blow Dryer"}, 8, 165},
        {"Skin Care", {"Facial Cleanser", "Day Moisturizer", "Night Cream", "Eye Serum"}, 16, 64},
        {"Nail Care", {"Cuticle Oil", "Nail Polish", "Top Coat", "Hand Cream"}, 6, 24},
        {"Tanning Lotion", {"Tanning Accelerator", "Bronzer Lotion", "After-Tan Lotion"}, 18, 75},
        {"Accessories", {"Hair Clips", "Headband", "Scrunchie Set", "Shower Cap"}, 4, 18},
        {"Men's Grooming", {"Beard Oil", "Shave Cream", "Styling Clay", "Daily Shampoo"}, 10, 30},
        {"Gift Sets", {"Holiday Trio", "Travel Kit", "Spa Gift Box"}, 25, 90}};
    return kinds;
}

const std::vector<ServiceKind>& serviceKinds() {
    // Each ServiceKind holds a category, its service names, three numbers and two flags. In every
    // entry the third number lies between the first two (Cuts: 45, within 12 to 65). The first
    // flag is set only for Tanning, and the second only for Color and Perms & Texture.
    static const std::vector<ServiceKind> kinds{
        {"Cuts",
         {"Women's Cut", "Men's Cut", "Child Cut", "Bang Trim", "Clipper Cut", "Beard Trim"},
         12,
         65,
         45,
         false,
         false},
        {"Color",
         {"Single Process", "Root Touch-Up", "Partial Highlights", "Full Highlights", "Balayage",
          "Color Correction", "Toner Gloss"},
         45,
         220,
         120,
         false,
         true},
        {"Perms & Texture",
         {"Perm", "Spiral Perm", "Relaxer", "Keratin Smoothing"},
         60,
         250,
         150,
         false,
         true},
        {"Styling",
         {"Blowout", "Updo", "Bridal Style", "Braids", "Flat Iron Style"},
         30,
         120,
         45,
         false,
         false},
        {"Nails",
         {"Manicure", "Pedicure", "Gel Manicure", "Acrylic Full Set", "Acrylic Fill", "Nail Art"},
         15,
         70,
         45,
         false,
         false},
        {"Tanning", {"Tan 10 Min", "Tan 15 Min", "Tan 20 Min", "Spray Tan"}, 8, 45, 15, true, false},
        {"Waxing", {"Brow Wax", "Lip Wax", "Chin Wax", "Leg Wax", "Bikini Wax"}, 10, 60, 15, false, false},
        {"Spa",
         {"Facial", "Scalp Treatment", "Deep Conditioning", "Hand Paraffin", "Makeup Application"},
         20,
         95,
         60,
         false,
         false}};
    return kinds;
}

const std::vector<const char*>& serviceVariants() {
    // The empty first entry leaves a service name as it is. Each other entry starts with a space
    // and a dash, so it can follow a name directly, as in Women's Cut - Long Hair.
    static const std::vector<const char*> names{"", " - Short Hair", " - Long Hair", " - Senior",
                                                " - Express"};
    return names;
}

const std::vector<const char*>& vendors() {
    // Two vendors begin with a brand's name (Luma, Northwind), but that is only text; no field
    // links a vendor to a brand.
    static const std::vector<const char*> names{"Desert Beauty Supply",     "Pacific Salon Wholesale",
                                                "Sonoran Pro Distributors", "Grand Canyon Cosmetics",
                                                "Mesa Salon Source",        "Copper State Beauty",
                                                "Valley Nail Supply",       "SunTan Wholesale",
                                                "Northwind Distribution",   "Luma Professional"};
    return names;
}

const std::vector<const char*>& titles() {
    // Stylist is listed twice, so a uniform pick such as SalonRandom::pick lands on it twice as
    // often as on any other title.
    static const std::vector<const char*> names{"Stylist",      "Stylist",         "Senior Stylist",
                                                "Colorist",     "Nail Technician", "Esthetician",
                                                "Receptionist", "Manager"};
    return names;
}

const std::vector<const char*>& bookNotes() {
    // Short free-text notes of mixed content, some with digits inside the words, each kept to a
    // single line.
    static const std::vector<const char*> notes{"Wants bangs trimmed", "Bring inspiration photo",
                                                "Running 10 min late", "Sensitive scalp",
                                                "Patch test done",     "Prefers quiet service",
                                                "Gift certificate",    "Double booked with daughter",
                                                "Confirm by text",     "Allergic to latex"};
    return notes;
}

const std::vector<const char*>& formulaNotes() {
    // Each formula note begins with a service and a colon and holds at least one comma, so in
    // comma-separated text it would need quoting.
    static const std::vector<const char*> notes{
        "Color: 6N + 7G, 20 vol, 35 min", "Highlights: 10 foils, 30 vol, toner 9V", "Perm: blue rods, 15 min",
        "Gloss: clear + 8A, 10 min", "Root touch-up: 5N, 20 vol"};
    return notes;
}

const std::vector<const char*>& packageTypes() {
    // Package types and package names are separate lists, and nothing here pairs a name with a
    // type.
    static const std::vector<const char*> names{"Tanning", "Nails", "Hair", "Spa"};
    return names;
}

const std::vector<const char*>& packageNames() {
    // Counts and terms such as 10 Tans or Unlimited Month live only in the text; no entry holds a
    // number to compute with.
    static const std::vector<const char*> names{"10 Tans", "Unlimited Month", "5 Pedicures", "Blowout Club",
                                                "Facial Series"};
    return names;
}

} // namespace braidmere::bench::SalonWords
