#include "mvp/generalsetup/generalsetupmodel.h"

GeneralSetupModel::GeneralSetupModel(QObject* parent)
    : QObject(parent)
{
}

void GeneralSetupModel::setApplicationMode(ApplicationMode mode)
{
    // Readers ask for the mode when they act; nothing is announced.
    m_applicationMode = mode;
}
