#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QString>

// The setup of one data field; calculated weight fields have pages of
// their own.
class FieldSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    FieldSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent, const QString& columnName = QString());

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    QString columnName() const { return m_columnName; }

private:
    QString m_columnName;
};
