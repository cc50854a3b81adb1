/*
 * Lets other programs judge a saved package: two test the zip as a whole, then the .svg and .xml
 * entries are copied one after another to a scratch file and parsed. A check that fails leaves
 * this helper, not the test that called it; the test goes on, already marked as failed.
 */
#ifndef SMARTPACKAGECHECK_H
#define SMARTPACKAGECHECK_H

#include "formats/smart/smartfixture.h"
#include "storage/zip/externaltool.h"

#include <QFile>
#include <QString>
#include <QtTest>

namespace SmartFixture {
// The package as other programs read it: unzip, Python's zipfile and xmllint on each XML entry,
// each skipped where it is not installed. Entries are written to scratch for xmllint.
inline void checkWithTools(const QString &package, const QString &scratch)
{
    const ExternalTool::Result unzip = ExternalTool::run(
            ExternalTool::find(QStringLiteral("unzip")), {QStringLiteral("-t"), package});
    if (unzip.started)
        QVERIFY2(unzip.exitCode == 0, unzip.output.constData());
    // testzip() gives the name of the first damaged entry or None, so a damaged entry ends the
    // script with a nonzero exit code.
    const ExternalTool::Result python
            = ExternalTool::python(QStringLiteral("import sys, zipfile\n"
                                                  "z = zipfile.ZipFile(sys.argv[1])\n"
                                                  "assert z.testzip() is None\n"),
                                   {package});
    if (python.started)
        QVERIFY2(python.exitCode == 0, python.errors.constData());
    const QString xmllint = ExternalTool::find(QStringLiteral("xmllint"));
    for (const QString &entry : entryNames(package)) {
        if (!entry.endsWith(QLatin1String(".svg")) && !entry.endsWith(QLatin1String(".xml")))
            continue;
        QFile file(scratch);
        const QByteArray bytes = entryData(package, entry);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(bytes) == bytes.size());
        // Closed before xmllint starts, so the bytes are on disk and not still in the file's
        // buffer.
        file.close();
        const ExternalTool::Result lint
                = ExternalTool::run(xmllint, {QStringLiteral("--noout"), scratch});
        if (lint.started)
            QVERIFY2(lint.exitCode == 0, qPrintable(entry + QLatin1Char(' ') + lint.errors));
    }
}

} // namespace SmartFixture

#endif // SMARTPACKAGECHECK_H
