// Not built yet: nothing of the view is left to stand in for.
#include "view/view.h"
