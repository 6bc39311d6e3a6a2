// Renders SVG art through the same SDL2_image rasteriser the game uses, so what the artist
// checks is what the player will see.
//
//   svg_preview OUT.png IN.svg                  one drawing at its own size
//   svg_preview OUT.png [--cell W H] [--cols N] [--bg RRGGBB] IN.svg...
//                                               a contact sheet, each drawing fitted to a cell
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct SheetOptions {
    int cellW = 256;
    int cellH = 256;
    int cols = 6;
    Uint32 background = 0x3a4a5a;
    std::vector<std::string> inputs;
};

// Starts at 2 because argv[1] is the output path. Options and drawings may be mixed in any order,
// a repeated option overrides the earlier one, and the result is false when no drawing was named.
bool ParseArgs(int argc, char** argv, SheetOptions& options) {
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--cell" && i + 2 < argc) {
            // atoi gives 0 for text that is not a number, so the lower bound also turns bad input
            // into a 16 px cell.
            options.cellW = std::max(16, std::atoi(argv[++i]));
            options.cellH = std::max(16, std::atoi(argv[++i]));
        } else if (arg == "--cols" && i + 1 < argc) {
            // At least one column, since RenderSheet divides by this number.
            options.cols = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--bg" && i + 1 < argc) {
            options.background = static_cast<Uint32>(std::strtoul(argv[++i], nullptr, 16));
        } else {
            options.inputs.push_back(arg);
        }
    }
    return !options.inputs.empty();
}

// The caller frees the result. Every drawing is brought to one pixel format with alpha, whatever
// format the loader chose.
SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Saves the drawing without a cell, scaling or background, so its transparency is kept in the PNG.
int RenderSingle(const char* out, const std::string& input) {
    SDL_Surface* image = LoadRgba(input);
    if (!image) return 1;
    int rc = IMG_SavePNG(image, out) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "cannot save %s: %s\n", out, IMG_GetError());
    SDL_FreeSurface(image);
    return rc;
}

// Drawings fill the grid row by row in the order given. One that fails to load leaves its cell
// empty and the rest keep their places; the sheet is still saved, but the result is 1.
int RenderSheet(const char* out, const SheetOptions& options) {
    const int count = static_cast<int>(options.inputs.size());
    // Fewer drawings than columns narrow the sheet: two drawings with the default 6 columns make
    // it two cells wide. ParseArgs guarantees at least one input, so cols is never 0.
    const int cols = std::min(options.cols, count);
    // Division rounded up: 7 drawings in 6 columns give (7 + 5) / 6 = 2 rows.
    const int rows = (count + cols - 1) / cols;
    const int pad = 8;
    // Each cell brings its own padding and one more closes the far edge: 6 columns of 256 make 6 *
    // 264 + 8 = 1592 px.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, cols * (options.cellW + pad) + pad, rows * (options.cellH + pad) + pad, 32,
        SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 1;
    const Uint32 bg = options.background;
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, (bg >> 16) & 0xff, (bg >> 8) & 0xff, bg & 0xff));
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        SDL_Surface* image = LoadRgba(options.inputs[i]);
        if (!image) {
            ++failures;
            continue;
        }
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
        // Shrinks to fit but never enlarges. A 512 x 128 drawing in a 256 px cell gets min(0.5, 2)
        // = 0.5, so 256 x 64.
        const double scale = std::min(1.0, std::min(static_cast<double>(options.cellW) / image->w,
                                                     static_cast<double>(options.cellH) / image->h));
        SDL_Rect dst;
        dst.w = static_cast<int>(image->w * scale);
        dst.h = static_cast<int>(image->h * scale);
        // The last term centres the drawing in its cell. For that 256 x 64 drawing at i = 7 with 6
        // columns, the cell is column 1, row 1: x = 8 + 264 + 0 = 272 and y = 8 + 264 + 96 = 368.
        dst.x = pad + (i % cols) * (options.cellW + pad) + (options.cellW - dst.w) / 2;
        dst.y = pad + (i / cols) * (options.cellH + pad) + (options.cellH - dst.h) / 2;
        SDL_BlitScaled(image, nullptr, sheet, &dst);
        SDL_FreeSurface(image);
    }
    int rc = IMG_SavePNG(sheet, out) == 0 ? 0 : 1;
    SDL_FreeSurface(sheet);
    return rc || failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    SheetOptions options;
    // The count is tested first, so argv[1] is known to exist when it is used as the output path
    // below.
    if (argc < 3 || !ParseArgs(argc, argv, options)) {
        std::fprintf(stderr, "usage: svg_preview OUT.png [--cell W H] [--cols N] [--bg RRGGBB] IN.svg...\n");
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "SDL_image: %s\n", IMG_GetError());
        return 1;
    }
    // The plain copy needs exactly OUT and IN. Any option, even with a single drawing, selects the
    // sheet, since cell size and background mean nothing to RenderSingle.
    int rc = options.inputs.size() == 1 && argc == 3 ? RenderSingle(argv[1], options.inputs[0])
                                                     : RenderSheet(argv[1], options);
    IMG_Quit();
    return rc;
}
