#include "ocrlanguagecheck.h"

#include "core/ocrengine.h"
#include "core/ocrengineloader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

bool OcrLanguageCheck::folderLoads(const QString &folder, const QString &code)
{
    if (!QFileInfo::exists(folder + QStringLiteral("/") + code + QStringLiteral(".traineddata")))
        return false;
    QString failure;
    const std::unique_ptr<OcrEngine> engine = OcrEngineLoader::createEngine(&failure);
    if (!engine) {
        qDebug().noquote() << "OcrLanguageCheck: no recognition engine:" << failure;
        return false;
    }
    const bool loads = engine->init(folder, code);
    engine->clear();
    return loads;
}

bool OcrLanguageCheck::dataLoads(const QByteArray &data, const QString &code)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    QFile file(folder.filePath(code + QStringLiteral(".traineddata")));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    file.close();
    return folderLoads(folder.path(), code);
}
