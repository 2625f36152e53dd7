#pragma once
// Marks a stand-in for a subsystem that is not built yet: the real
// definition, wherever it lands, replaces it at link time.
#define SURVIVOR_STANDIN __attribute__((weak))
