#pragma once
// The pictures the compact program carries (JPEG bytes drawn at build time). They live for the whole run.
#include <cstddef>

struct PictureBytes
{
    const unsigned char *data;
    size_t size;
};

extern const PictureBytes kBarFacePicture;      // 629 x 80, the bar's face
extern const PictureBytes kCourseFacePicture;   // 350 x 467, the course window's face
extern const PictureBytes kOkButtonPicture;     // 72 x 26, "确定"
extern const PictureBytes kCancelButtonPicture; // 72 x 26, "取消"
extern const PictureBytes kCloseButtonPicture;  // 26 x 18, the close mark
