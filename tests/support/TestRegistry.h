#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace braidmere::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Adds a test class to the program's list; the shared main runs every class in the order added.
int registerTest(const char* name, TestFactory factory);

} // namespace braidmere::test

// Put once after a test class's definition: BRAIDMERE_TEST(TestMoney)
#define BRAIDMERE_TEST(Class)                                                                                \
    static const int braidmere_test_registration_##Class =                                                   \
        ::braidmere::test::registerTest(#Class, [] { return std::make_unique<Class>(); });
