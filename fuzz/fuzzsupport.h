#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class BDocument;

// What every fuzz target shares: one offscreen application in a folder of its own, quiet
// logs, and the work a real user's session does with what was read.
namespace FuzzSupport {

// Called from LLVMFuzzerInitialize; TAVRIN_FUZZ_VERBOSE=1 keeps the program's log lines.
void startApplication(int *argc, char ***argv);

QByteArray bytes(const uint8_t *data, size_t size);

// A path of that name in the target's own folder, made on first use.
QString filePath(const QString &name);
// Writes the input as a file of that name there, for readers that open paths; empty when it
// cannot be written.
QString writeInput(const QString &name, const uint8_t *data, size_t size);

// Waits for pictures decoded on workers and delivers what they sent.
void settle();

// Paints every page of the document into a small picture, as the page previews do.
void paintPages(BDocument *document);

} // namespace FuzzSupport

#endif // FUZZSUPPORT_H
