# cmake -DIN=face.bmp -DOUT=notice_window_face.cpp -P notice_window_face.cmake
# Writes the picture's bytes as the array that app/main/notice_window_face.h declares.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUT}.part" "// Generated from the drawn notice face; do not edit.\n"
  "#include \"app/main/notice_window_face.h\"\n\n"
  "const unsigned char kNoticeFaceBytes[${size}] = {\n    ${bytes}\n};\n"
  "const size_t kNoticeFaceSize = sizeof kNoticeFaceBytes;\n")
file(RENAME "${OUT}.part" "${OUT}")
