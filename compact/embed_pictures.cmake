# cmake -DFACES=<folder of draw_faces.sh> -DOUT=<file.cpp> -P embed_pictures.cmake
# Writes the drawn pictures' bytes as the arrays that compact/compact_pictures.h declares.
set(pictures
  kBarFacePicture=bar_face.jpg
  kCourseFacePicture=course_face.jpg
  kOkButtonPicture=ok_button.jpg
  kCancelButtonPicture=cancel_button.jpg
  kCloseButtonPicture=close_button.jpg)
set(text "// Generated from the drawn faces; do not edit.\n#include \"compact/compact_pictures.h\"\n\n")
foreach(entry IN LISTS pictures)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 file)
  file(READ "${FACES}/${file}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
  string(APPEND text "static const unsigned char ${name}Bytes[${size}] = {\n    ${bytes}\n};\n"
    "const PictureBytes ${name}{${name}Bytes, sizeof ${name}Bytes};\n\n")
endforeach()
file(WRITE "${OUT}.part" "${text}")
file(RENAME "${OUT}.part" "${OUT}")
