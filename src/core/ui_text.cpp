#include "core/ui_text.h"
