#ifndef FAKEENCODER_H
#define FAKEENCODER_H

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// The project's stand-in for the screen recorder's encoder, a shell script to name in the
// "screenRecorderEncoder" setting. Asked for its sound sources it answers with the chosen
// listing, when held only once the test lets it. Asked to record it writes its arguments down, writes the
// chosen text to its error output, makes the output file (last argument) with content, empty
// or not at all, waits for "q" on its standard input if asked to, and exits with the chosen
// code.
class FakeEncoder
{
public:
    enum Output { VideoFile, EmptyFile, NoFile };

    struct Behaviour
    {
        QString errorText;
        Output output = VideoFile;
        bool waitForQuit = true;
        int exitCode = 0;
        QString listing;
        bool holdListing = false;
    };

    explicit FakeEncoder(const Behaviour &behaviour)
    {
        write(QStringLiteral("errors.txt"), behaviour.errorText);
        write(QStringLiteral("listing.txt"), behaviour.listing);
        const char *output = behaviour.output == VideoFile
                                     ? "printf 'video' > \"$out\""
                                     : (behaviour.output == EmptyFile ? ": > \"$out\"" : ":");
        const QString script
                = QStringLiteral(
                          "#!/bin/sh\n"
                          "dir='%1'\n"
                          "for a in \"$@\"; do\n"
                          "  if [ \"$a\" = -sources ]; then\n"
                          "    while [ %2 = 1 ] && [ ! -e \"$dir/answer\" ]; do sleep 0.05; done\n"
                          "    cat \"$dir/listing.txt\"\n"
                          "    exit 0\n"
                          "  fi\n"
                          "done\n"
                          "for a in \"$@\"; do out=\"$a\"; done\n"
                          "printf '%s\\n' \"$@\" > \"$dir/args.part\" && mv \"$dir/args.part\" "
                          "\"$dir/args.txt\"\n"
                          "cat \"$dir/errors.txt\" >&2\n"
                          "%3\n"
                          "if [ %4 = 1 ]; then dd bs=1 count=1 >/dev/null 2>&1; fi\n"
                          "exit %5\n")
                          .arg(m_dir.path())
                          .arg(behaviour.holdListing ? 1 : 0)
                          .arg(QString::fromLatin1(output))
                          .arg(behaviour.waitForQuit ? 1 : 0)
                          .arg(behaviour.exitCode);
        write(QStringLiteral("encoder.sh"), script);
        QFile::setPermissions(program(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
    }

    QString program() const { return m_dir.filePath(QStringLiteral("encoder.sh")); }
    // Lets a held listing answer.
    void answerListing() { write(QStringLiteral("answer"), QString()); }
    bool recorded() const { return QFile::exists(m_dir.filePath(QStringLiteral("args.txt"))); }

    // The arguments of the last recording, once the script has written them.
    QStringList arguments(int msecs = 10000) const
    {
        QFile file(m_dir.filePath(QStringLiteral("args.txt")));
        if (!QTest::qWaitFor([&] { return file.exists(); }, msecs)
            || !file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<nothing recorded>")};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
};

#endif // FAKEENCODER_H
