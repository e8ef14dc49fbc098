#pragma once

#include "webapi/httpanimals.h"

// "/merge/animals": POST merges the posted animals into the stored ones;
// only the posted columns change. The path may name one animal, as for
// "/animals"; the merge then applies only to that animal's records. GET, PUT
// and DELETE are not offered. A merge changes stored animals, so it needs
// the permission to edit them, not to add them.
class HttpMergeAnimals : public HttpAnimals
{
    Q_OBJECT

public:
    explicit HttpMergeAnimals(QObject* parent);
    ~HttpMergeAnimals() override;

    QString requestPathStem() const override;
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePutRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;
};
