#ifndef CLASSFLOWIMITATIONREMOTERESOURCEMANAGER_H
#define CLASSFLOWIMITATIONREMOTERESOURCEMANAGER_H

#include "resources/remoteresourcemanager.h"

// A source that answers like the ClassFlow service but from a local folder of samples with
// their ".thm" thumbnails, after a delay a web service would take; it needs no network.
class ClassFlowImitationRemoteResourceManager : public RemoteResourceManager
{
    Q_OBJECT
public:
    explicit ClassFlowImitationRemoteResourceManager(const QString &sampleFolder,
                                                     QObject *parent = nullptr);

    QString displayName() const override;

public slots:
    void loadDir(const QString &dir, int pageSize) override;
    void signIn() override;
    // Everything is already local: the item is its own download.
    void downloadFile(const QString &url, const QString &fileName, int downloadType) override;

protected slots:
    void fetchMissingCache() override;
    void resultsReady();

private:
    QString _sampleFolder;
};

#endif // CLASSFLOWIMITATIONREMOTERESOURCEMANAGER_H
