#pragma once

#include "field/field.h"
#include "fieldlayout/fieldlist.h"

#include <QDomDocument>
#include <QDomElement>

class DataExporter;
class IRegionalSettingsModel;

// The trait element of one data field (its definition: identifier, label,
// type-specific limits and the attributes use, enabled, deleted, isID,
// duplicatesAllowed and mappedTo), as the trait and field order documents
// write it.
namespace AdsTraitElement {

inline const QString kUse = QStringLiteral("use");
inline const QString kLifeData = QStringLiteral("lifeData");
inline const QString kSessionData = QStringLiteral("sessionData");
inline const QString kEnabled = QStringLiteral("enabled");
inline const QString kDeleted = QStringLiteral("deleted");
inline const QString kIsID = QStringLiteral("isID");
inline const QString kDuplicatesAllowed = QStringLiteral("duplicatesAllowed");
inline const QString kMappedTo = QStringLiteral("mappedTo");

// Null for a type without a trait form (historic, unknown). sessionLayout
// empty: every trait is enabled. writeDeleted: a deleted field carries
// "deleted".
QDomElement build(QDomDocument& document, const FieldPtr& field, const DataExporter& mappings,
                  IRegionalSettingsModel* regional, FieldList sessionLayout, bool writeDeleted);
// "lifeData" for an animal field, "sessionData" for a session, weight or
// treatment field, no attribute otherwise.
void setTraitUse(QDomElement element, FieldLocation location);
// Whether the field is one of the four record tables'.
bool isRecordLocation(FieldLocation location);

} // namespace AdsTraitElement
