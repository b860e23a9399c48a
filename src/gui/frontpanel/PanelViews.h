// The eight model views by model name.
#pragma once

#include "gui/frontpanel/TPanelKX5140EForm.h"
#include "gui/frontpanel/TPanelKX5140Form.h"
#include "gui/frontpanel/TPanelKX5150Form.h"
#include "gui/frontpanel/TPanelKX5180Form.h"
#include "gui/frontpanel/TPanelKX7110FForm.h"
#include "gui/frontpanel/TPanelKX7140FForm.h"
#include "gui/frontpanel/TPanelKX7140Form.h"
#include "gui/frontpanel/TPanelKX7180Form.h"
