#include "mvp/recordingsetup/recordingsetupmodel.h"

#include "database/weighttablemodel.h"
#include "settings/favouriteclient.h"

#include <QDomDocument>

namespace {
const QString kWeightRecordingTypeElement = QStringLiteral("weightRecordingType");

// The stored words of the weight types, in the order of their values.
const QStringList& weightRecordingTypeWords()
{
    static const QStringList kWords = {QStringLiteral("live_weight"), QStringLiteral("fleece_weight"),
                                       QStringLiteral("velvet_weight")};
    return kWords;
}
} // namespace

RecordingSetupModel::RecordingSetupModel(QObject* parent)
    : QObject(parent)
{
}

QString RecordingSetupModel::weightRecordingFieldName() const
{
    switch (m_weightRecordingType) {
    case FleeceWeight: return WeightTableModel::kFleeceWeightColumnName;
    case VelvetWeight: return WeightTableModel::kVelvetWeightColumnName;
    case LiveWeight: break;
    }
    return WeightTableModel::kWeightColumnName;
}

void RecordingSetupModel::setWeightRecording(WeightRecording mode)
{
    if (mode == m_weightRecording)
        return;
    m_weightRecording = mode;
    emit weightRecordingChanged();
}

void RecordingSetupModel::setWeightRecordingType(WeightRecordingType type)
{
    if (type != m_weightRecordingType) {
        m_weightRecordingType = type;
        emit weightRecordingTypeChanged();
    }
    emit weightRecordingTypeUpdated();
}

QString RecordingSetupModel::toXML() const
{
    QDomDocument document;
    QDomElement element = document.createElement(kWeightRecordingTypeElement);
    QString word = weightRecordingTypeWords().value(static_cast<int>(m_weightRecordingType));
    element.appendChild(document.createTextNode(FavouriteClient::escape(word)));
    document.appendChild(element);
    return document.toString(1);
}

IRecordingSetupModel::WeightRecordingType RecordingSetupModel::fromXML(const QString& text) const
{
    QDomDocument document;
    document.setContent(text);
    WeightRecordingType type = LiveWeight;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != kWeightRecordingTypeElement)
            continue;
        QString word = element.text();
        const int index = weightRecordingTypeWords().indexOf(FavouriteClient::unescape(word));
        // An unknown word leaves the value as it was.
        if (index >= 0)
            type = static_cast<WeightRecordingType>(index);
    }
    return type;
}
