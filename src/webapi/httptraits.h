#pragma once

#include "field/field.h"
#include "webapi/adshandler.h"

#include <QByteArray>
#include <QPair>
#include <QString>

// "/traits": GET lists the data-field definitions (all, one by its long
// label, or filtered by type and location, ordered by a session's data table
// layout); POST creates traits, PUT replaces them and DELETE marks them
// deleted, by the posted document or by the label in the path. Every reply is
// XML with the CORS and content-type lines.
class HttpTraits : public ADSHandler
{
    Q_OBJECT

public:
    // What a posted trait document asks of the trait modifier.
    enum class TraitOperation { Create, Replace, Merge, Delete };

    explicit HttpTraits(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/traits"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePutRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override;
    // Creating and changing traits is setup work; deleting needs DeleteData.
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // "lov", "text", "numeric", "date" (letter case counts); anything else
    // gives FieldType::Unknown, no type filter.
    static FieldType toFieldType(const QString& word);
    // A record table's name, letter case ignored; anything else gives
    // FieldLocation::Unknown, the four record tables.
    static FieldLocation toFieldLocation(const QString& word);

    // The trait document as UTF-8; *failed (when given) tells whether a
    // statement of the exporter failed.
    QByteArray handleTraitRequest(const QString& traitName, FieldType type, bool countOnly, long long sessionId,
                                  FieldLocation location, bool* failed = nullptr);

    // Runs a posted trait document through a trait modifier made for it and
    // returns the status and the reply body.
    static QPair<int, QByteArray> processTraitDocument(TraitOperation operation, const QString& path,
                                                       const QByteArray& body);

private:
    bool replyTraitDocument(Pillow::HttpConnection* connection, TraitOperation operation);
};
