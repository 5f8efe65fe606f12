// The source of the shared precompiled headers' own targets (cmake/Layer.cmake).
