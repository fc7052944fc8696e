// Writes the components that the game's libraries register, for the packer to check templates against.

#include "engine/scene/Registry.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: describe_components OUT.json\n";
        return 2;
    }
    const std::string schema = engine::DescribeComponents().ToJson();
    // An unchanged file keeps its date, so that a change of code alone packs nothing.
    std::string old;
    std::getline(std::ifstream(argv[1]), old, '\0');
    return old == schema || std::ofstream(argv[1]) << schema << std::flush ? 0 : 1;
}
