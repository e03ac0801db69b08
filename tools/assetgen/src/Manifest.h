#pragma once
#include <string>
#include <vector>

namespace assetgen {

// One drawing line of a picture, split into tokens (quotes removed); `{expr}` is expanded later.
struct Command {
    std::vector<std::string> tokens;
    std::string where;  // "file:line" for error messages
};

// One frame of a sheet. `number` is the animation number for "frames" ranges (0 = single frame).
struct Frame {
    std::string name;
    int w = 0, h = 0;
    int number = 0;
    std::vector<Command> commands;
};

enum class EntryKind { Image, Sheet, Speak, Sound, Music, Particle, Copy };

// One output of the pack: a picture, a sheet with its texture, a sound, a particle file or a copy.
struct Entry {
    EntryKind kind = EntryKind::Image;
    std::string path;               // relative to the asset root
    std::vector<std::string> args;  // header tokens after the path
    std::string description;
    int w = 0, h = 0;  // pictures
    std::vector<Command> commands;
    std::vector<Frame> frames;  // sheets
    std::string where;
    std::string fingerprint;  // everything that decides the output, for the stamp
};

struct ManifestResult {
    std::vector<Entry> entries;
    std::vector<std::string> errors;
};

// Splits a manifest line into tokens: blanks separate, "double quotes" group (\" and \\ escape),
// a token "#" or a line starting with '#' begins a comment.
std::vector<std::string> tokenize(const std::string& line);

// Parses manifest text (`name` is used in messages and fingerprints).
void parseManifest(const std::string& text, const std::string& name, ManifestResult& out);

// "dir/sub/" of "dir/sub/name.png" ("" for a bare name).
std::string folderOf(const std::string& path);
// The texture file of a sheet or particle file: texture=NAME from its header, else the plist name
// with ".png".
std::string sheetTexture(const Entry& e);
// Files an entry writes, relative to the asset root.
std::vector<std::string> entryOutputs(const Entry& e);

// Parses "WxH"; false when malformed or not positive.
bool parseSize(const std::string& text, int& w, int& h);

}  // namespace assetgen
