#ifndef DOWNLOADADDRESS_H
#define DOWNLOADADDRESS_H

class QString;
class QUrl;

// Where the program fetches what it installs or reads (program updates, language data): over
// HTTPS, or over plain HTTP from this machine alone, so that nobody on the way can swap it.
class DownloadAddress
{
public:
    static bool isAllowed(const QUrl &url);

private:
    static bool isLoopbackHost(const QString &host);
};

#endif // DOWNLOADADDRESS_H
