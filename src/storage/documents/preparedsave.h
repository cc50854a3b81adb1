#ifndef PREPAREDSAVE_H
#define PREPAREDSAVE_H

#include <QString>

class QIODevice;

// The second half of a save: everything the file needs has already been read from the
// document, so writing it touches no live object and may run in a worker thread while the
// board goes on.
class PreparedSave
{
public:
    PreparedSave() = default;
    virtual ~PreparedSave();
    PreparedSave(const PreparedSave &) = delete;
    PreparedSave &operator=(const PreparedSave &) = delete;

    // Writes the whole content to the device; false, with errorString() telling why, when the
    // file must not replace the previous one. Called once.
    virtual bool writeContent(QIODevice *device) = 0;
    QString errorString() const { return m_error; }

protected:
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }

private:
    QString m_error;
};

#endif // PREPAREDSAVE_H
