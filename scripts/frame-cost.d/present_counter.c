// Counts the frames a program presents, for scripts/frame-cost. Loaded with LD_PRELOAD
// into any SDL2 program: it wraps the calls that put a finished frame on the screen and
// keeps the count and the time of the first one in a small file the script maps, so the
// script can read them while the program runs and after it is killed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

struct Counter {
    uint64_t frames;
    double firstFrame;  // CLOCK_MONOTONIC seconds of the first present, 0 before it
};

static struct Counter* counter;

static void Open(void) {
    if (counter) return;
    const char* path = getenv("FRAMECOST_FILE");
    if (!path) return;
    int fd = open(path, O_RDWR);
    if (fd < 0) return;
    void* p = mmap(NULL, sizeof(struct Counter), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (p != MAP_FAILED) counter = p;
}

static void Count(void) {
    Open();
    if (!counter) return;
    if (counter->frames == 0) {
        struct timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        counter->firstFrame = (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
    }
    __atomic_add_fetch(&counter->frames, 1, __ATOMIC_RELAXED);
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    Count();
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    real(window);
    Count();
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*real)(void*);
    if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int r = real(window);
    Count();
    return r;
}
