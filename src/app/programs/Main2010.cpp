// Velmora2010.
#include "app/programs/Startup.h"

// Hands the command line to RunVelmora with this edition fixed.
int main(int argc, char** argv) { return velmora::RunVelmora(velmora::Edition::Velmora2010, argc, argv); }
