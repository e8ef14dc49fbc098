#pragma once

namespace WeighScalePortPrivate {

class DampAbstract;
class DampDecorator;
struct tDampSetupData;

// Builds the damping systems and hands out the one decorator that holds them.
class DampFactory
{
public:
    static void Initialise(const tDampSetupData* setup);
    static DampAbstract* createDamp(const tDampSetupData* setup);
    static void changeDamp(const tDampSetupData* setup);
    static DampDecorator* GetDamp();
    static bool isInitialised();
};

} // namespace WeighScalePortPrivate
