#pragma once
// Where the animation player service is and which shared segment it serves.
//
// Defaults: the program "QuivraService.exe" on Windows and "QuivraService" elsewhere,
// found beside the application or on the PATH, and the segment key "SharedMemorySvga".
// Two environment variables override them, so that test runs and benchmarks can use a
// service and a segment of their own without disturbing each other:
//   COMMONUI_SVGA_SERVICE      the program: a file name (looked up as above) or a path
//   COMMONUI_SVGA_SEGMENT_KEY  the shared-memory key
// The player service stand-in reads the same key variable, so a service started by
// the controller serves the segment the controller looks for.

#include <QString>

class CSvgaSettings
{
public:
    static const char* const kServiceVariable;
    static const char* const kSegmentKeyVariable;

    static QString DefaultServiceProgram();
    static QString DefaultSegmentKey();

    // The program to look for and start, and the segment key, as set now.
    static QString ServiceProgram();
    static QString SegmentKey();

    // The executable's file name: what the running process is recognised by.
    static QString ServiceExeName(const QString& program);
    // The file to start for `program`: a program given with a directory as it is;
    // a bare name beside the application first, then on the PATH. Empty when there is
    // no such executable.
    static QString ResolveServiceProgram(const QString& program);
};
