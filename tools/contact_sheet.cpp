// Renders every sprite of every assets/art/**/manifest.json into one PNG per folder, on a checker
// background, so the art can be reviewed at a glance.
//   contact_sheet OUT_DIR [ASSET_DIR]
#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The widest row the caps allow is two full cells: 16 + 1250 + 16 + 1250 + 16 = 2548, which still
// fits in 2600. Raising kCellMaxW past 1276 would put each full-width sprite on its own row.
constexpr int kSheetWidth = 2600;
constexpr int kCellMaxW = 1250;
constexpr int kCellMaxH = 640;
constexpr int kGap = 16;

// A zero in either field means the size was not found, and LoadSprite refuses such a file.
struct Size { int w = 0; int h = 0; };

// Reads the declared width/height of an SVG so the sprite can be rasterised at the cell size
// directly (scaling an already rasterised surface would blur the outlines we want to judge).
Size DeclaredSize(const fs::path& file) {
    // A file that cannot be opened leaves the text empty, so neither pattern matches and the size
    // stays 0 x 0.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::smatch m;
    Size size;
    // [^>]* keeps the match inside the opening svg tag, and the \s before the name stops
    // stroke-width from passing for width. Only the number is captured, so a unit after it is
    // ignored.
    static const std::regex w(R"(<svg[^>]*\swidth="([0-9.]+))");
    static const std::regex h(R"(<svg[^>]*\sheight="([0-9.]+))");
    // The fraction is cut off: "64.5" gives 64, and "0.5" gives 0, which counts as no size.
    if (std::regex_search(s, m, w)) size.w = static_cast<int>(std::stod(m[1]));
    if (std::regex_search(s, m, h)) size.h = static_cast<int>(std::stod(m[1]));
    return size;
}

// The caller owns the returned surface and must free it. Null means no usable declared size, a
// file that would not open or a failed rasterisation.
SDL_Surface* LoadSprite(const fs::path& file) {
    const Size native = DeclaredSize(file);
    if (native.w <= 0 || native.h <= 0) return nullptr;
    // The 1.0 keeps small sprites at their own size; larger ones shrink until both sides fit. A
    // 2500 x 640 sprite gets min(1, 0.5, 1) = 0.5 and is drawn at 1250 x 320.
    const double scale = std::min({1.0, double(kCellMaxW) / native.w, double(kCellMaxH) / native.h});
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    // A very thin sprite could round down to nothing: 1 x 2560 scales by 0.25 to a width of 0,
    // which is raised to 1. The loader does not close the stream, hence the close below.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, std::max(1, int(native.w * scale)), std::max(1, int(native.h * scale)));
    SDL_RWclose(rw);
    return s;
}

// SDL clips each square to the sheet, so the last column, 8 px wide at a width of 2600, needs no
// special case.
void FillChecker(SDL_Surface* sheet) {
    const int cell = 16;
    for (int y = 0; y < sheet->h; y += cell) {
        for (int x = 0; x < sheet->w; x += cell) {
            const bool dark = ((x / cell) + (y / cell)) % 2 == 0;
            SDL_Rect r{x, y, cell, cell};
            SDL_FillRect(sheet, &r, dark ? SDL_MapRGB(sheet->format, 150, 154, 160) : SDL_MapRGB(sheet->format, 182, 186, 192));
        }
    }
}

// Holds a loaded sprite from the layout pass to the drawing pass, which frees the surface.
struct Placed { SDL_Surface* surface; SDL_Rect at; };

// Works in two passes, because the sheet's height is known only once every sprite has a place.
// False means an unreadable manifest or a failed save; a sprite that cannot be rendered is
// reported and skipped without changing the result.
bool RenderGroup(const fs::path& manifestPath, const fs::path& outFile) {
    nlohmann::json manifest;
    try {
        std::ifstream in(manifestPath);
        in >> manifest;
    } catch (const std::exception& e) {
        std::cerr << manifestPath << ": " << e.what() << "\n";
        return false;
    }
    const fs::path folder = manifestPath.parent_path();
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowH = 0;
    for (const auto& entry : manifest.value("sprites", nlohmann::json::array())) {
        const fs::path file = folder / entry.value("file", std::string());
        SDL_Surface* s = LoadSprite(file);
        if (!s) {
            std::cerr << "cannot render " << file << "\n";
            continue;
        }
        // Starts a new row when the sprite and its right gap would cross the edge. After two 1250
        // px sprites x is 2548, so a 400 px one wraps. The x > kGap test keeps an empty row from
        // being closed, which would only add blank space.
        if (x + s->w + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        placed.push_back({s, SDL_Rect{x, y, s->w, s->h}});
        x += s->w + kGap;
        rowH = std::max(rowH, s->h);
    }
    // A folder with nothing to draw counts as success and gets no PNG.
    if (placed.empty()) return true;
    // y is still the top of the last row, so that row's height and a bottom gap are added: one row
    // of 640 px gives 16 + 640 + 16 = 672.
    const int height = y + rowH + kGap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
    FillChecker(sheet);
    for (auto& p : placed) {
        SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(p.surface, nullptr, sheet, &p.at);
        SDL_FreeSurface(p.surface);
    }
    const bool ok = IMG_SavePNG(sheet, outFile.string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    std::cout << outFile.string() << " (" << placed.size() << " sprites)\n";
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: contact_sheet OUT_DIR [ASSET_DIR]\n";
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path art = fs::path(argc > 2 ? argv[2] : BRIVEX_ASSET_DIR) / "art";
    std::error_code ec;
    fs::create_directories(out, ec);
    if (!fs::is_directory(art)) {
        std::cerr << "no art folder at " << art << "\n";
        return 1;
    }
    std::vector<fs::path> manifests;
    for (const auto& e : fs::recursive_directory_iterator(art))
        if (e.is_regular_file() && e.path().filename() == "manifest.json") manifests.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes the output and messages repeatable.
    std::sort(manifests.begin(), manifests.end());
    bool ok = true;
    for (const auto& m : manifests) {
        // The path below art becomes a flat file name, so art/ui/icons is written as ui_icons.png.
        std::string group = fs::relative(m.parent_path(), art).generic_string();
        std::replace(group.begin(), group.end(), '/', '_');
        // RenderGroup stands before && so it still runs after an earlier group has failed; the
        // other way round, one failure would skip all later sheets.
        ok = RenderGroup(m, out / (group + ".png")) && ok;
    }
    return ok ? 0 : 1;
}
