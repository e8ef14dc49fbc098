#include "settings/settingscontainer.h"

#include "settings/favouritecontainer.h"

SettingsContainer::SettingsContainer(const QString& fileName, const QString& name, const QString& description)
    : m_container(std::make_unique<FavouriteContainer>(fileName))
{
    m_container->setName(name);
    m_container->setDescription(description);
}

SettingsContainer::~SettingsContainer() = default;

QString SettingsContainer::name() const
{
    return m_container->name();
}

QString SettingsContainer::fileName() const
{
    return m_container->fileName();
}

bool SettingsContainer::save(const QList<FavouriteClient*>& clients)
{
    return m_container->save(clients, false);
}

bool SettingsContainer::restore(const QList<FavouriteClient*>& clients)
{
    return m_container->restore(clients, false);
}
