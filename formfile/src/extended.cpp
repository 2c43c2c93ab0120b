#include "formfile/extended.h"
