#pragma once

// One posted body through the document reader, every processor and an
// import through the animal and session modifier, as the fuzz target and its
// seed-corpus test both run it. Nothing here may crash, whatever the bytes;
// what an import wrote is removed again, so that every body meets the same
// database.

#include "ads/adsdocument.h"
#include "ads/animaldocumentwriter.h"
#include "ads/domdocprocessor.h"
#include "ads/drugsdomdocprocessor.h"
#include "ads/sessionimportwriter.h"
#include "ads/traitsdomdocprocessor.h"
#include "database/sqlutils.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace AdsTest {

inline void fuzzOneBody(const QByteArray& body, IFieldManager* fields)
{
    QDomDocument document;
    if (!ADSDocument::parsePostedBody(body, &document))
        return;
    std::vector<std::unique_ptr<DomDocProcessor>> processors;
    processors.push_back(std::make_unique<AnimalsDomDocProcessor>(fields));
    processors.push_back(std::make_unique<AnimalsDomDocUpdateProcessor>(fields));
    processors.push_back(std::make_unique<AnimalsDomDocDeleteProcessor>(fields));
    processors.push_back(std::make_unique<SessionsDomDocProcessor>());
    auto filtered = std::make_unique<SessionsDomDocUpdateProcessor>();
    filtered->setSpecifiedInternalID(QStringLiteral("/sessions/1/animals/eid/E1"));
    processors.push_back(std::move(filtered));
    processors.push_back(std::make_unique<TraitsDomDocProcessor>(fields));
    auto traitUpdate = std::make_unique<TraitsDomDocUpdateProcessor>(fields);
    traitUpdate->setSpecifiedInternalID(QStringLiteral("/merge/traits/Breed"));
    processors.push_back(std::move(traitUpdate));
    processors.push_back(std::make_unique<DrugsDomDocProcessor>());
    auto drugUpdate = std::make_unique<DrugsDomDocUpdateProcessor>();
    drugUpdate->setSpecifiedInternalID(QStringLiteral("/treatments/Drench"));
    processors.push_back(std::move(drugUpdate));
    for (const auto& processor : processors) {
        const int code = ADSDocument::_processXML(document, processor.get());
        Q_ASSERT(code >= 0 && code <= 10);
        Q_UNUSED(code);
    }

    // The tables' keys before, so that rows written under posted ids go too.
    const QStringList tables{QStringLiteral("WeightTable"), QStringLiteral("SessionTable"), QStringLiteral("AnimalTable")};
    const QStringList keys{QStringLiteral("weightid"), QStringLiteral("sessionid"), QStringLiteral("animalid")};
    const auto keysOf = [&](int i) {
        return SqlUtils::execSqlSingleColQuery(QStringLiteral("SELECT %1 FROM %2").arg(keys.at(i), tables.at(i)));
    };
    QList<QList<QVariant>> before;
    for (int i = 0; i < tables.size(); ++i)
        before << keysOf(i);
    {
        AnimalDocumentWriter animals(fields, nullptr);
        SessionImportWriter sessions(fields, nullptr);
        QList<AVMap> records;
        int code = animals.importAnimalsFromXML(document, records);
        Q_ASSERT(code >= 0 && code <= 10);
        code = sessions.importSessionsFromXML(document, records);
        Q_ASSERT(code >= 0 && code <= 10);
        Q_UNUSED(code);
    }
    for (int i = 0; i < tables.size(); ++i) {
        const QString deletion = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tables.at(i), keys.at(i));
        for (const QVariant& key : keysOf(i)) {
            if (!before.at(i).contains(key))
                SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(deletion, key));
        }
    }
}

} // namespace AdsTest
