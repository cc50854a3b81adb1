// The translation unit that precompiles cmake/pch/precompiled.h for the whole build.
