#pragma once
// The OpenAL extension names the game uses, for Emscripten's OpenAL, which ships al.h and
// alc.h only. The values are the extensions' registered ones (as in OpenAL Soft's
// alext.h); the game asks at run time whether each extension is there before using it.
#include <AL/al.h>
#include <AL/alc.h>

#ifndef AL_EXT_STEREO_ANGLES
#define AL_EXT_STEREO_ANGLES 1
#define AL_STEREO_ANGLES 0x1030
#endif

#ifndef AL_SOFT_source_spatialize
#define AL_SOFT_source_spatialize 1
#define AL_SOURCE_SPATIALIZE_SOFT 0x1214
#define AL_AUTO_SOFT 0x0002
#endif
