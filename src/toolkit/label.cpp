#include "toolkit/label.h"
