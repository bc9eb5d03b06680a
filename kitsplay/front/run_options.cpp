/*
 * Holds the options of the run, which ReadArguments resets before filling.
 */
#include "front/run_options.h"

RunOptionsData RunOptions;
