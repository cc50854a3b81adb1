#ifndef TESTENVIRONMENT_H
#define TESTENVIRONMENT_H

#include <QApplication>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Gives a test process its own documents base and temporary folder, so that no test
// touches the user's files or sees another test's. Must exist before the application object.
class TestEnvironment
{
public:
    TestEnvironment();

    static TestEnvironment *current();
    // Folder that qorvDocumentLocation names for this process.
    QString documentsBase() const;
    // Folder that TMPDIR names for this process.
    QString tempBase() const;
    // The program's per-user folder inside documentsBase() ("<base>/Tavrin/").
    QString userFolder() const;

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

// What a test waits for gets a generous deadline: on a busy machine the program can take far
// longer than Qt's default of five seconds, and a condition that holds ends the wait at once.
// Waits whose length is part of what a test checks name their own deadline.
constexpr int kConditionDeadlineMs = 20000;
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), kConditionDeadlineMs)
#define QTRY_VERIFY2(expr, messageExpression)                                                     \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), kConditionDeadlineMs)
#define QTRY_COMPARE(expr, expected)                                                              \
    QTRY_COMPARE_WITH_TIMEOUT((expr), expected, kConditionDeadlineMs)

// Like QTEST_MAIN, with a fresh TestEnvironment set up first. In a program that holds several
// tests, the test registers its main under its file's name instead.
#define TAVRIN_TEST_BODY(TestObject)                                                              \
    {                                                                                             \
        TestEnvironment environment;                                                              \
        QApplication app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                  \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }
#ifdef TAVRIN_TEST_REGISTRY
#include "common/testregistry.h"
#define TAVRIN_TEST_MAIN(TestObject)                                                              \
    namespace {                                                                                   \
    int main##TestObject(int argc, char *argv[]) TAVRIN_TEST_BODY(TestObject)                     \
    const bool registered##TestObject = TestRegistry::add(__FILE__, &main##TestObject);           \
    }
#else
#define TAVRIN_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[]) TAVRIN_TEST_BODY(TestObject)
#endif

#endif // TESTENVIRONMENT_H
