#pragma once

#include <QString>

// Finds the program's shared files (help pages, translations). An installed program keeps them
// in ../share/letterfall beside its bin folder; a program started from the build folder (the
// application, the command line, the tests) uses the copy the build makes there. Nothing is read
// from the source folder.
class SharedFiles
{
public:
    // The folder share/letterfall/<name> (e.g. "help"); empty when there is none.
    static QString folder(const QString& name);
    // Where the installed program keeps them, for the texts that name the place.
    static QString installedFolder(const QString& name);
};
