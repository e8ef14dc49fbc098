#pragma once

#include "contextaction/abstractcontextaction.h"

class IFeaturesModel;

// "Start Session" of the create-new-session screen: asks the page's presenter
// (bound as "CreateNewSessionBasePagePresenter", with the invokable
// bool createNewSessionRequest()) for the session, loads a queued favourite,
// goes to the weighing screen and says so; a refusal is reported as a full
// memory and the screen is built again.
class CreateNewSessionContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    CreateNewSessionContextAction(IFeaturesModel* features, const QString& text);

    ActionObject* actionImpl() const override { return m_action; }
    ActionObject* actionObject() const { return m_action; }

    static constexpr int kPopupMs = 3000;
    static QString kNewSessionStartedStr();
    static QString kNewSessionStartedWithFavouriteStr();
    static QString kMemoryFullStr();

private slots:
    void eh_createNewSessionContextActionTriggered();

private:
    ActionObject* m_action;
    IFeaturesModel* m_features;
};
