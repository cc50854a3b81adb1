#ifndef LINKOPENER_H
#define LINKOPENER_H

#include <QString>
#include <QUrl>

#include <functional>

// The program's one way to open a link outside it, with the desktop's handler. A file that
// would run as a program (an execute bit, a launcher, an executable or script type) is
// refused, so that a link in a document or message can never start code.
class LinkOpener
{
public:
    using Handler = std::function<bool(const QUrl &url)>;

    // Empty when the link may be opened; otherwise a message for the user saying why not.
    static QString refusal(const QUrl &url);
    // Hands the link to the desktop. False with *message set when it is refused or when the
    // desktop cannot open it.
    static bool open(const QUrl &url, QString *message = nullptr);

    // The link as it may be written to the log: a user name and password are left out.
    static QString withoutUserInfo(const QString &link);

    // Replaces the desktop's handler (tests); an empty function restores it.
    static void setHandler(Handler handler);

    // Whether the local file would run as a program when the desktop opened it.
    static bool isProgram(const QString &path);
};

#endif // LINKOPENER_H
