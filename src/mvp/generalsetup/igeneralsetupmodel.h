#pragma once

// The unit's general settings. So far the application mode, which chooses
// between livestock and banana weighing; the other general settings join
// with the general and recording setup.
class IGeneralSetupModel
{
public:
    enum ApplicationMode {
        APPLICATION_LIVESTOCK = 0,
        APPLICATION_BANANAS = 1,
    };

    virtual ~IGeneralSetupModel() = default;

    virtual ApplicationMode applicationMode() const = 0;
    virtual void setApplicationMode(ApplicationMode mode) = 0;
};
