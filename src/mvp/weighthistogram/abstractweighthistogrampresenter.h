#pragma once

#include <QObject>

// The session summary's handle on its weight histogram.
class AbstractWeightHistogramPresenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The session whose histogram is to be shown.
    virtual void sessionToBeViewedChanged(qint64 sessionId) = 0;
};
