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

    // Copies a document that could not be restored beside it, named after it
    // with ".damaged-<yyyyMMdd-HHmmss>" added, before a fallback overwrites
    // it; logged. The copy's path, empty when there is no file or the copy
    // failed.
    QString keepDamagedCopy() const;

private:
    std::unique_ptr<FavouriteContainer> m_container;
};
