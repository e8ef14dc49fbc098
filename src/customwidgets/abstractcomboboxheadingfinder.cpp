#include "customwidgets/abstractcomboboxheadingfinder.h"

#include <QAbstractItemModel>
#include <QVariant>

AbstractComboBoxHeadingFinder::AbstractComboBoxHeadingFinder(QObject* parent)
    : QObject(parent)
{
}

LabelledComboBoxHeadingFinder::LabelledComboBoxHeadingFinder(QObject* label, QObject* parent)
    : AbstractComboBoxHeadingFinder(parent)
    , m_labels({label})
{
}

LabelledComboBoxHeadingFinder::LabelledComboBoxHeadingFinder(const QList<QObject*>& labels, QObject* parent)
    : AbstractComboBoxHeadingFinder(parent)
    , m_labels(labels)
{
}

QString LabelledComboBoxHeadingFinder::headingNameStr() const
{
    QString heading;
    for (QObject* label : m_labels) {
        if (!label)
            continue;
        const QString text = label->property("text").toString();
        if (text.isEmpty())
            continue;
        heading = heading.isEmpty() ? text : heading + QStringLiteral(" %1").arg(text);
    }
    return heading;
}

ListOfValuesTableViewComboBoxHeadingFinder::ListOfValuesTableViewComboBoxHeadingFinder(const QAbstractItemModel* model,
                                                                                       int column, QObject* parent)
    : AbstractComboBoxHeadingFinder(parent)
    , m_model(model)
    , m_column(column)
{
}

QString ListOfValuesTableViewComboBoxHeadingFinder::headingNameStr() const
{
    if (!m_model)
        return QString();
    return m_model->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString();
}
