#ifndef EXTERNALTOOL_H
#define EXTERNALTOOL_H

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Runs an independent program (unzip, python3, openssl) that checks what our code wrote.
class ExternalTool
{
public:
    struct Result
    {
        bool started = false;
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };

    // The system's own copy first: wrappers earlier on PATH (version managers) are slow to start.
    static QString find(const QString &name)
    {
        const QString system = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/bin")});
        return system.isEmpty() ? QStandardPaths::findExecutable(name) : system;
    }

    static Result run(const QString &program, const QStringList &arguments,
                      const QByteArray &input = QByteArray())
    {
        Result result;
        if (program.isEmpty())
            return result;
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted())
            return result;
        result.started = true;
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(-1);
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.output = process.readAllStandardOutput();
        result.errors = process.readAllStandardError();
        return result;
    }

    // Runs a Python script given on the command line; its stdin gets input.
    static Result python(const QString &script, const QStringList &arguments,
                         const QByteArray &input = QByteArray())
    {
        return run(find(QStringLiteral("python3")),
                   QStringList{QStringLiteral("-c"), script} + arguments, input);
    }

    // Python's zipfile view of an archive, one object per entry: name (stored bytes in
    // hex), size, csize, crc, method, dir, flags, version, system, offset and sha256 of
    // the content (null when Python cannot read it). Empty when Python refuses the archive;
    // listed then tells that apart from an archive without entries.
    static QJsonArray pythonListing(const QString &archivePath, bool *listed = nullptr)
    {
        static const QString script = QStringLiteral(
                "import sys, zipfile, json, hashlib\n"
                "out = []\n"
                "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                "    for i in z.infolist():\n"
                "        raw = i.orig_filename.encode('utf-8' if i.flag_bits & 0x800 else "
                "'cp437')\n"
                "        try:\n"
                "            sha = hashlib.sha256(z.read(i)).hexdigest()\n"
                "        except Exception:\n"
                "            sha = None\n"
                "        out.append({'name': raw.hex(), 'size': i.file_size, 'csize': "
                "i.compress_size,\n"
                "                    'crc': i.CRC, 'method': i.compress_type, 'dir': i.is_dir(),\n"
                "                    'flags': i.flag_bits, 'version': i.extract_version,\n"
                "                    'system': i.create_system, 'offset': i.header_offset, 'sha': "
                "sha})\n"
                "print(json.dumps(out))\n");
        const Result result = python(script, QStringList{archivePath});
        if (listed)
            *listed = result.exitCode == 0;
        if (result.exitCode != 0)
            return QJsonArray();
        return QJsonDocument::fromJson(result.output).array();
    }
};

#endif // EXTERNALTOOL_H
