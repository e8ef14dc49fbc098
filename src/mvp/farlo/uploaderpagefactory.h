#pragma once

#include "windowwidgets/basepage.h"

class IMainLayoutWindow;

// The upload page of a cloud target (the cloud service, LIC or a custom
// endpoint, by page type) with the application's collaborators; null when
// the type is no upload page or the application is not there.
BasePage* createUploaderPage(BasePage::PageType type, IMainLayoutWindow* window, QWidget* parent);
