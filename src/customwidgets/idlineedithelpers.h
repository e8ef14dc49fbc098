#pragma once

#include <QSharedPointer>
#include <QString>

class LayoutField;

// The layout field of a column in the record layouts; null without the
// application's field manager.
QSharedPointer<LayoutField> idLineEditLayoutFieldFor(const QString& column);
