#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include "base/documentitemslog.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the process's log lines while it lives, so a test can check what was logged; the
// lines about each item of a document, written at the verbose level only, are collected too.
class LogCapture
{
public:
    LogCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
        m_itemsShown = documentItemsLog().isDebugEnabled();
        setDocumentItemsLogged(true);
    }
    ~LogCapture()
    {
        setDocumentItemsLogged(m_itemsShown);
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    bool contains(const QString &text) const
    {
        for (const QString &line : lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

    QStringList lines;

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_current)
            s_current->lines.append(message);
    }

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    bool m_itemsShown = false;
};

#endif // LOGCAPTURE_H
