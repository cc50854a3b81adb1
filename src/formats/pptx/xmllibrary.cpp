/*
 * Opens libxml2 at run time and fills a table of function pointers that stand in for linked calls.
 * instance() hands out the object through loadedOnce(), which reaches the private load() as a
 * friend.
 */
#include "xmllibrary.h"

#include <QDebug>

const XmlLibrary *XmlLibrary::instance()
{
    return loadedOnce<XmlLibrary>();
}

bool XmlLibrary::load()
{
    // Debian's run-time package of libxml2.
    static RuntimeLibrary library("xml2", 2);
    // Needed for one call only, so it is no member like the others.
    decltype(&::xmlInitParser) initParser = nullptr;
    // The chain stops at the first name that is not found; the pointers after it stay null, so a
    // false result makes the whole table unusable.
    const bool loaded = library.open() && library.resolve("xmlInitParser", &initParser)
                        && library.resolve("xmlBufferCreate", &bufferCreate)
                        && library.resolve("xmlBufferFree", &bufferFree)
                        && library.resolve("xmlBufferContent", &bufferContent)
                        && library.resolve("xmlBufferLength", &bufferLength)
                        && library.resolve("xmlNewTextWriterMemory", &newTextWriterMemory)
                        && library.resolve("xmlFreeTextWriter", &freeTextWriter)
                        && library.resolve("xmlTextWriterStartDocument", &startDocument)
                        && library.resolve("xmlTextWriterEndDocument", &endDocument)
                        && library.resolve("xmlTextWriterStartElement", &startElement)
                        && library.resolve("xmlTextWriterEndElement", &endElement)
                        && library.resolve("xmlTextWriterWriteAttribute", &writeAttribute);
    if (!loaded) {
        qWarning() << "XML library not loaded:" << library.errorString();
        return false;
    }
    // Once, before any writer is made; the writers may then be used from any thread.
    initParser();
    return true;
}
