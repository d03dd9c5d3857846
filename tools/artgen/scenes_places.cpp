#include "scenes_list.h"
