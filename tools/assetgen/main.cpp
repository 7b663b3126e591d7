#include "AssetGenerator.h"

#include <exception>
#include <iostream>

// With file names only those files are written, so that the build can make
// each of its outputs on its own; without, everything is.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: make_assets REPOSITORY_ROOT [FILE...]\n";
        return 2;
    }
    try {
        if (argc == 2)
            assetgen::writeAllAssets(argv[1]);
        for (int i = 2; i < argc; ++i)
            if (!assetgen::writeAsset(argv[1], argv[i])) {
                std::cerr << "make_assets: no generated file is called " << argv[i] << '\n';
                return 2;
            }
    } catch (const std::exception& error) {
        std::cerr << "make_assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
