#pragma once

#include "drafting/draftingrules.h"
#include "drafting/idraftingconfiguration.h"
#include "settings/favouriteclient.h"

#include <QObject>
#include <QString>
#include <QVector>

class IFieldManager;

// The drafting setup as one object: on or off, the draft mode, the
// visualisation, arrows or pens, the no-EID direction and the ordered rules.
// Settings element "DraftingSetupModel" (version 1 written, version 0 read
// and converted); the same element is kept in each session's environment.
// Setters announce a change with changed(); loading announces nothing.
class DraftingConfiguration : public QObject, public FavouriteClient, public IDraftingConfiguration
{
    Q_OBJECT

public:
    using RuleTable = DraftingRules::RuleTable;

    static inline const QString kRootNode = QStringLiteral("DraftingSetupModel");
    static constexpr DraftMode kDefaultDraftMode = DRAFTING_AUTO_NO_ID;
    static constexpr DraftVisualisation kDefaultDraftVisualisation = DRAFTING_SIMPLE;
    // Seconds; the drafting model's business.
    static constexpr double kDefaultNoEIDTimeout = 3.0;
    static inline const QString kDefaultNoEIDTimeoutDirection = QStringLiteral("-3 ()");
    static inline const QString kDefaultLowerRangeDirection = QStringLiteral("-3 ()");

    DraftingConfiguration(IFieldManager* fieldManager, QObject* parent);

    QString rootNode() const override;
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    bool isDraftingEnabled() const override { return m_draftingEnabled; }
    void setDraftingEnabled(bool enabled) override;
    DraftMode draftingMode() const override { return m_draftMode; }
    void setDraftingMode(DraftMode mode) override;
    DraftVisualisation draftingVisualisation() const override { return m_visualisation; }
    // Announces the change even when the value is the same.
    void setDraftingVisualisation(DraftVisualisation visualisation) override;
    bool usesArrows() const override { return m_usesArrows; }
    void setUsesArrows(bool arrows) override;
    QString noEIDDirection() const override { return m_noEIDDirection; }
    void setNoEIDDirection(const QString& direction) override;
    void notifyConfigurationChanged() override;
    // The rule table for the current arrow setting.
    RuleTable asVecVecStr() override;

    // Readers of the two element versions.
    virtual bool load_v0(FavouriteContainer* container, QDomNode node, bool isFavourite);
    virtual bool load_v1(FavouriteContainer* container, QDomNode node, bool isFavourite);

    // The "DraftingSetupModel" element alone, as text (favourite form).
    QString toXML();
    // Loads the "DraftingSetupModel" child of a document's element (a
    // session environment); false, and nothing changed, when there is none.
    bool fromXML(const QString& text);

    // Copies everything from another configuration; announces nothing.
    void cloneFrom(const DraftingConfiguration& other);

    DraftingRules& draftingRules() { return m_rules; }
    const DraftingRules& draftingRules() const { return m_rules; }
    IFieldManager* fieldManager() const { return m_fieldManager; }

    static QString toString(DraftMode mode);
    static QString toString(DraftVisualisation visualisation);
    // Set the value when the text is exactly one of the stored texts.
    static void fromString(const QString& text, DraftMode& mode);
    static void fromString(const QString& text, DraftVisualisation& visualisation);

    // Repairs of version-1 range setups (see the .cpp).
    void _fixTwoWaysDrafting_v1();
    void _fixSimpleDrafting_v1();
    // Repairs a version-0 table whose rows differ in length; true when the
    // table was consistent.
    bool _fixLegacyDraftRuleTable(RuleTable& table);

signals:
    void changed();

protected:
    // Sets the visualisation without announcing it.
    void storeVisualisation(DraftVisualisation visualisation) { m_visualisation = visualisation; }

private:
    void translateLegacyTableLabels(RuleTable& table, bool keepLastCell) const;
    bool rulesFromRanges(const QString& draftBy, int ways, const QVector<double>& lowerLimits,
                         const QVector<QString>& directions, bool isFavourite);

    bool m_draftingEnabled = false;
    DraftMode m_draftMode = kDefaultDraftMode;
    DraftVisualisation m_visualisation = kDefaultDraftVisualisation;
    bool m_usesArrows = true;
    QString m_noEIDDirection = kDefaultNoEIDTimeoutDirection;
    DraftingRules m_rules;
    IFieldManager* m_fieldManager;
};
