/* Renders sprite SVGs through SDL_image (the same rasteriser the game uses) into one
 * contact-sheet PNG, so the art can be checked by eye.
 *
 *   render_svgs [-o sheet.png] [-c columns] [-s scale] [-b RRGGBB] [-t] file.svg...
 *
 *   -o  output PNG (default sheet.png)
 *   -c  cells per row (default 4)
 *   -s  scale applied to every image's natural size (default 1)
 *   -b  background colour of the sheet (default 05070d, the game's night sky)
 *   -t  draw each image twice, one above the other, to check vertical tiling
 *
 * Each cell shows the image on the background with a dim frame at the image's bounds
 * and its file name and natural size underneath. For every image the program also
 * prints how many opaque pixels touch each edge: art that is not meant to tile should
 * report zeros, or it is cut off by its viewBox.
 *
 * Build: gcc render_svgs.c -o render_svgs $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kPad = 16, kLabel = 34, kMaxFiles = 256 };

typedef struct {
    const char* path;
    SDL_Surface* image;
    int naturalW, naturalH;
} Entry;

static const char* BaseName(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static SDL_Surface* LoadScaled(const char* path, float scale, int* naturalW, int* naturalH) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return NULL;
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    if (!natural) {
        SDL_RWclose(rw);
        return NULL;
    }
    *naturalW = natural->w;
    *naturalH = natural->h;
    if (scale == 1.f) {
        SDL_RWclose(rw);
        return natural;
    }
    SDL_FreeSurface(natural);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    int w = (int)(*naturalW * scale + 0.5f), h = (int)(*naturalH * scale + 0.5f);
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w < 1 ? 1 : w, h < 1 ? 1 : h);
    SDL_RWclose(rw);
    return sized;
}

/* Counts pixels with alpha above a small threshold on each edge of the image. */
static void ReportEdges(const Entry* e) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(e->image, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    int top = 0, bottom = 0, left = 0, right = 0;
    const Uint8* px = s->pixels;
    for (int x = 0; x < s->w; ++x) {
        top += px[x * 4 + 3] > 24;
        bottom += px[(s->h - 1) * s->pitch + x * 4 + 3] > 24;
    }
    for (int y = 0; y < s->h; ++y) {
        left += px[y * s->pitch + 3] > 24;
        right += px[y * s->pitch + (s->w - 1) * 4 + 3] > 24;
    }
    printf("%-28s %4dx%-4d edges t%d b%d l%d r%d\n", BaseName(e->path), e->naturalW, e->naturalH, top, bottom,
           left, right);
    SDL_FreeSurface(s);
}

static void DrawFrame(SDL_Surface* sheet, SDL_Rect r, Uint32 colour) {
    SDL_Rect edges[4] = {{r.x - 1, r.y - 1, r.w + 2, 1},
                         {r.x - 1, r.y + r.h, r.w + 2, 1},
                         {r.x - 1, r.y, 1, r.h},
                         {r.x + r.w, r.y, 1, r.h}};
    SDL_FillRects(sheet, edges, 4, colour);
}

static void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const char* text, int x, int y) {
    if (!font) return;
    SDL_Color colour = {170, 190, 215, 255};
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text, colour);
    if (!t) return;
    SDL_Rect at = {x, y, t->w, t->h};
    SDL_BlitSurface(t, NULL, sheet, &at);
    SDL_FreeSurface(t);
}

typedef struct {
    const char* out;
    int columns, tile;
    float scale;
    unsigned background;
} Options;

/* Reads the flags into `o` and the file names into `entries`; returns the number of files. */
static int ParseArguments(int argc, char** argv, Options* o, Entry* entries) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const int hasValue = i + 1 < argc;
        if (!strcmp(argv[i], "-o") && hasValue)
            o->out = argv[++i];
        else if (!strcmp(argv[i], "-c") && hasValue)
            o->columns = atoi(argv[++i]);
        else if (!strcmp(argv[i], "-s") && hasValue)
            o->scale = (float)atof(argv[++i]);
        else if (!strcmp(argv[i], "-b") && hasValue)
            o->background = (unsigned)strtoul(argv[++i], NULL, 16);
        else if (!strcmp(argv[i], "-t"))
            o->tile = 1;
        else if (count < kMaxFiles)
            entries[count++].path = argv[i];
    }
    return count;
}

/* Loads every image and reports its edges; returns nonzero if any failed. Sets the cell size
 * that fits the largest image. */
static int LoadEntries(Entry* entries, int count, const Options* o, int* cellW, int* cellH) {
    int failed = 0;
    *cellW = 120;
    *cellH = 0;
    for (int i = 0; i < count; ++i) {
        Entry* e = &entries[i];
        e->image = LoadScaled(e->path, o->scale, &e->naturalW, &e->naturalH);
        if (!e->image) {
            fprintf(stderr, "%s: %s\n", e->path, IMG_GetError());
            failed = 1;
            continue;
        }
        ReportEdges(e);
        int h = e->image->h * (o->tile ? 2 : 1);
        if (e->image->w > *cellW) *cellW = e->image->w;
        if (h > *cellH) *cellH = h;
    }
    *cellW += 2 * kPad;
    *cellH += 2 * kPad + kLabel;
    return failed;
}

/* Draws entry `i` into its cell of the sheet and frees its image. */
static void DrawEntry(SDL_Surface* sheet, TTF_Font* font, Entry* e, int i, const Options* o, int cellW,
                      int cellH) {
    int cx = (i % o->columns) * cellW, cy = (i / o->columns) * cellH;
    int x = cx + (cellW - e->image->w) / 2;
    Uint32 frame = SDL_MapRGB(sheet->format, 40, 48, 64);
    SDL_SetSurfaceBlendMode(e->image, SDL_BLENDMODE_BLEND);
    for (int k = 0; k < (o->tile ? 2 : 1); ++k) {
        SDL_Rect at = {x, cy + kPad + k * e->image->h, e->image->w, e->image->h};
        SDL_BlitSurface(e->image, NULL, sheet, &at);
        if (!o->tile) DrawFrame(sheet, at, frame);
    }
    char label[160];
    snprintf(label, sizeof label, "%s %dx%d", BaseName(e->path), e->naturalW, e->naturalH);
    DrawLabel(sheet, font, label, cx + 6, cy + cellH - kLabel + 6);
    SDL_FreeSurface(e->image);
    e->image = NULL;
}

int main(int argc, char** argv) {
    Options o = {"sheet.png", 4, 0, 1.f, 0x05070d};
    Entry entries[kMaxFiles] = {0};
    int count = ParseArguments(argc, argv, &o, entries);
    if (count == 0 || o.columns < 1) {
        fprintf(stderr,
                "usage: render_svgs [-o out.png] [-c cols] [-s scale] [-b RRGGBB] [-t] file.svg...\n");
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 13);

    int cellW, cellH;
    int failed = LoadEntries(entries, count, &o, &cellW, &cellH);
    int rows = (count + o.columns - 1) / o.columns;
    int sheetColumns = count < o.columns ? count : o.columns;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, cellW * sheetColumns, cellH * rows, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(
        sheet, NULL,
        SDL_MapRGB(sheet->format, o.background >> 16 & 255, o.background >> 8 & 255, o.background & 255));
    for (int i = 0; i < count; ++i)
        if (entries[i].image) DrawEntry(sheet, font, &entries[i], i, &o, cellW, cellH);
    if (IMG_SavePNG(sheet, o.out) != 0) {
        fprintf(stderr, "%s: %s\n", o.out, IMG_GetError());
        failed = 1;
    }
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return failed;
}
