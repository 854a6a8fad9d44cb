/*
 * Keeps one count of SQL statements for the whole process. install registers traceConnection as an
 * SQLite auto extension, so each connection opened after it gets a statement trace; traced bumps
 * the count and, when showing, prints the statement with its bound values.
 */
#include "StatementCounter.h"

#include <QtGlobal>

#include <sqlite3.h>

#include <cstdio>

namespace braidmere::bench {

namespace {

long long g_statements = 0;
bool g_show = false;

int traced(unsigned, void*, void* statement, void* sql) {
    // A trigger's invocation comes as a comment; only statements count.
    const auto* text = static_cast<const char*>(sql);
    if (text && text[0] == '-' && text[1] == '-')
        return 0;
    ++g_statements;
    if (g_show) {
        // A null from sqlite3_expanded_sql falls back to the raw text, and freeing null is
        // harmless.
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        std::fprintf(stderr, "sql %lld: %s\n", g_statements, expanded ? expanded : text);
        sqlite3_free(expanded);
    }
    return 0;
}

int traceConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traced, nullptr);
    return SQLITE_OK;
}

} // namespace

void StatementCounter::install() {
    g_show = !qEnvironmentVariableIsEmpty("BRAIDMERE_BENCH_SQL");
    // Connections that are already open when this runs are never traced.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
}

long long StatementCounter::count() {
    return g_statements;
}

bool StatementCounter::showing() {
    return g_show;
}

} // namespace braidmere::bench
