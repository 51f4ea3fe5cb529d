# cmake -DRESOURCES=<dir> -P check-artwork.cmake
# The window draws the banners 1:1 into boxes of fixed size, and icon themes look icons up by
# their folder's size, so every PNG must have exactly the size its place promises.
set(expected
    "banners/top.png 729 50"
    "banners/bottom.png 729 50"
    "banners/top@2x.png 1458 100"
    "banners/bottom@2x.png 1458 100")
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    list(APPEND expected
        "icons/hicolor/${size}x${size}/apps/example.kestovar.Quillrun.png ${size} ${size}")
endforeach()

set(failures 0)
foreach(entry IN LISTS expected)
    separate_arguments(entry)
    list(GET entry 0 file)
    list(GET entry 1 want_width)
    list(GET entry 2 want_height)
    set(path ${RESOURCES}/${file})
    if(NOT EXISTS ${path})
        message(SEND_ERROR "${file}: missing")
        math(EXPR failures "${failures} + 1")
        continue()
    endif()
    # PNG signature, then the IHDR chunk: width and height as big-endian 32-bit numbers.
    file(READ ${path} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 24 8 chunk)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
        message(SEND_ERROR "${file}: not a PNG file")
        math(EXPR failures "${failures} + 1")
        continue()
    endif()
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL want_width OR NOT height EQUAL want_height)
        message(SEND_ERROR "${file}: ${width} x ${height}, expected ${want_width} x ${want_height}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} artwork file(s) wrong")
endif()
