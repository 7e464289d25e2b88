#pragma once
// The result window's pictures, carried by the program: JPEG bytes drawn at build time. The bytes live for
// the whole run.
#include "app/main/tutor_pictures.h"

extern const TutorPicture kResultFacePicture;   // 640 x 480: the face of 得分统计图片框
extern const TutorPicture kResultOkPicture;     // 80 x 26: 确定按钮, "确定"
extern const TutorPicture kResultCancelPicture; // 80 x 26: 取消按钮, "取消"
extern const TutorPicture kResultClosePicture;  // 26 x 18: 退出软件按钮, the close mark
