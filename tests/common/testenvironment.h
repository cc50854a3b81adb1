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

// Like QTEST_MAIN, with a fresh TestEnvironment set up first.
#define TAVRIN_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                              \
    {                                                                                             \
        TestEnvironment environment;                                                              \
        QApplication app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                  \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }

#endif // TESTENVIRONMENT_H
