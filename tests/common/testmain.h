#pragma once

// The tests of one component (tests/<component>/tst_<subject>.cpp) share one
// executable, <component>_tests, and each still runs in a process of its own:
//   <component>_tests <subject> [QtTest options...]
// Every test source sees this header first (it is part of the tests'
// precompiled header), so its main (QTEST_MAIN or its own) turns into a
// function local to the file, registered under the file's name; the
// executable's main (testmain.cpp) runs the one that the first argument names.
// A test file's other names with external linkage must not clash with those of
// the component's other test files: keep them in an anonymous namespace. As
// the files of a component are compiled in batches, the names in that
// namespace must differ from file to file too (see tests/CMakeLists.txt).
//
// The renaming cannot be a -Dmain=... of each file: the compiler refuses a
// precompiled header when a macro that it mentions (QTEST_MAIN mentions main)
// is defined differently from when it was made.

namespace QuorvelTestMain {
// Registers the main of the test file `file` (its __FILE__); returns 0.
int add(const char* file, int (*run)(int, char**));
} // namespace QuorvelTestMain

// "int main(int argc, char* argv[]) {...}" becomes a declaration that uses up
// the "int", the registration, and the definition of a run() of its own. The
// test files of a component are compiled in batches (unity build), so the
// namespace of each run() is numbered with __COUNTER__: two mains in one
// batch do not meet. The macro is defined before any test source is read, so
// it must stay unused elsewhere in the tests.
#define main QUORVEL_TEST_MAIN_NUMBERED(__COUNTER__)
#define QUORVEL_TEST_MAIN_NUMBERED(n) QUORVEL_TEST_MAIN_OF_FILE(n)
#define QUORVEL_TEST_MAIN_OF_FILE(n)                                                                         \
    quorvel_test_main_declaration();                                                                          \
    namespace {                                                                                               \
    namespace QuorvelTestMainOfFile##n {                                                                      \
    int run(int, char**);                                                                                     \
    [[maybe_unused]] const int registered = QuorvelTestMain::add(__FILE__, run);                              \
    }                                                                                                         \
    }                                                                                                         \
    int QuorvelTestMainOfFile##n::run
