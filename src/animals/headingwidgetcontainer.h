#pragma once

// The ID heading of the animal screens: the EID, VID and user-defined ID
// editors above an animal's data. So far it names the screen it serves, which
// chooses the help texts of its editors; the heading itself comes with the
// animal screens.
class HeadingWidgetContainer
{
public:
    enum TranslationContext {
        AnimalLifetimeContext = 0,
        AnimalSummaryContext = 1,
        AnimalFullHistoryContext = 2,
    };
};
