#include "common/testenvironment.h"

#include <algorithm>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

// Every built-in picture the program names in its sources must be in the resources: a
// missing one shows as an empty button or a blank spot, and nothing else reports it.
// The sources are read from the checkout this test was built from.
namespace {
// A resource path as the sources write it (C++ literals, .ui texts, theme entries).
const QRegularExpression
        kResourcePath(QStringLiteral(R"(:/[A-Za-z]+/[^"<>;\s]*\.(?:png|svg|jpg|ttf|xml|qml|qm))"));
// A resource folder that a source joins bare picture names to.
const QRegularExpression kResourceFolder(QStringLiteral(R"re("(:/[A-Za-z]+/[^"\s]*/)")re"));
// A bare picture name ("Close.png", "1_4x.png").
const QRegularExpression kBareName(QStringLiteral(R"re("([A-Za-z0-9_\-]+\.png)")re"));

// A picture name joined to a name built at run time (`picture + "Active.png"`): the literal is
// only the name's ending. A name joined to a resource folder constant is a whole name.
const QRegularExpression kJoinedTo(
        QStringLiteral(R"re((\w+)\s*\+\s*(?:QStringLiteral\(|QLatin1String\()?\s*$)re"));
// Constants that hold a resource folder (`kPictures = QStringLiteral(":/icons/...")`).
const QRegularExpression kFolderConstant(QStringLiteral(
        R"re((\w+)\s*=\s*(?:QStringLiteral\(|QLatin1String\()?\s*"(:/[A-Za-z]+/[^"\s]*/)")re"));

QStringList inFolder(const QString &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(folder + name);
    return paths;
}

// Named by the sources but built by the code itself when absent, by design.
const QStringList kDrawnByCode = QStringList()
        // The scratch card draws its own surface tile.
        << QStringLiteral(":/icons/icons/scratch-card-bg-tile.png");

QString checkoutRoot()
{
    return QStringLiteral(TAVRIN_SOURCE_DIR);
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList programSources()
{
    QStringList files;
    QDirIterator it(checkoutRoot() + QStringLiteral("/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.append(checkoutRoot() + QStringLiteral("/assets/theme/theme.xml"));
    files.sort();
    return files;
}

struct Reference
{
    QString where;
    QString path;
};

// Whole paths, plus folder + bare name: a source that holds a resource folder literal joins
// its bare picture names to it (the name must be in one of its folders).
QList<Reference> referencedPaths(QList<Reference> *joined)
{
    QList<Reference> whole;
    for (const QString &file : programSources()) {
        const QString text = readText(file);
        const QString where = QDir(checkoutRoot()).relativeFilePath(file);
        auto matches = kResourcePath.globalMatch(text);
        while (matches.hasNext())
            whole.append({where, matches.next().captured(0)});
        QStringList folders;
        auto folderMatches = kResourceFolder.globalMatch(text);
        while (folderMatches.hasNext())
            folders.append(folderMatches.next().captured(1));
        if (folders.isEmpty())
            continue;
        QSet<QString> folderConstants;
        auto constants = kFolderConstant.globalMatch(text);
        while (constants.hasNext())
            folderConstants.insert(constants.next().captured(1));
        auto names = kBareName.globalMatch(text);
        while (names.hasNext()) {
            const QRegularExpressionMatch match = names.next();
            const QString name = match.captured(1);
            const QRegularExpressionMatch joinedTo
                    = kJoinedTo.match(text.mid(qMax(0, match.capturedStart(0) - 80),
                                           qMin(80, match.capturedStart(0))));
            if (joinedTo.hasMatch() && !folderConstants.contains(joinedTo.captured(1)))
                continue;
            QString found = folders.first() + name;
            for (const QString &folder : qAsConst(folders)) {
                if (QFile::exists(folder + name))
                    found = folder + name;
            }
            joined->append({where, found});
        }
    }
    return whole;
}

QStringList missing(const QList<Reference> &references)
{
    QStringList result;
    for (const Reference &reference : references) {
        if (!kDrawnByCode.contains(reference.path) && !QFile::exists(reference.path))
            result.append(reference.where + QStringLiteral(": ") + reference.path);
    }
    result.removeDuplicates();
    return result;
}

// The PNG paths of the render script's table, and of the resource file.
QSet<QString> scriptTable()
{
    QSet<QString> paths;
    const QString script
            = readText(checkoutRoot() + QStringLiteral("/assets/icons/render-icons.sh"));
    const int start = script.indexOf(QStringLiteral("table='"));
    const int end = script.indexOf(QLatin1Char('\''), start + 7);
    if (start < 0 || end < 0)
        return paths;
    const QStringList rows = script.mid(start + 7, end - start - 7).split(QLatin1Char('\n'));
    for (const QString &row : rows) {
        const QString name = row.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('[')))
            // A row named ".svg" keeps its drawing; every other row becomes a PNG.
            paths.insert(QStringLiteral("icons/") + name
                         + (name.endsWith(QLatin1String(".svg")) ? QString()
                                                                 : QStringLiteral(".png")));
    }
    return paths;
}

QSet<QString> qrcFiles()
{
    QSet<QString> paths;
    static const QRegularExpression file(QStringLiteral("<file[^>]*>([^<]+)</file>"));
    auto matches = file.globalMatch(readText(checkoutRoot() + QStringLiteral("/assets/icons.qrc")));
    while (matches.hasNext())
        paths.insert(matches.next().captured(1));
    return paths;
}
} // namespace

class TestIconResources : public QObject
{
    Q_OBJECT

private slots:
    void sourcesAreFound();
    void everyNamedPictureExists();
    void renderTableListsEveryIcon();
};

void TestIconResources::sourcesAreFound()
{
    // The scan itself must see the code's references, or the checks below prove nothing.
    QList<Reference> joined;
    const QList<Reference> whole = referencedPaths(&joined);
    const auto contains = [](const QList<Reference> &list, const QString &path) {
        return std::any_of(list.begin(), list.end(),
                           [&path](const Reference &r) { return r.path == path; });
    };
    QVERIFY(contains(whole, QStringLiteral(":/icons/icons/modernMenu/Home.png")));
    QVERIFY(contains(whole, QStringLiteral(":/notifyIcons/icons/notification/info.png")));
    QVERIFY(contains(joined, QStringLiteral(":/icons/icons/PageReplay/1_4x.png")));
    QVERIFY(contains(joined,
                     QStringLiteral(":/icons/icons/modernMenu/EditMenu/Selection/Corner.png")));
    QVERIFY(contains(joined, QStringLiteral(":/icons/icons/fileFormats/pdf.png")));
    // A name joined to a folder constant is checked; an ending joined to a name built at run
    // time ("Active.png" after a button's name) is no picture of its own.
    QVERIFY(contains(joined, QStringLiteral(
            ":/icons/icons/SessionTools/PresentationTools/BoardInBoard/boardEdge.png")));
    QVERIFY(contains(joined, QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/Backspace.png")));
    QVERIFY(!contains(joined, QStringLiteral(
            ":/icons/icons/SessionTools/PresentationTools/BoardInBoard/Active.png")));
    QVERIFY(!contains(joined, QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/a.png")));
}

void TestIconResources::everyNamedPictureExists()
{
    QList<Reference> joined;
    const QList<Reference> whole = referencedPaths(&joined);
    const QStringList absentWhole = missing(whole);
    QVERIFY2(absentWhole.isEmpty(), qPrintable(absentWhole.join(QLatin1Char('\n'))));
    const QStringList absentJoined = missing(joined);
    QVERIFY2(absentJoined.isEmpty(), qPrintable(absentJoined.join(QLatin1Char('\n'))));
    // The exception still has its stand-in: nothing else may lean on it.
    for (const QString &path : kDrawnByCode)
        QVERIFY2(!QFile::exists(path),
                 qPrintable(path + QStringLiteral(" exists now: drop it from kDrawnByCode")));
}

void TestIconResources::renderTableListsEveryIcon()
{
    // The script rewrites the resource file from its table, so a picture added to the
    // resource file by hand would vanish at the next run.
    const QSet<QString> table = scriptTable();
    const QSet<QString> qrc = qrcFiles();
    QVERIFY(!table.isEmpty());
    QStringList onlyInQrc = (qrc - table).values();
    QStringList onlyInTable = (table - qrc).values();
    onlyInQrc.sort();
    onlyInTable.sort();
    QVERIFY2(onlyInQrc.isEmpty(), qPrintable(QStringLiteral("not in render-icons.sh: ")
                                             + onlyInQrc.join(QLatin1Char(' '))));
    QVERIFY2(onlyInTable.isEmpty(),
             qPrintable(QStringLiteral("not in icons.qrc: ") + onlyInTable.join(QLatin1Char(' '))));
    for (const QString &file : qAsConst(qrc))
        QVERIFY2(QFile::exists(checkoutRoot() + QStringLiteral("/assets/") + file),
                 qPrintable(file));
}

TAVRIN_TEST_MAIN(TestIconResources)

#include "tst_iconresources.moc"
