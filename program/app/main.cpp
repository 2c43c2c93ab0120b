// tarnwick: shows a skin file, chosen in the "Select Skin" dialog, as a live window.

#include "program/tarnwick.h"

int main(int argc, char** argv) { return Tarnwick::Run(argc, argv); }
