#pragma once

class AbstractFeatureMapper;
class QObject;
namespace SM {
class StateMachineSignaller;
}

// The calculated weight features in one call, for tests and benchmarks that
// make them without the rest of the program (the program's start-up makes
// them one by one, in the order in which they must hear of shared signals):
// each is made once with the given parent, registered with the feature mapper
// and connected to the signals it follows. Without a state machine the
// features are still registered, but follow no animal.
namespace WeightFeatures {
void initialise(QObject* parent, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller);
}
