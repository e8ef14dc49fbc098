#pragma once

#include "fieldlayout/fieldlist.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "settings/favouriteclient.h"

#include <QCache>
#include <QHash>
#include <QSet>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DataFieldSerializer;
class IFieldAttributeTable;
class IFieldManager;

// The named field layouts of the record screens: reads them from the field
// layout table on demand, builds the defaults where none is stored, checks and
// repairs every layout it hands out or accepts, stores what it accepts and
// announces changes of the three weighing-screen layouts. Also the settings
// client of the user's data fields and per-session layouts ("FieldLayoutSetup",
// written into favourites only), and the keeper of the dam fields of the
// animal ID fields.
class FieldLayoutSetupModel : public QObject, public FavouriteClient, public IFieldLayoutSetupModel
{
    Q_OBJECT

public:
    using LayoutMap = QMap<QString, FieldList>;

    static inline const QString kDataEntryFormFieldLayout = QStringLiteral("DataEntryFormFieldLayout");
    static inline const QString kDataTableFieldLayout = QStringLiteral("DataTableFieldLayout");
    static inline const QString kDamModeSessionAnimals = QStringLiteral("DamModeSessionAnimals");
    static inline const QString kAnimalHistory = QStringLiteral("AnimalHistory");
    static inline const QString kAllAnimalHistory = QStringLiteral("AllAnimalHistory");
    static inline const QString kAllSessionsList = QStringLiteral("AllSessions");
    static inline const QString kTreatmentWizard = QStringLiteral("TreatmentWizard");

    static inline const QString kRootNode = QStringLiteral("FieldLayoutSetup");
    static inline const QString kVersion = QStringLiteral("version");
    static inline const QString kCurrentVersion = QStringLiteral("2");
    static inline const QString kDataFields = QStringLiteral("DataFields");
    static inline const QString kDataFieldOrders = QStringLiteral("FieldOrders");
    static inline const QString kFieldOrder = QStringLiteral("FieldOrder");
    static inline const QString kKey = QStringLiteral("key");

    // At most this many other sessions' layout sets are kept in memory.
    static constexpr int kOtherSessionCacheCost = 100;
    // The longest field name or label a settings document may define (the
    // general text limit), and the most values of a list field (the rows of
    // the field setup's table of values, each of the list-value length).
    static constexpr int kMaxLabelChars = 50;
    static constexpr int kMaxListValues = 30;

    FieldLayoutSetupModel(IFieldAttributeTable* fat, IFieldManager* fieldManager, QObject* parent);
    ~FieldLayoutSetupModel() override;

    // Settings client (element "FieldLayoutSetup").
    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    virtual bool load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite);
    virtual bool load_v1(FavouriteContainer* container, QDomNode node, bool isFavourite);
    virtual bool load_v2(FavouriteContainer* container, QDomNode node, bool isFavourite);
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    // IFieldLayoutSetupModel
    void clearFieldLayout(const QString& key) override;
    FieldList fieldLayout(const QString& key, qint64 sessionId) override;
    void setFieldLayout(const QString& key, FieldList list, qint64 sessionId) override;
    QObject* toQObject() override { return this; }
    QSharedPointer<LayoutField> findLayoutField(FieldPtr field, const QString& key) override;
    QList<QSharedPointer<LayoutField> > findLayoutFields(FieldPtr field) override;
    QSharedPointer<LayoutField> findLayoutField(const QString& name, const QString& key) override;
    void adjustAllLayouts(qint64 sessionId, FieldPtr field, const QVariant& value) override;
    void sortOneFieldInLayouts(QString name) override;
    void setFieldVisible(FieldPtr field, bool visible) override;
    void setFieldVisible(const QString& name, bool visible) override;
    // Shows the fields, or hides drug fields, with one check and one write
    // of each layout they reach, not one for each field, to the same
    // layouts as setFieldVisible for each in turn. Other hidden fields,
    // fields with dam fields and the two form entries that share one place
    // go one by one.
    void setFieldsVisible(const QStringList& names, bool visible) override;
    void holdLayoutAnnouncements() override;
    void releaseLayoutAnnouncements() override;
    // Whether each layout that setFieldVisible(name, true) writes already
    // shows the field, so that the call would change nothing. False for the
    // two form entries that share one place.
    bool showsFieldEverywhere(const QString& name);
    // Whether any layout that setFieldVisible(name, false) writes shows the
    // field; when none does, hiding it would change nothing. True for the
    // two form entries that share one place.
    bool showsFieldAnywhere(const QString& name);

    // True for the layouts kept once for all sessions.
    bool isLayoutGlobal(const QString& key) const;
    // How many layouts were checked since the start, for the tests: a check
    // costs as much as the layout is long.
    static quint64 layoutChecks();
    // Makes a custom field of the animal or weight table and shows it; null
    // (logged) for another table, and when none was made.
    FieldPtr addNewFieldToLayout(FieldLocation location, const QString& label);
    // Replaces the held per-session layouts by those stored for the session.
    void restoreLayouts(qint64 sessionId);
    // Forgets every layout held in memory and reads the stored ones again
    // (after a rolled-back transaction changed the table behind the model).
    void reloadFromTable();
    // Writes every layout held in memory to the table.
    void persistLayouts(qint64 sessionId);
    // Drops what is held in memory of another session's layouts (after its
    // rows were rolled back or deleted); they are read again when asked for.
    void forgetSessionLayouts(qint64 sessionId);
    // The names in order, without empty names and names starting with '-'.
    static QList<QString> visibleFieldList(const QList<QString>& names);

    // Layout rules.
    FieldList defaultFieldLayout(const QString& key, qint64 sessionId);
    // Regroups a hint of the data-table and data-entry layouts; the hint
    // itself for any other key.
    static FieldList fieldLayoutFromHint(IFieldAttributeTable* fat, FieldList hint, const QString& key);

    // Settings-document parts, public for the factory settings and tests.
    QList<DataFieldSerializer> _loadDataFieldSerializerFromDomElement(QDomElement element);
    LayoutMap _loadFieldOrderingFromDomElement(QDomElement element);
    DataFieldSerializer _generateDataFieldSerializer(FieldPtr field);
    bool _updateOrAddField(const DataFieldSerializer& definition, bool isFavourite, FieldPtr& field,
                           IFieldManager* manager);
    FieldPtr _updateField(FieldPtr field, const DataFieldSerializer& definition, IFieldManager* manager,
                          bool isFavourite);

