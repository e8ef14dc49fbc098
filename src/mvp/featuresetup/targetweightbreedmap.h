#pragma once

#include <QBrush>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QStandardItemModel;

// The stored breed map (breed name to mature weight text, "default-breed"
// for a blank breed) and the breed table of the target weight setup page.

// One entry per non-empty breed of the list (its stored weight, or "0"),
// plus the default entry; breeds no longer listed are dropped.
QMap<QString, QVariant> UpdateBreedMap(QMap<QString, QVariant> stored, QStringList breeds);
// The breed table: the default row first, then the breeds in key order;
// weight header in the given unit label.
QStandardItemModel* BreedMapToModel(QMap<QString, QVariant> map, QBrush nameBackground,
                                    const QString& unitLabel = QStringLiteral("kg"));
QMap<QString, QVariant> ModelToBreedMap(QStandardItemModel* model);

// The data role that marks the default row.
constexpr int kBreedKeyRole = Qt::UserRole + 1;
