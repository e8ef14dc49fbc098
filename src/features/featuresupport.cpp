/*
 * Answers small questions for the calculated weight features by asking the application's models at
 * the time of the call. Nothing is cached, so a changed unit, layout or recording type shows in
 * the next answer. Where the application object, field manager, live weight model or state machine
 * does not exist yet, the functions fall back to kilograms, zero decimals or false.
 */
#include "features/featuresupport.h"

#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "misc/weightunits.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"

#include <QCoreApplication>

namespace FeatureSupport {

namespace {

constexpr int kWeightDecimals = 2;

// Null until both the application and its field manager exist, so callers must test the result.
// exists() is asked first so that a mere query does not reach for the application through
// instance().
IFieldLayoutSetupModel* layouts()
{
    if (!Singleton<QuorvelApp>::exists())
        return nullptr;
    IFieldManager* manager = Singleton<QuorvelApp>::instance().fieldManager();
    return manager ? manager->layouts() : nullptr;
}

} // namespace

QString weightText(double value)
{
    return QString::number(value, 'f', kWeightDecimals);
}

QString weightLabel()
{
    units::weight::WeightUnits unit = units::weight::Kilograms;
    if (Singleton<QuorvelApp>::exists())
        unit = Singleton<QuorvelApp>::instance().weighingSetupModel()->weightUnits();
    return units::weight::unitsLabel(unit);
}

// Built on weightLabel(), so the rate follows the weight unit: pounds give "lb/day" in English.
QString rateLabel()
{
    return weightLabel() + QLatin1Char('/') + QCoreApplication::translate("Common", "day");
}

bool shownOnDataEntryForm(const QString& column)
{
    IFieldLayoutSetupModel* model = layouts();
    if (!model)
        return false;
    FieldList layout = model->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    const QSharedPointer<LayoutField> entry = layout.field(column, false);
    // A column the layout does not list gives a null entry and counts as not shown.
    return entry && entry->visible();
}

bool shownInFirstLayout(const QString& column)
{
    IFieldLayoutSetupModel* model = layouts();
    if (!model)
        return false;
    const QSharedPointer<LayoutField> entry = model->findLayoutField(column, QString());
    return entry && entry->visible();
}

// False while there is no application, so features that depend on it stay disabled during early
// start-up.
bool recordingLiveWeight()
{
    return Singleton<QuorvelApp>::exists()
        && Singleton<QuorvelApp>::instance().recordingSetupModel()->weightRecordingType()
        == IRecordingSetupModel::LiveWeight;
}

int displayDecimals()
{
    ILiveWeightModel* live = ILiveWeightModel::instance();
    if (!live)
        return 0;
    const QString text = live->weight();
    const int point = text.indexOf(QLatin1Char('.'));
    // Counts the characters behind the point: "12.50" has size 5 and its point at 2, so 5 - 2 - 1
    // = 2. Text without a point, such as "12", gives 0.
    return point < 0 ? 0 : text.size() - point - 1;
}

bool stateMachineFrozen()
{
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // Without a state machine nothing can hold the weight, so the answer is false.
    return machine && machine->frozen();
}

} // namespace FeatureSupport
