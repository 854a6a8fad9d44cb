#pragma once

namespace braidmere::bench {

struct BenchSalon;

// Registers the floors: each path's SQL run bare through the SQLite C API on the same file, with the
// connection settings the program uses, and nothing else (no Qt, no checks, no formatting). Their keys
// end in "/floor".
void registerFloorPaths(const BenchSalon& salon);

} // namespace braidmere::bench