signals:
    void dataEntryFormFieldLayoutChanged();
    void dataTableFieldLayoutChanged();
    void damModeSessionAnimalsFieldLayoutChanged();
    // Declared for the show/hide setup; nothing here emits it.
    void dataEntryFormFieldLayoutInserted(int row);

private:
    void _setFieldVisible(const QString& key, const QString& name, bool visible);
    // As setFieldLayout, with the checked layout as it was before the change
    // (fieldLayout(key, sessionId)), which the caller already holds.
    void storeFieldLayout(const QString& key, const FieldList& list, qint64 sessionId, const FieldList& before);
    void _hideDrugFields(const QStringList& keys, const QHash<QString, QStringList>& namesOfKey);
    // The fields that have dam fields.
    QSet<QString> _damBaseNames();
    QStringList _affectedLayoutkeys(FieldPtr field) const;
    void emitLayoutChanged(const QString& key);
    // Reads every global layout (as stored, or its default) when none has
    // been read yet, for the searches of the layouts held in memory.
    void fillGlobalLayouts();
    // The layout stored for all sessions, or the default when none is.
    FieldList storedOrDefaultGlobalLayout(const QString& key, bool* stored);
    LayoutMap* otherSessionLayouts(qint64 sessionId);
    // Replaces the held per-session layouts by the session's stored ones,
    // each key read and announced in turn, as often as it is listed.
    void readSessionLayouts(qint64 sessionId, const QStringList& keys);

    // Layout rules.
    FieldList _validateFieldLayout(const QString& key, FieldList list, qint64 sessionId, bool carriedOver);
    void _enforceLayoutRules(const QString& key, FieldList& list);
    void _fixTimeStampField();
    QList<FieldPtr> _createMissingRelationalFields();
    QList<QString> _findRelationalFieldNames(const QString& name);
    void _fixAffectedRelationalField(const QString& name, bool show);
    void _fixAffectedRelationalField(const QList<FieldPtr>& fields, bool show);
    void addDrugFields(const FieldList& list, FieldList& result);

    // Settings document.
    void applyDefinitions(const QList<DataFieldSerializer>& definitions, int version, bool isFavourite);
    void applyFieldOrders(const QDomElement& element);
    void loadOldLayout(const QDomElement& element, const QString& key, bool isFavourite);
    void routeSerialInputs(const DataFieldSerializer& definition);
    void repairAfterLoadOrSave();

    IFieldAttributeTable* m_FAT;
    IFieldManager* m_fieldManager;
    LayoutMap m_sessionLayouts;
    QCache<qint64, LayoutMap> m_otherSessionLayouts;
    LayoutMap m_globalLayouts;
    int m_announcementHolds = 0;
    // The keys whose change is announced at the release, in order.
    QStringList m_heldAnnouncements;
};
