#include "toolkit/image.h"
