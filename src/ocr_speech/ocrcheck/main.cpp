// Loads one OCR language in a process of its own, for the language updater: a damaged
// download that brings the recognition engine down ends this process, never the program.
//
//   tavrin_ocrcheck <folder> <language code>
//
// Exit code 0 when the engine loads the language from "<folder>/<code>.traineddata".
#include "ocr_speech/ocrlanguagecheck.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    return OcrLanguageCheck::folderLoads(arguments.at(1), arguments.at(2)) ? 0 : 1;
}
