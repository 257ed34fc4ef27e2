#pragma once
// Runs a preview test inside the application frame the program uses, so the
// title and the font substitutions are those of the real program.

#include <QTest>

#include "application_frame.h"

#define PREVIEW_TEST_MAIN(TestClass)                                              \
    int main(int argc, char **argv)                                               \
    {                                                                             \
        gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix")); \
        TestClass test;                                                           \
        return QTest::qExec(&test, argc, argv);                                   \
    }
