#include <iostream>
#include <string>

#include "app/ProgramInfo.h"

int main(int argc, char** argv)
{
    const std::string arg = argc > 1 ? argv[1] : "--help";
    if (arg == "--version") {
        std::cout << sorvanta::ProgramVersionText << "\n";
        return 0;
    }
    std::cout << "Usage: sorvanta-cli COMMAND ...\n";
    return arg == "--help" ? 0 : 2;
}
