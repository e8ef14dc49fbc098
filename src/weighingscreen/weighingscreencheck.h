#pragma once

// Whether the weighing screen is the current screen (its layout strategy is
// on top of the screen stack).
bool isOnWeighingScreen();
