/*
 * Converts the mature weights per breed between the stored map and the two-column model that the
 * setup page edits. UpdateBreedMap() first fits the stored map to the current breed list,
 * BreedMapToModel() makes the rows, and ModelToBreedMap() collects them again after an edit.
 */
#include "mvp/featuresetup/targetweightbreedmap.h"

#include "features/targetweightfeatures.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

const QString kNoWeight = QStringLiteral("0");

QList<QStandardItem*> breedRow(const QString& name, const QVariant& weight, const QBrush& background)
{
    auto* nameItem = new QStandardItem(name);
    nameItem->setData(background, Qt::BackgroundRole);
    auto* weightItem = new QStandardItem(weight.toString());
    weightItem->setData(int(Qt::AlignRight), Qt::TextAlignmentRole);
    return {nameItem, weightItem};
}

} // namespace

// The breed list decides what is kept. With 600 stored for A and 650 for B, the list A, C gives A
// 600, C "0" and the default entry; B is dropped. A breed listed twice still gives one entry.
QMap<QString, QVariant> UpdateBreedMap(QMap<QString, QVariant> stored, QStringList breeds)
{
    QMap<QString, QVariant> result;
    for (const QString& breed : qAsConst(breeds)) {
        if (!breed.isEmpty())
            result.insert(breed, stored.value(breed, kNoWeight));
    }
    result.insert(TargetFeature::kDefaultBreed, stored.value(TargetFeature::kDefaultBreed, kNoWeight));
    return result;
}

// The default entry comes first, the others follow in the map's key order. The caller has to take
// ownership of the model.
QStandardItemModel* BreedMapToModel(QMap<QString, QVariant> map, QBrush nameBackground, const QString& unitLabel)
{
    auto* model = new QStandardItemModel(0, 2);
    model->setHorizontalHeaderLabels(
        {QCoreApplication::translate("FieldTargetWeightSetupWidget", "Breed"),
         QCoreApplication::translate("FieldTargetWeightSetupWidget", "Mature liveweight (%1)").arg(unitLabel)});
    if (map.contains(TargetFeature::kDefaultBreed)) {
        QList<QStandardItem*> row = breedRow(
            QStringLiteral("(") + QCoreApplication::translate("FieldTargetWeightSetupWidget", "Default")
                + QStringLiteral(")"),
            map.value(TargetFeature::kDefaultBreed), nameBackground);
        // The visible name is translated and in parentheses, so the real key travels in its own
        // role for ModelToBreedMap().
        row.first()->setData(TargetFeature::kDefaultBreed, kBreedKeyRole);
        model->appendRow(row);
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key() != TargetFeature::kDefaultBreed)
            model->appendRow(breedRow(it.key(), it.value(), nameBackground));
    }
    return model;
}

QMap<QString, QVariant> ModelToBreedMap(QStandardItemModel* model)
{
    QMap<QString, QVariant> map;
    // A null model gives an empty map.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QStandardItem* name = model->item(row, 0);
        const QStandardItem* weight = model->item(row, 1);
        if (!name || !weight)
            continue;
        const QString key = name->data(kBreedKeyRole).toString() == TargetFeature::kDefaultBreed
            ? TargetFeature::kDefaultBreed
            : name->text();
        // QStandardItem keeps display and edit values as one, so this is the edited weight. For a
        // repeated key the later row wins.
        map.insert(key, weight->data(Qt::DisplayRole));
    }
    return map;
}
