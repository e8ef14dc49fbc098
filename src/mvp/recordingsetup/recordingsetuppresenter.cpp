/*
 * Two presenters stand between the recording setup pages and the application's recording setup
 * model. On initialiseView() the model's values are copied to the view; the methods ending in
 * FromView read the view and write the model, and some then refresh the page. The basic presenter
 * also follows the recording mode when the model reports a change. Neither holds settings of its
 * own: the model is fetched from the application for each action, and both presenters save the
 * settings when they are destroyed.
 */
#include "mvp/recordingsetup/recordingsetuppresenter.h"

#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/irecordingsetupview.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"

#include <cmath>

namespace {
// Null when there is no application, so callers test the result. They fetch it anew for each
// action instead of storing it, which keeps a presenter from holding a pointer to a model that has
// gone.
RecordingSetupModel* recordingPresenterModel()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().recordingSetupModel() : nullptr;
}

void recordingSaveSettings()
{
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

// A mode not named here counts as automatic, so a new mode without automatic weighing has to be
// added to this test, or the page would show the ID options for it.
bool recordingIsAutomatic(IRecordingSetupModel::WeightRecording mode)
{
    return mode != IRecordingSetupModel::WeightRecordingManual
           && mode != IRecordingSetupModel::WeightRecordingOffspringPairing;
}

// One decimal is shown: 3 gives "3.0" and 12.34 gives "12.3". The model keeps the unrounded
// number.
QString recordingTimeoutText(double seconds)
{
    return QString::number(seconds, 'f', 1);
}
} // namespace

RecordingSetupPresenter::RecordingSetupPresenter(IRecordingSetupView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    // Without an application nothing is connected, and later model changes do not reach this
    // presenter. The view is left alone here; initialiseView() fills it.
    if (RecordingSetupModel* model = recordingPresenterModel())
        connect(model, &RecordingSetupModel::weightRecordingChanged, this,
                &RecordingSetupPresenter::eh_weightRecordingChangedFromModel);
}

RecordingSetupPresenter::~RecordingSetupPresenter()
{
    recordingSaveSettings();
}

void RecordingSetupPresenter::initialiseView()
{
    RecordingSetupModel* model = recordingPresenterModel();
    if (!model)
        return;
    m_view->setWeightRecordingType(model->weightRecordingType());
    m_view->showIdOptionWidget(recordingIsAutomatic(model->weightRecording()));
    m_view->setWeightRecording(model->weightRecording());
    m_view->setNoIdTimeoutValue(recordingTimeoutText(model->noEidTimeout()));
    m_view->setMandatoryIDFieldValue(model->getMandatoryIDFieldValue());
    // A model was found above, so the application exists and instance() needs no further test. A
    // missing drafting model counts as drafting switched off, which shows the recording settings.
    DraftingSetupModel* drafting = Singleton<QuorvelApp>::instance().draftingSetupModel();
    m_view->showRecordingSettings(!(drafting && drafting->isDraftingEnabled()));
    m_view->setNoIdTimeoutOptionEditable(m_view->getNoEidTimeoutEnabled());
}

void RecordingSetupPresenter::eh_weightRecordingChangedFromModel()
{
    if (RecordingSetupModel* model = recordingPresenterModel())
        m_view->setWeightRecording(model->weightRecording());
}

void RecordingSetupPresenter::weightRecordingChangedFromView()
{
    RecordingSetupModel* model = recordingPresenterModel();
    if (!model)
        return;
    model->setWeightRecording(m_view->getWeightRecording());
    model->setNoEidTimeoutEnabled(m_view->getNoEidTimeoutEnabled());
    // The mode is read back from the model, not from the view, so the ID options match what was
    // stored.
    m_view->showIdOptionWidget(recordingIsAutomatic(model->weightRecording()));
    m_view->setNoIdTimeoutOptionEditable(m_view->getNoEidTimeoutEnabled());
}

void RecordingSetupPresenter::noEIDtimeoutTimeValueChangedFromView()
{
    RecordingSetupModel* model = recordingPresenterModel();
    if (!model)
        return;
    bool ok = false;
    const double seconds = m_view->getNoIdTimeoutValue().toDouble(&ok);
    // The recording timer cannot run a time-out of nothing or less, nor one
    // longer than it is given: such entries give the stored value back.
    if (!ok || !std::isfinite(seconds) || seconds <= 0.0 || seconds > kMaxNoIdTimeout) {
        m_view->setNoIdTimeoutValue(recordingTimeoutText(model->noEidTimeout()));
        return;
    }
    if (qFuzzyCompare(seconds, model->noEidTimeout()))
        return;
    model->setNoEidTimeoutValue(seconds);
    m_view->setNoIdTimeoutValue(recordingTimeoutText(seconds));
}

void RecordingSetupPresenter::weightRecordingTypeChangedFromView()
{
    RecordingSetupModel* model = recordingPresenterModel();
    if (!model)
        return;
    // The type goes in first because the check below reads it from the model. Offspring pairing is
    // kept only with live weight; with another type the mode falls back to manual, and the whole
    // page is then filled again since the mode may have changed too.
    model->setWeightRecordingType(m_view->getWeightRecordingType());
    if (model->weightRecordingType() != IRecordingSetupModel::LiveWeight
        && model->weightRecording() == IRecordingSetupModel::WeightRecordingOffspringPairing)
        model->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    m_view->showHideOffspringWidget();
    initialiseView();
}

void RecordingSetupPresenter::autoWithMandatoryIDFieldChangedFromView()
{
    RecordingSetupModel* model = recordingPresenterModel();
    if (!model)
        return;
    model->setMandatoryIDFieldValue(m_view->getMandatoryIDFieldValue());
    // Saved at once; the other changes made on this page wait for the destructor.
    recordingSaveSettings();
}

RecordingSetupAdvancedPresenter::RecordingSetupAdvancedPresenter(IRecordingSetupAdvancedView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
}

RecordingSetupAdvancedPresenter::~RecordingSetupAdvancedPresenter()
{
    recordingSaveSettings();
}

void RecordingSetupAdvancedPresenter::initialiseView()
{
    RecordingSetupModel* model = recordingPresenterModel();
    if (!model)
        return;
    // The page asks the opposite question to the model: using existing records means duplicates
    // are not allowed, so the value is inverted here and again in
    // allowDuplicatesChangedFromView().
    m_view->setAllowDuplicates(!model->useExistingRecords());
    m_view->setRecordIdImmediately(model->idEntryCreatesFileRecord());
    m_view->setRepeatValueOverwrites(model->repeatValueOverwrites());
    // Offspring pairing makes its own records: the switch shows but stays.
    m_view->enableRecordIdImmediately(model->weightRecording()
                                      != IRecordingSetupModel::WeightRecordingOffspringPairing);
}

void RecordingSetupAdvancedPresenter::recordIdImmediatelyChangedFromView()
{
    if (RecordingSetupModel* model = recordingPresenterModel())
        model->setIdEntryCreatesFileRecord(m_view->getRecordIdImmediately());
}

void RecordingSetupAdvancedPresenter::allowDuplicatesChangedFromView()
{
    if (RecordingSetupModel* model = recordingPresenterModel())
        model->setUseExistingRecords(!m_view->allowDuplicates());
}

void RecordingSetupAdvancedPresenter::repeatValueOverwritesChangedFromView()
{
    if (RecordingSetupModel* model = recordingPresenterModel())
        model->setRepeatValueOverwrites(m_view->repeatValueOverwrites());
}
