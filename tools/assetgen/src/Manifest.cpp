/*
 * Parses manifest text into entries. A line starting in the first column is a header that opens an
 * entry or a frame, and indented lines are drawing commands for the picture last opened; they are
 * stored as tokens and not interpreted here. Errors are collected with file and line, and parsing
 * goes on with the next line. At the end each new entry gets a fingerprint of its content, which
 * the generator uses to detect changes.
 */
#include "Manifest.h"

#include <cstdio>
#include <sstream>

namespace assetgen {
namespace {

struct KindName {
    const char* name;
    EntryKind kind;
};

constexpr KindName kKinds[] = {
    {"image", EntryKind::Image}, {"sheet", EntryKind::Sheet}, {"speak", EntryKind::Speak},
    {"sound", EntryKind::Sound}, {"music", EntryKind::Music}, {"particle", EntryKind::Particle},
    {"copy", EntryKind::Copy},
};

bool kindFromName(const std::string& name, EntryKind& kind) {
    for (const auto& k : kKinds)
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    return false;
}

// Splits header tokens at a lone ":" into arguments and description.
void splitDescription(std::vector<std::string>& tokens, std::string& description) {
    // Cutting the tokens at the colon means later size checks count arguments only: "64x64 : red
    // ball" leaves "64x64" and the description "red ball".
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i] == ":") {
            for (size_t j = i + 1; j < tokens.size(); ++j)
                description += (description.empty() ? "" : " ") + tokens[j];
            tokens.resize(i);
            return;
        }
}

bool parseRange(const std::string& text, int& first, int& last) {
    // Room for two dots and the terminator. "0..7" gives 0 and 7, while "0.7" stops at the
    // comparison with "..". A range holds at most 1000 frames.
    char dots[3] = {};
    return std::sscanf(text.c_str(), "%d%2[.]%d", &first, dots, &last) == 3 &&
           std::string(dots) == ".." && first >= 0 && last >= first && last - first < 1000;
}

std::string joinTokens(const std::vector<std::string>& tokens) {
    std::string s;
    // The separator keeps token borders distinct, so one token "a b" and two tokens "a", "b" give
    // different fingerprints.
    for (const auto& t : tokens) s += t + '\x1f';
    return s;
}

}  // namespace

std::vector<std::string> tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        // A # starts a comment as the first token or when it stands alone before a space or the
        // line end. In "circle #ff0000 # red" the colour is therefore kept and " red" dropped.
        if (line[i] == '#' && (tokens.empty() || i + 1 >= line.size() ||
                               std::isspace(static_cast<unsigned char>(line[i + 1]))))
            break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // A backslash takes the next character literally, so \" does not end the token.
                // Without a closing quote the token runs to the end of the line.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                tok += line[i++];
            }
            ++i;
            // A quoted token is marked so "a=b" inside quotes is never read as an option.
            tokens.push_back("\"" + tok);
            continue;
        }
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            tok += line[i++];
        tokens.push_back(tok);
    }
    return tokens;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // The slash is kept so that a file name can be appended directly: "ui/a.png" gives "ui/", and
    // "a.png" gives an empty string.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Returns a name relative to the entry's folder. "ui/icons.plist" gives "icons.png" unless a
// texture= argument names another file.
std::string sheetTexture(const Entry& e) {
    for (const auto& a : e.args)
        if (a.rfind("texture=", 0) == 0) return a.substr(8);
    std::string base = e.path.substr(folderOf(e.path).size());
    if (base.size() > 6 && base.compare(base.size() - 6, 6, ".plist") == 0)
        base.resize(base.size() - 6);
    return base + ".png";
}

// Lists the files an entry writes, which the generator uses for clashes and for missing outputs.
// Sheets and particles write a texture beside their main file.
std::vector<std::string> entryOutputs(const Entry& e) {
    std::vector<std::string> out{e.path};
    if (e.kind == EntryKind::Sheet || e.kind == EntryKind::Particle)
        out.push_back(folderOf(e.path) + sheetTexture(e));
    return out;
}

bool parseSize(const std::string& text, int& w, int& h) {
    char x = 0;
    char rest = 0;
    // The fourth conversion is there to fail: "64x32" fills three values, while "64x32px" also
    // fills `rest` and is refused.
    return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' && w > 0 &&
           h > 0 && w <= 8192 && h <= 8192;
}

