#pragma once

#include <QList>
#include <QString>

#include <memory>

class FavouriteClient;
class FavouriteContainer;

// One of the unit's own settings documents (the current settings, the
// automatic backup): always saved and restored as a non-favourite document.
class SettingsContainer
{
public:
    SettingsContainer(const QString& fileName, const QString& name, const QString& description);
    ~SettingsContainer();

    QString name() const;
    QString fileName() const;
    FavouriteContainer* container() const { return m_container.get(); }

    bool save(const QList<FavouriteClient*>& clients);
    bool restore(const QList<FavouriteClient*>& clients);

private:
    std::unique_ptr<FavouriteContainer> m_container;
};
