// hexfeast-packer: the build's content-pack tool.
//   hexfeast-packer pack SOURCE_FOLDER OUTPUT.parcel
//   hexfeast-packer index BUILDS.json OUTPUT/index.json SOURCE_FOLDER...
#include <cstdio>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "tools/PackBuilder.h"

// Exits with 0 on success, 1 when the work failed, with the reason on stderr, and 2 for wrong
// arguments.
int main(int argc, char** argv) {
    using hexfeast::tools::PackBuilder;
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string error;
    if (mode == "pack" && argc == 4) {
        if (PackBuilder::BuildFile(argv[2], argv[3], &error)) return 0;
    } else if (mode == "index" && argc >= 4) {
        // With no folders given, argv + 4 equals argv + argc, so the range is empty and the index
        // lists no packs.
        const std::vector<std::filesystem::path> folders(argv + 4, argv + argc);
        const auto index = PackBuilder::Index(argv[2], folders, &error);
        if (index && engine::AtomicFile::Write(argv[3], *index)) return 0;
        // An index that exists means the write failed; otherwise error already holds the reason
        // from Index and must be kept.
        if (index) error = std::string(argv[3]) + ": cannot be written";
    } else {
        std::fprintf(stderr,
                     "usage: hexfeast-packer pack SOURCE_FOLDER OUTPUT.parcel\n"
                     "       hexfeast-packer index BUILDS.json OUTPUT/index.json SOURCE_FOLDER...\n");
        return 2;
    }
    std::fprintf(stderr, "hexfeast-packer: %s\n", error.c_str());
    return 1;
}
