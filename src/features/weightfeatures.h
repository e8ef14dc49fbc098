#pragma once

class AbstractFeatureMapper;
class QObject;
namespace SM {
class StateMachineSignaller;
}

// Start-up of the calculated weight features: each is made once with the
// application root as parent, registered with the feature mapper and
// connected to the signals it follows. Without a state machine the features
// are still registered, but follow no animal.
namespace WeightFeatures {
void initialise(QObject* parent, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller);
}
