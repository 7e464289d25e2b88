#pragma once
// The physical floors: what the same work costs with nothing of the tutor around it.
#include <string>

// Registering a window class, creating a bare window, showing and painting it.
double BenchFloor_BareStartup();
// One DrawImage of the skin picture at 900 x 540 into a memory DC. GDI+ must be started.
double BenchFloor_DrawSkinPicture();
// Invalidating a small rectangle of a bare window and painting it.
double BenchFloor_EmptyRepaint();
// The rows of part `part` read straight from SQLite, every column; checks that `rows` rows come back.
double BenchFloor_RawStudyQuery(const std::string &database, const std::string &part, int rows);
