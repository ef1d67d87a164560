// The one runner of every test program: each test class adds itself with
// ADD_TEST_CLASS(TTestClass); main() runs the classes of the program in turn, under one
// QApplication, and fails when any of them did.
#pragma once

#include <QTest>

using TTestClassRun = int (*)(int argc, char** argv);
bool AddTestClass(TTestClassRun run);

template <class TTestClass> int RunTestClass(int argc, char** argv)
{
    TTestClass tests;
    return QTest::qExec(&tests, argc, argv);
}

#define ADD_TEST_CLASS(TTestClass)                                                                 \
    [[maybe_unused]] static const bool TTestClass##Added = AddTestClass(&RunTestClass<TTestClass>)
