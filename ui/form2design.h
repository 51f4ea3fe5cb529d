#pragma once

#include "labels/labeldesign.h"

#include <span>

namespace quillrun::form2 {

// The splash window's design, in twips.
inline constexpr int ClientWidth = 4680;
inline constexpr int ClientHeight = 3195;
inline constexpr int WindowLeft = 3870;
inline constexpr int WindowTop = 6555;
inline constexpr const char* Caption = "KESTOVAR Quillrun";
inline constexpr WindowDesign Window{ClientWidth, ClientHeight, WindowLeft, WindowTop, Caption};

enum Font : std::uint8_t { LogoFont, LoadFont, VersionFont };
enum Handler : int { Label2Click };

struct FontDesign {
    double points;
    bool bold;
};

// Transparent, frameless, left-aligned labels, from back to front: where the logo's boxes
// overlap, red lies in front of black in front of blue.
std::span<const LabelDesign> labels();
std::span<const FontDesign> fonts();

} // namespace quillrun::form2
