#pragma once

// One posted body through the document reader and every processor, as the
// fuzz target and its seed-corpus test both run it. Nothing here may crash or
// change the database, whatever the bytes.

#include "ads/adsdocument.h"
#include "ads/domdocprocessor.h"
#include "ads/drugsdomdocprocessor.h"
#include "ads/traitsdomdocprocessor.h"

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
}

} // namespace AdsTest
