#include "toolkit/form.h"
#include "toolkit/errors.h"
