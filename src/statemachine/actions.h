#pragma once

// Every action of the chart.
#include "statemachine/animalrecordactions.h"
#include "statemachine/controlactions.h"
#include "statemachine/recorddataactions.h"
