#ifndef POSITIONACTION_H
#define POSITIONACTION_H

#include "action.h"

#include <QPoint>

// An action that shows an instrument at a stored position; (0, 0) centres it.
class PositionAction : public Action
{
public:
    PositionAction(int type, int x, int y);

    QPoint position() const { return QPoint(m_x, m_y); }

protected:
    void data(QXmlStreamWriter *writer) const override;
    void setData(QXmlStreamReader *reader) override;

private:
    int m_x;
    int m_y;
};

#endif // POSITIONACTION_H
