// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The one runner of every test program: each test class adds itself with
// ADD_TEST_CLASS(TTestClass); main() runs the classes of the program in turn, under one
// QApplication, and fails when any of them did. A first argument that names a class runs
// that class alone, with the arguments after it ("test_table TestMoves drops").
#pragma once

#include <QTest>

using TTestClassRun = int (*)(int argc, char** argv);
bool AddTestClass(const char* name, TTestClassRun run);

template <class TTestClass> int RunTestClass(int argc, char** argv)
{
    TTestClass tests;
    return QTest::qExec(&tests, argc, argv);
}

#define ADD_TEST_CLASS(TTestClass)                                                                 \
    [[maybe_unused]] static const bool TTestClass##Added =                                         \
        AddTestClass(TTestClass::staticMetaObject.className(), &RunTestClass<TTestClass>)
