#pragma once

#include "labels/labeldesign.h"

#include <QSize>
#include <span>

namespace quillrun::form1 {

// The main window's design: every place and size in twips, as drawn up for a 1280 x 1024 screen.
inline constexpr int ClientWidth = 11190;
inline constexpr int ClientHeight = 14805;
inline constexpr int WindowLeft = 705;
inline constexpr int WindowTop = 495;

inline constexpr const char* DesignCaption =
    "KESTOVAR Quillrun - Game Form Generator  (c) 2026 KESTOVAR, game forms for pencil and paper";
inline constexpr WindowDesign Window{ClientWidth, ClientHeight, WindowLeft, WindowTop,
                                     DesignCaption};
inline constexpr const char* CreditsCaption = ":: Quillrun by KESTOVAR: print, play, have fun ::";
inline constexpr const char* PrintingCaption = ":: Printing New Game Form ::";

// The window's default font, used by the sheet and the legend. 10 px leaves a pixel to spare on
// either side of the widest game caption, a bold "END", inside a cell's frame.
inline constexpr int WindowFontPixels = 10;
// "MS Sans Serif" 8.25 pt, bold, of the commands row.
inline constexpr double CommandsFontPoints = 8.25;

enum Font : std::uint8_t { WindowFont, CommandsFont };

enum Handler : int { Label1Click, Label2Click, Label3Click, Label4Click, Label13Click };

enum class Picture : std::uint8_t { Top, Bottom };

struct PictureDesign {
    const char* name;
    int left, top, width, height;
    Picture picture;
};

std::span<const PictureDesign> pictures();
// The commands row: four commands and the note on the screen size.
std::span<const LabelDesign> commandsRow();
// The legend under the grid, two lines of four boxes.
std::span<const LabelDesign> legend();

struct ElementDesign {
    int left, top, width, height;
    TextAlign align;
};
// Place, size and alignment of the sheet grid element at `index` (it must hold one).
ElementDesign gridElement(int index);

} // namespace quillrun::form1
