#include "playtest/Harness.h"
