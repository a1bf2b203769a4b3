#include "printservice.h"
