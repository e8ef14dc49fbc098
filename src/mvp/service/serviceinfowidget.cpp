#include "mvp/service/serviceinfowidget.h"
