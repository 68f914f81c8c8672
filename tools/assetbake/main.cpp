// assetbake: bakes the game's sprites, tilesets and sounds from content/art into the resource folder.
//
//   assetbake --art content/art --out assets/Resources [--list build/assetbake.files]
//
// Reads <art>/atlases.json and <art>/sounds.json. Any fault in either stops the bake before a file
// is written, with one line per fault naming the manifest entry, and exit code 1. --list names the
// record of what was baked: files from the previous bake that are no longer made are removed, and
// the record is rewritten on every successful run (the build tracks it).
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/assetbake/Baker.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: assetbake --art DIR --out DIR [--list FILE]\n");
    return 2;
}

std::vector<std::string> ReadList(const std::string& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string art, outDir, list;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        if (a == "--art")
            art = argv[++i];
        else if (a == "--out")
            outDir = argv[++i];
        else if (a == "--list")
            list = argv[++i];
        else
            return Usage();
    }
    if (art.empty() || outDir.empty()) return Usage();

    assetbake::Diagnostics diag;
    assetbake::OutputFiles out(outDir);
    assetbake::Baker::Counts counts;
    bool ok = assetbake::Baker::BakeArt(art + "/atlases.json", diag, out, counts);
    ok = assetbake::Baker::BakeSounds(art + "/sounds.json", diag, out, counts) && ok;
    if (TTF_WasInit()) TTF_Quit();
    if (!ok) {
        for (const std::string& e : diag.errors()) std::fprintf(stderr, "%s\n", e.c_str());
        std::fprintf(stderr, "assetbake: %zu error(s); nothing written\n", diag.errors().size());
        return 1;
    }

    std::string error;
    if (!out.Commit(error)) {
        std::fprintf(stderr, "assetbake: %s\n", error.c_str());
        return 1;
    }
    size_t removed = 0;
    if (!list.empty()) {
        removed = out.RemoveStale(ReadList(list));
        std::ofstream record(list, std::ios::trunc);
        for (const std::string& p : out.paths()) record << p << '\n';
        if (!record) {
            std::fprintf(stderr, "assetbake: cannot write \"%s\"\n", list.c_str());
            return 1;
        }
    }
    std::printf("assetbake: %zu atlases (%zu sprites), %zu clips into %s; %zu file(s) changed, %zu removed\n",
                counts.atlases, counts.sprites, counts.clips, outDir.c_str(), out.changed(), removed);
    return 0;
}
