#pragma once

namespace WeighScalePortPrivate {

// The processor's low-resolution ADC block. The program creates it at engine
// start but takes no readings through it; it maps no hardware here.
class LowResolutionAdc
{
public:
    static constexpr int kFullScale = 4095;

    static void Initialise();
    static LowResolutionAdc* instance() { return m_instance; }

    int readAdc(int chan) const;
    int readMedianAdc(int chan) const;

private:
    LowResolutionAdc();
    static LowResolutionAdc* m_instance;
};

} // namespace WeighScalePortPrivate
