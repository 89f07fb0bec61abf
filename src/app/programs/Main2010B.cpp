// Velmora2010B, the fuller edition.
#include "app/programs/Startup.h"

int main(int argc, char** argv) { return velmora::RunVelmora(velmora::Edition::Velmora2010B, argc, argv); }
