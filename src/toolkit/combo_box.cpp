#include "toolkit/combo_box.h"
