#pragma once
// One main() for every Qt test: the test runs inside the application frame
// the programs use, so the title, the style and the font substitutions are
// those of the real programs, and the About box reads the suite's version.

#include <QTest>

#include "application_frame.h"

namespace gravix::test {
inline constexpr ProgramIdentity kTestIdentity{"2.2", "Gravix test"};
}  // namespace gravix::test

#define GRAVIX_TEST_MAIN_TITLED(TestClass, title)                                           \
    int main(int argc, char **argv)                                                         \
    {                                                                                       \
        gravix::GravixApplication app(argc, argv, QStringLiteral(title),                    \
                                      gravix::test::kTestIdentity);                         \
        TestClass test;                                                                     \
        return QTest::qExec(&test, argc, argv);                                             \
    }

#define GRAVIX_TEST_MAIN(TestClass) GRAVIX_TEST_MAIN_TITLED(TestClass, "Tazmer Sports Gravix")
