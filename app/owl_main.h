#pragma once
// The program's main function, called by the framework's start-up code. The
// arguments are ignored; the result is the program's exit code.

int OwlMain(int argc, char* argv[]);
