#ifndef XMLLIBRARY_H
#define XMLLIBRARY_H

#include "base/runtimelibrary.h"

#include <libxml/xmlwriter.h>

// libxml2, loaded on the first presentation export rather than with the program, whose start
// it would only slow. Stays loaded once loaded.
class XmlLibrary
{
public:
    // The loaded and initialised library, or nullptr when it is missing or lacks a function
    // used; the export then fails as on any writer error.
    static const XmlLibrary *instance();

    decltype(&::xmlBufferCreate) bufferCreate = nullptr;
    decltype(&::xmlBufferFree) bufferFree = nullptr;
    decltype(&::xmlBufferContent) bufferContent = nullptr;
    decltype(&::xmlBufferLength) bufferLength = nullptr;
    decltype(&::xmlNewTextWriterMemory) newTextWriterMemory = nullptr;
    decltype(&::xmlFreeTextWriter) freeTextWriter = nullptr;
    decltype(&::xmlTextWriterStartDocument) startDocument = nullptr;
    decltype(&::xmlTextWriterEndDocument) endDocument = nullptr;
    decltype(&::xmlTextWriterStartElement) startElement = nullptr;
    decltype(&::xmlTextWriterEndElement) endElement = nullptr;
    decltype(&::xmlTextWriterWriteAttribute) writeAttribute = nullptr;

private:
    template<typename Library>
    friend const Library *loadedOnce();

    XmlLibrary() = default;
    bool load();
};

#endif // XMLLIBRARY_H
