#include "misc/backgroundprocess.h"

#include "misc/firstscreenhold.h"

#include <unistd.h>

BackgroundProcess::BackgroundProcess(QObject* parent, bool lowered)
    : QProcess(parent)
    , m_lowered(lowered)
{
}

void BackgroundProcess::setupChildProcess()
{
    // In the child, before the program is run; a failure leaves the
    // priority as it was.
    if (m_lowered)
        (void)::nice(FirstScreenHold::kBackgroundNice);
}
