#include "AssetGenerator.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_assets REPOSITORY_ROOT\n";
        return 2;
    }
    try {
        assetgen::writeAllAssets(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
