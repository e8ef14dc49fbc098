#include "contextaction/abstractuichangeablepresenter.h"

QPointer<AbstractUiChangeablePresenter> AbstractUiChangeablePresenter::currPresenter;

AbstractUiChangeablePresenter::AbstractUiChangeablePresenter(QObject* parent)
    : QObject(parent)
{
    currPresenter = this;
}

AbstractUiChangeablePresenter::~AbstractUiChangeablePresenter()
{
    unregisterPresenter(this);
}

void AbstractUiChangeablePresenter::registerPresenter(AbstractUiChangeablePresenter* presenter)
{
    currPresenter = presenter;
}

void AbstractUiChangeablePresenter::unregisterPresenter(AbstractUiChangeablePresenter* presenter)
{
    if (currPresenter.data() == presenter)
        currPresenter = nullptr;
}
