#pragma once

#include "drugs/idrugmanager.h"
#include "settings/favouriteclient.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSqlQuery>

#include <memory>

// The drug catalogue: reads drugs from "DrugAttributeTable" into a cache,
// creates, saves, deletes and restores them with their five data fields, and
// carries the drug definitions in user favourites only (the current settings
// and the backup hold none: the catalogue lives in the database).
class DrugManager : public QObject, public FavouriteClient, public IDrugManager
{
    Q_OBJECT

public:
    static constexpr int kMaxFavouriteNameLength = 16;

    explicit DrugManager(QObject* parent);
    ~DrugManager() override;

    Drug getDrug(QSharedPointer<Field> field) override;
    Drug getDrug(long long id) override;
    Drug getDrug(const QString& name) override;
    bool drugExists(const QString& name) override;
    bool saveDrug(const Drug& drug) override;
    Drug newDrug() override;
    void markDrugAsDeleted(Drug* drug, bool deleted) override;
    QList<Drug> allDrugs(bool excludeDeleted) override;
    void setDrugVisibity(const Drug& drug, bool visible) override;
    bool drugVisible(const Drug& drug) override;
    QList<Drug> visibleDrugs() override;
    void setDrugRepeat(const Drug& drug, bool repeat) override;
    bool drugRepeat(const Drug& drug) override;
    void setDrugAutoCalculation(const Drug& drug, bool autoCalculation) override;
    bool drugAutoCalculation(const Drug& drug) override;
    QString generateTreatmentDescription(Drug drug) const override;
    QSharedPointer<Field> descriptionField() const override { return m_descriptionField; }
    QSharedPointer<Field> domesticSlaughterWithholdingDaysField() const override { return m_whpDaysField; }
    QSharedPointer<Field> dosageField() const override { return m_dosageField; }
    QSharedPointer<Field> exportSlaughterWithholdingDaysField() const override { return m_esiDaysField; }
    QSharedPointer<Field> isProRataField() const override { return m_isProRataField; }
    QSharedPointer<Field> nameField() const override { return m_nameField; }
    QSharedPointer<Field> typeField() const override { return m_typeField; }
    QSharedPointer<Field> dosageIncrementField() const { return m_dosageIncrementField; }
    void refresh() override;
    void beginDocument() override;
    void endDocument(bool apply) override;
    void beginSlicedDocument() override;
    void endSlicedDocument() override;
    int fieldsToShowOrHide() const override { return m_document.visibility.size(); }
    // Between beginDocument() and endDocument().
    bool inDocument() const { return m_document.depth > 0; }
    // Between beginSlicedDocument() and the outermost endSlicedDocument().
    bool inSlicedDocument() const { return m_slicedDocuments > 0; }

    QString rootNode() const override { return QStringLiteral("DrugManager"); }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

signals:
    void drugDeleted(Drug drug);
    void drugInserted(Drug drug);
    void drugUpdated(Drug drug);
    void drugVisibilityChanged(Drug drug, bool visible);
    // A document's drugs were applied (endDocument(true)): their fields
    // are shown or hidden and the settings saved, in its transaction.
    void documentApplied();
    // The outermost sliced document ended (its slices committed or not).
    void slicedDocumentEnded();

private:
    // Makes the drug's five fields, shows them, saves its definition;
    // whether the definition was written.
    bool _realizeDrug(const Drug& drug);
    // A new row for the drug, made as _realizeDrug() does: Drug::null() when
    // no row could be made; saved (when given) says whether its definition
    // was written.
    Drug makeDrug(Drug drug, bool* saved);
    // The made field's name; empty when none was made.
    QString _addDrugField(const Drug& drug, const QString& suffix, const QString& label, int type, bool repeat);
    void _renameDrugField(const Drug& drug, const QString& suffix, const QString& label);
    void setStateMachineAutoCalculation(const Drug& drug, bool autoCalculation);
    // The favourite's drugs whose names the screens can take, the first of
    // each name, in the document's order.
    static QList<Drug> favouriteDrugs(FavouriteContainer* container, const QDomNode& node);
    // In a document: notes the fields to be shown or hidden at its end and
    // returns true; false outside one.
    bool deferVisibility(const QStringList& names, bool visible);
    // Whether the data-entry form shows the field, as the form's layout said
    // when the document began, with the document's changes.
    bool shownInDocument(const QString& name);

    // What a document has changed and not yet written.
    struct Document
    {
        int depth = 0;
        // The fields to show (true) or hide, in order.
        QList<QPair<QString, bool>> visibility;
        QHash<QString, bool> changedOnForm;
        // The form's fields by name, shown or not, read once for the document.
        QHash<QString, bool> form;
        bool formRead = false;
        bool settingsChanged = false;
        bool typesChanged = false;
        // An inner endDocument(false) refuses the whole document.
        bool refused = false;
    };
    Document m_document;
    // Sliced documents begun and not ended (another's may be written while
    // the loop turns between slices), and whether a slice left the settings
    // to be saved.
    int m_slicedDocuments = 0;
    // The layouts whose announcements the sliced documents hold.
    QPointer<QObject> m_heldLayouts;
    bool m_slicedSettingsChanged = false;
    // A favourite's restore stores the settings, or puts them back, once it
    // has ended: the sliced documents then leave the save to it.
    bool m_settingsSaveLeftToRestore = false;

    QMap<long long, Drug> m_cache;
    QSharedPointer<Field> m_typeField;
    QSharedPointer<Field> m_nameField;
    QSharedPointer<Field> m_dosageField;
    QSharedPointer<Field> m_isProRataField;
    QSharedPointer<Field> m_whpDaysField;
    QSharedPointer<Field> m_esiDaysField;
    QSharedPointer<Field> m_descriptionField;
    QSharedPointer<Field> m_dosageIncrementField;
    std::unique_ptr<QSqlQuery> m_idByNameQuery;
};
