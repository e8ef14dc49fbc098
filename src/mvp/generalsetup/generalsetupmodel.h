#pragma once

#include "mvp/generalsetup/igeneralsetupmodel.h"

#include <QObject>

// The general settings; livestock weighing by default. Holds the application
// mode so far; its settings element ("GeneralSettings") and the other general
// settings join when the general and recording setup is built.
class GeneralSetupModel : public QObject, public IGeneralSetupModel
{
    Q_OBJECT

public:
    explicit GeneralSetupModel(QObject* parent);

    ApplicationMode applicationMode() const override { return m_applicationMode; }
    void setApplicationMode(ApplicationMode mode) override;

private:
    ApplicationMode m_applicationMode = APPLICATION_LIVESTOCK;
};
