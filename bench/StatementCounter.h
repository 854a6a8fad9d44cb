#pragma once

namespace braidmere::bench {

// Counts the SQL statements every SQLite connection of the process runs, the program's through Qt and
// the floors' alike: a path that runs more statements than its floor shows it. Installed once, before
// any connection opens; each new connection is traced from its opening on. With BRAIDMERE_BENCH_SQL set,
// every statement goes to the standard error with its values.
class StatementCounter {
public:
    static void install();
    static long long count();
    // Whether statements go to the standard error (BRAIDMERE_BENCH_SQL set).
    static bool showing();
};

} // namespace braidmere::bench
