#pragma once

#include <QObject>

// The presenter of a wizard: it steps its pages and says whether the wizard
// may be left after finishing or cancelling.
class AbstractPageSwitchablePresenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual bool switchToPrevPage() = 0;
    virtual bool switchToNextPage() = 0;
    // True when the wizard is done and its screen may be left.
    virtual bool finish() = 0;
    // True when the wizard may be left.
    virtual bool cancel() = 0;
};
