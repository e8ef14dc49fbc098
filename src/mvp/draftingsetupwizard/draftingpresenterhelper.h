#pragma once

#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class DraftingConfiguration;
class QObject;

// Static helpers of the drafting setup screens: the one-paragraph summary of
// a setup, the translation of directions between arrows and pen numbers when
// a setup is switched from one to the other, the check of a typed pen number
// and the decimals of range limits.
class DraftingPresenterHelper
{
public:
    DraftingPresenterHelper() = delete;

    // "-1" to "-5" to the pens "1" to "5".
    static QMap<QString, QString> arrowToPenNumberMap();
    // The pen of an arrow; "1" for anything else (a pen, "S"). Only the code
    // of a labelled direction is translated: "-3 (Heavy)" gives "3 (Heavy)".
    static QString translateArrowToValidPenNumberString(const QString& arrow);
    // The arrow of a pen; "-1" for anything else (pens 6 to 9, "S"). Only the
    // code of a labelled direction is translated: "3 ()" gives "-3 ()".
    static QString translatePenNumberToValidArrowString(const QString& pen);

    // The summary of the setup as rich text (it may hold the image of the
    // no-ID arrow); empty without a setup. The criterion comes from the rules.
    static QString createSummaryMsg(DraftingConfiguration* configuration, bool noIdTimeoutEnabled,
                                    double noIdTimeoutSeconds, const QString& criterionName);
    // A decimal 1 to 9, or exactly "S".
    static bool isValidBasicDraftingPenNumber(const QString& text);
    // The decimals of the live setup's range limits: 2 for daily gain, 0 for
    // a date field, 1 otherwise.
    static int determineWeightPrecision();

    // The kind of a field as a criterion of the multi-criteria table: 0 text,
    // 1 numeric, 2 list of values, 3 date; fields of other types count as
    // text, as does a name no field has.
    static int advancedDraftingSetupCriteriaType(const QString& name);
    // The field's list of values without trailing blanks; empty for a name
    // no field has.
    static QStringList advancedDraftingSetupCriteriaListOfValues(const QString& name);
    // One entry per field drafting rules may use, in the offered order.
    static QList<AdvancedDraftingSetupCriteriaTypeInfo> advancedDraftingSetupCriteriaTypeInfo();
    // A new table model (owned by parent) of the configuration's rules.
    static AdvancedDraftingSetupTableModel* createDraftingSetupTableModel(DraftingConfiguration* configuration,
                                                                          QObject* parent);
};
