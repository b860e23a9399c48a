// The eight model views by model name.
#pragma once

#include "frontpanel/TPanelKX5140EForm.h"
#include "frontpanel/TPanelKX5140Form.h"
#include "frontpanel/TPanelKX5150Form.h"
#include "frontpanel/TPanelKX5180Form.h"
#include "frontpanel/TPanelKX7110FForm.h"
#include "frontpanel/TPanelKX7140FForm.h"
#include "frontpanel/TPanelKX7140Form.h"
#include "frontpanel/TPanelKX7180Form.h"
