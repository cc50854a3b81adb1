#ifndef ACTION_H
#define ACTION_H

class QXmlStreamReader;
class QXmlStreamWriter;

// One thing a page does when it is entered or left; the page's EventControl owns it. It is
// stored as an "action" element whose "type" attribute names the kind.
class Action
{
public:
    explicit Action(int type);
    virtual ~Action();

    int type() const { return m_type; }
    virtual void execute() = 0;

    void toXml(QXmlStreamWriter *writer) const;
    // A new action for the "action" element the reader stands on, owned by the caller; null
    // for a type no action has.
    static Action *fromString(QXmlStreamReader *reader);

protected:
    // The kind's own attributes, written after "type" and read back.
    virtual void data(QXmlStreamWriter *writer) const;
    virtual void setData(QXmlStreamReader *reader);

private:
    int m_type;
};

#endif // ACTION_H
