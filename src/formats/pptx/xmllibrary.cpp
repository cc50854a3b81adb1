#include "xmllibrary.h"

#include <QDebug>
#include <QLibrary>

namespace {
// Debian's run-time package of libxml2, found by the system's library search only.
const char kXmlLibraryName[] = "xml2";
constexpr int kXmlLibraryVersion = 2;

template<typename Function>
bool resolveXml(QLibrary &library, const char *name, Function *target)
{
    *target = reinterpret_cast<Function>(library.resolve(name));
    if (!*target)
        qWarning() << "XML library lacks" << name;
    return *target != nullptr;
}
} // namespace

const XmlLibrary *XmlLibrary::instance()
{
    // Made once, on whichever thread first needs it; a failed load is not retried.
    static XmlLibrary *library = [] {
        auto *made = new XmlLibrary;
        if (made->load())
            return made;
        delete made;
        return static_cast<XmlLibrary *>(nullptr);
    }();
    return library;
}

bool XmlLibrary::load()
{
    // Never unloaded: libxml2 keeps global state until the process ends.
    static QLibrary library(QString::fromLatin1(kXmlLibraryName), kXmlLibraryVersion);
    if (!library.load()) {
        qWarning() << "XML library not loaded:" << library.errorString();
        return false;
    }
    decltype(&::xmlInitParser) initParser = nullptr;
    if (!resolveXml(library, "xmlInitParser", &initParser)
        || !resolveXml(library, "xmlBufferCreate", &bufferCreate)
        || !resolveXml(library, "xmlBufferFree", &bufferFree)
        || !resolveXml(library, "xmlBufferContent", &bufferContent)
        || !resolveXml(library, "xmlBufferLength", &bufferLength)
        || !resolveXml(library, "xmlNewTextWriterMemory", &newTextWriterMemory)
        || !resolveXml(library, "xmlFreeTextWriter", &freeTextWriter)
        || !resolveXml(library, "xmlTextWriterStartDocument", &startDocument)
        || !resolveXml(library, "xmlTextWriterEndDocument", &endDocument)
        || !resolveXml(library, "xmlTextWriterStartElement", &startElement)
        || !resolveXml(library, "xmlTextWriterEndElement", &endElement)
        || !resolveXml(library, "xmlTextWriterWriteAttribute", &writeAttribute))
        return false;
    // Once, before any writer is made; the writers may then be used from any thread.
    initParser();
    return true;
}