// Appends to `out`, so several manifests can be parsed into one result.
void parseManifest(const std::string& text, const std::string& name, ManifestResult& out) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    Entry* current = nullptr;
    Entry* sheet = nullptr;
    std::vector<Command>* commands = nullptr;
    size_t frameStart = 0;  // frames of the current "frames" range share their commands
    auto error = [&](const std::string& where, const std::string& what) {
        out.errors.push_back(where + ": " + what);
    };
    // "like NAME.png": the drawing lines of an earlier frame of the same sheet, here.
    auto copyDrawing = [&](const std::vector<std::string>& tokens, const std::string& where) {
        const Frame* source = nullptr;
        if (sheet && tokens.size() == 2)
            for (const Frame& f : sheet->frames)
                if (f.name == tokens[1] && &f.commands != commands) source = &f;
        if (!source) {
            error(where, "like needs an earlier frame of this sheet: like NAME.png");
            return;
        }
        const std::vector<Command> lines = source->commands;
        commands->insert(commands->end(), lines.begin(), lines.end());
    };
    // Lines under a "frames" header are gathered in its first frame only; this copies them to the
    // others once the range is over. It must run before the next header changes `sheet` or
    // frameStart, and once more at the end of the text.
    auto finishRange = [&]() {
        if (!sheet || frameStart >= sheet->frames.size()) return;
        for (size_t i = frameStart + 1; i < sheet->frames.size(); ++i)
            sheet->frames[i].commands = sheet->frames[frameStart].commands;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = name + ":" + std::to_string(lineNo);
        auto tokens = tokenize(line);
        if (tokens.empty()) continue;
        const bool indented = std::isspace(static_cast<unsigned char>(line[0]));
        if (indented) {
            if (!commands) {
                error(where, "drawing line outside a picture");
                continue;
            }
            if (tokens[0] == "like") {
                copyDrawing(tokens, where);
                continue;
            }
            commands->push_back({tokens, where});
            continue;
        }
        const std::string head = tokens[0];
        if (head == "frame" || head == "frames") {
            finishRange();
            // If this header proves faulty, its indented lines are reported instead of being added
            // to the picture before it.
            commands = nullptr;
            if (!sheet) {
                error(where, head + " without a sheet above it");
                continue;
            }
            std::string description;
            splitDescription(tokens, description);
            const bool range = head == "frames";
            int first = 0, last = 0, w = 0, h = 0;
            // Position of the size: "frame NAME WxH" has it at 2, "frames NAME FIRST..LAST WxH" at
            // 3. The token count is tested first, so the indexing below stays in range.
            const size_t sizeAt = range ? 3 : 2;
            if (tokens.size() < sizeAt + 1 || (range && !parseRange(tokens[2], first, last)) ||
                !parseSize(tokens[sizeAt], w, h)) {
                error(where, range ? "expected: frames NAME%d.png FIRST..LAST WxH"
                                   : "expected: frame NAME.png WxH");
                continue;
            }
            const std::string pattern = tokens[1];
            if (range && pattern.find("%d") == std::string::npos) {
                error(where, "a frames name needs %d for the number");
                continue;
            }
            frameStart = sheet->frames.size();
            // A single frame runs once with number 0. "walk%d.png 1..3" makes walk1.png, walk2.png
            // and walk3.png, numbered 1 to 3.
            for (int n = range ? first : 0; n <= (range ? last : 0); ++n) {
                Frame f;
                f.name = pattern;
                if (range) f.name.replace(pattern.find("%d"), 2, std::to_string(n));
                f.w = w;
                f.h = h;
                f.number = n;
                sheet->frames.push_back(f);
            }
            // Taken only after the whole range is added, since push_back may move the frames.
            commands = &sheet->frames[frameStart].commands;
            continue;
        }
        finishRange();
        frameStart = sheet ? sheet->frames.size() : 0;
        commands = nullptr;
        current = nullptr;
        EntryKind kind;
        if (!kindFromName(head, kind)) {
            error(where, "unknown entry kind '" + head + "'");
            continue;
        }
        if (kind != EntryKind::Sheet) sheet = nullptr;
        // The tokenizer leaves a leading quote on quoted tokens, so this also refuses a quoted
        // path.
        if (tokens.size() < 2 || tokens[1].empty() || tokens[1][0] == '"') {
            error(where, "expected a path after " + head);
            continue;
        }
        Entry e;
        e.kind = kind;
        e.path = tokens[1];
        e.where = where;
        splitDescription(tokens, e.description);
        e.args.assign(tokens.begin() + 2, tokens.end());
        // Two dots are refused anywhere in the path, even inside a name such as "a..b".
        if (e.path.find("..") != std::string::npos || e.path[0] == '/') {
            error(where, "path must stay inside the pack: " + e.path);
            continue;
        }
        if (kind == EntryKind::Image) {
            if (e.args.empty() || !parseSize(e.args[0], e.w, e.h)) {
                error(where, "expected: image PATH WxH");
                continue;
            }
        }
        out.entries.push_back(std::move(e));
        current = &out.entries.back();
        // Pointers into `entries` stay valid until the next push_back, which resets them.
        if (kind == EntryKind::Image) commands = &current->commands;
        if (kind == EntryKind::Sheet) sheet = current;
    }
    finishRange();
    (void)current;
    // Entries from earlier calls already have a fingerprint and are skipped. `where` is left out
    // on purpose, so moving an entry within its manifest does not cause a rebuild, while a changed
    // argument, description, drawing line or frame does.
    for (auto& e : out.entries) {
        if (!e.fingerprint.empty()) continue;
        std::string fp = std::to_string(static_cast<int>(e.kind)) + '|' + e.path + '|' +
                         joinTokens(e.args) + '|' + e.description + '\n';
        for (const auto& c : e.commands) fp += joinTokens(c.tokens) + '\n';
        for (const auto& f : e.frames) {
            fp += "F|" + f.name + '|' + std::to_string(f.w) + 'x' + std::to_string(f.h) + '|' +
                  std::to_string(f.number) + '\n';
            for (const auto& c : f.commands) fp += joinTokens(c.tokens) + '\n';
        }
        e.fingerprint = fp;
    }
}

}  // namespace assetgen
